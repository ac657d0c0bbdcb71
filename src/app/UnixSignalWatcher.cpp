/*
 * Turns SIGTERM and SIGINT into a Qt signal, so the program can shut down from its event loop. The
 * handler writes the signal number into a pipe; a socket notifier wakes the loop, and readPipe()
 * emits the number. The pipe and the pending flag are shared by the process, so use one watcher at
 * a time.
 */
#include "UnixSignalWatcher.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSignals, "tavrin.app.signals", QtWarningMsg)

namespace {

// Global because a signal handler gets no object. A later watcher reuses the open pipe.
int signalPipe[2] = {-1, -1};
volatile sig_atomic_t terminationPending = 0;

// Limited to calls allowed inside a signal handler. A second SIGTERM exits at once with 128 + 15 =
// 143.
extern "C" void onTerminationSignal(int number)
{
    // The first one asks the event loop; a second means the loop is stuck or the user insists.
    if (terminationPending)
        ::_exit(128 + number);
    terminationPending = 1;
    // write() may change errno, which the interrupted code could be about to read.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

UnixSignalWatcher::UnixSignalWatcher(QObject* parent)
    : QObject(parent)
{
    // Non-blocking at both ends: a full pipe cannot hang the handler, and an empty one ends the
    // loop in readPipe().
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcSignals) << "No pipe for termination signals; they will end the program at once.";
        return;
    }
    // The flag and the notifier are ready before the handlers are installed, so an early signal
    // finds its reader.
    terminationPending = 0;
    mNotifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &UnixSignalWatcher::readPipe);

    struct sigaction action
    {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Never two handlers at once: the second waits and then sees the first pending.
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGINT);
    // Interrupted system calls that can be restarted carry on instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

UnixSignalWatcher::~UnixSignalWatcher()
{
    // Without a notifier no handler was installed, so there is nothing to restore.
    if (!mNotifier)
        return;
    struct sigaction action
    {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

void UnixSignalWatcher::readPipe()
{
    unsigned char byte = 0;
    while (::read(signalPipe[0], &byte, 1) == 1) {
        qCInfo(lcSignals) << "Received signal" << int(byte) << "- shutting down";
        Q_EMIT terminationRequested(int(byte));
    }
}
