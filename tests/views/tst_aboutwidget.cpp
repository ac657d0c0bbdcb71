/*
 * Checks what a person can read on the about page when the speaker and its neighbours supply
 * awkward values. Tests hand a fake manager to an AboutWidget, show it, wait until the page has
 * been built, and compare the text edit's plain text with the values the fake returned. Markup and
 * placeholder look-alikes go in and must come back literally. Refreshes are observed through the
 * fake's count of device-name reads, so the page's build has to go through getDeviceName(). Saving
 * pictures is left to a test that runs only when a folder is set in the environment.
 */
#include "AboutScreenManager.h"
#include "AboutWidget.h"
#include "HostileTexts.h"
#include "LinuxSystemInfoReaderFactory.h"
#include "ModalDialog.h"
#include "OutsideText.h"
#include "RecordingLogger.h"
#include "StyleSheets.h"
#include "UiText.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

namespace {

// A speaker on a network whose neighbours have hostile names.
class FakeAboutManager : public AboutScreenManager
{
public:
    QString ssid = QStringLiteral("<img src=/dev/zero>");
    QString name = QStringLiteral("Kitchen & <b>Bath</b>");
    bool connected = true;
    QList<BramletAccessPointInfo> networks;
    // Counts getDeviceName() calls. rebuildsOnlyWhileActive() takes one read for one rebuild, so a
    // page that asked for the name twice per build would fail there.
    int reads = 0;

    QString getDeviceName() override
    {
        ++reads;
        return name;
    }
    QString getProductId() override { return QStringLiteral("TA-1"); }
    // Looks like a placeholder of the page, so a second round of substitution over values already
    // filled in would change it.
    QString getSerialNumber() override { return QStringLiteral("%SERIAL_NUMBER_LABEL"); }
    QString getMacAddress() override { return QStringLiteral("00:11:22:33:44:55"); }
    QString getSoftwareVersion() override { return QStringLiteral("2.0"); }
    bool getSsid(QString& text) override
    {
        text = connected ? ssid : QString();
        return connected;
    }
    // Gives the page a value it has to report as not available.
    bool getIpAddress(QString& text) override
    {
        text.clear();
        return false;
    }
    bool getRssi(QString& text) override
    {
        text = QStringLiteral("-40");
        return true;
    }
    // Unlike getIpAddress(), this leaves the caller's string untouched, so only the return value
    // tells that there is nothing to show.
    bool getChannel(QString&) override { return false; }
    bool getSignalQuality(QString&) override { return false; }
    QList<BramletAccessPointInfo> getSsidList() override { return networks; }
};

BramletAccessPointInfo network(const QString& ssid, const QString& channel, int quality)
{
    BramletAccessPointInfo info;
    info.ssid = ssid;
    info.c = channel;
    info.quality = quality;
    return info;
}

} // namespace

class AboutWidgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The assertions below compare English wording such as "Not available" and "OK", so the
    // English texts must be installed before the first page is built.
    void initTestCase() { QVERIFY(UiText::ensureEnglishInstalled()); }

    void hostileValuesShowLiterally()
    {
        RecordingLogger logger;
        AboutWidget about(nullptr, &logger);
        auto manager = QSharedPointer<FakeAboutManager>::create();
        // The second name carries placeholder texts. If values were filled one after another into
        // the same string, the 11 could land inside the name.
        manager->networks = {network(QStringLiteral("<img src=/dev/zero>"), QStringLiteral("6"), 70),
                             network(QStringLiteral("Cafe %CHANNEL_NUMBER %SSID"), QStringLiteral("11"), 40)};
        about.setAboutScreenManager(manager);
        about.resize(676, 397);
        about.show();
        QTRY_VERIFY(!about.pageHtml().isEmpty());
        // Plain text is what remains after the HTML is interpreted. A tag taken as markup would
        // vanish from it, so finding "<img" here shows that it was escaped.
        const QString shown = about.findChild<QTextEdit*>(QStringLiteral("AB_TextEdit"))->toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("<img src=/dev/zero>, 6, 70")), qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("Cafe %CHANNEL_NUMBER %SSID, 11, 40")));
        QVERIFY(shown.contains(QStringLiteral("Kitchen & <b>Bath</b>")));
        QVERIFY(shown.contains(QStringLiteral("%SERIAL_NUMBER_LABEL")));
        QVERIFY(!about.pageHtml().contains(QStringLiteral("<img")));
        // What the speaker does not know yet, and what the computer reader cannot give.
        QVERIFY(shown.contains(QStringLiteral("IP Address:  Not available")) ||
                shown.contains(QStringLiteral("IP Address: Not available")));
        QVERIFY(shown.contains(QStringLiteral("RSSI:")));
        // This test creates no system information factory, unlike preview(). The failure must
        // reach the logger, and the computer's placeholder must still not be left on the page.
        QVERIFY(logger.contains(QStringLiteral("Couldn't create a SystemInfoReaderFactory.")));
        QVERIFY(!shown.contains(QStringLiteral("%OS_DATA")));
        // Networks come last.
        QVERIFY(shown.indexOf(QStringLiteral("Networks")) >
                shown.indexOf(QStringLiteral("Computer Information")));
    }

    void outsideTextShowsLiterally_data() { addHostileTextRows(); }
    void outsideTextShowsLiterally()
    {
        QFETCH(QString, text);
        // The trap is one instance shared by the rows, so an opening recorded by an earlier row
        // would otherwise fail this one.
        FifoTrap::instance().reset();
        RecordingLogger logger;
        AboutWidget about(nullptr, &logger);
        auto manager = QSharedPointer<FakeAboutManager>::create();
        manager->ssid = text;
        manager->name = text;
        manager->networks = {network(text, QStringLiteral("6"), 70)};
        about.setAboutScreenManager(manager);
        about.resize(676, 397);
        about.show();
        QTRY_VERIFY(!about.pageHtml().isEmpty());
        const QString shown = about.findChild<QTextEdit*>(QStringLiteral("AB_TextEdit"))->toPlainText();
        const QString literal = OutsideText::label(text);
        QVERIFY2(shown.contains(literal + QStringLiteral(", 6, 70")), qPrintable(shown));
        // The count is exact because the three places hold the same text: one altered or dropped
        // copy gives 2, an extra one gives 4.
        QCOMPARE(shown.count(literal), 3); // name, network, and the list
        // Painting comes before the trap is checked, so an image fetched only while drawing is
        // caught too.
        about.grab();
        QVERIFY2(!FifoTrap::instance().wasOpened(), "an image was loaded from a speaker value");
    }

    void rebuildsOnlyWhileActive()
    {
        RecordingLogger logger;
        AboutWidget about(nullptr, &logger);
        auto manager = QSharedPointer<FakeAboutManager>::create();
        about.setAboutScreenManager(manager);
        about.show();
        QTRY_VERIFY(manager->reads > 0);
        const int afterShow = manager->reads;
        // The page is visible but setActive() has not been called, so the signal must cause no
        // read.
        Q_EMIT manager->newInformation();
        QCOMPARE(manager->reads, afterShow);
        about.setActive();
        manager->connected = false;
        Q_EMIT manager->newInformation();
        // Covers setActive() as well as the signal: if showing took 1 read, the total must now be
        // 2, so activating alone may not rebuild.
        QCOMPARE(manager->reads, afterShow + 1);
        QVERIFY(about.pageHtml().contains(QStringLiteral("Not connected to Wi\u2011Fi")));
        about.clearActive();
        Q_EMIT manager->newInformation();
        QCOMPARE(manager->reads, afterShow + 1);
    }

    void keysKeepTheFocusOnCloseAndReturnCloses()
    {
        RecordingLogger logger;
        AboutWidget about(nullptr, &logger);
        about.show();
        auto* close = about.findChild<QPushButton*>(QStringLiteral("AB_PushButton_Close"));
        QCOMPARE(close->text(), QStringLiteral("OK"));
        // Focus arrives only after the window system has activated the window, hence the wait.
        QTRY_VERIFY(close->hasFocus());
        QTest::keyClick(close, Qt::Key_Tab);
        QVERIFY(close->hasFocus());
        // The spy has to exist before the key press, since it records only later emissions.
        QSignalSpy closed(&about, &AboutWidget::sigCloseAbout);
        QTest::keyClick(close, Qt::Key_Return);
        QTRY_COMPARE(closed.count(), 1);
    }

    // Pictures of the page in two languages, for a person to look at (TAVRIN_PREVIEW_DIR).
    void preview()
    {
        const QString folder = qEnvironmentVariable("TAVRIN_PREVIEW_DIR");
        if (folder.isEmpty())
            QSKIP("TAVRIN_PREVIEW_DIR is not set");
        StyleSheets::loadAll();
        HalvexCommon::LinuxSystemInfoReaderFactory computer;
        for (const char* locale : {"en_US", "de_DE"}) {
            QTranslator translator;
            QVERIFY(translator.load(UiText::cataloguePath(QString::fromLatin1(locale))));
            // Installed before the widgets are built, so that texts looked up during construction
            // already come from this locale.
            QCoreApplication::installTranslator(&translator);
            RecordingLogger logger;
            ModalDialog window(QStringLiteral("DialogWidget"));
            auto* stack = new QStackedWidget;
            window.setBodyWidget(stack);
            window.resize(window.sizeHint());
            auto* about = new AboutWidget(nullptr, &logger);
            auto manager = QSharedPointer<FakeAboutManager>::create();
            manager->networks = {network(QStringLiteral("<img src=/dev/zero>"), QStringLiteral("6"), 70),
                                 network(QStringLiteral("Cafe %CHANNEL_NUMBER"), QStringLiteral("11"), 40)};
            about->setAboutScreenManager(manager);
            // The stack becomes the parent of the page here and deletes it along with itself.
            stack->addWidget(about);
            window.show();
            QTest::qWait(100);
            QVERIFY(window.grab().save(
                folder + QStringLiteral("/system-information-%1.png").arg(QLatin1String(locale))));
            QCoreApplication::removeTranslator(&translator);
        }
    }
};

QTEST_MAIN(AboutWidgetTest)
#include "tst_aboutwidget.moc"
