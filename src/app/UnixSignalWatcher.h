#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT (logout, Ctrl+C) into a Qt signal on the event
// loop, so they end the program through its orderly shutdown. The handler
// itself only writes one byte to a pipe.
class UnixSignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit UnixSignalWatcher(QObject* parent = nullptr);
    ~UnixSignalWatcher() override;

Q_SIGNALS:
    // Sent once per received signal; the number is the signal's.
    void terminationRequested(int signalNumber);

private:
    void readPipe();

    QSocketNotifier* mNotifier = nullptr;
};
