#pragma once

#include "ISleepInhibitor.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>

namespace HalvexCommon {

class LazyBus;

// A "block" inhibitor of sleep and idle from logind on the system bus. logind keeps it for as long
// as its file descriptor is open: release() closes it, and so does the end of the process, however
// it ends. An answer that arrives after release() is closed at once.
class LogindInhibitor : public ISleepInhibitor
{
    Q_OBJECT

public:
    static constexpr int defaultTimeoutMs = 2000;

    explicit LogindInhibitor(QObject* parent = nullptr);
    // For tests: a connection of their choosing.
    LogindInhibitor(const QDBusConnection& bus, QObject* parent = nullptr);
    ~LogindInhibitor() override;

    void setTimeout(int ms) { mTimeoutMs = ms; }

    void hold(const QString& who, const QString& why) override;
    void release() override;
    bool isHeld() const override { return mFd.isValid(); }

private:
    LazyBus* mBus;
    QDBusUnixFileDescriptor mFd;
    bool mWanted = false;
    quint64 mGeneration = 0;
    int mTimeoutMs = defaultTimeoutMs;
};

} // namespace HalvexCommon
