/*
 * Shows AboutWidget with a fake speaker behind it and reads back what a user would see in its text
 * field. A test sets the fake's public fields, hands it to the widget, shows the widget and waits
 * until pageHtml is filled, because the page is built after show() returns. Further slots cover
 * the row layout in the supported languages, rebuilding on newInformation while active, and the
 * keyboard. Translators, the module version text and the style sheets are shared by the whole
 * process, so their order relative to creating the widget matters.
 */
#include "AboutScreenManager.h"
#include "AboutWidget.h"
#include "BcoModuleVersion.h"
#include "HostileTexts.h"
#include "LinuxSystemInfoReaderFactory.h"
#include "ModalDialog.h"
#include "OutsideText.h"
#include "RecordingLogger.h"
#include "SelectLanguage.h"
#include "StyleSheets.h"
#include "UiText.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>
#include <algorithm>

namespace {

// A speaker on a network whose neighbours have hostile names.
class FakeAboutManager : public AboutScreenManager
{
public:
    // Hostile by default: if this reached the page unescaped, the text field would take it for an
    // image and the characters would vanish from its plain text.
    QString ssid = QStringLiteral("<img src=/dev/zero>");
    QString name = QStringLiteral("Kitchen & <b>Bath</b>");
    bool connected = true;
    QList<BramletAccessPointInfo> networks;
    // Counts calls of getDeviceName, which rebuildsOnlyWhileActive uses as the number of page
    // builds. That works as long as a rebuild asks for the name exactly once.
    int reads = 0;

    QString getDeviceName() override
    {
        ++reads;
        return name;
    }
    QString getProductId() override { return QStringLiteral("TA-1"); }
    // The serial number is spelled like a placeholder of the template. If inserted values were
    // searched again, it would turn into a label.
    QString getSerialNumber() override { return QStringLiteral("%SERIAL_NUMBER_LABEL"); }
    QString getMacAddress() override { return QStringLiteral("00:11:22:33:44:55"); }
    QString getSoftwareVersion() override { return QStringLiteral("2.0"); }
    // When not connected the text is emptied and the result is false, which the page has to show
    // as a missing connection and not as an empty value.
    bool getSsid(QString& text) override
    {
        text = connected ? ssid : QString();
        return connected;
    }
    // Reports the address as unknown, which gives the tests a row that must read "Not available".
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
    bool getChannel(QString&) override { return false; }
    // Unset means the strength is unknown: getSignalQuality then returns false with an empty text.
    // Tests that need the strength row filled set it before showing the widget.
    std::optional<int> quality;
    bool getSignalQuality(QString& text) override
    {
        text = quality ? QString::number(*quality) : QString();
        return quality.has_value();
    }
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
    // Several slots compare with English literals such as "OK" and "Not available", so the English
    // texts must be in place before any of them runs; a failure here stops the run.
    void initTestCase() { QVERIFY(UiText::ensureEnglishInstalled()); }

