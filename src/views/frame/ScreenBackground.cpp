#include "ScreenBackground.h"

#include "ViewResources.h"

#include <QEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

namespace {
const char* const kBackgroundSource = ":/images/background_id.svg";
} // namespace

ScreenBackground::ScreenBackground(QWidget* frame)
    : QObject(frame)
{
    setObjectName(QStringLiteral("ScreenBackground"));
    frame->installEventFilter(this);
}

void ScreenBackground::paintUnder(QWidget* frame)
{
    if (frame && !frame->findChild<ScreenBackground*>(QString(), Qt::FindDirectChildrenOnly))
        new ScreenBackground(frame);
}

std::shared_ptr<QSvgRenderer> ScreenBackground::drawing()
{
    static std::weak_ptr<QSvgRenderer> shared;
    std::shared_ptr<QSvgRenderer> renderer = shared.lock();
    if (!renderer) {
        ViewResources::ensureLoaded();
        renderer = std::make_shared<QSvgRenderer>(QString::fromLatin1(kBackgroundSource));
        shared = renderer;
    }
    return renderer;
}

bool ScreenBackground::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == parent()) {
        if (!mDrawing)
            mDrawing = drawing();
        // Inside the frame's paint event, after its sheet's background colour and before the
        // frame itself, clipped to what repaints: where the sheet would put a background picture.
        QPainter painter(static_cast<QWidget*>(watched));
        mDrawing->render(&painter, QRectF(QPointF(), QSizeF(mDrawing->defaultSize())));
    }
    return QObject::eventFilter(watched, event);
}
