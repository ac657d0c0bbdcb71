/*
 * Opens speaker ports by name, hooks up the resulting connections and hands them to the
 * BramletManager. addSerialConnection() opens first, wires the signals next and registers after
 * that, so a port that fails to open never reaches the registry. Failed opens are remembered per
 * port with their cause, which keeps repeated attempts from repeating the same report. The manager
 * and the state monitor have to be set before a port is added.
 */
#include "ConnectionManager.h"

#include "BramletManager.h"
#include "SerialPortConnection.h"
#include "TerminalText.h"
#include "UsbBramletStateMonitor.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcConnections, "tavrin.io.connections", QtWarningMsg)

ConnectionManager::ConnectionManager(QObject* parent)
    : QObject(parent)
    , mFactory([](const QString& portName) {
        return QSharedPointer<BramletConnection>(new SerialPortConnection(portName));
    })
{}

ConnectionManager::~ConnectionManager() = default;

void ConnectionManager::setBramletManager(BramletManager* manager)
{
    mBramletManager = manager;
}

void ConnectionManager::setUsbBramletStateMonitor(UsbBramletStateMonitor* monitor)
{
    mUsbBramletStateMonitor = monitor;
}

bool ConnectionManager::checkBramletManager(const QString& caller) const
{
    if (mBramletManager)
        return true;
    qCCritical(lcConnections).noquote()
        << QStringLiteral("ConnectionManager::") + caller + QStringLiteral(" - mBramletManager is null!");
    return false;
}

bool ConnectionManager::addSerialConnection(const QString& portName)
{
    if (!checkBramletManager(QStringLiteral("ConnectionManager::addSerialConnection")))
        return false;
    if (portName.isEmpty()) {
        qCWarning(lcConnections) << "Tried to open a serial port with an empty name!";
        return false;
    }
    QSharedPointer<BramletConnection> connection = mFactory(portName);
    if (!connection) {
        qCCritical(lcConnections) << "Failed to create a SerialPortConnection!";
        return false;
    }
    if (!connection->openPort()) {
        qCDebug(lcConnections).noquote()
            << QStringLiteral("Failed to open the serial port named ") + portName + QLatin1Char('!');
        recordOpenFailure(portName);
        return false;
    }
    clearOpenFailure(portName);
    connectToStateMonitor(connection);
    // A port that vanished under its connection is dropped at once, after the
    // connection has finished announcing it.
    connect(
        connection.data(), &BramletConnection::portGone, this,
        [this, portName] { deleteSerialConnection(portName); }, Qt::QueuedConnection);
    // The proxy made here takes a shared reference, which keeps the connection alive once the
    // local one ends with this method.
    mBramletManager->connectionAdded(connection);
    // The signal belongs to the serial type, so a connection of another type from mFactory skips
    // this hookup.
    if (auto* serial = qobject_cast<SerialPortConnection*>(connection.data())) {
        connect(serial, &SerialPortConnection::sigBramletHasBadBCOVersion, mBramletManager.data(),
                &BramletManager::sigDisableBramletSoftwareUpdateFromVelto);
    }
    return true;
}

void ConnectionManager::recordOpenFailure(const QString& portName)
{
    // This general text serves when no diagnoser is set; otherwise the diagnosis replaces it
    // whole.
    IPortAccessDiagnoser::Diagnosis diagnosis{
        IPortAccessDiagnoser::Unknown,
        QStringLiteral("The speaker port %1 could not be opened.").arg(portName),
        {}};
    if (mDiagnoser)
        diagnosis = mDiagnoser->diagnose(portName);
    const QString& cause = diagnosis.text;
    // The same cause again stays silent: a port retried five times reports once, and a changed
    // text reports anew. An empty text equals a missing entry and is not recorded.
    if (mOpenFailures.value(portName) == cause)
        return;
    mOpenFailures.insert(portName, cause);
    qCWarning(lcConnections).noquote() << TerminalText::escaped(cause);
    Q_EMIT portOpenFailed(portName, cause);
    Q_EMIT portAccessBlocked(portName, diagnosis.cause, diagnosis.holders);
}

void ConnectionManager::clearOpenFailure(const QString& portName)
{
    // The all-clear waits for the last failure: with ports A and B recorded, clearing A emits
    // nothing and clearing B does. A port without a record never triggers it, because remove()
    // finds nothing.
    if (mOpenFailures.remove(portName) && mOpenFailures.isEmpty())
        Q_EMIT portAccessCleared();
}

void ConnectionManager::forgetOpenFailure(const QString& portName)
{
    clearOpenFailure(portName);
}

QString ConnectionManager::openFailure(const QString& portName) const
{
    return mOpenFailures.value(portName);
}

void ConnectionManager::deleteSerialConnection(const QString& portName)
{
    // The failure record goes even if the manager is missing, and whether or not the port was ever
    // connected.
    clearOpenFailure(portName);
    if (checkBramletManager(QStringLiteral("ConnectionManager::deleteSerialConnection")))
        mBramletManager->connectionDeleted(portName);
}

QStringList ConnectionManager::getConnectionNames() const
{
    return mBramletManager ? mBramletManager->getConnectionNames() : QStringList();
}

void ConnectionManager::connectToStateMonitor(const QSharedPointer<BramletConnection>& connection)
{
    if (!mUsbBramletStateMonitor || !connection) {
        qCCritical(lcConnections) << "UsbBramletStateMonitor or connection is null!";
        return;
    }
    // This signal and the next run the same slot, which takes no argument; the state carried by
    // connectionStateSet is not passed on.
    connect(connection.data(), &BramletConnection::connectionStateSet, mUsbBramletStateMonitor.data(),
            &UsbBramletStateMonitor::updateConnectionState);
    connect(connection.data(), &BramletConnection::bramletNeedsReboot, mUsbBramletStateMonitor.data(),
            &UsbBramletStateMonitor::updateConnectionState);
    // Forwarded as this object's own signal, so listeners need not follow each connection.
    connect(connection.data(), &BramletConnection::requestMessageSent, this,
            &ConnectionManager::requestMessageSent);
}
