/*
 * Turns port notices and full listings from the enumerators into add and delete calls on the
 * connection manager. Single notices arrive in onDeviceDiscovered() and onDeviceRemoved(), while
 * checkForNewAndRemovedDevices() compares a full listing with the manager's connections. Both
 * paths finish with updatePolling(), which decides whether the timer has to run. Devices are
 * ignored until start() is called, and the connection manager should be set before that, since the
 * first scan does nothing without it.
 */
#include "UsbSerialMonitor.h"

#include "ConnectionManager.h"
#include "ISerialPortEnumerator.h"
#include "StigMode.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcPortMonitor, "tavrin.io.portmonitor", QtWarningMsg)

UsbSerialMonitor::UsbSerialMonitor(QObject* parent)
    : QObject(parent)
    , mPollTimer(this)
{
    // Lets the type travel through queued signal connections, which need it known to the
    // meta-object system.
    qRegisterMetaType<SerialPortInfo>();
    mPollTimer.setInterval(pollIntervalMs);
}

UsbSerialMonitor::~UsbSerialMonitor() = default;

void UsbSerialMonitor::addEnumerator(ISerialPortEnumerator* enumerator)
{
    // Stored as a QPointer: a destroyed enumerator leaves a null entry, which the loops over this
    // list skip.
    mEnumerators << enumerator;
    connect(enumerator, &ISerialPortEnumerator::deviceDiscovered, this,
            &UsbSerialMonitor::onDeviceDiscovered);
    connect(enumerator, &ISerialPortEnumerator::deviceRemoved, this, &UsbSerialMonitor::onDeviceRemoved);
    connect(enumerator, &ISerialPortEnumerator::coverageChanged, this, &UsbSerialMonitor::updatePolling);
    // The loop in start() has already run for an enumerator added late, so its notifications are
    // switched on here. Its ports are not listed at this point; only the need to poll is judged
    // again.
    if (mStarted) {
        enumerator->setNotificationsEnabled(true);
        updatePolling();
    }
}

void UsbSerialMonitor::start()
{
    for (const QPointer<ISerialPortEnumerator>& enumerator : std::as_const(mEnumerators)) {
        if (enumerator)
            enumerator->setNotificationsEnabled(true);
    }
    // A notice that arrives while notifications are being switched on is still ignored; the scan
    // that follows picks that port up. Scanning first would leave a gap in which a new port could
    // be missed.
    mStarted = true;
    checkForNewAndRemovedDevices();
}

bool UsbSerialMonitor::pollNeeded() const
{
    // A port that could not be opened gives no notice when it becomes usable.
    if (mConnectionManager && mConnectionManager->hasOpenFailures())
        return true;
    // One living enumerator that cannot see every change is enough to need the poll.
    return std::any_of(mEnumerators.begin(), mEnumerators.end(),
                       [](const QPointer<ISerialPortEnumerator>& enumerator) {
                           return enumerator && !enumerator->notificationsCoverChanges();
                       });
}

void UsbSerialMonitor::updatePolling()
{
    if (!mStarted)
        return;
    // A timer that already runs is left alone, because starting it again would restart the
    // interval: with 5000 ms, a notice every 4 seconds would put the scan off for ever.
    if (!pollNeeded())
        mPollTimer.stop();
    else if (!mPollTimer.isActive())
        startPollTimer();
}

void UsbSerialMonitor::startPollTimer()
{
    // Polling can start and stop many times; without the unique connection each start would add
    // one more scan per timeout.
    connect(&mPollTimer, &QTimer::timeout, this, &UsbSerialMonitor::checkForNewAndRemovedDevices,
            Qt::UniqueConnection);
    mPollTimer.setSingleShot(false);
    mPollTimer.start();
}

void UsbSerialMonitor::setConnectionManager(ConnectionManager* manager)
{
    // Cuts the signals of the old manager, so that it no longer causes polling updates here after
    // a replacement.
    if (mConnectionManager)
        disconnect(mConnectionManager, nullptr, this, nullptr);
    mConnectionManager = manager;
    if (mConnectionManager)
        connect(mConnectionManager, &ConnectionManager::portAccessCleared, this,
                &UsbSerialMonitor::updatePolling);
}

