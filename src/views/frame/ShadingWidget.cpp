#include "ShadingWidget.h"

#include <QPainter>

ShadingWidget::ShadingWidget(const QRect& area, QWidget* parent)
    : QWidget(parent)
    , mArea(area)
{}

void ShadingWidget::setShadeColor(const QColor& color)
{
    mShadeColor = color;
    update();
}

void ShadingWidget::setShadeOpacity(int opacity)
{
    mShadeOpacity = qBound(0, opacity, 255);
    update();
}

void ShadingWidget::paintEvent(QPaintEvent* /*event*/)
{
    QColor shade = mShadeColor;
    shade.setAlpha(mShadeOpacity);
    QPainter painter(this);
    painter.fillRect(mArea, shade);
}
