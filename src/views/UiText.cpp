/*
 * Finds the text for a message id through QCoreApplication::translate() and falls back to English
 * on a miss. Qt reports a miss by handing back the source text, which here is the id itself, so
 * both lookups compare the result with the id. The first overload then uses the caller's English,
 * while the second turns to the shared table, and only for the "QObject" context.
 */
#include "UiText.h"

#include <QCoreApplication>
#include <QHash>

namespace {
const QHash<QString, QString>& sharedTexts()
{
    // Built on the first call and kept for the rest of the run, so returning a reference is sound.
    // An ampersand, as in "&File", marks a keyboard mnemonic and must survive edits.
    static const QHash<QString, QString> texts = {
        {QStringLiteral("00017"), QStringLiteral("Add your speaker to the network")},
        {QStringLiteral("00018"),
         QString::fromUtf8("Tavrin<sup>®</sup> Air Wi-Fi<sup>®</sup> Setup Application")},
        {QStringLiteral("00026"), QStringLiteral("Add your speaker to the network")},
        {QStringLiteral("00030"), QStringLiteral("None")},
        {QStringLiteral("00036"),
         QString::fromUtf8("Connecting to your network. This could take up to 2 minutes. Please wait…")},
        {QStringLiteral("00040"), QStringLiteral("Cancelling connection...")},
        {QStringLiteral("00041"), QStringLiteral("Setup Complete")},
        {QStringLiteral("00047"), QString::fromUtf8("Checking for update…")},
        {QStringLiteral("00048"), QString::fromUtf8("Downloading update…")},
        {QStringLiteral("00049"), QString::fromUtf8("Installing update…")},
        {QStringLiteral("00070"), QStringLiteral("IP Address:")},
        {QStringLiteral("00074"), QStringLiteral("*Required")},
        {QStringLiteral("00081"), QStringLiteral("Product ID:")},
        {QStringLiteral("00082"), QStringLiteral("Serial Number:")},
        {QStringLiteral("00084"), QStringLiteral("Software Version:")},
        {QStringLiteral("00092"), QStringLiteral("Other...")},
        {QStringLiteral("00095"), QStringLiteral("&File")},
        {QStringLiteral("00096"), QStringLiteral("Advanced Setup")},
        {QStringLiteral("00097"), QStringLiteral("&Quit")},
        {QStringLiteral("00100"),
         QStringLiteral("The Tavrin Air system update was unsuccessful. Please check your "
                        "network connection and try again.")},
        {QStringLiteral("00101"),
         QStringLiteral(
             "The Tavrin Air system update was unsuccessful. You can continue using your system without "
             "updating the software, or you can try running the update again. If the problem persists, "
             "contact Halvex Product Support.")},
        {QStringLiteral("00106"), QStringLiteral("* Caps lock on")},
        {QStringLiteral("00108"), QStringLiteral("Network:")},
        {QStringLiteral("00109"), QStringLiteral("Computer Information")},
        {QStringLiteral("00113"),
         QStringLiteral(
             "The Tavrin Air system update was unsuccessful. Please check the USB connection between the "
             "Tavrin Air system and your computer, and try running the update again. If the problem "
             "persists, contact Halvex Product Support.")},
        {QStringLiteral("00130"), QStringLiteral("&Help")},
        {QStringLiteral("00131"), QStringLiteral("System Information")},
        {QStringLiteral("00132"), QStringLiteral("Signal Strength:")},
        {QStringLiteral("00135"), QStringLiteral("Channel:")},
        {QStringLiteral("00136"), QStringLiteral("OS:")},
        {QStringLiteral("00137"), QStringLiteral("Total Memory (MB):")},
        {QStringLiteral("00138"), QStringLiteral("Available Memory (MB):")},
        {QStringLiteral("00143"), QStringLiteral("Networks")},
        {QStringLiteral("00144"), QStringLiteral("Name, Channel Number, Strength")},
        {QStringLiteral("00145"), QStringLiteral("Not connected to Wi-Fi")},
        {QStringLiteral("00146"), QStringLiteral("Not available")},
        {QStringLiteral("00156"), QStringLiteral("MAC Address:")},
    };
    return texts;
}
} // namespace

QString UiText::lookup(const char* context, const char* messageId, const char* english)
{
    const QString translated = QCoreApplication::translate(context, messageId);
    // With no catalogue, "SwooshWidget" and "00091" give back "00091", so the caller's "Support"
    // is returned. A catalogue entry that equals its own id would count as a miss too.
    if (translated == QLatin1String(messageId)) {
        return QString::fromUtf8(english);
    }
    return translated;
}

QString UiText::lookup(const char* context, const QString& messageId)
{
    // Kept in a named variable so the bytes stay valid while translate() reads them through
    // constData().
    const QByteArray id = messageId.toUtf8();
    const QString translated = QCoreApplication::translate(context, id.constData());
    // The context is compared by content, because equal literals need not share an address. A miss
    // for "00047" under "QObject" goes on to the table; under another context it returns "00047"
    // even though the table has that id.
    if (translated != messageId || qstrcmp(context, "QObject") != 0) {
        return translated;
    }
    const QString english = sharedEnglish(messageId);
    // At this point translated equals the id, so an id without shared English shows as its number
    // rather than as a blank.
    return english.isEmpty() ? translated : english;
}

QString UiText::sharedEnglish(const QString& messageId)
{
    // For an unknown id value() returns an empty string and adds nothing to the table; the second
    // lookup() relies on that to detect a gap.
    return sharedTexts().value(messageId);
}
