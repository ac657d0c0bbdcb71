#include "ApplicationStyle.h"

#include <QStyle>
#include <QStyleFactory>

QStyle* ApplicationStyle::create()
{
    // Qt 6 has no QWindowsStyle; its "Windows" style is the nearest, Fusion where that is missing.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
        return style;
    }
    return QStyleFactory::create(QStringLiteral("Fusion"));
}
