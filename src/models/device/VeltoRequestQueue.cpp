#include "VeltoRequestQueue.h"

#include "TerminalText.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRequestQueue, "tavrin.models.queue", QtWarningMsg)

QString VeltoRequestQueueDiagnostics::dataText(const QString& data) const
{
    return QLatin1Char('"') + TerminalText::fromText(data) + QLatin1Char('"');
}

void VeltoRequestQueueDiagnostics::requestInProcess(const QString& data) const
{
    const QString text =
        QLatin1String(mOptions.owner) + QLatin1String("::sendNextRequest. Request in process");
    if (mOptions.dataInDiagnostics)
        qCDebug(lcRequestQueue).noquote() << text + QLatin1String("! Data = ") + dataText(data);
    else
        qCDebug(lcRequestQueue).noquote() << text;
}

void VeltoRequestQueueDiagnostics::nullOperation() const
{
    qCWarning(lcRequestQueue).noquote()
        << QLatin1String(mOptions.owner) + QLatin1String("::sendNextRequest. Null function pointer!");
}

void VeltoRequestQueueDiagnostics::nothingToSend() const
{
    qCWarning(lcRequestQueue).noquote()
        << QLatin1String(mOptions.owner) +
               QLatin1String("::processRequest called, but there is nothing to be sent!");
}

void VeltoRequestQueueDiagnostics::unrecognisedSendResult(const QString& data, int result) const
{
    const QString text =
        QLatin1String(mOptions.owner) + QLatin1String("::processResultOfRequest. Unrecognized status code. ");
    if (mOptions.dataInDiagnostics)
        qCWarning(lcRequestQueue).noquote() << text + QLatin1String("Request data = ") + dataText(data) +
                                                   QLatin1String(", status = ") + QString::number(result);
    else
        qCWarning(lcRequestQueue).noquote() << text + QLatin1String("status = ") + QString::number(result);
}

void VeltoRequestQueueDiagnostics::answerDoesNotMatch(const QString& data, BramletResponseStatus status) const
{
    if (mOptions.dataInDiagnostics)
        qCWarning(lcRequestQueue).noquote()
            << QLatin1String("Bramlet callback does not match request function! Data = ") + dataText(data) +
                   QLatin1String(", status = ") + QString::number(int(status));
    else
        qCWarning(lcRequestQueue).noquote()
            << QLatin1String("Bramlet callback does not match request function!  status = ") +
                   QString::number(int(status));
}

void VeltoRequestQueueDiagnostics::refused(const QString& data, BramletResponseStatus status) const
{
    QString text =
        QLatin1String(mOptions.owner) + QLatin1String("::processBramletResponse. ") +
        QLatin1String(mOptions.retryRefusedRequests ? "Retrying failed request." : "Not retrying.");
    // The data may hold a network name from the air: escaped like every other line of ours.
    if (mOptions.dataInDiagnostics)
        text += QLatin1String(" Request data = ") + dataText(data) + QLatin1Char(',');
    qCWarning(lcRequestQueue).noquote() << text + QLatin1String(" status = ") + QString::number(int(status));
}

void VeltoRequestQueueDiagnostics::unrecognisedStatus(const QString& data, BramletResponseStatus status) const
{
    const QString text =
        QLatin1String(mOptions.owner) + QLatin1String("::processBramletResponse. Unrecognized status code. ");
    if (mOptions.dataInDiagnostics)
        qCDebug(lcRequestQueue).noquote() << text + QLatin1String("Request data = ") + dataText(data) +
                                                 QLatin1String(", status = ") + QString::number(int(status));
    else
        qCDebug(lcRequestQueue).noquote() << text + QLatin1String("status = ") + QString::number(int(status));
}
