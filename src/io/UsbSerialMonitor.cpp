#include "UsbSerialMonitor.h"

#include "ConnectionManager.h"
#include "ISerialPortEnumerator.h"
#include "StigMode.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPortMonitor, "tavrin.io.portmonitor")

UsbSerialMonitor::UsbSerialMonitor(QObject* parent)
    : QObject(parent)
    , mPollTimer(this)
{
    qRegisterMetaType<SerialPortInfo>();
    mPollTimer.setInterval(pollIntervalMs);
}

UsbSerialMonitor::~UsbSerialMonitor() = default;

void UsbSerialMonitor::addEnumerator(ISerialPortEnumerator* enumerator)
{
    mEnumerators << enumerator;
    connect(enumerator, &ISerialPortEnumerator::deviceDiscovered, this,
            &UsbSerialMonitor::onDeviceDiscovered);
    connect(enumerator, &ISerialPortEnumerator::deviceRemoved, this, &UsbSerialMonitor::onDeviceRemoved);
    if (mStarted)
        enumerator->setNotificationsEnabled(true);
}

void UsbSerialMonitor::start()
{
    startPollTimer();
    for (const QPointer<ISerialPortEnumerator>& enumerator : std::as_const(mEnumerators)) {
        if (enumerator)
            enumerator->setNotificationsEnabled(true);
    }
    mStarted = true;
    checkForNewAndRemovedDevices();
}

void UsbSerialMonitor::startPollTimer()
{
    connect(&mPollTimer, &QTimer::timeout, this, &UsbSerialMonitor::checkForNewAndRemovedDevices,
            Qt::UniqueConnection);
    mPollTimer.setSingleShot(false);
    mPollTimer.start();
}

void UsbSerialMonitor::setConnectionManager(ConnectionManager* manager)
{
    mConnectionManager = manager;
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
    if (info.explicitPort)
        return true;
    if (mUsbIds.contains(UsbId(info.vendorId, info.productId)))
        return true;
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
    if (isAcceptedDevice(info) && !mConnectionManager->getConnectionNames().contains(info.portName))
        addHalvexDevice(info.portName);
}

void UsbSerialMonitor::onDeviceRemoved(const SerialPortInfo& info)
{
    if (!mStarted || !checkConnectionManager(QStringLiteral("UsbSerialMonitor::onDeviceRemoved")))
        return;
    if (mConnectionManager->getConnectionNames().contains(info.portName))
        removeHalvexDevice(info.portName);
    else
        mConnectionManager->forgetOpenFailure(info.portName);
}

void UsbSerialMonitor::checkForNewAndRemovedDevices()
{
    if (!mStarted ||
        !checkConnectionManager(QStringLiteral("UsbSerialMonitor::checkForNewAndRemovedDevices")))
        return;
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
    const QStringList connected = mConnectionManager->getConnectionNames();
    for (const QString& name : connected) {
        if (!present.contains(name))
            removeHalvexDevice(name);
    }
}
