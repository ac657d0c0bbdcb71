#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A named pipe that records whether anything opened it. A text that smuggles
// "<img src=PATH>" into a rich-text guess makes Qt open PATH to load the image; with
// the pipe there, the open is seen (and released at once, so nothing hangs).
class FifoTrap
{
public:
    static FifoTrap& instance()
    {
        static FifoTrap trap;
        return trap;
    }

    QString path() const { return mPath; }
    bool wasOpened() const { return mOpened.load(); }
    void reset() { mOpened = false; }

    FifoTrap(const FifoTrap&) = delete;
    FifoTrap& operator=(const FifoTrap&) = delete;

private:
    FifoTrap()
        : mPath(mDir.filePath(QStringLiteral("img")))
    {
        const QByteArray name = QFile::encodeName(mPath);
        if (::mkfifo(name.constData(), 0600) != 0)
            qFatal("FifoTrap: mkfifo failed");
        mWatcher = std::thread([this, name] {
            while (!mStopping) {
                // Blocks until a reader opens the pipe; the reader then sees an empty file.
                const int fd = ::open(name.constData(), O_WRONLY);
                if (fd >= 0)
                    ::close(fd);
                if (!mStopping)
                    mOpened = true;
            }
        });
    }

    ~FifoTrap()
    {
        mStopping = true;
        const QByteArray name = QFile::encodeName(mPath);
        const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
        mWatcher.join();
        if (fd >= 0)
            ::close(fd);
    }

    QTemporaryDir mDir;
    QString mPath;
    std::atomic<bool> mOpened{false};
    std::atomic<bool> mStopping{false};
    std::thread mWatcher;
};
