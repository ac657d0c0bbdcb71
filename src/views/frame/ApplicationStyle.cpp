#include "ApplicationStyle.h"

#include "HiDpiPixmap.h"

#include <QGuiApplication>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

ApplicationStyle::ApplicationStyle(QStyle* base)
    : QProxyStyle(base)
{}

QStyle* ApplicationStyle::create()
{
    // Qt 6 has no QWindowsStyle; its "Windows" style is the nearest, Fusion where that is missing.
    QStyle* base = QStyleFactory::create(QStringLiteral("Windows"));
    if (!base) {
        base = QStyleFactory::create(QStringLiteral("Fusion"));
    }
    return new ApplicationStyle(base);
}

QIcon ApplicationStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                     const QWidget* widget) const
{
    // Every menu bar asks for its overflow arrows when built. Qt's icon engine sizes a PNG through
    // a reader that first loads every image plugin on the system to ask each about the file.
    QString name;
    QList<int> sizes;
    const bool rightToLeft = (option ? option->direction
                                     : (widget ? widget->layoutDirection()
                                               : QGuiApplication::layoutDirection())) == Qt::RightToLeft;
    if (which == SP_ToolBarHorizontalExtensionButton) {
        name =
            rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-%1.png") : QStringLiteral("toolbar-ext-h-%1.png");
        sizes = {8, 16, 32};
    } else if (which == SP_ToolBarVerticalExtensionButton) {
        name = QStringLiteral("toolbar-ext-v-%1.png");
        sizes = {5, 10, 20};
    }
    QIcon icon;
    for (int size : sizes) {
        const QPixmap pixmap = HiDpiPixmap::load(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/") + name.arg(size), 1.0);
        if (pixmap.isNull()) {
            // Not where this Qt keeps them: its own way, plugins and all.
            return QProxyStyle::standardIcon(which, option, widget);
        }
        icon.addPixmap(pixmap);
    }
    return sizes.isEmpty() ? QProxyStyle::standardIcon(which, option, widget) : icon;
}
