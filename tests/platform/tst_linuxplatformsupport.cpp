/*
 * Checks which targets the Linux platform helper agrees to open, and that refused ones do not
 * reach the desktop. Sample files in a temporary folder supply the local targets, and URL handlers
 * registered for five schemes divert whatever would be opened to a recorder. A table-driven test
 * asks the static allowedTarget directly; another calls openWithDefaultHandler and compares the
 * recorded list. The last test follows the lifetime of the factory's global instance. The handlers
 * must be registered before anything is opened, which initTestCase takes care of.
 */
#include "LinuxPlatformSupport.h"
#include "LinuxPlatformSupportFactory.h"

#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Stands in for the desktop: records what would have been opened.
class UrlRecorder : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    // QDesktopServices invokes this by name through the meta-object system, so it has to stay a
    // slot taking one QUrl, and renaming it means changing the string given to setUrlHandler.
    void open(const QUrl& url) { opened.append(url); }

public:
    QList<QUrl> opened;
};

class LinuxPlatformSupportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void onlyWebAddressesAndPlainLocalFilesAreAllowed_data();
    void onlyWebAddressesAndPlainLocalFilesAreAllowed();
    void openingGoesToTheDesktopOnlyWhenAllowed();
    void factoryPublishesItselfAndKeepsOneProduct();

private:
    QString path(const char* name) const { return mFolder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir mFolder;
    UrlRecorder mRecorder;
};

void LinuxPlatformSupportTest::initTestCase()
{
    QVERIFY(mFolder.isValid());
    for (const char* name : {"guide.pdf", "run.sh", "start.desktop"}) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // run.sh gets the execute bit while start.desktop keeps the default mode, so the launcher's
    // refusal cannot rest on the permission bits.
    QFile::setPermissions(path("run.sh"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // mailto and ftp are caught too, although they should be refused: a wrong pass is then
    // recorded instead of starting a real program.
    for (const char* scheme : {"http", "https", "file", "mailto", "ftp"}) {
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &mRecorder, "open");
    }
}

void LinuxPlatformSupportTest::cleanupTestCase()
{
    // Handlers are process-wide and point at mRecorder, so this list has to match the one in
    // initTestCase.
    for (const char* scheme : {"http", "https", "file", "mailto", "ftp"}) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
}

void LinuxPlatformSupportTest::onlyWebAddressesAndPlainLocalFilesAreAllowed_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("allowed");
    QTest::addRow("https address") << QStringLiteral("https://www.example.com/support") << true;
    QTest::addRow("http address") << QStringLiteral("http://www.example.com/") << true;
    QTest::addRow("local document") << path("guide.pdf") << true;
    QTest::addRow("local document as file URL") << QUrl::fromLocalFile(path("guide.pdf")).toString() << true;
    QTest::addRow("local folder") << mFolder.path() << true;
    QTest::addRow("executable file") << path("run.sh") << false;
    QTest::addRow("desktop launcher") << path("start.desktop") << false;
    QTest::addRow("missing file") << path("missing.pdf") << false;
    QTest::addRow("relative path") << QStringLiteral("guide.pdf") << false;
    QTest::addRow("mail address") << QStringLiteral("mailto:someone@example.com") << false;
    QTest::addRow("ftp address") << QStringLiteral("ftp://example.com/file") << false;
    QTest::addRow("script address") << QStringLiteral("javascript:alert(1)") << false;
    QTest::addRow("web address without host") << QStringLiteral("https:///path") << false;
    QTest::addRow("web address with credentials") << QStringLiteral("https://user:pw@example.com/") << false;
    QTest::addRow("remote file URL") << QStringLiteral("file://server/share/guide.pdf") << false;
    QTest::addRow("empty") << QString() << false;
}

void LinuxPlatformSupportTest::onlyWebAddressesAndPlainLocalFilesAreAllowed()
{
    QFETCH(QString, target);
    QFETCH(bool, allowed);
    QCOMPARE(!HalvexCommon::LinuxPlatformSupport::allowedTarget(target).isEmpty(), allowed);
}

void LinuxPlatformSupportTest::openingGoesToTheDesktopOnlyWhenAllowed()
{
    HalvexCommon::LinuxPlatformSupport support;
    mRecorder.opened.clear();
    support.openWithDefaultHandler(QStringLiteral("https://www.example.com/troubleshoot/de"));
    support.openWithDefaultHandler(path("guide.pdf"));
    support.openWithDefaultHandler(QStringLiteral("mailto:someone@example.com"));
    support.openWithDefaultHandler(path("run.sh"));
    // Two of the four requests may arrive, in call order, and the plain path must have become a
    // file URL. No event loop runs in between, so the handler has to be called before
    // openWithDefaultHandler returns.
    QCOMPARE(mRecorder.opened, QList<QUrl>({QUrl(QStringLiteral("https://www.example.com/troubleshoot/de")),
                                            QUrl::fromLocalFile(path("guide.pdf"))}));
}

void LinuxPlatformSupportTest::factoryPublishesItselfAndKeepsOneProduct()
{
    QVERIFY(!HalvexCommon::PlatformSupportFactory::instance());
    {
        HalvexCommon::LinuxPlatformSupportFactory factory;
        QCOMPARE(HalvexCommon::PlatformSupportFactory::instance(), &factory);
        HalvexCommon::IPlatformSupport* product = factory.create();
        QVERIFY(product);
        // The same pointer must come back, and the test does not delete it: the product stays with
        // the factory.
        QCOMPARE(factory.create(), product);
    }
    QVERIFY(!HalvexCommon::PlatformSupportFactory::instance());
}

QTEST_MAIN(LinuxPlatformSupportTest)
#include "tst_linuxplatformsupport.moc"
