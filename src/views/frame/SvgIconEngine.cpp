#include "SvgIconEngine.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

SvgIconEngine::SvgIconEngine(const QString& path)
    : mPath(path)
{}

QIcon SvgIconEngine::icon(const QString& path)
{
    return QIcon(new SvgIconEngine(path));
}

namespace {
QSize fitted(const QSvgRenderer& renderer, const QSize& size)
{
    return renderer.isValid() ? renderer.defaultSize().scaled(size, Qt::KeepAspectRatio) : QSize();
}
} // namespace

QSize SvgIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    return fitted(QSvgRenderer(mPath), size);
}

void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap drawn = scaledPixmap(rect.size() * ratio, mode, state, ratio);
    const QSizeF logical = drawn.deviceIndependentSize();
    const QPointF corner(rect.x() + (rect.width() - logical.width()) / 2.0,
                         rect.y() + (rect.height() - logical.height()) / 2.0);
    painter->drawPixmap(corner, drawn);
}

QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

// QIcon asks in device pixels, with the density the pixmap is for.
QPixmap SvgIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale)
{
    QSvgRenderer renderer(mPath);
    const QSize pixels = fitted(renderer, size);
    if (pixels.isEmpty())
        return QPixmap();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(), QSizeF(pixels)));
    }
    QPixmap drawn = QPixmap::fromImage(std::move(image));
    if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QApplication::palette();
        drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }
    drawn.setDevicePixelRatio(scale);
    return drawn;
}

QIconEngine* SvgIconEngine::clone() const
{
    return new SvgIconEngine(mPath);
}

QString SvgIconEngine::key() const
{
    return QStringLiteral("TavrinSvgIconEngine");
}

bool SvgIconEngine::isNull()
{
    return !QSvgRenderer(mPath).isValid();
}
