#include "AdminNeededState.h"

#include "DriverCheck.h"
#include "ILogger.h"
#include "IUsbDriverInstaller.h"
#include "LoggerFactory.h"

AdminNeededState::AdminNeededState(QWidget* widget, QState* parent, HalvexCommon::ILogger* logger)
    : WidgetState(QStringLiteral("AdminNeededState"), widget, parent)
    , mLogger(logger ? logger : HalvexCommon::LoggerFactory::instance().getLogger())
{}

void AdminNeededState::onEntry(QEvent* event)
{
    QString problem;
    const std::unique_ptr<HalvexCommon::IUsbDriverInstaller> installer =
        DriverCheck::createInstaller(&problem);
    if (!installer) {
        // Nothing here can tell; the driver check after the licence shows the failure instead
        // of leaving the user on an empty screen.
        mLogger->logInfo(problem);
        QState::onEntry(event);
        Q_EMIT next();
        return;
    }
    // "Cannot tell" counts as an administrator: the installation itself will say.
    if (installer->isUserAdmin() != 0 ||
        DriverCheck::run(installer.get(), *mLogger) == DriverCheck::Installed) {
        QState::onEntry(event);
        Q_EMIT next();
        return;
    }
    WidgetState::onEntry(event);
}
