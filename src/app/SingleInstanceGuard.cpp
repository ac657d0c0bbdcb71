/*
 * Lets a later start of the program hand its message to the instance already running, over a local
 * socket whose path holds the user id. The later start writes one line, the message with an
 * optional token after a tab, and waits for an acknowledgement. The running instance reads that
 * line, acknowledges it, brings its window forward and only then emits its signals. Both sides
 * work out the same socket path in the constructor; when no folder fits, the path stays empty, and
 * sending and listening both return false.
 */
#include "SingleInstanceGuard.h"

#include "PlatformWindowing.h"
#include "PrivateFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <unistd.h>
#include <utility>

Q_LOGGING_CATEGORY(lcSingleInstance, "tavrin.app.singleinstance", QtWarningMsg)

namespace {
// The sender compares the whole reply with this, newline included, so both ends must change
// together.
constexpr char ack[] = "ack\n";
constexpr qsizetype maxMessageBytes = 1024;
// Unix socket paths are limited to 107 bytes.
constexpr qsizetype maxSocketPath = 100;
constexpr int pendingReadTimeoutMs = 5000;
constexpr int takeOverLockTimeoutMs = 5000;
constexpr int probeTimeoutMs = 1000;
// The message line: the message, then the activation token after this separator.
constexpr char tokenSeparator = '\t';
// Checked by the sender before the token is added and by the receiver after it is split off.
constexpr qsizetype maxTokenBytes = 512;

// Tokens are printable ASCII without spaces; anything else is not passed to the desktop.
bool isUsableToken(const QByteArray& token)
{
    // Tab and newline are both below the space character, so a token that passes can neither split
    // the message line a second time nor end it early.
    return !token.isEmpty() && token.size() <= maxTokenBytes &&
           std::all_of(token.cbegin(), token.cend(), [](char c) { return c > ' ' && c < 0x7f; });
}
} // namespace

QByteArray SingleInstanceGuard::activationTokenFromEnvironment()
{
    // The first usable value wins; an unusable XDG_ACTIVATION_TOKEN falls through to
    // DESKTOP_STARTUP_ID.
    for (const char* name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        const QByteArray token = qgetenv(name);
        if (isUsableToken(token))
            return token;
    }
    return QByteArray();
}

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
    // The length is measured in encoded bytes, not characters, as a folder name outside ASCII
    // takes more bytes than it shows. With the folder /run/user/1000 (14 bytes) and the name
    // wizard-1000 (11 bytes), the path is 14 + 1 + 11 = 26 bytes and fits.
    const auto fits = [&name](const QString& folder) {
        return !folder.isEmpty() && HalvexCommon::PrivateFolder::isPrivateFolder(folder) &&
               QFile::encodeName(folder + QLatin1Char('/') + name).size() <= maxSocketPath;
    };
    if (fits(privateFolder)) {
        mServerName = privateFolder + QLatin1Char('/') + name;
        return;
    }
    // The fallback goes through the same checks, so an empty or too long result ends in the
    // warning below.
    if (const QString shorter = HalvexCommon::PrivateFolder::choose(QString(), QDir::tempPath());
        fits(shorter)) {
        mServerName = shorter + QLatin1Char('/') + name;
        return;
    }
    qCWarning(lcSingleInstance) << "No private folder with a path short enough for the instance socket;"
                                << "running without the single-instance guard.";
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

bool SingleInstanceGuard::sendMessage(const QString& message, int timeoutMs,
                                      const QByteArray& activationToken)
{
    if (mServerName.isEmpty())
        return false;
    // One deadline covers all the steps: with 1000 ms in total and 300 ms spent connecting, 700 ms
    // are left for writing and for the reply.
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(mServerName);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    QByteArray line = message.toUtf8();
    if (isUsableToken(activationToken))
        line += tokenSeparator + activationToken;
    socket.write(line + '\n');
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    // The reply may come in pieces, so this waits until a whole line is there or the time is up.
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return socket.readLine() == ack;
}

