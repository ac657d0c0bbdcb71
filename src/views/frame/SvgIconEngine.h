#pragma once

#include <QIconEngine>
#include <QString>

// An icon drawn from an SVG at each size it is asked for, past Qt's pixmap cache. Qt's own SVG
// icons keep every size in that cache, and the cache wakes the program 30 s later to trim itself;
// the window icon alone is asked for in four sizes by each window.
class SvgIconEngine : public QIconEngine
{
public:
    explicit SvgIconEngine(const QString& path);

    static QIcon icon(const QString& path);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    QString mPath;
};
