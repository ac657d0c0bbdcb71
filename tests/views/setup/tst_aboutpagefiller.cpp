/*
 * Checks that AboutPageFiller puts values into the HTML template of the about page without letting
 * a value act as markup or as another placeholder. initTestCase reads the template into mTemplate,
 * and the slots that fill a page start from that text. allEntries scans the same template file for
 * its placeholder names, so a name added there is covered without touching the tests. The last
 * slots hand computer readings to computerValues directly, then fetch one through readSystemInfo
 * with and without a reader factory in place.
 */
#include "AboutPageFiller.h"
#include "LinuxSystemInfoReaderFactory.h"
#include "RecordingLogger.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

class AboutPageFillerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void valuesShowLiterally_data();
    void valuesShowLiterally();
    void fillsTheWholeTemplate();
    void computerValues_data();
    void computerValues();
    void readsThroughTheFactory();

private:
    // Every placeholder of the template with a recognisable text.
    static AboutPageFiller::Entries allEntries(const QString& deviceName);

    // Filled in initTestCase. Qt Test runs no other slot when initTestCase fails, so the tests can
    // rely on the text having been read.
    QString mTemplate;
};

void AboutPageFillerTest::initTestCase()
{
    // ABOUT_TEMPLATE has to expand to a string literal, because QStringLiteral builds its data at
    // compile time.
    QFile file(QStringLiteral(ABOUT_TEMPLATE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    mTemplate = QString::fromUtf8(file.readAll());
}

AboutPageFiller::Entries AboutPageFillerTest::allEntries(const QString& deviceName)
{
    AboutPageFiller::Entries entries;
    // Takes the longest run of capitals, digits and underscores after a percent sign, so
    // %PC_APP_NAME is caught whole, while a percent sign followed by a space or a semicolon, as in
    // a style width, is not.
    const QRegularExpression names(QStringLiteral("%[A-Z0-9_]+"));
    QFile file(QStringLiteral(ABOUT_TEMPLATE));
    // QVERIFY returns without a value and so cannot stand in a function with a result; an
    // unreadable file gives an empty set instead.
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const QString text = QString::fromUtf8(file.readAll());
    for (auto it = names.globalMatch(text); it.hasNext();) {
        const QString name = it.next().captured();
        // The percent sign is dropped: %SOFTWARE_VERSION_LABEL gets the text
        // [SOFTWARE_VERSION_LABEL]. A percent sign before a capital in the finished page therefore
        // means a placeholder that was not replaced.
        entries.insert(name, AboutPageFiller::value(QStringLiteral("[%1]").arg(name.mid(1)), {}));
    }
    // These two names get their own text in place of the bracketed one from the loop, so they must
    // be set after it. label keeps the markup of its text, value escapes it.
    entries.insert(QStringLiteral("%PC_APP_NAME"),
                   AboutPageFiller::label(QStringLiteral("Tavrin<sup>®</sup> Air")));
    entries.insert(QStringLiteral("%BRAMLET_NAME"), AboutPageFiller::value(deviceName, {}));
    return entries;
}

void AboutPageFillerTest::valuesShowLiterally_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("row");
    // The 80 is the quality set in the test. The space after it belongs to the expected text, so a
    // longer number such as 800 would not match.
    QTest::addRow("markup") << "<img src=/dev/zero>"
                            << "6"
                            << "&lt;img src=/dev/zero&gt;, 6, 80 ";
    // The network name contains a real placeholder. It must come out unchanged, although the text
    // looks like something fill would replace.
    QTest::addRow("a placeholder name") << "Cafe %CHANNEL_NUMBER"
                                        << "11"
                                        << "Cafe %CHANNEL_NUMBER, 11, 80 ";
    QTest::addRow("placeholder in the channel") << "Home"
                                                << "%SIGNAL_STRENGTH"
                                                << "Home, %SIGNAL_STRENGTH, 80 ";
    QTest::addRow("ampersand and quotes") << "Tom & \"Jerry\""
                                          << "1"
                                          << "Tom &amp; &quot;Jerry&quot;, 1, 80 ";
}

void AboutPageFillerTest::valuesShowLiterally()
{
    QFETCH(QString, ssid);
    QFETCH(QString, channel);
    QFETCH(QString, row);
    BramletAccessPointInfo network;
    network.ssid = ssid;
    network.c = channel;
    network.quality = 80;
    // The list is built on its own and goes into the page after fill has run, so a placeholder
    // name inside an SSID is no longer seen by the replacement.
    const QString section = AboutPageFiller::networkListHtml(
        {network}, QStringLiteral("Networks"), QStringLiteral("Name, Channel Number, Strength"));
    QVERIFY2(section.contains(row), qPrintable(section));
    QVERIFY(!section.contains(QLatin1String("<img")));
    QVERIFY(section.contains(QLatin1String("Name, Channel Number, Strength")));

    // The same in the speaker's own values, and the page stays whole.
    const QString page =
        AboutPageFiller::insertBeforeBodyEnd(AboutPageFiller::fill(mTemplate, allEntries(ssid)), section);
    QVERIFY(page.contains(ssid.toHtmlEscaped()));
    QVERIFY(!page.contains(QLatin1String("<img")));
    QVERIFY(page.indexOf(row) < page.indexOf(QLatin1String("</body>")));
}

void AboutPageFillerTest::fillsTheWholeTemplate()
{
    const QString page = AboutPageFiller::fill(mTemplate, allEntries(QStringLiteral("Kitchen")));
    // Nothing is left over; names used twice are replaced at both places.
    QVERIFY2(!page.contains(QRegularExpression(QStringLiteral("%[A-Z]"))), qPrintable(page));
    QCOMPARE(page.count(QLatin1String("[SYSTEM_INFORMATION_TITLE]")), 2);
    QCOMPARE(page.count(QLatin1String("[SOFTWARE_VERSION_LABEL]")), 2);
    // Catalogue texts keep their markup.
    QVERIFY(page.contains(QStringLiteral("Tavrin<sup>®</sup> Air")));
    QVERIFY(page.contains(QLatin1String(">Kitchen<")));
    // An empty scan list adds nothing; a missing value shows the given text.
    QCOMPARE(AboutPageFiller::networkListHtml({}, QStringLiteral("Networks"), QStringLiteral("h")),
             QString());
    QCOMPARE(AboutPageFiller::value(std::nullopt, QStringLiteral("Not available")).html,
             QStringLiteral("Not available"));
    // With no closing body tag there is no place to insert, and the page comes back unchanged,
    // without the section.
    QCOMPARE(AboutPageFiller::insertBeforeBodyEnd(QStringLiteral("<p>no body end"), QStringLiteral("x")),
             QStringLiteral("<p>no body end"));
}

void AboutPageFillerTest::computerValues_data()
{
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("os");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("available");
    QTest::addColumn<QStringList>("shown");
    const QString na = QStringLiteral("n/a");
    // An available memory of 0 is a real reading and is shown as 0; the next row uses -1 for an
    // unknown amount, which shows the fallback text.
    QTest::addRow("all known") << true << "Debian <12>" << 15936 << 0
                               << QStringList{"Debian &lt;12&gt;", "15936", "0"};
    QTest::addRow("memory unknown") << true << "Debian" << -1 << -1 << QStringList{"Debian", na, na};
    QTest::addRow("name unknown") << true << "" << 512 << 256 << QStringList{na, "512", "256"};
    QTest::addRow("no reading") << false << "" << 0 << 0 << QStringList{na, na, na};
}

void AboutPageFillerTest::computerValues()
{
    QFETCH(bool, read);
    QFETCH(QString, os);
    QFETCH(int, total);
    QFETCH(int, available);
    QFETCH(QStringList, shown);
    // Stays empty when read is false; the other columns of that row are then unused, and the three
    // entries must fall back to n/a.
    std::optional<HalvexCommon::SystemInfo> info;
    if (read)
        info = HalvexCommon::SystemInfo{os, {}, total, available};
    const AboutPageFiller::Entries entries = AboutPageFiller::computerValues(info, QStringLiteral("n/a"));
    QCOMPARE(entries.value(QStringLiteral("%OS_DATA")).html, shown.at(0));
    QCOMPARE(entries.value(QStringLiteral("%TOTAL_MEMORY_DATA")).html, shown.at(1));
    QCOMPARE(entries.value(QStringLiteral("%AVAILABLE_MEMORY_DATA")).html, shown.at(2));
}

void AboutPageFillerTest::readsThroughTheFactory()
{
    RecordingLogger logger;
    // The factory further down is not passed to readSystemInfo; its existence alone makes the
    // second call succeed. This call has to come before it is constructed.
    QVERIFY(!AboutPageFiller::readSystemInfo(logger));
    QCOMPARE(logger.lines, QStringList{QStringLiteral("Info: Couldn't create a SystemInfoReaderFactory.")});

    HalvexCommon::LinuxSystemInfoReaderFactory factory;
    const std::optional<HalvexCommon::SystemInfo> info = AboutPageFiller::readSystemInfo(logger);
    QVERIFY(info);
    QVERIFY(!info->osName.isEmpty());
    // Still the one line from the first call: a successful reading logs nothing.
    QCOMPARE(logger.lines.size(), 1);
}

QTEST_GUILESS_MAIN(AboutPageFillerTest)
#include "tst_aboutpagefiller.moc"