QList<UsbSerialMonitor::UsbId> UsbSerialMonitor::getUsbIds() const
{
    return mUsbIds;
}

void UsbSerialMonitor::setUsbIds(const QList<UsbId>& ids)
{
    mUsbIds = ids;
}

bool UsbSerialMonitor::isAcceptedDevice(const SerialPortInfo& info) const
{
    // An explicit port is accepted whatever its USB ids are, even with an empty id list.
    if (info.explicitPort)
        return true;
    if (mUsbIds.contains(UsbId(info.vendorId, info.productId)))
        return true;
    // Last resort while StigMode is on: both name parts must match, ignoring case, and the USB ids
    // play no part.
    return StigMode::isOn() && info.friendlyName.contains(QLatin1String("Keyspan"), Qt::CaseInsensitive) &&
           info.physicalName.contains(QLatin1String("19H"), Qt::CaseInsensitive);
}

bool UsbSerialMonitor::checkConnectionManager(const QString& caller) const
{
    if (mConnectionManager)
        return true;
    qCCritical(lcPortMonitor).noquote()
        << QStringLiteral("UsbSerialMonitor::") + caller + QStringLiteral(" - mConnectionManager is null!");
    return false;
}

void UsbSerialMonitor::addHalvexDevice(const QString& portName)
{
    if (checkConnectionManager(QStringLiteral("UsbSerialMonitor::addHalvexDevice")))
        mConnectionManager->addSerialConnection(portName);
}

void UsbSerialMonitor::removeHalvexDevice(const QString& portName)
{
    if (checkConnectionManager(QStringLiteral("UsbSerialMonitor::removeHalvexDevice")))
        mConnectionManager->deleteSerialConnection(portName);
}

void UsbSerialMonitor::onDeviceDiscovered(const SerialPortInfo& info)
{
    if (!mStarted || !checkConnectionManager(QStringLiteral("UsbSerialMonitor::onDeviceDiscovered")))
        return;
    // The scan sends every listed port through here, so the name check keeps a connected port from
    // being added twice. An accepted port without a connection is tried again on each scan.
    if (isAcceptedDevice(info) && !mConnectionManager->getConnectionNames().contains(info.portName))
        addHalvexDevice(info.portName);
    updatePolling();
}

void UsbSerialMonitor::onDeviceRemoved(const SerialPortInfo& info)
{
    if (!mStarted || !checkConnectionManager(QStringLiteral("UsbSerialMonitor::onDeviceRemoved")))
        return;
    // A port without a connection may still have a recorded open failure, and as long as the
    // manager reports one, pollNeeded() keeps the timer running.
    if (mConnectionManager->getConnectionNames().contains(info.portName))
        removeHalvexDevice(info.portName);
    else
        mConnectionManager->forgetOpenFailure(info.portName);
    updatePolling();
}

void UsbSerialMonitor::checkForNewAndRemovedDevices()
{
    if (!mStarted ||
        !checkConnectionManager(QStringLiteral("UsbSerialMonitor::checkForNewAndRemovedDevices")))
        return;
    // Collects the names of all listed ports, accepted or not, so that a connection is dropped
    // only when its port is really absent.
    QStringList present;
    for (const QPointer<ISerialPortEnumerator>& enumerator : std::as_const(mEnumerators)) {
        if (!enumerator)
            continue;
        const QList<SerialPortInfo> ports = enumerator->ports();
        for (const SerialPortInfo& info : ports) {
            onDeviceDiscovered(info);
            present << info.portName;
        }
    }
    // The names are held in a list of their own, so removals during the loop do not disturb it.
    // With COM3 and COM4 connected and only COM4 present, COM3 is removed.
    const QStringList connected = mConnectionManager->getConnectionNames();
    for (const QString& name : connected) {
        if (!present.contains(name))
            removeHalvexDevice(name);
    }
    // A failed port that went is not in the list any more.
    const QStringList failed = mConnectionManager->openFailurePorts();
    for (const QString& name : failed) {
        if (!present.contains(name))
            mConnectionManager->forgetOpenFailure(name);
    }
    // Needed once more after the discoveries above, because the forgotten failures may have
    // removed the last reason to poll.
    updatePolling();
}
