/*
 * Switches itself off at full opacity and on again as soon as the value drops.
 */
#include "FadeEffect.h"

FadeEffect::FadeEffect(qreal opacity, QObject* parent)
    : QGraphicsOpacityEffect(parent)
{
    connect(this, &QGraphicsOpacityEffect::opacityChanged, this,
            [this](qreal value) { setEnabled(value < 1.0); });
    setOpacity(opacity);
    setEnabled(opacity < 1.0);
}
