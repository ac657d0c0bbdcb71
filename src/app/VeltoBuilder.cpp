/*
 * Assembles the application: models, then screens, desktop services and the I/O objects, with the
 * signals that join them, and monitoring for speakers started last. Screens come in two stages:
 * the first are connected during assembly, the later ones when the screen builder reports them
 * ready. A failure during assembly throws, and createVelto() turns it into exit code 1. Shutdown
 * goes through the main window's exit signal, or straight to the goodbye when there is no window,
 * and destroyVelto() takes the screens, the USB monitor and the I/O objects down.
 */
#include "VeltoBuilder.h"

#include "AboutScreenManager.h"
#include "AboutWidget.h"
#include "AdvancedConfigurationWidget.h"
#include "AppInfo.h"
#include "BramletManager.h"
#include "BramletNoPower.h"
#include "BramletStatusModel.h"
#include "ByeModel.h"
#include "ComputerNetworkHints.h"
#include "ComputerNetworkModel.h"
#include "ConfirmedConnectionNoUpdateWidget.h"
#include "ConfirmedConnectionWidget.h"
#include "ConnectionManager.h"
#include "DeviceNameModel.h"
#include "EchoModel.h"
#include "EchoWidget.h"
#include "EndingNotifier.h"
#include "FreedesktopNotifier.h"
#include "HalvexException.h"
#include "LauncherProgressFeed.h"
#include "LoggerFactory.h"
#include "LogindInhibitor.h"
#include "MainWindow.h"
#include "ManualNetworkSetupWidget.h"
#include "NetSetupModel.h"
#include "NetworkManagerClient.h"
#include "NetworkSetupScreenManager.h"
#include "NetworkSetupWidget.h"
#include "PlatformSupportFactory.h"
#include "PortAccessProblemWidget.h"
#include "ProtocolVersionMonitor.h"
#include "QuitDuringUpdateDialog.h"
#include "ScreenBuilder.h"
#include "SerialNumberModel.h"
#include "SessionActivity.h"
#include "SleepGuard.h"
#include "SoftwareVersionModel.h"
#include "SpeakerRun.h"
#include "SsidListModel.h"
#include "StyleSheets.h"
#include "UnityLauncherEntry.h"
#include "UpdateProgressWidget.h"
#include "UpdateSession.h"
#include "UsbBramletStateMonitor.h"
#include "UsbDriverInstallerFactory.h"
#include "WifiProfileModel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QStateMachine>

Q_LOGGING_CATEGORY(lcBuilder, "tavrin.app.builder", QtWarningMsg)

VeltoBuilder::VeltoBuilder(QObject* parent)
    : QObject(parent)
{}

VeltoBuilder::~VeltoBuilder() = default;

// A service passed as null is left open, and buildDesktopServices() then makes the D-Bus one in
// its place. Calling this after that method would change the pointers here but not the helpers
// already built on the old services.
void VeltoBuilder::setDesktopServices(ISleepInhibitor* inhibitor, ILauncherProgress* launcher,
                                      IDesktopNotifier* notifier)
{
    // The three interfaces are handled through their common QObject base; becoming children of the
    // builder is what gives it ownership.
    for (QObject* service : std::initializer_list<QObject*>{inhibitor, launcher, notifier}) {
        if (service)
            service->setParent(this);
    }
    mInhibitor = inhibitor;
    mLauncher = launcher;
    mNotifier = notifier;
}

