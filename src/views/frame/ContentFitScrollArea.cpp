/*
 * Derives its size hints from the content's height at the current width, and asks the layout to
 * look again when that width changes.
 */
#include "ContentFitScrollArea.h"

#include <QResizeEvent>
#include <QScrollBar>

ContentFitScrollArea::ContentFitScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setFocusPolicy(Qt::NoFocus);
    // The maximum is 0 while all the content fits, so the area then drops out of the tab order.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this](int, int maximum) { setFocusPolicy(maximum > 0 ? Qt::StrongFocus : Qt::NoFocus); });
}

int ContentFitScrollArea::contentHeight() const
{
    const QWidget* content = widget();
    if (!content)
        return 0;
    // The width the content has without a scroll bar: the one it is laid out for when it fits.
    const int width = qMax(1, this->width() - 2 * frameWidth());
    // Wrapped text grows taller as it gets narrower; content without such a rule gives -1 here and
    // falls back to its size hint.
    const int height = content->hasHeightForWidth() ? content->heightForWidth(width) : -1;
    return height >= 0 ? height : content->sizeHint().height();
}

QSize ContentFitScrollArea::sizeHint() const
{
    const int frames = 2 * frameWidth();
    const int width = widget() ? widget()->sizeHint().width() + frames : QScrollArea::sizeHint().width();
    return {width, contentHeight() + frames};
}

QSize ContentFitScrollArea::minimumSizeHint() const
{
    const int frames = 2 * frameWidth();
    const QFontMetrics metrics = widget() ? widget()->fontMetrics() : fontMetrics();
    const int lines = minimumLines * metrics.lineSpacing();
    // With a line spacing of 16, three lines make 48: content 200 high may shrink to 48, while
    // content 30 high asks for just 30.
    return {verticalScrollBar()->sizeHint().width() + frames, qMin(contentHeight(), lines) + frames};
}

void ContentFitScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // The content's height follows the width.
    if (event->oldSize().width() != event->size().width())
        updateGeometry();
}
