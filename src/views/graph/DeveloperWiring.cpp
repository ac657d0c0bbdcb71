/*
 * Connects the developer window to the rest of the application and turns its entries into rows of
 * the screen graph. The constructor makes the window, the message view and the shortcut as
 * children of the main window. rows() yields the transitions for the jumps, from every source to
 * every target, and leaves the wiring to the caller. markAvailable() and connectRequests() work
 * with the states and receivers that exist at the time of the call, so they belong after the
 * building of these.
 */
#include "DeveloperWiring.h"

#include "BramletManager.h"
#include "MainWindow.h"
#include "ScreenGraphTable.h"
#include "StigBlackboard.h"
#include "StigMessageEmitter.h"
#include "VeltoMessagesWidget.h"

#include <QMetaMethod>
#include <QShortcut>
#include <QtStateMachine/QState>

namespace {
QString signatureOf(StigBlackboard::Signal signal)
{
    // methodSignature() gives the bare form, without the leading code digit that SIGNAL() adds.
    return QString::fromLatin1(QMetaMethod::fromSignal(signal).methodSignature());
}
} // namespace

DeveloperWiring::DeveloperWiring(MainWindow* window)
    : mBlackboard(new StigBlackboard(window))
    , mMessages(new VeltoMessagesWidget(window))
    // In every run and over every window of the application, dialogs included.
    , mShortcut(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B), window))
{
    mShortcut->setContext(Qt::ApplicationShortcut);
    QObject::connect(mShortcut, &QShortcut::activated, mBlackboard, &StigBlackboard::activateStig);
    QObject::connect(mBlackboard, &StigBlackboard::showVeltoMessages, mMessages,
                     &VeltoMessagesWidget::activateVeltoMessages);
    QObject::connect(StigMessageEmitter::instance(), &StigMessageEmitter::signalLogVeltoMessage, mMessages,
                     &VeltoMessagesWidget::addVeltoMessage);
}

DeveloperWiring::~DeveloperWiring() = default;

StigBlackboard* DeveloperWiring::blackboard() const
{
    return mBlackboard;
}

QList<ScreenGraphRow> DeveloperWiring::rows(const StateLookup& stateNamed) const
{
    struct Jump
    {
        StigBlackboard::Signal signal;
        QString target;
        QString animation;
    };
    const QString noDialog = QStringLiteral("NoDialog");
    const QString dialogsDisabled = QStringLiteral("DialogsDisabled");
    QList<Jump> screenJumps;
    // This jump is there even without an entry for it. An entry that sends the same signal counts
    // as known below and is not added again.
    QList<Jump> dialogJumps = {{&StigBlackboard::disableDialogs, dialogsDisabled,
                                QString::fromLatin1(ScreenGraphTable::kDeactivate)}};
    QStringList dialogSources = {QStringLiteral("BatteryLow"), QStringLiteral("PortAccessProblem")};
    QStringList screenSources;
    for (const StigBlackboard::Entry& entry : StigBlackboard::entries()) {
        QList<Jump>& jumps = entry.isScreen() ? screenJumps : dialogJumps;
        // Two transitions on one signal from the same state would compete, so an entry whose
        // signal is already in the list is skipped, as is one whose target is not a QState here.
        const bool known = std::any_of(jumps.cbegin(), jumps.cend(),
                                       [&entry](const Jump& jump) { return jump.signal == entry.show; });
        if (!qobject_cast<QState*>(stateNamed(entry.targetState)) || known) {
            continue;
        }
        // Jumps between screens run no dialog animation; a jump to NoDialog runs the closing group
        // and one to any other dialog the opening group.
        const char* animation = entry.isScreen()                ? ""
                                : entry.targetState == noDialog ? ScreenGraphTable::kDeactivate
                                                                : ScreenGraphTable::kActivate;
        jumps.append({entry.show, entry.targetState, QString::fromLatin1(animation)});
        (entry.isScreen() ? screenSources : dialogSources).append(entry.targetState);
    }
    dialogSources.prepend(dialogsDisabled);

    QList<ScreenGraphRow> rows;
    // Each source gets each jump, the one to itself included. With 2 dialog entries accepted there
    // are 5 dialog sources and 3 jumps, so 15 rows, and the row appended at the end makes 16.
    const auto addRows = [&rows](const char* machine, const QStringList& sources, const QList<Jump>& jumps) {
        for (const QString& from : sources) {
            for (const Jump& jump : jumps) {
                rows.append({QString::fromLatin1(machine), from, QStringLiteral("StigBlackboard"),
                             signatureOf(jump.signal), jump.target, jump.animation,
                             &StigBlackboard::staticMetaObject});
            }
        }
    };
    addRows(ScreenGraphTable::kScreenMachine, screenSources, screenJumps);
    addRows(ScreenGraphTable::kDialogMachine, dialogSources, dialogJumps);
    // The way back: enableDialogs() leaves DialogsDisabled only, so it stands apart from the
    // product above.
    rows.append({QString::fromLatin1(ScreenGraphTable::kDialogMachine),
                 dialogsDisabled,
                 QStringLiteral("StigBlackboard"),
                 signatureOf(&StigBlackboard::enableDialogs),
                 noDialog,
                 {},
                 &StigBlackboard::staticMetaObject});
    return rows;
}

void DeveloperWiring::markAvailable(const StateLookup& stateNamed) const
{
    for (const StigBlackboard::Entry& entry : StigBlackboard::entries()) {
        mBlackboard->setEntryAvailable(entry.name, stateNamed(entry.reachedState()) != nullptr);
    }
}

void DeveloperWiring::connectRequests(QObject* connectionProgress, QObject* driverInstaller) const
{
    const auto connectIfPresent = [this](QObject* receiver, StigBlackboard::Signal signal, const char* slot) {
        // The receivers come as plain QObjects, so the slot is looked up by its signature at run
        // time. indexOfSlot() gives -1 for an unknown one, and then nothing is connected.
        if (!receiver || receiver->metaObject()->indexOfSlot(slot) < 0) {
            return;
        }
        const QMetaMethod from = QMetaMethod::fromSignal(signal);
        const QMetaMethod to = receiver->metaObject()->method(receiver->metaObject()->indexOfSlot(slot));
        QObject::connect(mBlackboard, from, receiver, to);
    };
    connectIfPresent(connectionProgress, &StigBlackboard::disableConnectionToDevice,
                     "disableConnectionToDevice()");
    connectIfPresent(driverInstaller, &StigBlackboard::showInstallingDriver, "forceInstallingDriverState()");
    connectIfPresent(driverInstaller, &StigBlackboard::showDriverInstalledNeedReboot,
                     "forceDriverInstalledState()");
    connectIfPresent(driverInstaller, &StigBlackboard::showDriverInstallationFailed,
                     "forceDriverInstallationFailedState()");
}

void DeveloperWiring::connectBramletManager(BramletManager* manager) const
{
    if (mBlackboard && manager) {
        QObject::connect(mBlackboard, &StigBlackboard::sigNewProxyTimeout, manager,
                         &BramletManager::setProxyTimeout);
    }
}