    void hostileValuesShowLiterally()
    {
        // Declared before the widget, so it is destroyed after it and the pointer handed over
        // stays valid for the widget's whole life. The other slots keep the same order.
        RecordingLogger logger;
        AboutWidget about(nullptr, &logger);
        auto manager = QSharedPointer<FakeAboutManager>::create();
        // One neighbour tries markup, the other two placeholder names, one of them for its own
        // row's channel and one for the network name.
        manager->networks = {network(QStringLiteral("<img src=/dev/zero>"), QStringLiteral("6"), 70),
                             network(QStringLiteral("Cafe %CHANNEL_NUMBER %SSID"), QStringLiteral("11"), 40)};
        about.setAboutScreenManager(manager);
        about.resize(676, 397);
        about.show();
        // Runs the event loop until the page exists; reading the text field right after show()
        // could find it empty.
        QTRY_VERIFY(!about.pageHtml().isEmpty());
        // The plain text is taken after the field has parsed the HTML. Escaped characters are back
        // to normal here, and unescaped markup would be missing.
        const QString shown = about.findChild<QTextEdit*>(QStringLiteral("AB_TextEdit"))->toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("<img src=/dev/zero>, 6, 70")), qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("Cafe %CHANNEL_NUMBER %SSID, 11, 40")));
        QVERIFY(shown.contains(QStringLiteral("Kitchen & <b>Bath</b>")));
        QVERIFY(shown.contains(QStringLiteral("%SERIAL_NUMBER_LABEL")));
        QVERIFY(!about.pageHtml().contains(QStringLiteral("<img")));
        // What the speaker does not know yet, and what the computer reader cannot give.
        QVERIFY(shown.contains(QStringLiteral("IP Address:  Not available")) ||
                shown.contains(QStringLiteral("IP Address: Not available")));
        QVERIFY(shown.contains(QStringLiteral("Signal Level (RSSI, dBm): -40")));
        // No reader factory exists in this slot, so the computer rows get no reading. Their
        // placeholders must be replaced all the same, as the next check shows.
        QVERIFY(logger.contains(QStringLiteral("Couldn't create a SystemInfoReaderFactory.")));
        QVERIFY(!shown.contains(QStringLiteral("%OS_DATA")));
        // Networks come last.
        QVERIFY(shown.indexOf(QStringLiteral("Networks")) >
                shown.indexOf(QStringLiteral("Computer Information")));
    }

    void everyRowIsATranslatedLabelAndAValue_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"da_DK", "de_DE", "en_US", "es_ES", "fi_FI", "fr_FR", "hu_HU", "it_IT",
                                   "ja_JP", "ko_KR", "nl_NL", "pl_PL", "sv_SE", "th_TH", "zh_CN", "zh_TW"})
            QTest::newRow(locale) << QString::fromLatin1(locale);
    }

    // Label, one gap (none after a full-width colon), then a value a person can read.
    void everyRowIsATranslatedLabelAndAValue()
    {
        QFETCH(QString, locale);
        // Looked up before the translator is installed. lookup follows the installed translators,
        // so the same call a few lines later would return the label in the tested language.
        const QString englishModuleLabel = UiText::lookup("QObject", QStringLiteral("01202"));
        const QString englishRssiLabel = UiText::lookup("QObject", QStringLiteral("01203"));
        QTranslator translator;
        QVERIFY(translator.load(UiText::cataloguePath(locale)));
        // Installed before the widget is created, so that the widget's texts come from this
        // catalogue from the start.
        QCoreApplication::installTranslator(&translator);
        // Puts the shared version text into its not-read state, whatever an earlier slot left
        // there. The row must then show something readable, which the check for "V2" and dashes
        // covers further down.
        BcoModuleVersion::setText(QString::fromLatin1(BcoModuleVersion::notRead));
        RecordingLogger logger;
        AboutWidget about(nullptr, &logger);
        auto manager = QSharedPointer<FakeAboutManager>::create();
        manager->quality = 82;
        about.setAboutScreenManager(manager);
        about.show();
        QTRY_VERIFY(!about.pageHtml().isEmpty());
        // A table row or paragraph ends in a line break in the plain text, so one label and its
        // value can be checked as one line.
        const QStringList lines =
            about.findChild<QTextEdit*>(QStringLiteral("AB_TextEdit"))->toPlainText().split(u'\n');
        const QString notAvailable = UiText::lookup("QObject", QStringLiteral("00146"));
        // toPlainText turns non-breaking spaces into ordinary ones. The expected texts get the
        // same change, or a catalogue text with such a space would not be found.
        const QString strength =
            UiText::lookup("QObject", QStringLiteral("01204")).arg(82).replace(QChar::Nbsp, u' ');
        QStringList rows;
        for (const char* id : {"00084", "00081", "00082", "00156", "01202", "00108", "00132", "01203",
                               "00135", "00070", "00136", "00137", "00138"}) {
            const QString label =
                UiText::lookup("QObject", QString::fromLatin1(id)).replace(QChar::Nbsp, u' ');
            const QString gap = label.endsWith(QChar(0xFF1A)) ? QString() : QStringLiteral(" ");
            // Takes the first line that begins with the label, ignoring spaces around the line,
            // since the template may indent its rows.
            const auto row = std::find_if(lines.cbegin(), lines.cend(), [&](const QString& line) {
                return line.trimmed().startsWith(label);
            });
            QVERIFY2(row != lines.cend(), id);
            const QString value = row->trimmed().mid(label.size());
            // Exactly one gap is allowed. With a gap of one space, " Kitchen" passes, "Kitchen"
            // fails the first half, and "  Kitchen" fails the second, because a space is left
            // after the gap is cut off. With an empty gap the value must follow the colon
            // directly.
            QVERIFY2(value.startsWith(gap) && !value.mid(gap.size()).startsWith(u' '), qPrintable(*row));
            QVERIFY2(!value.trimmed().isEmpty(), qPrintable(*row));
            // Collected so that the checks below look at these rows alone and not at headings or
            // other text of the page.
            rows << *row;
        }
        // The catalogue texts needed below were fetched while the translator was installed, so it
        // can go now, before the remaining checks. On an earlier failure the destructor of
        // QTranslator removes it.
        QCoreApplication::removeTranslator(&translator);
        const QString page = rows.join(u'\n');
        QVERIFY2(!page.contains(QLatin1String("V2")) && !page.contains(QLatin1String("----")),
                 qPrintable(page));
        // Comes from the values the fake refuses, such as the IP address and the channel.
        QVERIFY(page.contains(notAvailable));
        QVERIFY2(page.contains(strength), qPrintable(strength));
        // For en_US the labels are the English ones by design, so this check would fail there.
        if (locale != u"en_US") {
            QVERIFY(!page.contains(englishModuleLabel));
            QVERIFY(!page.contains(englishRssiLabel));
        }
    }

    void outsideTextShowsLiterally_data() { addHostileTextRows(); }
    void outsideTextShowsLiterally()
    {
        QFETCH(QString, text);
        // The trap is one shared instance, so an opening recorded in an earlier row must be
        // cleared before this one.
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
        // The screen is expected to show what OutsideText::label makes of the text, which is why
        // the raw text is not searched for.
        const QString literal = OutsideText::label(text);
        QVERIFY2(shown.contains(literal + QStringLiteral(", 6, 70")), qPrintable(shown));
        QCOMPARE(shown.count(literal), 3); // name, network, and the list
        // Painting the widget makes it lay out and draw the page, which is when an image named in
        // it would be fetched. The trap is therefore asked after this.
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
        // The builds caused by showing are taken as the starting point, so the test does not
        // depend on how many there were.
        const int afterShow = manager->reads;
        // Visible but not yet active: the signal must be ignored. The count is compared at once,
        // without running the event loop, so the rebuild is expected inside the emit itself.
        Q_EMIT manager->newInformation();
        QCOMPARE(manager->reads, afterShow);
        about.setActive();
        // Changed before the signal, so the single rebuild that follows has to pick up the new
        // state.
        manager->connected = false;
        Q_EMIT manager->newInformation();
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
        // No manager is set here: the button and the keys have to work without a speaker.
        about.show();
        auto* close = about.findChild<QPushButton*>(QStringLiteral("AB_PushButton_Close"));
        QCOMPARE(close->text(), QStringLiteral("OK"));
        // Focus arrives when the window system activates the window, some time after show(), hence
        // the wait.
        QTRY_VERIFY(close->hasFocus());
        // Tab must not move the focus into the text field, where Return would no longer reach the
        // button.
        QTest::keyClick(close, Qt::Key_Tab);
        QVERIFY(close->hasFocus());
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
        // Lives to the end of the slot, so the computer rows of the pictures show real readings.
        HalvexCommon::LinuxSystemInfoReaderFactory computer;
        BcoModuleVersion::setText(QString::fromLatin1(BcoModuleVersion::notRead));
        const QList<QPair<const char*, QFontDatabase::WritingSystem>> languages = {
            {"en_US", QFontDatabase::Latin},
            {"de_DE", QFontDatabase::Latin},
            {"ja_JP", QFontDatabase::Japanese},
            {"th_TH", QFontDatabase::Thai}};
        for (const auto& [locale, script] : languages) {
            // The language's face, as the language screen sets it.
            StyleSheets::loadAll();
            // The sheets are loaded afresh in each round before the family is set, and both happen
            // before the widgets are created, so a picture uses the font of its own language.
            StyleSheets::setText(StyleSheets::Velto,
                                 StyleSheets::withFontFamily(
                                     StyleSheets::text(StyleSheets::Velto),
                                     SelectLanguage::chooseFontFamily(script, QFontDatabase::families(script),
                                                                      QGuiApplication::font().family())));
            QTranslator translator;
            QVERIFY(translator.load(UiText::cataloguePath(QString::fromLatin1(locale))));
            QCoreApplication::installTranslator(&translator);
            // Declared before the window. Once added to the stack the widget belongs to it, and it
            // goes down with the window while the logger still exists.
            RecordingLogger logger;
            ModalDialog window(QStringLiteral("DialogWidget"));
            auto* stack = new QStackedWidget;
            window.setBodyWidget(stack);
            window.resize(window.sizeHint());
            auto* about = new AboutWidget(nullptr, &logger);
            auto manager = QSharedPointer<FakeAboutManager>::create();
            manager->networks = {network(QStringLiteral("<img src=/dev/zero>"), QStringLiteral("6"), 70),
                                 network(QStringLiteral("Cafe %CHANNEL_NUMBER"), QStringLiteral("11"), 40)};
            manager->quality = 70;
            about->setAboutScreenManager(manager);
            stack->addWidget(about);
            window.show();
            // A fixed pause that lets the page be built and the layout settle before the pictures
            // are taken.
            QTest::qWait(100);
            // save returns false when the file cannot be written, for example because the folder
            // does not exist, and the slot then fails.
            QVERIFY(window.grab().save(
                folder + QStringLiteral("/system-information-%1.png").arg(QLatin1String(locale))));
            // The whole page, past the fold.
            QVERIFY(about->findChild<QTextEdit*>(QStringLiteral("AB_TextEdit"))
                        ->grab()
                        .save(folder +
                              QStringLiteral("/system-information-page-%1.png").arg(QLatin1String(locale))));
            QCoreApplication::removeTranslator(&translator);
        }
    }
};

QTEST_MAIN(AboutWidgetTest)
#include "tst_aboutwidget.moc"
