#include "VeltoBuilder.h"

#include "HalvexException.h"
#include "LoggerFactory.h"
#include "UsbBramletStateMonitor.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBuilder, "tavrin.app.builder")

VeltoBuilder::VeltoBuilder(QObject* parent)
    : QObject(parent)
{
}

VeltoBuilder::~VeltoBuilder() = default;

void VeltoBuilder::setExplicitPorts(const QStringList& ports)
{
    mIoBuilder.setExplicitPorts(ports);
}

bool VeltoBuilder::createVelto()
{
    try {
        if (mAssemblyHook)
            mAssemblyHook();
        mModelBuilder.buildModels();
        mUsbBramletStateMonitor = std::make_unique<UsbBramletStateMonitor>(nullptr);
        mIoBuilder.buildIoObjects();
        mIoBuilder.connectUsbBramletStateMonitor(mUsbBramletStateMonitor.get());
        mIoBuilder.startMonitoring();
        Q_EMIT sigVeltoInitialized();
        return true;
    } catch (const HalvexCommon::HalvexException& exception) {
        HalvexCommon::LoggerFactory::instance().getLogger()->logException(exception);
        qCCritical(lcBuilder) << "Start-up failed:" << exception.what();
    } catch (const std::exception& exception) {
        qCCritical(lcBuilder) << "Start-up failed:" << exception.what();
    } catch (...) {
        qCCritical(lcBuilder) << "Start-up failed with an unknown exception";
    }
    QCoreApplication::exit(1);
    return false;
}

bool VeltoBuilder::destroyVelto()
{
    mIoBuilder.destroyIoObjects();
    mUsbBramletStateMonitor.reset();
    return true;
}

void VeltoBuilder::runVelto()
{
}

void VeltoBuilder::startShutdown()
{
    QCoreApplication::quit();
}
