#pragma once

#include <QGraphicsOpacityEffect>

// Fades a widget and its children in place of the window opacity that Wayland and the offscreen
// platform do not offer. Fully opaque, it steps aside, so the widget paints as if it had none.
class FadeEffect : public QGraphicsOpacityEffect
{
    Q_OBJECT

public:
    explicit FadeEffect(qreal opacity, QObject* parent = nullptr);
};
