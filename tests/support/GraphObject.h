#pragma once

#include "ScreenBuilder.h"

#include <QTest>

// A screen, dialog, state or handed-in object of the built screen graph by its object name, as
// the graph's rows name it (one of the later screens has them built); a warning says which one is
// missing.
template <typename T> T* graphObject(ScreenBuilder& screens, const char* name)
{
    T* found = screens.object<T>(QString::fromLatin1(name));
    if (!found)
        qWarning("the screen graph has no %s of that type", name);
    return found;
}
