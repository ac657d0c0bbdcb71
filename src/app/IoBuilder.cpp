/*
 * Builds the objects that find serial ports and track speakers, links them by raw pointers and
 * takes them down again. The unique pointers here are the sole owners, so the objects must not be
 * used after destroyIoObjects(). The factories and explicit ports have to be set before
 * buildIoObjects(), which reads them once. After that the state monitor can be connected and
 * startMonitoring() called; building alone does not start the port monitor.
 */
#include "IoBuilder.h"

#include "BramletManager.h"
#include "BuildConfig.h"
#include "ConnectionManager.h"
#include "IPortAccessDiagnoser.h"
#include "ISerialPortEnumerator.h"
#include "LinuxPortServices.h"
#include "StigMode.h"
#include "UsbBramletStateMonitor.h"
#include "UsbSerialMonitor.h"

#include <QtGlobal>

namespace {
constexpr quint16 speakerProductId = 0x1867;
constexpr UsbSerialMonitor::UsbId prolificAdapter{0x067B, 0x2303};
constexpr UsbSerialMonitor::UsbId keyspanAdapter{0x06CD, 0x0121};
} // namespace

IoBuilder::IoBuilder() = default;

IoBuilder::~IoBuilder()
{
    destroyIoObjects();
}

void IoBuilder::buildIoObjects()
{
    // Building twice without destroyIoObjects() in between would replace objects that others still
    // point to, so it ends the program.
    if (mBramletManager || mConnectionManager || mUsbSerialMonitor)
        qFatal("Members should be null and they aren't!");
    mBramletManager = mManagerFactory ? mManagerFactory() : std::make_unique<BramletManager>();
    mConnectionManager = std::make_unique<ConnectionManager>();
    mUsbSerialMonitor = std::make_unique<UsbSerialMonitor>();
    mUsbSerialMonitor->setObjectName(QStringLiteral("usbSerialMonitor"));

    QList<UsbSerialMonitor::UsbId> ids;
    // Stig mode puts the two adapter ids ahead of the speaker's, which makes three ids; a normal
    // run looks for the speaker's alone.
    if (StigMode::isOn())
        ids << prolificAdapter << keyspanAdapter;
    ids << UsbSerialMonitor::UsbId(BuildConfig::speakerVendorId, speakerProductId);
    mUsbSerialMonitor->setUsbIds(ids);

    // A manager factory may return null; this stops the run before the null pointer is passed on.
    if (!mBramletManager || !mConnectionManager || !mUsbSerialMonitor)
        qFatal("Member pointers are null!");
    mConnectionManager->setBramletManager(mBramletManager.get());
    mUsbSerialMonitor->setConnectionManager(mConnectionManager.get());

    mPortAccessDiagnoser = HalvexCommon::LinuxPortServices::createAccessDiagnoser();
    mConnectionManager->setPortAccessDiagnoser(mPortAccessDiagnoser.get());
    // A factory set from outside replaces the platform's list; it does not add to it. Ports named
    // on the command line come on top as a second enumerator.
    if (mSystemEnumeratorFactory)
        mEnumerators.push_back(mSystemEnumeratorFactory());
    else
        mEnumerators.emplace_back(HalvexCommon::LinuxPortServices::createSystemEnumerator(nullptr));
    if (!mExplicitPorts.isEmpty())
        mEnumerators.emplace_back(
            HalvexCommon::LinuxPortServices::createExplicitEnumerator(mExplicitPorts, nullptr));
    // The monitor gets raw pointers; mEnumerators keeps the objects alive for it.
    for (const std::unique_ptr<ISerialPortEnumerator>& enumerator : mEnumerators)
        mUsbSerialMonitor->addEnumerator(enumerator.get());
}

void IoBuilder::connectUsbBramletStateMonitor(UsbBramletStateMonitor* usbBramletStateMonitor)
{
    // Has to run after buildIoObjects(): a null monitor or missing registries end the program.
    if (!usbBramletStateMonitor)
        qFatal("IoBuilder::connectUsbBramletStateMonitor called with null usbBramletStateMonitor!");
    if (!mConnectionManager || !mBramletManager)
        qFatal("IoBuilder::connectUsbBramletStateMonitor: mConnectionManager or mBramletManager is null!");
    mConnectionManager->setUsbBramletStateMonitor(usbBramletStateMonitor);
    usbBramletStateMonitor->setBramletManager(mBramletManager.get());
    // Adding and deleting a speaker lead to the same slot, so the monitor updates its state on
    // either change.
    QObject::connect(mBramletManager.get(), &BramletManager::bramletAdded, usbBramletStateMonitor,
                     &UsbBramletStateMonitor::updateConnectionState);
    QObject::connect(mBramletManager.get(), &BramletManager::bramletDeleted, usbBramletStateMonitor,
                     &UsbBramletStateMonitor::updateConnectionState);
    // A link that finds the known bad audio module tells the screens through the monitor.
    QObject::connect(mBramletManager.get(), &BramletManager::sigDisableBramletSoftwareUpdateFromVelto,
                     usbBramletStateMonitor, &UsbBramletStateMonitor::setBadBCOVersionState,
                     Qt::UniqueConnection);
}

void IoBuilder::startMonitoring()
{
    // Before the build, or after the objects are destroyed, this does nothing.
    if (mUsbSerialMonitor)
        mUsbSerialMonitor->start();
}

void IoBuilder::destroyIoObjects()
{
    // The enumerators go after the port monitor, and the diagnoser after the connection registry,
    // because those two were given raw pointers to them. A second call finds everything empty and
    // does nothing, so the destructor can follow an explicit call.
    mBramletManager.reset();
    mConnectionManager.reset();
    mUsbSerialMonitor.reset();
    mEnumerators.clear();
    mPortAccessDiagnoser.reset();
}
