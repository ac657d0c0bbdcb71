#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;

// Where a test or a person steers the running speaker: lines on standard input and, optionally,
// on a unix stream socket (any number of clients, e.g. "socat - UNIX-CONNECT:PATH").
// Replies go to standard output and back to the socket client that asked.
class ControlChannel : public QObject
{
    Q_OBJECT

public:
    static constexpr int kStdin = -1;

    explicit ControlChannel(QObject* parent = nullptr);
    ~ControlChannel() override;

    void listenOnStdin();
    bool listenOnSocket(const QString& path, QString* error);

    void reply(int client, const QString& line);
    // One line on standard output, flushed at once so a reading test sees it.
    static void print(const QString& line);

signals:
    void commandReceived(const QString& line, int client);
    void stdinClosed();

private:
    struct Client
    {
        int fd = -1;
        QSocketNotifier* notifier = nullptr;
        QByteArray buffer;
    };

    void readStdin();
    void acceptClient();
    void readClient(int fd);
    void dropClient(int fd);
    void takeLines(QByteArray* buffer, int client);

    QSocketNotifier* mStdinNotifier = nullptr;
    QByteArray mStdinBuffer;
    int mListenFd = -1;
    QString mSocketPath;
    QSocketNotifier* mListenNotifier = nullptr;
    QList<Client> mClients;
};
