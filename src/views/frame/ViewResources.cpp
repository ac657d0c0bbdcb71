#include "ViewResources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initViewResources()
{
    Q_INIT_RESOURCE(resources);
}

void ViewResources::ensureLoaded()
{
    static const bool loaded = [] {
        initViewResources();
        return true;
    }();
    Q_UNUSED(loaded);
}
