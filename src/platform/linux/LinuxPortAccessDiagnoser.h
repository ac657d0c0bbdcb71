#pragma once

#include "ICsrUsbInterface.h"
#include "IPortAccessDiagnoser.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <functional>

namespace HalvexCommon {

// Tells apart the causes Linux gives for a serial port that will not open: the node is gone,
// the user lacks permission, or another process holds it (its flock, its exclusive open, or just
// open). Holders are named only from what the kernel reports (/proc/locks, /proc/<pid>/fd): a lock
// file in the shared lock folders could be planted by any user and is never read.
class LinuxPortAccessDiagnoser : public IPortAccessDiagnoser
{
    Q_DECLARE_TR_FUNCTIONS(LinuxPortAccessDiagnoser)

public:
    // Whether this process may read and write the node (euidaccess by default). Replaceable
    // because root passes every permission check.
    using AccessCheck = std::function<bool(const QString& path)>;

    explicit LinuxPortAccessDiagnoser(AccessCheck accessCheck = {});

    Diagnosis diagnose(const QString& portName) override;

    // The speaker's USB devices without a working serial driver (LinuxCsrDeviceInfo once the USB
    // watch has set the speaker's identity, by default).
    using FailedInstallQuery = std::function<QList<ICsrUsbInterface::FailedInstallInfo>()>;
    void setFailedInstallQuery(FailedInstallQuery query);
    QList<Diagnosis> diagnoseSpeakersWithoutPort() override;

private:
    struct Holder
    {
        qint64 pid = 0;
        QString name; // empty when unknown
    };

    // Whether another opener has the port for itself (TIOCEXCL or flock), found by trying.
    static bool isTaken(const QString& path);
    static QList<Holder> findLockers(const QString& node);
    static QList<Holder> findOpeners(const QString& node);
    static QString processName(qint64 pid);
    static QString describe(const Holder& holder);
    static QString shortName(const Holder& holder);
    static QString noAccessText(const QString& path, const QString& portName);

    AccessCheck mAccessCheck;
    FailedInstallQuery mFailedInstallQuery;
};

} // namespace HalvexCommon
