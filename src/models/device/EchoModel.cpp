#include "EchoModel.h"

#include "BramletProxy.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcEcho, "tavrin.models.echo", QtWarningMsg)

EchoModel::EchoModel(QObject* parent)
    : VeltoModel(parent)
{}

void EchoModel::sendEcho(const QString& text)
{
    mEchoText = text;
    const int result = hasBramletManager("EchoModel::sendEcho") ? activeProxy()->echo(this, mEchoText)
                                                                : int(BramletProxy::WriteFailed);
    if (result != BramletProxy::Sent)
        qCWarning(lcEcho) << "EchoModel: Echo request failed";
}

void EchoModel::echoResponse(BramletResponseStatus status, const QString& echoedString)
{
    if (status != BramletResponseStatus::Ok) {
        qCWarning(lcEcho) << "echoModel: Received bad response";
        qCDebug(lcEcho).noquote() << QStringLiteral("BramletResponseStatus: %1").arg(int(status));
        return;
    }
    QString echoed = echoedString;
    Q_EMIT echo(echoed);
}