// Needs the main window, so it runs after buildScreens(). It must also run before
// connectModelsToScreens(), which uses the activity and the launcher feed made here.
void VeltoBuilder::buildDesktopServices()
{
    if (!mInhibitor)
        mInhibitor = new HalvexCommon::LogindInhibitor(this);
    if (!mLauncher)
        mLauncher = new HalvexCommon::UnityLauncherEntry(QLatin1String(AppInfo::desktopId), this);
    if (!mNotifier)
        mNotifier = new HalvexCommon::FreedesktopNotifier(QLatin1String(AppInfo::displayName),
                                                          QLatin1String(AppInfo::desktopId), this);
    // Made before the sleep guard and the ending notifier, which both take it as their source. It
    // has no sessions to watch until connectModelsToScreens() hands them over.
    mActivity = new SessionActivity(this);
    mSleepGuard = new SleepGuard(mActivity, mInhibitor, this);
    mLauncherFeed = new LauncherProgressFeed(mLauncher, this);
    mEndingNotifier = new EndingNotifier(mActivity, mNotifier, this);
    MainWindow* window = mainWindow();
    // The guarded pointer turns null when the window is destroyed, and the check then answers
    // false, as it does when no window of this application is active.
    mEndingNotifier->setWindowActiveCheck([window = QPointer<MainWindow>(window)] {
        const QWidget* active = QApplication::activeWindow();
        return window && active && (active == window || window->isAncestorOf(active));
    });
    connect(mEndingNotifier, &EndingNotifier::raiseRequested, window, &MainWindow::bringToFront);
    // The answer comes through a callback because the question may stay open for a while; the
    // window cannot expect it before this call returns.
    window->setExitCheck([this](std::function<void(bool)> answer) { askBeforeQuittingAnUpdate(answer); });
}

void VeltoBuilder::askBeforeQuittingAnUpdate(const std::function<void(bool)>& answer)
{
    // With no update running the answer is given at once, inside this call. A join alone does not
    // raise the question, as only isUpdating() is asked.
    MainWindow* window = mainWindow();
    if (!window || !mActivity || !mActivity->isUpdating()) {
        answer(true);
        return;
    }
    auto* question = new QuitDuringUpdateDialog(window);
    question->setObjectName(QStringLiteral("QuitDuringUpdateDialog"));
    question->setAttribute(Qt::WA_DeleteOnClose);
    // The answer is copied into the lambda, since the caller's reference may be gone by the time
    // the user decides. Accepting gives true; rejecting or closing the dialog gives false.
    connect(question, &QDialog::finished, this,
            [answer](int result) { answer(result == QDialog::Accepted); });
    // open() returns at once, so the event loop goes on and the update is not held up behind the
    // question.
    question->open();
}

void VeltoBuilder::setExplicitPorts(const QStringList& ports)
{
    // The ports go to two places: the I/O builder of this object and the driver installer factory,
    // whose setting is static and so shared by the whole process.
    mIoBuilder.setExplicitPorts(ports);
    HalvexCommon::UsbDriverInstallerFactory::setExplicitPorts(ports);
}

// The order matters throughout: each step uses objects made by the ones before it. Failures are
// reported by exceptions, so no step has to check the one before.
bool VeltoBuilder::createVelto()
{
    try {
        // Inside the try block, so an exception from the hook takes the same path as a real
        // assembly failure.
        if (mAssemblyHook)
            mAssemblyHook();
        StyleSheets::loadAll();
        // A plain false is turned into an exception here, so that it reaches the common handling
        // below.
        if (!mModelBuilder.buildModels())
            throw HalvexCommon::HalvexException(QStringLiteral("internal-error"),
                                                QStringLiteral("The device models could not be built."));
        // The models must exist by now, because the screen builder is given their sessions and
        // controllers.
        buildScreens();
        buildDesktopServices();
        mIoBuilder.buildIoObjects();
        // The manager is fetched after the I/O objects are built, then given to the models and the
        // screens, which were built without it.
        BramletManager* manager = mIoBuilder.getBramletManager();
        mModelBuilder.setBramletManager(manager);
        connect(manager, &BramletManager::sigNewActiveBramlet,
                mModelBuilder.getProtocolVersionMonitor().data(),
                &ProtocolVersionMonitor::checkProtocolVersion);
        // The monitor was made in buildScreens(), because the screens need it first; only now does
        // it get its source.
        mIoBuilder.connectUsbBramletStateMonitor(mUsbMonitor.get());
        mScreenBuilder->connectBramletManager(manager);
        // Why a plugged-in speaker's port cannot be opened reaches the screen.
        PortAccessProblemWidget* portProblem = mScreenBuilder->portAccessProblemWidget();
        connect(mIoBuilder.getConnectionManager(), &ConnectionManager::portAccessBlocked, portProblem,
                &PortAccessProblemWidget::portAccessBlocked);
        connect(mIoBuilder.getConnectionManager(), &ConnectionManager::portAccessCleared, portProblem,
                &PortAccessProblemWidget::portAccessCleared);
        // Needs the screens, the activity and the launcher feed, so it cannot move above
        // buildDesktopServices().
        connectModelsToScreens();
        connect(manager, &BramletManager::sigNewActiveBramlet,
                mModelBuilder.getNetworkSetupScreenManager().data(),
                &NetworkSetupScreenManager::newActiveBramlet);
        // Started after the connections above are in place: a speaker reported earlier would send
        // its signals to nobody, as Qt does not repeat a signal for a late listener.
        mIoBuilder.startMonitoring();
        Q_EMIT sigVeltoInitialized();
        return true;
    } catch (const HalvexCommon::HalvexException& exception) {
        // The application's own exception type also goes to its logger; the other handlers only
        // write to the logging category.
        HalvexCommon::LoggerFactory::instance().getLogger()->logException(exception);
        qCCritical(lcBuilder) << "Start-up failed:" << exception.what();
    } catch (const std::exception& exception) {
        qCCritical(lcBuilder) << "Start-up failed:" << exception.what();
    } catch (...) {
        qCCritical(lcBuilder) << "Start-up failed with an unknown exception";
    }
    // Works only with the event loop already running, since Qt ignores exit() before that. What
    // was built up to the failure is not undone here.
    QCoreApplication::exit(1);
    return false;
}

