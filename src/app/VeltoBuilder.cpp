#include "VeltoBuilder.h"

#include "BramletManager.h"
#include "ByeModel.h"
#include "HalvexException.h"
#include "LoggerFactory.h"
#include "MainWindow.h"
#include "PlatformSupportFactory.h"
#include "ProtocolVersionMonitor.h"
#include "SizeHintWidget.h"
#include "StyleSheets.h"
#include "SwooshWidget.h"
#include "UiText.h"
#include "UsbBramletStateMonitor.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcBuilder, "tavrin.app.builder")

VeltoBuilder::VeltoBuilder(QObject* parent)
    : QObject(parent)
{}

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
        StyleSheets::loadAll();
        if (!mModelBuilder.buildModels())
            throw HalvexCommon::HalvexException(QStringLiteral("internal-error"),
                                                QStringLiteral("The device models could not be built."));
        buildScreens();
        mUsbBramletStateMonitor = std::make_unique<UsbBramletStateMonitor>(nullptr);
        mIoBuilder.buildIoObjects();
        BramletManager* manager = mIoBuilder.getBramletManager();
        mModelBuilder.setBramletManager(manager);
        mProtocolVersionMonitor = std::make_unique<ProtocolVersionMonitor>();
        mProtocolVersionMonitor->setProtocolVersionModel(mModelBuilder.getProtocolVersionModel());
        connect(manager, &BramletManager::sigNewActiveBramlet, mProtocolVersionMonitor.get(),
                &ProtocolVersionMonitor::checkProtocolVersion);
        mIoBuilder.connectUsbBramletStateMonitor(mUsbBramletStateMonitor.get());
        if (const QSharedPointer<ByeModel> bye = mModelBuilder.getByeModel())
            connect(bye.data(), &ByeModel::byeDone, this, &VeltoBuilder::endEventLoop);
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
    destroyScreens();
    mIoBuilder.destroyIoObjects();
    mUsbBramletStateMonitor.reset();
    mProtocolVersionMonitor.reset();
    return true;
}

void VeltoBuilder::runVelto()
{
    if (!mMainWindow)
        return;
    // Shown only now: without a compositor a transparent window would still
    // hide the splash.
    const QRect screen = mMainWindow->screen()->availableGeometry();
    QRect frame(QPoint(), mMainWindow->sizeHint());
    frame.moveCenter(screen.center());
    mMainWindow->move(frame.topLeft());
    mMainWindow->show();
    mMainWindow->activate();
}

void VeltoBuilder::buildScreens()
{
    mMainWindow = std::make_unique<MainWindow>();
    auto* mainWidget = new SizeHintWidget(mMainWindow.get());
    mainWidget->setObjectName(QStringLiteral("MainWidget"));
    mainWidget->setSizeHint(800, 600);
    auto* layout = new QVBoxLayout(mainWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    HalvexCommon::PlatformSupportFactory* platform = HalvexCommon::PlatformSupportFactory::instance();
    // No language screen yet: the troubleshooting page is the default language's.
    auto* swoosh = new SwooshWidget(platform ? platform->create() : nullptr, nullptr, mainWidget);
    swoosh->setTitle(UiText::lookup("QObject", QStringLiteral("00017")));
    layout->addWidget(swoosh);
    mMainWindow->setCentralWidget(mainWidget);
    mMainWindow->setStyleSheet(StyleSheets::text(StyleSheets::Velto));
    connect(mMainWindow.get(), &MainWindow::sigExitVelto, this, &VeltoBuilder::startShutdown);
    Q_EMIT sigMainWindowCreated(mMainWindow.get());
}

void VeltoBuilder::destroyScreens()
{
    mMainWindow.reset();
}

void VeltoBuilder::endEventLoop()
{
    // Not quit(): a main window that refuses to close would veto it.
    QCoreApplication::exit(0);
}

void VeltoBuilder::startShutdown()
{
    if (mShutdownRequested)
        return;
    mShutdownRequested = true;
    // Goodbye to the speaker first; its answer or 100 ms end the event loop.
    if (const QSharedPointer<ByeModel> bye = mModelBuilder.getByeModel())
        bye->sendBye();
    else
        endEventLoop();
}
