#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QWidget;

// Keeps one running wizard per user: a later start hands its message to the
// first and quits. The socket lives in the user's private folder and carries
// the user id, so users never block or wake each other.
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

    // True when a running instance took the message within the time-out.
    bool sendMessage(const QString& message, int timeoutMs);

    // Becomes the running instance. A socket left by a crashed run is
    // replaced; one that still takes connections is left alone (false).
    bool listen();

    // Restored, raised and activated on every message, once it has been shown.
    void setActivationWindow(QWidget* window);

Q_SIGNALS:
    void messageReceived(const QString& message);

private:
    bool isAnswering() const;
    void acceptConnection();
    void readMessage(QLocalSocket* socket);
    void activateWindow();

    QString mServerName;
    QLocalServer* mServer = nullptr;
    QPointer<QWidget> mActivationWindow;
};