bool VeltoBuilder::destroyVelto()
{
    // In the reverse of their dependence: the screens, what moves them, what that listens to.
    if (mScreenBuilder)
        mScreenBuilder->destroyScreens();
    // Goes before the USB monitor because the screen builder was given a plain pointer to it.
    mScreenBuilder.reset();
    mUsbMonitor.reset();
    mIoBuilder.destroyIoObjects();
    return true;
}

UsbBramletStateMonitor* VeltoBuilder::usbBramletStateMonitor() const
{
    // Null before the screens are built and again after destroyVelto().
    return mUsbMonitor.get();
}

MainWindow* VeltoBuilder::mainWindow() const
{
    // Null until buildScreens() has made the screen builder, and after destroyVelto(), so callers
    // that can run at those times check it.
    return mScreenBuilder ? mScreenBuilder->mainWindow() : nullptr;
}

void VeltoBuilder::runVelto()
{
    // Shown only now: without a compositor a transparent window would still
    // hide the splash.
    if (mScreenBuilder)
        mScreenBuilder->startScreens();
}

void VeltoBuilder::buildScreens()
{
    // The speaker's USB situation moves the dialog machine; the I/O objects feed it later.
    mUsbMonitor = std::make_unique<UsbBramletStateMonitor>(nullptr);
    // The setters below come before the call that builds the screens, so the builder has its
    // platform support, monitor and sessions at hand when it needs them.
    mScreenBuilder = std::make_unique<ScreenBuilder>();
    HalvexCommon::PlatformSupportFactory* platform = HalvexCommon::PlatformSupportFactory::instance();
    // Without a registered platform factory the builder is given null.
    mScreenBuilder->setPlatformSupport(platform ? platform->create() : nullptr);
    mScreenBuilder->setUsbBramletStateMonitor(mUsbMonitor.get());
    mScreenBuilder->setProtocolVersionMonitor(mModelBuilder.getProtocolVersionMonitor().data());
    mScreenBuilder->setNetworkSetupScreenManager(mModelBuilder.getNetworkSetupScreenManager());
    mScreenBuilder->setUpdateDeviceController(mModelBuilder.getUpdateDeviceController());
    mScreenBuilder->setJoinSession(mModelBuilder.getJoinSession().data());
    mScreenBuilder->setUpdateSession(mModelBuilder.getUpdateSession().data());
    // The exception leaves this method and is caught in createVelto(), which ends the run with
    // code 1.
    if (!mScreenBuilder->buildScreens())
        throw HalvexCommon::HalvexException("internal-error", "The screens could not be built.");
    // The later screens do not exist yet, so their models are connected when this signal comes.
    connect(mScreenBuilder.get(), &ScreenBuilder::laterScreensReady, this,
            &VeltoBuilder::connectModelsToLaterScreens);
    mScreenBuilder->buildShutdownSequence(mModelBuilder.getByeModel().data());
    // Sent while assembly is still going on: the window exists, but the desktop services and I/O
    // objects do not.
    Q_EMIT sigMainWindowCreated(mScreenBuilder->mainWindow());
}

