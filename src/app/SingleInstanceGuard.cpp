#include "SingleInstanceGuard.h"

#include "PrivateFolder.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcSingleInstance, "tavrin.app.singleinstance")

namespace {
constexpr char ack[] = "ack\n";
constexpr qsizetype maxMessageBytes = 1024;
// Unix socket paths are limited to 107 bytes.
constexpr qsizetype maxSocketPath = 100;
constexpr int pendingReadTimeoutMs = 5000;
} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& identity, QObject* parent)
    : QObject(parent)
{
    const QString name = identity + QLatin1Char('-') + QString::number(::getuid());
    const QString path = HalvexCommon::PrivateFolder::filePath(name);
    mServerName =
        (!HalvexCommon::PrivateFolder::path().isEmpty() && path.size() <= maxSocketPath) ? path : name;
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

bool SingleInstanceGuard::sendMessage(const QString& message, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(mServerName);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(message.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return socket.readLine() == ack;
}

bool SingleInstanceGuard::listen()
{
    if (!mServer) {
        mServer = new QLocalServer(this);
        mServer->setSocketOptions(QLocalServer::UserAccessOption);
        connect(mServer, &QLocalServer::newConnection, this, &SingleInstanceGuard::acceptConnection);
    }
    if (mServer->listen(mServerName))
        return true;
    if (mServer->serverError() == QAbstractSocket::AddressInUseError) {
        qCInfo(lcSingleInstance) << "Replacing a stale instance socket" << mServerName;
        QLocalServer::removeServer(mServerName);
        if (mServer->listen(mServerName))
            return true;
    }
    qCWarning(lcSingleInstance) << "Cannot listen for other instances:" << mServer->errorString();
    return false;
}

void SingleInstanceGuard::setActivationWindow(QWidget* window)
{
    mActivationWindow = window;
}

void SingleInstanceGuard::acceptConnection()
{
    while (QLocalSocket* socket = mServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A peer that connects and says nothing is dropped.
        QTimer::singleShot(pendingReadTimeoutMs, socket, &QLocalSocket::disconnectFromServer);
        readMessage(socket);
    }
}

void SingleInstanceGuard::readMessage(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > maxMessageBytes)
            socket->abort();
        return;
    }
    QByteArray line = socket->readLine(maxMessageBytes);
    line.chop(line.endsWith('\n') ? 1 : 0);
    socket->write(ack);
    socket->flush();
    const QString message = QString::fromUtf8(line);
    activateWindow();
    Q_EMIT messageReceived(message);
}

void SingleInstanceGuard::activateWindow()
{
    // During the splash the window exists but is not shown yet: showing it then would put it
    // up early and off-centre.
    if (!mActivationWindow || !mActivationWindow->isVisible())
        return;
    mActivationWindow->setWindowState(mActivationWindow->windowState() & ~Qt::WindowMinimized);
    mActivationWindow->raise();
    mActivationWindow->activateWindow();
}
