#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Escaping of text placed between message tags.
namespace VeltoMarkup {

// Replaces < > & " by &lt; &gt; &amp; &quot;. Anything else is kept as is.
QString escaped(QStringView text);

// escaped() plus carriage return and line feed as character references: a raw
// one would end the request line early and let the rest of a typed value
// reach the speaker as a request of its own.
QString escapedArgument(QStringView text);
// The same for bytes that need not be UTF-8; bytes from 0x80 up pass unchanged.
QByteArray escapedArgument(const QByteArray& bytes);

// Undoes the markup of element content at byte level: the five named entities and
// numeric character references (written as UTF-8). Other bytes are kept as they are,
// so a name in another encoding survives.
QByteArray unescaped(const QByteArray& bytes);

// True for content an escaping writer could have produced: no "<", and every "&" starts
// a reference unescaped() undoes.
bool isEscapedText(const QByteArray& bytes);

} // namespace VeltoMarkup
