/*
 * Turns a text target into a URL that passes a short list of permitted forms, and only then gives
 * it to the desktop. Absolute paths and file URLs share one check of the file on disk, while web
 * addresses are judged by their parts alone. An empty QUrl means refusal at every stage.
 */
#include "LinuxPlatformSupport.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

namespace HalvexCommon {

namespace {
Q_LOGGING_CATEGORY(lcPlatformSupport, "tavrin.platform.support", QtWarningMsg)

QUrl allowedLocalFile(const QString& path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) {
        return {};
    }
    const QFileInfo info(path);
    // QFileInfo follows links, so this and the checks below judge the link's target; a dangling
    // link is refused here.
    if (!info.exists()) {
        return {};
    }
    if (!info.isDir()) {
        // Launchers and executables would be run, not shown.
        if (!info.isFile() || info.isExecutable() ||
            info.suffix().compare(u"desktop", Qt::CaseInsensitive) == 0) {
            return {};
        }
    }
    return QUrl::fromLocalFile(info.absoluteFilePath());
}
} // namespace

QUrl LinuxPlatformSupport::allowedTarget(const QString& target)
{
    const QString trimmed = target.trimmed();
    if (trimmed.isEmpty()) {
        return {};
    }
    if (QDir::isAbsolutePath(trimmed) && !trimmed.contains(u"://")) {
        return allowedLocalFile(trimmed);
    }
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid()) {
        return {};
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == u"file") {
        // A host would name another machine's file, so only a file URL without one goes on to the
        // disk check.
        return url.host().isEmpty() ? allowedLocalFile(url.toLocalFile()) : QUrl();
    }
    if ((scheme == u"http" || scheme == u"https") && !url.host().isEmpty() && url.userInfo().isEmpty()) {
        return url;
    }
    return {};
}

void LinuxPlatformSupport::openWithDefaultHandler(const QString& target)
{
    const QUrl url = allowedTarget(target);
    if (url.isEmpty()) {
        qCWarning(lcPlatformSupport) << "Refusing to open" << target;
        return;
    }
    if (!QDesktopServices::openUrl(url)) {
        qCDebug(lcPlatformSupport) << "The desktop could not open" << url;
    }
}

} // namespace HalvexCommon
