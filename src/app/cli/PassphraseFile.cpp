/*
 * Judges a passphrase file from an already fetched stat, ownership first, then any group or other
 * permission bit: 0600 passes, 0640 is refused.
 */
#include "PassphraseFile.h"

#include "LocalUser.h"

#include <QCoreApplication>
#include <QDir>

PassphraseFile::Verdict PassphraseFile::judge(const struct stat& info)
{
    if (info.st_uid != LocalUser::id())
        return Verdict::NotOurs;
    if ((info.st_mode & 077) != 0)
        return Verdict::OpenToOthers;
    return Verdict::Private;
}

QString PassphraseFile::refusalText(const QString& path)
{
    return QCoreApplication::translate("CliMessages", "01140").arg(QDir::toNativeSeparators(path));
}
