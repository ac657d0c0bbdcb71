#include "SizeHintWidget.h"

SizeHintWidget::SizeHintWidget(QWidget* parent)
    : QWidget(parent)
{}

void SizeHintWidget::setSizeHint(int width, int height)
{
    mSizeHint = QSize(width, height);
    updateGeometry();
}