bool SingleInstanceGuard::isAnswering() const
{
    // Connecting is proof enough: a socket file left by a crashed run refuses the connection.
    // Nothing is sent, so the other side sees a peer that leaves without a message.
    QLocalSocket socket;
    socket.connectToServer(mServerName);
    return socket.waitForConnected(probeTimeoutMs);
}

bool SingleInstanceGuard::listen()
{
    if (mServerName.isEmpty())
        return false;
    // The server is made once and kept, so listen() can be called again after a failure. The
    // access option has to be set before listening to take effect.
    if (!mServer) {
        mServer = new QLocalServer(this);
        mServer->setSocketOptions(QLocalServer::UserAccessOption);
        connect(mServer, &QLocalServer::newConnection, this, &SingleInstanceGuard::acceptConnection);
    }
    // Two starts at once must not both judge the socket stale, nor replace a live one (Qt
    // renames its new socket over whatever is there).
    QLockFile takeOver(mServerName + QStringLiteral(".lock"));
    // The lock is held until this method returns, so the check, the removal and the new socket
    // form one step for other starts.
    if (!takeOver.tryLock(takeOverLockTimeoutMs)) {
        qCWarning(lcSingleInstance) << "Cannot take the instance lock:" << takeOver.error();
        return false;
    }
    // exists() follows links and is false for a dangling one, so links are asked for separately.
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
    // The filter leaves the old window first, so only the current one is watched; null just stops
    // the watching.
    if (mActivationWindow)
        mActivationWindow->removeEventFilter(this);
    mActivationWindow = window;
    if (window)
        window->installEventFilter(this);
}

void SingleInstanceGuard::acceptConnection()
{
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* socket = mServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A peer that connects and says nothing is dropped.
        QTimer::singleShot(pendingReadTimeoutMs, socket, &QLocalSocket::disconnectFromServer);
        // Bytes that came before readyRead was connected would raise no further signal, so they
        // are read here.
        readMessage(socket);
    }
}

void SingleInstanceGuard::readMessage(QLocalSocket* socket)
{
    // An incomplete line stays buffered until the next readyRead, unless it has already grown past
    // the limit.
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > maxMessageBytes)
            socket->abort();
        return;
    }
    // A line cut at the limit comes back without its newline, hence the conditional chop.
    QByteArray line = socket->readLine(maxMessageBytes);
    line.chop(line.endsWith('\n') ? 1 : 0);
    // Acknowledged before the window is touched, so slow window work does not use up the sender's
    // time-out.
    socket->write(ack);
    socket->flush();
    QByteArray token;
    // For "show", a tab and "abc123", the separator is at 4: the token becomes "abc123" and the
    // line "show". Without a tab the token stays empty.
    if (const qsizetype separator = line.indexOf(tokenSeparator); separator >= 0) {
        token = line.mid(separator + 1);
        line.truncate(separator);
        if (!isUsableToken(token)) {
            qCWarning(lcSingleInstance) << "Ignoring an unusable activation token from a later start";
            token.clear();
        }
    }
    const QString message = QString::fromUtf8(line);
    activateWindow(token);
    Q_EMIT activationRequested(token);
    Q_EMIT messageReceived(message);
}

void SingleInstanceGuard::activateWindow(const QByteArray& activationToken)
{
    // During the splash the window exists but is not shown yet: showing it then would put it
    // up early and off-centre. A token waits for the window; without one, its appearing is answer
    // enough.
    if (!mActivationWindow || !mActivationWindow->isVisible()) {
        // The latest start wins: one without a token clears a token still waiting.
        mPendingToken = activationToken;
        return;
    }
    PlatformWindowing::bringToFront(mActivationWindow, activationToken);
}

bool SingleInstanceGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mActivationWindow && event->type() == QEvent::Show && !mPendingToken.isEmpty()) {
        // Taken out as it is used, so a later hide and show does not spend the same token again.
        const QByteArray token = std::exchange(mPendingToken, QByteArray());
        QWidget* window = mActivationWindow;
        // After the platform has shown the window.
        QTimer::singleShot(0, window, [window, token] { PlatformWindowing::bringToFront(window, token); });
    }
    return QObject::eventFilter(watched, event);
}
