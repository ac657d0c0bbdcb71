#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>

// Text from the speaker or the air on its way to a terminal or a log: a control
// character could retitle or clear the user's terminal, and a direction control
// could reorder what is read.
class TerminalText
{
public:
    // Bytes 32..126 as they are, every other byte as a backslash and two
    // lowercase hex digits: the form of every diagnostic that quotes speaker bytes.
    static QString fromBytes(const QByteArray& bytes);
    // The same for text already decoded.
    static QString fromText(QStringView text);
    // C0 controls, DEL and C1 controls as a backslash and two hex digits, the
    // direction controls as "\u" and four; every other character as it is, so
    // names in any script stay readable. Characters in keep pass unchanged.
    static QString escaped(QStringView text, QStringView keep = {});
    // Whether escaped() would change the character.
    static bool isControl(char32_t character);
    // Terminal columns a text takes: East Asian wide characters take two, Thai marks none.
    static int columns(QStringView text);
    // Two columns, indented by two, the second starting at the same terminal column on every row.
    static QString table(const QList<QPair<QString, QString>>& rows);
};
