#include "NetworkListIconizer.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QtGlobal>

namespace {
constexpr int kLockOffset = 39;
// Drawn at twice the size so that the icons stay sharp on dense screens.
constexpr qreal kRenderScale = 2.0;

void drawSvg(QPainter& painter, const QString& path, const QPointF& at)
{
    QSvgRenderer renderer(path);
    if (renderer.isValid()) {
        renderer.render(&painter, QRectF(at, renderer.defaultSize()));
    }
}
} // namespace

NetworkListIconizer::~NetworkListIconizer() = default;

int NetworkListIconizer::levelForStrength(int percent)
{
    return qBound(0, (maxSignalLevel() + 1) * percent / 100, maxSignalLevel());
}

QIcon NetworkListIconizer::getCombinedIcon(int signalLevel, bool locked)
{
    createIcons();
    if (signalLevel > maxSignalLevel() || signalLevel < 0) {
        qCritical("NetworkListIconizer::getCombinedIcon called with signalStrength out of range!");
        signalLevel = qBound(0, signalLevel, maxSignalLevel());
    }
    return mIcons.at(signalLevel).at(locked ? 1 : 0);
}

void NetworkListIconizer::clearIcons()
{
    mIcons.clear();
}

void NetworkListIconizer::createIcons()
{
    if (mIcons.size() == maxSignalLevel() + 1) {
        return;
    }
    mIcons.clear();
    const QSize size = iconSize();
    for (int level = 0; level <= maxSignalLevel(); ++level) {
        const QString signal = QStringLiteral(":/images/signal_0%1_id.svg").arg(level + 1);
        QList<QIcon> row;
        for (const char* lock : {":/images/unlocked_id.svg", ":/images/locked_id.svg"}) {
            QImage image(size * kRenderScale, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            image.setDevicePixelRatio(kRenderScale);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            drawSvg(painter, signal, QPointF(0, 0));
            drawSvg(painter, QString::fromLatin1(lock), QPointF(kLockOffset, 0));
            painter.end();
            row.append(QIcon(QPixmap::fromImage(image)));
        }
        mIcons.append(row);
    }
}
