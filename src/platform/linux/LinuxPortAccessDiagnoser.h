#pragma once

#include "ICsrUsbInterface.h"
#include "IPortAccessDiagnoser.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <functional>

namespace HalvexCommon {

// Tells apart the causes Linux gives for a serial port that will not open: the node is gone,
// the user lacks permission, a lock file names a live process, or a process holds it open.
class LinuxPortAccessDiagnoser : public IPortAccessDiagnoser
{
    Q_DECLARE_TR_FUNCTIONS(LinuxPortAccessDiagnoser)

public:
    // Whether this process may read and write the node (euidaccess by default). Replaceable
    // because root passes every permission check.
    using AccessCheck = std::function<bool(const QString& path)>;

    explicit LinuxPortAccessDiagnoser(const QStringList& lockFolders = defaultLockFolders(),
                                      AccessCheck accessCheck = {});

    Diagnosis diagnose(const QString& portName) override;

    // The speaker's USB devices without a working serial driver (LinuxCsrDeviceInfo once the USB
    // watch has set the speaker's identity, by default).
    using FailedInstallQuery = std::function<QList<ICsrUsbInterface::FailedInstallInfo>()>;
    void setFailedInstallQuery(FailedInstallQuery query);
    QList<Diagnosis> diagnoseSpeakersWithoutPort() override;

    // Where serial lock files ("LCK..<name>") are kept.
    static QStringList defaultLockFolders();

private:
    struct Holder
    {
        qint64 pid = 0;
        QString name; // empty when unknown
    };

    enum LockState
    {
        NoLock,
        LockedByHolder,
        NotALockFile
    };

    static QStringList lockFileNames(const QString& path, const QString& node);
    LockState findLock(const QString& path, const QString& node, QString* lockFile, Holder* holder) const;
    static QList<Holder> findOpeners(const QString& node);
    static QString processName(qint64 pid);
    static QString describe(const Holder& holder);
    static QString shortName(const Holder& holder);
    static QString noAccessText(const QString& path, const QString& portName);

    QStringList mLockFolders;
    AccessCheck mAccessCheck;
    FailedInstallQuery mFailedInstallQuery;
};

} // namespace HalvexCommon
