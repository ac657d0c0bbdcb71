#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The passphrases and keys sent to a speaker this run, hidden by value wherever a line is logged
// or shown: raw, XML-escaped and in the terminal's escaped form, whatever the line is about.
class SecretMask
{
public:
    static constexpr char16_t replacement[] = u"******";

    // value: the secret's bytes as typed.
    static void remember(const QByteArray& value);
    static QString masked(const QString& line);
    // Wipes what was remembered.
    static void forgetAll();
    // Every diagnostic of the process (qDebug, qWarning, ...) passes masked() on its way to the
    // handler installed before.
    static void maskDiagnostics();

    // The forms of value a line may show, longest first.
    static QStringList formsOf(const QByteArray& value);
};