void VeltoBuilder::connectModelsToScreens()
{
    // Without a status model only the battery screen is left unconnected; the rest goes on.
    if (const QSharedPointer<BramletStatusModel> status = mModelBuilder.getBramletStatusModel()) {
        BramletNoPower* noPower = mScreenBuilder->bramletNoPower();
        connect(status.data(), &BramletStatusModel::sigBramletLowBattery, noPower,
                &BramletNoPower::bramletLowBattery);
        connect(status.data(), &BramletStatusModel::sigBramletOkBattery, noPower,
                &BramletNoPower::bramletOkBattery);
    }
    mScreenBuilder->connectUpdateModels(mModelBuilder.getUpdateDeviceModel(),
                                        mModelBuilder.getBramletStatusModel());
    // The assembly's own sessions, whichever screen starts them.
    mActivity->watchJoin(mModelBuilder.getJoinSession().get());
    // The same update session feeds both the activity, which drives the sleep guard and the quit
    // question, and the launcher's progress.
    UpdateSession* update = mModelBuilder.getUpdateSession().get();
    mActivity->watchUpdate(update);
    mLauncherFeed->watchUpdate(update);
}

void VeltoBuilder::connectModelsToLaterScreens()
{
    // Runs on laterScreensReady; before that signal the widgets asked for here are not there to be
    // connected.
    ConfirmedConnectionWidget* confirmed = mScreenBuilder->confirmedConnectionWidget();
    confirmed->setBramletStatusModel(mModelBuilder.getBramletStatusModel());
    confirmed->setSoftwareVersionModel(mModelBuilder.getSoftwareVersionModel());
    confirmed->setWifiProfileModel(mModelBuilder.getWifiProfileModel());

    // The echo model is optional: without it the echo screen gets neither a model nor a
    // connection.
    if (const QSharedPointer<EchoModel> echo = mModelBuilder.getEchoModel()) {
        EchoWidget* echoWidget = mScreenBuilder->echoWidget();
        echoWidget->setEchoModel(echo);
        connect(echo.data(), &EchoModel::echo, echoWidget, &EchoWidget::echoText);
    }
    auto about = QSharedPointer<AboutScreenManager>::create();
    about->setModels(mModelBuilder.getDeviceNameModel(), mModelBuilder.getProductIdModel(),
                     mModelBuilder.getSerialNumberModel(), mModelBuilder.getMacAddressModel(),
                     mModelBuilder.getSoftwareVersionModel(), mModelBuilder.getBramletStatusModel(),
                     mModelBuilder.getSsidListModel(), mModelBuilder.getSsidModel(),
                     mModelBuilder.getIpAddressModel(), mModelBuilder.getRssiModel());
    mScreenBuilder->aboutWidget()->setAboutScreenManager(about);
    // The advanced screen saves into the profile model the join sends from, so a saved static
    // configuration goes out with the next profile, whichever screen sends it.
    ManualNetworkSetupWidget* manual = mScreenBuilder->manualNetworkSetupWidget();
    mScreenBuilder->advancedConfigurationWidget()->setWifiProfileModel(mModelBuilder.getWifiProfileModel());

    // This computer's own Wi-Fi network, from NetworkManager where it runs; nothing waits for it.
    // Asked for once the language screen is left: the network screen is two screens further.
    mComputerNetwork = QSharedPointer<ComputerNetworkModel>::create();
    // The client is a child of the model, so it lives exactly as long as the shared model that
    // reads from it.
    mComputerNetwork->setSource(new HalvexCommon::NetworkManagerClient(mComputerNetwork.data()));
    NetworkSetupWidget* networkSetup = mScreenBuilder->networkSetupWidget();
    networkSetup->setComputerNetworkModel(mComputerNetwork);
    networkSetup->setSerialNumberModel(mModelBuilder.getSerialNumberModel());
    connect(networkSetup->computerNetworkHints(), &ComputerNetworkHints::otherNetworkName, manual,
            &ManualNetworkSetupWidget::offerNetworkName);
    // The address the speaker got and this computer's own network go to the confirmation screen
    // together, so this has to follow the creation of the network model above.
    confirmed->setLandingModels(mModelBuilder.getIpAddressModel(), mComputerNetwork);
    connectSpeakerRun();
}

