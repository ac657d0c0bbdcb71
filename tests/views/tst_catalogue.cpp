#include "UiText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {
struct Message
{
    QString text;
    bool unfinished = false;
};
using Catalogue = QMap<QPair<QString, QString>, Message>; // (context, id)

QString langDir()
{
    return QStringLiteral(TAVRIN_LANG_DIR);
}

Catalogue readTs(const QString& path, QString* error)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            Message message;
            message.unfinished = xml.attributes().value(QStringLiteral("type")) == u"unfinished";
            message.text = xml.readElementText();
            const auto key = qMakePair(context, source);
            if (catalogue.contains(key)) {
                *error = QStringLiteral("duplicate pair %1 %2").arg(context, source);
            }
            catalogue.insert(key, message);
        }
    }
    if (xml.hasError()) {
        *error = xml.errorString();
    }
    return catalogue;
}

// What a translation must keep of its English text, in a stable order.
QStringList keptParts(const QString& text)
{
    static const QRegularExpression parts(QStringLiteral(R"(%\d+|%[A-Z_]+%|<[^>]+>)"));
    QStringList found;
    for (auto it = parts.globalMatch(text); it.hasNext();) {
        found << it.next().captured();
    }
    found.sort();
    found << QStringLiteral("line breaks: %1").arg(text.count(u'\n'));
    return found;
}

// The (context, ids) pairs every catalogue must hold.
const QList<QPair<const char*, const char*>> kPairs = {
    {"AboutBramlet", "00085"},
    {"AdminNeededWidget", "00001 00002 00003"},
    {"AdvancedConfigurationWidget",
     "00020 00028 00065 00066 00067 00068 00069 00070 00071 00072 00073 00075 00086 00087 00088"},
    {"BramletNeedsReboot", "00102 00155"},
    {"BramletNoPower", "00103 00107"},
    {"CliMessages",
     "00500 00501 00502 00503 00504 00505 00506 00507 00508 00509 00510 00511 00512 00513 00514 "
     "00515 00516 00517 00518"},
    {"ConfirmedConnectionNoUpdateWidget", "00042 00043 00045 00046"},
    {"ConfirmedConnectionWidget", "00042 00043 00044 00045 00046"},
    {"ConnectionProgressWidget", "00028"},
    {"ConnectionTimedOutWidget", "00037 00038 00039 00201"},
    {"DriverInstallationFailedWidget", "00003 00015 00016"},
    {"DriverInstalledNeedRebootWidget", "00011 00012 00013 00014"},
    {"EchoWidget", "00620 00621 00622"},
    {"EulaWidget", "00004 00005 00007"},
    {"InstallingDriverWidget", "00010"},
    {"ManualNetworkSetupWidget", "00020 00021 00022 00024 00025 00027 00028 00029 00142 00770"},
    {"ManyUsbConnections", "00060 00061"},
    {"NetworkSetupWidget", "00005 00019 00020 00021 00022 00023 00024 00025 00300 00301 00302 00303 00770"},
    {"NoUsbConnection", "00058 00062"},
    {"PlugInBramlet", "00057 00058"},
    {"QObject", "00017 00018 00026 00030 00036 00040 00041 00047 00048 00049 00070 00074 00081 00082 00084 "
                "00092 00095 00096 00097 00100 00101 00106 00108 00109 00113 00130 00131 00132 00135 00136 "
                "00137 00138 00143 00144 00145 00146 00156"},
    {"SelectLanguage", "00085 00093"},
    {"StigBlackboard", "00600 00601 00602 00603 00604 00605 00606 00607 00608"},
    {"SwooshWidget", "00089 00090 00091"},
    {"UpdateNotNeededWidget", "00055 00056 00085"},
    {"UpdateProgressWidget", "00152 00153"},
    {"UpdateSuccessfulWidget", "00050 00051 00085"},
    {"UpdateUnsuccessfulWidget", "00028 00053 00098 00101"},
    {"VeltoMessagesWidget", "00610 00611 00612 00613 00614 00615"},
    {"VeltoProtocolVersionWidget", "00147 00200"},
    {"VeltoUiBusyWidget", "00140"},
};
} // namespace

class CatalogueTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void englishHoldsEveryPair();
    void englishTextsOfTheLanguageAndLicenceScreens_data();
    void englishTextsOfTheLanguageAndLicenceScreens();
    void everyCatalogueMatchesEnglish_data();
    void everyCatalogueMatchesEnglish();
};

void CatalogueTest::englishHoldsEveryPair()
{
    QString error;
    const Catalogue english = readTs(langDir() + QStringLiteral("/veltoUiApp_en_US.ts"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList missing;
    for (const auto& [context, ids] : kPairs) {
        for (const QString& id : QString::fromLatin1(ids).split(u' ')) {
            const auto key = qMakePair(QString::fromLatin1(context), id);
            if (!english.contains(key) || english.value(key).text.isEmpty()) {
                missing << QStringLiteral("%1/%2").arg(key.first, key.second);
            }
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
}

void CatalogueTest::englishTextsOfTheLanguageAndLicenceScreens_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("english");
    QTest::addRow("title") << QStringLiteral("QObject") << QStringLiteral("00018")
                           << QStringLiteral("Tavrin<sup>®</sup> Air Wi-Fi<sup>®</sup> Setup Application");
    QTest::addRow("OK") << QStringLiteral("SelectLanguage") << QStringLiteral("00085")
                        << QStringLiteral("OK");
    QTest::addRow("instruction") << QStringLiteral("SelectLanguage") << QStringLiteral("00093")
                                 << QStringLiteral("Please select your language.");
    QTest::addRow("licence header") << QStringLiteral("EulaWidget") << QStringLiteral("00004")
                                    << QStringLiteral("License Agreement");
    QTest::addRow("Back") << QStringLiteral("EulaWidget") << QStringLiteral("00005")
                          << QStringLiteral("Back");
    QTest::addRow("Agree") << QStringLiteral("EulaWidget") << QStringLiteral("00007")
                           << QStringLiteral("Agree");
    QTest::addRow("not in the catalogue")
        << QStringLiteral("EulaWidget") << QStringLiteral("99999") << QStringLiteral("99999");
}

// The compiled English catalogue answers every lookup, with no other translation installed.
void CatalogueTest::englishTextsOfTheLanguageAndLicenceScreens()
{
    QFETCH(QString, context);
    QFETCH(QString, id);
    QFETCH(QString, english);
    QCOMPARE(UiText::lookup(context.toLatin1().constData(), id), english);
}

void CatalogueTest::everyCatalogueMatchesEnglish_data()
{
    QTest::addColumn<QString>("path");
    const QStringList files = QDir(langDir()).entryList({QStringLiteral("veltoUiApp_*.ts")}, QDir::Files);
    QVERIFY(files.contains(QStringLiteral("veltoUiApp_en_US.ts")));
    for (const QString& file : files) {
        QTest::addRow("%s", qPrintable(file)) << langDir() + u'/' + file;
    }
}

void CatalogueTest::everyCatalogueMatchesEnglish()
{
    QFETCH(QString, path);
    QString error;
    const Catalogue english = readTs(langDir() + QStringLiteral("/veltoUiApp_en_US.ts"), &error);
    const Catalogue translated = readTs(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(translated.keys(), english.keys());

    QStringList faults;
    for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
        const QString where = it.key().first + u'/' + it.key().second;
        if (it->unfinished || it->text.isEmpty()) {
            faults << where + QStringLiteral(" unfinished");
        } else if (keptParts(it->text) != keptParts(english.value(it.key()).text)) {
            faults << where + QStringLiteral(" placeholders, tags or line breaks differ");
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

    // Addresses and numbers of the maker are build settings, never part of a translation.
    static const QRegularExpression productData(
        QStringLiteral(R"(https?://\w|www\.|example\.|\d-\d{3}-\d{3})"));
    for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
        QVERIFY2(!productData.match(it->text).hasMatch(),
                 qPrintable(it.key().first + u'/' + it.key().second + QStringLiteral(" holds product data")));
    }

    // The build compiled this file into the program.
    const QString locale = QFileInfo(path).completeBaseName().mid(QStringLiteral("veltoUiApp_").size());
    QTranslator translator;
    QVERIFY(translator.load(UiText::cataloguePath(locale)));
}

QTEST_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
