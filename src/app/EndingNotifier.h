#pragma once

#include "JoinSession.h"
#include "UpdateSession.h"

#include <QObject>
#include <QPointer>

#include <functional>

class IDesktopNotifier;
class SessionActivity;

// One desktop notification when a join or an update ends while the user looks at another window;
// none while the wizard's window is active, none for a join the user cancelled. Choosing the
// notification asks for the window to come to the front.
class EndingNotifier : public QObject
{
    Q_OBJECT

public:
    // The notifier owns neither.
    EndingNotifier(SessionActivity* activity, IDesktopNotifier* notifier, QObject* parent = nullptr);

    // Whether the user looks at the wizard now; without a check nothing is announced.
    void setWindowActiveCheck(std::function<bool()> check) { mWindowActive = std::move(check); }

    // The text for an ending, in the user's language; empty: nothing to tell.
    static QString textFor(JoinSession::Outcome outcome);
    static QString textFor(UpdateSession::Outcome outcome);
    static QString actionLabel();

Q_SIGNALS:
    void raiseRequested();

private:
    void tell(const QString& text);

    QPointer<IDesktopNotifier> mNotifier;
    std::function<bool()> mWindowActive;
};
