#include "VeltoBuilder.h"

#include "HalvexException.h"
#include "LoggerFactory.h"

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
        mIoBuilder.buildIoObjects();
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
    return true;
}

void VeltoBuilder::runVelto()
{
}
