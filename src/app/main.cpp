#include "AppInfo.h"
#include "ApplicationStyle.h"
#include "CommandLineOptions.h"
#include "DumpGuard.h"
#include "LogSetup.h"
#include "LoggerFactory.h"
#include "PlatformFactories.h"
#include "SecretMask.h"
#include "SingleInstanceGuard.h"
#include "SplashScreen.h"
#include "StigMode.h"
#include "TempFileList.h"
#include "TerminalCatalogue.h"
#include "UnixSignalWatcher.h"
#include "VeltoBuilder.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QTextStream>

#include <memory>

namespace {

void showWarning(const char* title, const char* text)
{
    QMessageBox::warning(nullptr, QCoreApplication::translate("VeltoMain", title),
                         QCoreApplication::translate("VeltoMain", text), QMessageBox::Ok);
}

// --help and --version answer without a display, before any window exists.
bool answeredOnTerminal(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineOptions options = CommandLineOptions::parse(arguments);
    if (!options.helpRequested && !options.versionRequested)
        return false;
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavrin-air-setup"));
    const TerminalCatalogue catalogue;
    QTextStream out(stdout);
    out << (options.helpRequested ? CommandLineOptions::helpText() : CommandLineOptions::versionText());
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    DumpGuard::holdUndumpable();
    // A speaker may say a passphrase back in any answer a diagnostic quotes.
    SecretMask::maskDiagnostics();
    if (answeredOnTerminal(argc, argv))
        return 0;
    // The platform plugins take these tokens for their own first window.
    const QByteArray activationToken = SingleInstanceGuard::activationTokenFromEnvironment();
    QApplication::setStyle(ApplicationStyle::create());

    auto application = std::make_unique<QApplication>(argc, argv);
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QLatin1String(AppInfo::desktopId));
    // Before anything can be seen from outside, so a logout is never lost.
    UnixSignalWatcher signalWatcher;
    SingleInstanceGuard guard(QLatin1String(AppInfo::singleInstanceId));
    const auto wakeUpRunningInstance = [&guard, &activationToken] {
        return guard.sendMessage(QLatin1String(AppInfo::wakeUpMessage), AppInfo::wakeUpTimeoutMs,
                                 activationToken);
    };
    if (wakeUpRunningInstance())
        return 0;
    // Another start may have come up in between.
    if (!guard.listen() && wakeUpRunningInstance())
        return 0;

    const CommandLineOptions options = CommandLineOptions::parse(QCoreApplication::arguments());
    auto builder = std::make_unique<VeltoBuilder>();
    QObject::connect(&signalWatcher, &UnixSignalWatcher::terminationRequested, builder.get(),
                     &VeltoBuilder::startShutdown);
    builder->setExplicitPorts(options.explicitPorts);
    QObject::connect(builder.get(), &VeltoBuilder::sigMainWindowCreated, &guard,
                     &SingleInstanceGuard::setActivationWindow);
    // Gone once it has faded out, with its picture and its window's buffer.
    QPointer<SplashScreen> splash = new SplashScreen;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(splash.data(), &SplashScreen::sigInitalizeVelto, builder.get(),
                     &VeltoBuilder::createVelto);
    QObject::connect(builder.get(), &VeltoBuilder::sigVeltoInitialized, splash.data(),
                     &SplashScreen::veltoReady);
    QObject::connect(splash.data(), &SplashScreen::sigStartScreens, builder.get(), &VeltoBuilder::runVelto);
    splash->showAndFadeIn();

    StigMode::setOn(options.stigMode);
    // Our diagnostics are quiet by default; developer mode shows them all (QT_LOGGING_RULES still wins).
    if (StigMode::isOn())
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*=true"));
    HalvexCommon::ILogger* logger = HalvexCommon::LoggerFactory::instance().getLogger();
    if (LogSetup::configure(*logger, StigMode::isOn(), LogSetup::desktopFolder(),
                            QDateTime::currentDateTime()) == LogSetup::LogFolderFailed) {
        showWarning("WARNING", "Could not create log directory on desktop.\nPC App logs will not be saved.");
    }
    logger->logInfo(QStringLiteral("Velto version:") + QLatin1String(AppInfo::buildVersion));

    auto platformFactories = std::make_unique<PlatformFactories>();

    // The splash screen paints by running the event loop briefly, so a
    // shutdown may already have been asked for.
    const int result = builder->isShutdownRequested() ? 0 : QApplication::exec();
    if (result == 1) {
        if (splash)
            splash->close();
        showWarning("ERROR", "Unexpected startup Error.\nCall Halvex for assistance.");
    }

    builder->destroyVelto();
    logger->close();
    HalvexCommon::TempFileList::instance().removeAll();
    platformFactories.reset();
    delete splash.data();
    builder.reset();
    application.reset();
    return 0;
}
