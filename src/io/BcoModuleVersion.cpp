#include "BcoModuleVersion.h"

#include <QList>

namespace {
QString& moduleVersion()
{
    static QString text = QStringLiteral("----");
    return text;
}
} // namespace

QString BcoModuleVersion::text()
{
    return moduleVersion();
}

void BcoModuleVersion::setText(const QString& text)
{
    moduleVersion() = text;
}

QString BcoModuleVersion::fromLine(const QByteArray& line)
{
    // "BCO image " alone has no identifier: blanks do not make words.
    QList<QByteArray> words = line.split(' ');
    words.removeAll(QByteArray());
    return words.size() < 3 ? QStringLiteral("????") : QString::fromLatin1(words.at(2).right(4));
}
