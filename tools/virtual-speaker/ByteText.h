#pragma once

#include <QByteArray>
#include <QString>

// Byte and text conversions shared by the transcript, the control channel and the firmware.
namespace ByteText {

// Bytes 32..126 stay as they are (a backslash is doubled); "\r", "\n" and "\t" are written as
// such and every other byte as "\xNN", so control bytes and UTF-8 stay visible in one line.
QString printable(const QByteArray& bytes);

// The reverse of printable() for hand-written arguments: understands "\r", "\n", "\t", "\s"
// (a blank), "\\" and "\xNN". Returns false with a reason on a broken escape.
bool parseEscapes(const QString& text, QByteArray* bytes, QString* error);

// Undoes the escaping the wizard applies to person-typed values.
QString xmlUnescape(const QString& text);

} // namespace ByteText
