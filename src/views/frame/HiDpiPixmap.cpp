#include "HiDpiPixmap.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>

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
    // splash screen's 0.7 MB for as long as the wizard runs. Named, the format is read at once;
    // otherwise Qt loads every image plugin of the system to ask each whether it reads the file.
    QImageReader reader(chosen, QFileInfo(chosen).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    pixmap.setDevicePixelRatio(chosen == path ? 1.0 : 2.0);
    return pixmap;
}

void HiDpiPixmap::showHeaderLogo(QLabel* label)
{
    label->setPixmap(load(QStringLiteral(":/images/header_id.png"), label->devicePixelRatioF()));
}
