#pragma once

#include "ScreenGraphRow.h"

#include <QList>
#include <QMetaMethod>
#include <QString>

// The wizard's navigation as data: every transition of both machines outside the developer
// window, one row each, in the order they are added.
class ScreenGraphTable
{
public:
    static constexpr const char* kScreenMachine = "screen";
    static constexpr const char* kDialogMachine = "dialog";
    // The names of the animation groups a row may start.
    static constexpr const char* kActivate = "DialogActivation";
    static constexpr const char* kDeactivate = "DialogDeactivation";
    static constexpr const char* kPreSwooshActivate = "PreSwooshActivation";
    static constexpr const char* kPreSwooshDeactivate = "PreSwooshDeactivation";

    // Each row with the class of its sender.
    static QList<ScreenGraphRow> rows();
    // The class of the object a row's sender names, or null for a name the table does not know.
    static const QMetaObject* senderClass(const QString& sender);
    // The row's signal among those of its sender's class; invalid when it is not one of them.
    static QMetaMethod signalOf(const ScreenGraphRow& row);
    // Empty when the row's signal is one of its sender class's; else what is wrong, by name.
    static QString signalProblem(const ScreenGraphRow& row);
};
