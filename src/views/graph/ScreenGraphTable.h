#pragma once

#include "ScreenGraphRow.h"

#include <QList>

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

    static QList<ScreenGraphRow> rows();
};
