/*
 * Clicks the footer buttons of a SwooshWidget and checks which addresses reach the platform
 * support, then checks the buttons' focus styling and the screen title. Two small fakes stand in
 * for the outside: one records the addresses instead of opening them, the other reports a fixed
 * language code. The widget takes both as pointers and either may be null. The expected addresses
 * are built from the same BuildConfig values, so the tests hold for any configured address.
 */
#include "BuildConfig.h"
#include "IPlatformSupport.h"
#include "IWebLanguageSource.h"
#include "StyleSheets.h"
#include "SwooshWidget.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {
// Keeps the targets in call order, which lets a test compare a whole series of clicks with one
// list.
class RecordingSupport : public HalvexCommon::IPlatformSupport
{
public:
    void openWithDefaultHandler(const QString& target) override { opened.append(target); }
    QStringList opened;
};

class FixedLanguage : public IWebLanguageSource
{
public:
    explicit FixedLanguage(QString code)
        : mCode(std::move(code))
    {}
    QString webLanguageCode() override { return mCode; }

private:
    QString mCode;
};
} // namespace

class SwooshWidgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void troubleshootAddressCarriesLanguage_data();
    void troubleshootAddressCarriesLanguage();
    void linksOpenThroughPlatformSupport();
    void troubleshootWithoutLanguageSourceOpensDefaultPage();
    void linksWithoutPlatformSupportOpenNothing();
    void firstFooterFocusKeepsPlainLook();
    void titleIdIsKeptAndShown();
};

void SwooshWidgetTest::initTestCase()
{
    // Loaded once before all tests, because the focus test compares the buttons with the texts
    // kept in StyleSheets.
    StyleSheets::loadAll();
}

void SwooshWidgetTest::troubleshootAddressCarriesLanguage_data()
{
    // The default page. English in either case stays on it, while another language code is added
    // as a path, so "de" gives the base followed by "/de".
    const QString base = QString::fromUtf8(BuildConfig::troubleshootUrl);
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::addRow("English") << QStringLiteral("en") << base;
    QTest::addRow("English in capitals") << QStringLiteral("EN") << base;
    QTest::addRow("German") << QStringLiteral("de") << base + QStringLiteral("/de");
    QTest::addRow("Traditional Chinese web code") << QStringLiteral("tw") << base + QStringLiteral("/tw");
    // Text that is not a language code must not end up in the address; it falls back to the
    // default page, as the empty code does.
    QTest::addRow("not a language code") << QStringLiteral("../../evil?x=1") << base;
    QTest::addRow("empty") << QString() << base;
}

void SwooshWidgetTest::troubleshootAddressCarriesLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(SwooshWidget::troubleshootAddress(code), expected);
}

void SwooshWidgetTest::linksOpenThroughPlatformSupport()
{
    RecordingSupport support;
    FixedLanguage german(QStringLiteral("de"));
    // Declared after the two fakes, so it is destroyed before them and its pointers stay valid
    // throughout.
    SwooshWidget swoosh(&support, &german);

    swoosh.websiteButton()->click();
    swoosh.troubleshootButton()->click();
    swoosh.supportButton()->click();
    QCOMPARE(support.opened,
             QStringList({QString::fromUtf8(BuildConfig::websiteUrl),
                          QString::fromUtf8(BuildConfig::troubleshootUrl) + QStringLiteral("/de"),
                          QString::fromUtf8(BuildConfig::supportUrl)}));
}

void SwooshWidgetTest::troubleshootWithoutLanguageSourceOpensDefaultPage()
{
    RecordingSupport support;
    SwooshWidget swoosh(&support, nullptr);
    swoosh.troubleshootButton()->click();
    QCOMPARE(support.opened, QStringList{QString::fromUtf8(BuildConfig::troubleshootUrl)});

    // A language chosen later is used from then on.
    FixedLanguage german(QStringLiteral("de"));
    // The address is worked out at the click rather than in the constructor, so the same button
    // now opens the German page.
    swoosh.setLanguageSource(&german);
    swoosh.troubleshootButton()->click();
    QCOMPARE(support.opened.last(), QString::fromUtf8(BuildConfig::troubleshootUrl) + QStringLiteral("/de"));
}

void SwooshWidgetTest::linksWithoutPlatformSupportOpenNothing()
{
    SwooshWidget swoosh(nullptr, nullptr);
    // Must come before the click. Qt Test also fails the function if the announced message does
    // not arrive, so this line checks the warning as well as hiding it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No platform support to open"));
    swoosh.websiteButton()->click();
}

void SwooshWidgetTest::firstFooterFocusKeepsPlainLook()
{
    // The first-focus mark is shared by all instances, so it is reset before the widget is built;
    // otherwise an earlier widget could have used it up.
    SwooshWidget::resetFirstFocus();
    SwooshWidget swoosh(nullptr, nullptr);
    swoosh.show();
    swoosh.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&swoosh));
    const QString plain = StyleSheets::text(StyleSheets::NoFocusSwooshButton);
    const QString lit = StyleSheets::text(StyleSheets::InFocusSwooshButton);

    swoosh.websiteButton()->setFocus();
    QTRY_VERIFY(swoosh.websiteButton()->hasFocus());
    // The button has the focus and still looks plain: the first focus is the exception, and the
    // next one, on another button, is lit.
    QCOMPARE(swoosh.websiteButton()->styleSheet(), plain);

    swoosh.supportButton()->setFocus();
    QTRY_VERIFY(swoosh.supportButton()->hasFocus());
    QCOMPARE(swoosh.supportButton()->styleSheet(), lit);
    QCOMPARE(swoosh.websiteButton()->styleSheet(), plain);

    swoosh.websiteButton()->setFocus();
    QTRY_VERIFY(swoosh.websiteButton()->hasFocus());
    // The same button is lit this time, which shows that the exception holds once and not for a
    // particular button.
    QCOMPARE(swoosh.websiteButton()->styleSheet(), lit);
    QCOMPARE(swoosh.supportButton()->styleSheet(), plain);
}

void SwooshWidgetTest::titleIdIsKeptAndShown()
{
    SwooshWidget swoosh(nullptr, nullptr);
    // The leading zeros count: the id is kept as text, and turning it into the number 17 would
    // lose them.
    swoosh.setTitle(QStringLiteral("00017"));
    QCOMPARE(swoosh.titleId(), QStringLiteral("00017"));
    // Looked up by object name and read through the "text" property, so the test does not depend
    // on the label's class.
    auto* title = swoosh.findChild<QWidget*>(QStringLiteral("SW_Label_ScreenTitle"));
    QVERIFY(title);
    QVERIFY(swoosh.findChild<QWidget*>(QStringLiteral("SW_Frame_Body")));
    // Without a catalogue the English text shows, never the bare id.
    QVERIFY(title->property("text").toString() != QStringLiteral("00017"));
    QVERIFY(!title->property("text").toString().isEmpty());
}

QTEST_MAIN(SwooshWidgetTest)
#include "tst_swooshwidget.moc"
