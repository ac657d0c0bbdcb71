#pragma once

#include "ScreenGraphRow.h"

#include <QList>
#include <QPointer>

#include <functional>

class BramletManager;
class MainWindow;
class QAbstractState;
class QShortcut;
class StigBlackboard;
class VeltoMessagesWidget;

// The developer window (Ctrl+Shift+B in every run), its protocol message view, and its jumps
// between screens and dialogs.
class DeveloperWiring
{
public:
    using StateLookup = std::function<QAbstractState*(const QString& name)>;

    // Made as children of window.
    explicit DeveloperWiring(MainWindow* window);
    ~DeveloperWiring();
    DeveloperWiring(const DeveloperWiring&) = delete;
    DeveloperWiring& operator=(const DeveloperWiring&) = delete;

    StigBlackboard* blackboard() const;
    // Ctrl+Shift+B, which opens the window.
    QShortcut* shortcut() const { return mShortcut; }
    // Every screen the window leads to is also a place it leads from; the dialogs likewise, and
    // the low-battery and port-access dialogs, which it leaves but does not open.
    QList<ScreenGraphRow> rows(const StateLookup& stateNamed) const;
    // Greys out the entries whose state is not part of this build.
    void markAvailable(const StateLookup& stateNamed) const;
    // Made only where the receiver is part of this build, so that no connection warns.
    void connectRequests(QObject* connectionProgress, QObject* driverInstaller) const;
    void connectBramletManager(BramletManager* manager) const;

private:
    QPointer<StigBlackboard> mBlackboard;
    QPointer<VeltoMessagesWidget> mMessages;
    QPointer<QShortcut> mShortcut;
};
