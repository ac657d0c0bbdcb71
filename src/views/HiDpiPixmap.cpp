#include "HiDpiPixmap.h"

#include <QFileInfo>
#include <QImageReader>

QString HiDpiPixmap::pathFor(const QString& path, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1.0) {
        return path;
    }
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot <= 0) {
        return path;
    }
    const QString doubled = path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
    return QFileInfo::exists(doubled) ? doubled : path;
}

QPixmap HiDpiPixmap::load(const QString& path, qreal devicePixelRatio)
{
    const QString chosen = pathFor(path, devicePixelRatio);
    // Past Qt's pixmap cache, which would keep a picture decoded after its last user has gone: the
    // splash screen's 0.7 MB for as long as the wizard runs.
    QPixmap pixmap = QPixmap::fromImage(QImageReader(chosen).read());
    pixmap.setDevicePixelRatio(chosen == path ? 1.0 : 2.0);
    return pixmap;
}