void VeltoBuilder::connectSpeakerRun()
{
    // The row of speakers follows the assembly's join and update; it holds the last password until
    // the screens end, and not a moment longer.
    mSpeakerRun = new SpeakerRun(this);
    // The run reads the speaker's serial number, address and software version from these shared
    // models.
    mSpeakerRun->setModels(mModelBuilder.getSerialNumberModel(), mModelBuilder.getIpAddressModel(),
                           mModelBuilder.getSoftwareVersionModel());
    if (JoinSession* session = mModelBuilder.getJoinSession().get()) {
        // Sending and finishing come from the same session, so an attempt is noted first at its
        // start and then by one of the three results below.
        connect(session, &JoinSession::sending, mSpeakerRun, &SpeakerRun::noteSending);
        connect(session, &JoinSession::finished, mSpeakerRun,
                [run = mSpeakerRun](JoinSession::Outcome outcome) {
                    // Cancelled is kept apart from failure. The other outcomes, and one added to
                    // the enum later, count as failed through the default branch.
                    switch (outcome) {
                    case JoinSession::Outcome::Joined:
                        run->noteJoined();
                        break;
                    case JoinSession::Outcome::Cancelled:
                        run->noteCancelled();
                        break;
                    default:
                        run->noteFailed();
                        break;
                    }
                });
    }
    if (UpdateSession* update = mModelBuilder.getUpdateSession().get()) {
        connect(update, &UpdateSession::finished, mSpeakerRun,
                [run = mSpeakerRun](UpdateSession::Outcome outcome) {
                    // Other outcomes are passed over, so an update that fails or is left changes
                    // nothing in the run.
                    if (outcome == UpdateSession::Outcome::Updated)
                        run->noteUpdated();
                });
    }
    // The two confirmation screens are looked up by object name, so renaming either object would
    // drop its connections without an error; a name that is not found is skipped.
    for (const char* name : {"ConfirmedConnectionWidget", "ConfirmedConnectionNoUpdateWidget"}) {
        if (auto* screen = mScreenBuilder->object<ConfirmationScreen>(QString::fromLatin1(name))) {
            screen->setSpeakerRun(mSpeakerRun);
            // The button for the next device both moves the run on and, where the model exists,
            // sends the finished network setup to the speaker.
            connect(screen, &ConfirmationScreen::sigNextDevice, mSpeakerRun, &SpeakerRun::nextSpeaker);
            // The speaker in hand is told its network setup is finished before the next one comes.
            if (const QSharedPointer<NetSetupModel> netSetup = mModelBuilder.getNetSetupModel())
                connect(screen, &ConfirmationScreen::sigNextDevice, netSetup.data(),
                        &NetSetupModel::sendNetSetup);
        }
    }
    mScreenBuilder->networkSetupWidget()->setSpeakerRun(mSpeakerRun);
    // Two ends are covered: the screen machine finishing, and the application quitting without
    // that. In an orderly end both can happen, so wipe() has to bear being called twice.
    connect(mScreenBuilder->screenMachine(), &QStateMachine::finished, mSpeakerRun, &SpeakerRun::wipe);
    connect(qApp, &QCoreApplication::aboutToQuit, mSpeakerRun, &SpeakerRun::wipe);
}

void VeltoBuilder::endEventLoop()
{
    // Not quit(): a main window that refuses to close would veto it.
    QCoreApplication::exit(0);
}

void VeltoBuilder::startShutdown()
{
    // Several sources may ask for the end; only the first request acts. The flag is set before the
    // signal below, so a request made from within its handlers returns here too.
    if (mShutdownRequested)
        return;
    mShutdownRequested = true;
    // The screen machine's end says goodbye to the speaker; its answer or 100 ms end the event loop.
    if (MainWindow* window = mainWindow())
        Q_EMIT window->sigExitVelto();
    else if (const QSharedPointer<ByeModel> bye = mModelBuilder.getByeModel())
        bye->sendBye();
    else
        endEventLoop();
}
