#include "AppInfo.h"
#include "CommandLineOptions.h"
#include "LogSetup.h"
#include "LoggerFactory.h"
#include "PlatformFactories.h"
#include "SingleInstanceGuard.h"
#include "StigMode.h"
#include "TempFileList.h"
#include "UnixSignalWatcher.h"
#include "VeltoBuilder.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTimer>

#include <memory>

namespace {

void showWarning(const char* title, const char* text)
{
    QMessageBox::warning(nullptr, QCoreApplication::translate("VeltoMain", title),
                         QCoreApplication::translate("VeltoMain", text), QMessageBox::Ok);
}

} // namespace

int main(int argc, char* argv[])
{
    // Qt 6 has no QWindowsStyle; its "Windows" style is the closest built-in one.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    else
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    auto application = std::make_unique<QApplication>(argc, argv);
    SingleInstanceGuard guard(QLatin1String(AppInfo::singleInstanceId));
    if (guard.sendMessage(QLatin1String(AppInfo::wakeUpMessage), AppInfo::wakeUpTimeoutMs))
        return 0;
    guard.listen();

    const CommandLineOptions options = CommandLineOptions::parse(QCoreApplication::arguments());
    auto builder = std::make_unique<VeltoBuilder>();
    builder->setExplicitPorts(options.explicitPorts);
    QTimer::singleShot(0, builder.get(), &VeltoBuilder::createVelto);
    UnixSignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &UnixSignalWatcher::terminationRequested, builder.get(),
                     &VeltoBuilder::startShutdown);

    StigMode::setOn(options.stigMode);
    HalvexCommon::ILogger* logger = HalvexCommon::LoggerFactory::instance().getLogger();
    if (LogSetup::configure(*logger, StigMode::isOn(), LogSetup::desktopFolder(), QDateTime::currentDateTime()) ==
        LogSetup::LogFolderFailed) {
        showWarning("WARNING", "Could not create log directory on desktop.\nPC App logs will not be saved.");
    }
    logger->logInfo(QStringLiteral("Velto version:") + QLatin1String(AppInfo::buildVersion));

    auto platformFactories = std::make_unique<PlatformFactories>();

    if (QApplication::exec() == 1)
        showWarning("ERROR", "Unexpected startup Error.\nCall Halvex for assistance.");

    builder->destroyVelto();
    logger->close();
    HalvexCommon::TempFileList::instance().removeAll();
    platformFactories.reset();
    builder.reset();
    application.reset();
    return 0;
}
