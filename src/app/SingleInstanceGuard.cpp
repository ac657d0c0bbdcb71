/*
 * Lets a second start pass its message to the running instance over a local socket, and lets the
 * first start own that socket. The constructor only picks the socket path; an empty path makes
 * both sendMessage() and listen() return false. A start would first try sendMessage() and call
 * listen() when nobody answers. In the running instance, each connection goes through
 * acceptConnection() to readMessage(), which replies, raises the window and emits the message. The
 * protocol is one line of UTF-8 text, answered by one fixed line.
 */
#include "SingleInstanceGuard.h"

#include "PrivateFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

// With the warning level as default, the qCInfo lines below show only when logging rules turn them
// on.
Q_LOGGING_CATEGORY(lcSingleInstance, "tavrin.app.singleinstance", QtWarningMsg)

namespace {
constexpr char ack[] = "ack\n";
constexpr qsizetype maxMessageBytes = 1024;
// Unix socket paths are limited to 107 bytes.
constexpr qsizetype maxSocketPath = 100;
constexpr int pendingReadTimeoutMs = 5000;
constexpr int takeOverLockTimeoutMs = 5000;
constexpr int probeTimeoutMs = 1000;
} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& identity, QObject* parent)
    : SingleInstanceGuard(identity, HalvexCommon::PrivateFolder::path(), parent)
{}

SingleInstanceGuard::SingleInstanceGuard(const QString& identity, const QString& privateFolder,
                                         QObject* parent)
    : QObject(parent)
{
    // A bare name would resolve under the shared temporary folder, where anyone may bind it:
    // only a full path in a private folder of ours is ever used.
    const QString name = identity + QLatin1Char('-') + QString::number(::getuid());
    // Counts encoded bytes, not characters, since the socket limit is in bytes. A folder of 80
    // bytes, the slash and a name of 19 make 100 and fit; a name of 20 makes 101 and is refused.
    const auto fits = [&name](const QString& folder) {
        return !folder.isEmpty() && HalvexCommon::PrivateFolder::isPrivateFolder(folder) &&
               QFile::encodeName(folder + QLatin1Char('/') + name).size() <= maxSocketPath;
    };
    if (fits(privateFolder)) {
        mServerName = privateFolder + QLatin1Char('/') + name;
        return;
    }
    // The fallback folder has to pass the same test as the first one.
    if (const QString shorter = HalvexCommon::PrivateFolder::choose(QString(), QDir::tempPath());
        fits(shorter)) {
        mServerName = shorter + QLatin1Char('/') + name;
        return;
    }
    qCWarning(lcSingleInstance) << "No private folder with a path short enough for the instance socket;"
                                << "running without the single-instance guard.";
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

bool SingleInstanceGuard::sendMessage(const QString& message, int timeoutMs)
{
    if (mServerName.isEmpty())
        return false;
    // One deadline covers all the steps: with 1000 ms, a connect that takes 300 leaves 700 for the
    // write and the reply together.
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(mServerName);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    // The newline tells the reader that the message is complete, so the text itself has to be a
    // single line.
    socket.write(message.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    // A reply can arrive in pieces, so this waits until a whole line is there or time runs out.
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return socket.readLine() == ack;
}

bool SingleInstanceGuard::isAnswering() const
{
    // Connects without sending anything, so a running instance is not brought to the front by the
    // probe.
    QLocalSocket socket;
    socket.connectToServer(mServerName);
    return socket.waitForConnected(probeTimeoutMs);
}

bool SingleInstanceGuard::listen()
{
    if (mServerName.isEmpty())
        return false;
    // Created once, so a repeated listen() does not connect the signal twice.
    if (!mServer) {
        mServer = new QLocalServer(this);
        mServer->setSocketOptions(QLocalServer::UserAccessOption);
        connect(mServer, &QLocalServer::newConnection, this, &SingleInstanceGuard::acceptConnection);
    }
    // Two starts at once must not both judge the socket stale, nor replace a live one (Qt
    // renames its new socket over whatever is there).
    QLockFile takeOver(mServerName + QStringLiteral(".lock"));
    // The lock is held until this function returns. Of two starts at once, the second gets here
    // after the first is listening, finds it answering and gives way.
    if (!takeOver.tryLock(takeOverLockTimeoutMs)) {
        qCWarning(lcSingleInstance) << "Cannot take the instance lock:" << takeOver.error();
        return false;
    }
    // exists() follows links and is false for a dangling one, so links are checked separately.
    if (QFileInfo(mServerName).exists() || QFileInfo(mServerName).isSymLink()) {
        if (isAnswering()) {
            qCInfo(lcSingleInstance) << "Another instance is listening on" << mServerName;
            return false;
        }
        qCInfo(lcSingleInstance) << "Replacing a stale instance socket" << mServerName;
        QLocalServer::removeServer(mServerName);
    }
    if (mServer->listen(mServerName))
        return true;
    qCWarning(lcSingleInstance) << "Cannot listen for other instances:" << mServer->errorString();
    return false;
}

void SingleInstanceGuard::setActivationWindow(QWidget* window)
{
    // The window is not owned; the QPointer turns null when it is deleted.
    mActivationWindow = window;
}

void SingleInstanceGuard::acceptConnection()
{
    // One signal may stand for several waiting connections, so all of them are taken.
    while (QLocalSocket* socket = mServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A peer that connects and says nothing is dropped.
        QTimer::singleShot(pendingReadTimeoutMs, socket, &QLocalSocket::disconnectFromServer);
        // The message may have arrived before readyRead was connected, and no further signal would
        // come for it.
        readMessage(socket);
    }
}

void SingleInstanceGuard::readMessage(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        // An incomplete line waits for the next readyRead, but more than 1024 bytes without a
        // newline end the connection.
        if (socket->bytesAvailable() > maxMessageBytes)
            socket->abort();
        return;
    }
    // A line longer than the limit is cut and then has no newline at its end, which is why the
    // chop depends on it.
    QByteArray line = socket->readLine(maxMessageBytes);
    line.chop(line.endsWith('\n') ? 1 : 0);
    // The reply goes out before the window and the signal's receivers take their time, so the
    // sender does not run into its time-out.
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
    // Clears only the minimized bit, so a maximized window comes back maximized.
    mActivationWindow->setWindowState(mActivationWindow->windowState() & ~Qt::WindowMinimized);
    mActivationWindow->raise();
    mActivationWindow->activateWindow();
}
