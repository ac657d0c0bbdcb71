#pragma once

#include <QPixmap>

class QLabel;

// Loads "name.png", or "name@2x.png" on a screen with twice the pixel density, so pictures stay
// crisp either way.
class HiDpiPixmap
{
public:
    static QPixmap load(const QString& path, qreal devicePixelRatio);
    static QString pathFor(const QString& path, qreal devicePixelRatio);
    // The logo at the left of every screen's header.
    static void showHeaderLogo(QLabel* label);
};
