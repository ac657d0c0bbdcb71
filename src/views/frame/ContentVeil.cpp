#include "ContentVeil.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

ContentVeil::ContentVeil(QWidget* window, QWidget* covered)
    : QWidget(covered)
    , mWindow(window)
{
    setObjectName(QStringLiteral("ContentVeil"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void ContentVeil::setContentOpacity(qreal opacity)
{
    mContentOpacity = qBound(0.0, opacity, 1.0);
    if (mContentOpacity >= 1.0) {
        hide();
        return;
    }
    // Screens may have been added above it since the last step.
    setGeometry(parentWidget()->rect());
    raise();
    show();
    update();
}

void ContentVeil::paintEvent(QPaintEvent*)
{
    if (!mWindow)
        return;
    QPainter painter(this);
    painter.setOpacity(1.0 - mContentOpacity);
    // What the window paints behind its contents: its styled background where it has one, else its
    // palette. Only one of them: under the opacity, layers would add up.
    painter.translate(-mapTo(mWindow, QPoint(0, 0)));
    if (mWindow->testAttribute(Qt::WA_StyledBackground)) {
        QStyleOption option;
        option.initFrom(mWindow);
        mWindow->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, mWindow);
    } else {
        painter.fillRect(mWindow->rect(), mWindow->palette().brush(mWindow->backgroundRole()));
    }
}
