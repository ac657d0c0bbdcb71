#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT (logout, Ctrl+C) into a Qt signal on the event
// loop, so they end the program through its orderly shutdown. The handler
// itself only writes one byte to a pipe. A second signal after the first ends
// the process at once, so a stuck GUI thread never holds up a logout.
class UnixSignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit UnixSignalWatcher(QObject* parent = nullptr);
    ~UnixSignalWatcher() override;

Q_SIGNALS:
    // Sent for the first signal; the number is the signal's.
    void terminationRequested(int signalNumber);

private:
    void readPipe();

    QSocketNotifier* mNotifier = nullptr;
};
