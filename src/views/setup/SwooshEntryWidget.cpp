/*
 * A bare QFrame without a border, starting at 800 by 540.
 */
#include "SwooshEntryWidget.h"

SwooshEntryWidget::SwooshEntryWidget(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SwooshEntryWidget"));
    resize(800, 540);
    setFrameShape(QFrame::NoFrame);
}
