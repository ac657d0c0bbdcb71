#include "CliMessages.h"

#include "IPortAccessDiagnoser.h"

#include <QCoreApplication>

namespace {
QString text(const char* id)
{
    return QCoreApplication::translate("CliMessages", id);
}
} // namespace

QString CliMessages::noSpeaker()
{
    return text("00500");
}

QString CliMessages::severalSpeakers()
{
    return text("00501");
}

QString CliMessages::speakerNotAnswering()
{
    return text("00502");
}

QString CliMessages::portNotAccessible(const QString& port, const QString& cause)
{
    return text("00503").arg(port, cause);
}

QString CliMessages::portProblem(int cause, const QStringList& holders)
{
    switch (cause) {
    case IPortAccessDiagnoser::Gone:
        return text("00871");
    case IPortAccessDiagnoser::NoAccess:
        return text("00872");
    case IPortAccessDiagnoser::Locked:
    case IPortAccessDiagnoser::InUse:
        return holders.isEmpty() ? text("00878") : text("00873").arg(holders.join(QStringLiteral(", ")));
    case IPortAccessDiagnoser::BadLock:
        return text("00874");
    case IPortAccessDiagnoser::Foreign:
        return text("00875");
    case IPortAccessDiagnoser::NoSerialDriver:
        return text("00876");
    case IPortAccessDiagnoser::ForeignDriver:
        return text("00877");
    default:
        return text("00870");
    }
}

QString CliMessages::invalidValue(const QString& option)
{
    return text("00504").arg(option);
}

QString CliMessages::networkNotFound(const QString& ssid)
{
    return text("00505").arg(ssid);
}

QString CliMessages::joined(const QString& ssid)
{
    return text("00506").arg(ssid);
}

QString CliMessages::joinFailed(const QString& ssid)
{
    return text("00507").arg(ssid);
}

QString CliMessages::upToDate()
{
    return text("00508");
}

QString CliMessages::updated()
{
    return text("00509");
}

QString CliMessages::updateFailed()
{
    return text("00510");
}

QString CliMessages::secretOnCommandLine()
{
    return text("00511");
}

QString CliMessages::cancelled()
{
    return text("00512");
}

QString CliMessages::waitingForNextSpeaker()
{
    return text("00513");
}

QString CliMessages::joining(const QString& ssid)
{
    return text("00514").arg(ssid);
}

QString CliMessages::updateChecking()
{
    return text("00515");
}

QString CliMessages::updateLoading(int percent)
{
    return text("00516").arg(percent);
}

QString CliMessages::updateInstalling(int percent)
{
    return text("00517").arg(percent);
}

QString CliMessages::settingsSent()
{
    return text("00518");
}

QString CliMessages::details(const QList<QPair<Detail, QString>>& values)
{
    static const char* const labels[] = {"01000", "01001", "01002", "01003", "01004",
                                         "01005", "01006", "01007", "01008", "01009"};
    QString line;
    for (const auto& [detail, value] : values)
        line += QStringLiteral("  ") + text(labels[int(detail)]) + u' ' + value;
    return line;
}

QString CliMessages::state(Detail detail, bool on)
{
    switch (detail) {
    case Detail::Battery:
        return text(on ? "01010" : "01011");
    case Detail::Updating:
        return text(on ? "01012" : "01013");
    case Detail::Wifi:
        return text(on ? "01014" : "01015");
    case Detail::AudioModule:
        return text(on ? "01016" : "01017");
    default:
        return QStringLiteral("?");
    }
}

QString CliMessages::scanHeader()
{
    QStringList names;
    for (const char* id : {"01020", "01021", "01022", "01023", "01024", "01025"})
        names << text(id);
    return names.join(u'\t');
}
