/*
 * Supplies the command line's sentences by looking up numeric ids in the message catalogue and
 * filling in what the caller passes, such as a port, a network name or a percentage. Nothing is
 * stored between calls, so their order does not matter. The texts come back unescaped: making them
 * fit for a terminal is left to whoever prints them.
 */
#include "CliMessages.h"

#include "IPortAccessDiagnoser.h"

#include <QCoreApplication>

namespace {
// The id is the source text of the translation. When no installed translator knows it, Qt returns
// it unchanged, so the user would read "00500" instead of a sentence.
QString messageText(const char* id)
{
    return QCoreApplication::translate("CliMessages", id);
}
} // namespace

QString CliMessages::noSpeaker()
{
    return messageText("00500");
}

QString CliMessages::severalSpeakers()
{
    return messageText("00501");
}

QString CliMessages::speakerNotAnswering()
{
    return messageText("00502");
}

QString CliMessages::portNotAccessible(const QString& port, const QString& cause)
{
    // Both values go in with one arg() call, so a "%2" inside the port name is not taken for a
    // placeholder.
    return messageText("00503").arg(port, cause);
}

QString CliMessages::portProblem(int cause, const QStringList& holders)
{
    switch (cause) {
    case IPortAccessDiagnoser::Gone:
        return messageText("00871");
    case IPortAccessDiagnoser::NoAccess:
        return messageText("00872");
    // Both causes mean that another program has the port. Holders "a" and "b" are shown as "a, b";
    // with no known holder a sentence without names is used.
    case IPortAccessDiagnoser::Locked:
    case IPortAccessDiagnoser::InUse:
        return holders.isEmpty() ? messageText("00878")
                                 : messageText("00873").arg(holders.join(QStringLiteral(", ")));
    case IPortAccessDiagnoser::BadLock:
        return messageText("00874");
    case IPortAccessDiagnoser::Foreign:
        return messageText("00875");
    case IPortAccessDiagnoser::NoSerialDriver:
        return messageText("00876");
    case IPortAccessDiagnoser::ForeignDriver:
        return messageText("00877");
    default:
        return messageText("00870");
    }
}

QString CliMessages::invalidValue(const QString& option)
{
    return messageText("00504").arg(option);
}

QString CliMessages::networkNotFound(const QString& ssid)
{
    return messageText("00505").arg(ssid);
}

QString CliMessages::joined(const QString& ssid)
{
    return messageText("00506").arg(ssid);
}

QString CliMessages::joinFailed(const QString& ssid)
{
    return messageText("00507").arg(ssid);
}

QString CliMessages::upToDate()
{
    return messageText("00508");
}

QString CliMessages::updated()
{
    return messageText("00509");
}

QString CliMessages::updateFailed()
{
    return messageText("00510");
}

QString CliMessages::secretOnCommandLine()
{
    return messageText("00511");
}

QString CliMessages::cancelled()
{
    return messageText("00512");
}

QString CliMessages::waitingForNextSpeaker()
{
    return messageText("00513");
}

QString CliMessages::joining(const QString& ssid)
{
    return messageText("00514").arg(ssid);
}

QString CliMessages::updateChecking()
{
    return messageText("00515");
}

QString CliMessages::updateLoading(int percent)
{
    return messageText("00516").arg(percent);
}

QString CliMessages::updateInstalling(int percent)
{
    return messageText("00517").arg(percent);
}

QString CliMessages::settingsSent()
{
    return messageText("00518");
}

QString CliMessages::noPower()
{
    // This id belongs to another catalogue context, so messageText() would not find it.
    return QCoreApplication::translate("BramletNoPower", "00107");
}

QString CliMessages::updateNeedsWifi()
{
    return messageText("00519");
}

QString CliMessages::passphraseNeeded(const QString& ssid)
{
    return messageText("00520").arg(ssid);
}

QString CliMessages::details(const QList<QPair<Detail, QString>>& values)
{
    // Indexed by the Detail value, so the order must follow the enum: Ssid is 8 and takes "01008".
    // A new Detail needs a label here, or the index runs past the end.
    static const char* const labels[] = {"01000", "01001", "01002", "01003", "01004",
                                         "01005", "01006", "01007", "01008", "01009"};
    QString line;
    for (const auto& [detail, value] : values)
        line += QStringLiteral("  ") + messageText(labels[int(detail)]) + u' ' + value;
    return line;
}

QString CliMessages::state(Detail detail, bool on)
{
    switch (detail) {
    case Detail::Battery:
        return messageText(on ? "01010" : "01011");
    case Detail::Updating:
        return messageText(on ? "01012" : "01013");
    case Detail::Wifi:
        return messageText(on ? "01014" : "01015");
    case Detail::AudioModule:
        return messageText(on ? "01016" : "01017");
    // The other details have no yes-or-no word.
    default:
        return QStringLiteral("?");
    }
}

QString CliMessages::scanHeader()
{
    QStringList names;
    // The order must match the fields of the rows that CliSession::checkScan() prints.
    for (const char* id : {"01020", "01021", "01022", "01023", "01024", "01025"})
        names << messageText(id);
    return names.join(u'\t');
}
