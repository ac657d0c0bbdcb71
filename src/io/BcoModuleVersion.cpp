/*
 * Holds one process-wide version text, which starts as "----", and cuts a new one from the
 * module's answer.
 */
#include "BcoModuleVersion.h"

#include <QList>

namespace {
QString& moduleVersion()
{
    static QString text = QString::fromLatin1(BcoModuleVersion::notRead);
    return text;
}
} // namespace

bool BcoModuleVersion::isKnown(const QString& text)
{
    return !text.isEmpty() && text != QLatin1String(notRead) && text != QLatin1String(unreadable);
}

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
    // For "BCO image ab123456" the third word gives "3456"; a word of four characters or fewer is
    // kept whole.
    return words.size() < 3 ? QString::fromLatin1(unreadable) : QString::fromLatin1(words.at(2).right(4));
}
