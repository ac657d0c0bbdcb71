#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QWidget;

// Keeps one running wizard per user: a later start hands its message, with the activation token
// it was started with, to the first and quits. The socket lives in the user's private folder and
// carries the user id, so users never block or wake each other.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstanceGuard(const QString& identity, QObject* parent = nullptr);
    // The socket goes into privateFolder, or a shorter private folder when the path would not
    // fit a unix socket; without one the guard is off (serverName() empty).
    SingleInstanceGuard(const QString& identity, const QString& privateFolder, QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    QString serverName() const { return mServerName; }

    // True when a running instance took the message within the time-out. The token lets the
    // running instance come to the front on a desktop that keeps programs from taking the focus.
    bool sendMessage(const QString& message, int timeoutMs, const QByteArray& activationToken = QByteArray());

    // The token whoever started this program gave it (Wayland's XDG_ACTIVATION_TOKEN, else X11's
    // DESKTOP_STARTUP_ID); read before the application object, which may take it away.
    static QByteArray activationTokenFromEnvironment();

    // Becomes the running instance. A socket left by a crashed run is
    // replaced; one that still takes connections is left alone (false).
    bool listen();

    // Restored, raised and activated on every message (or asks for attention without a
    // token); a token that comes before the window is shown is used as it is shown.
    void setActivationWindow(QWidget* window);

Q_SIGNALS:
    void messageReceived(const QString& message);
    // With every message; the token is empty when the later start had none, or an unusable one.
    void activationRequested(const QByteArray& activationToken);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isAnswering() const;
    void acceptConnection();
    void readMessage(QLocalSocket* socket);
    void activateWindow(const QByteArray& activationToken);

    QString mServerName;
    QLocalServer* mServer = nullptr;
    QPointer<QWidget> mActivationWindow;
    QByteArray mPendingToken;
};
