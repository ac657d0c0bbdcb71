/*
 * Turns raw bytes into one line of visible ASCII and back, and replaces five XML entities with
 * their characters. The functions share no state. What printable() writes, parseEscapes() reads
 * back to the same bytes, so an escape added to one has to be known to the other.
 */
#include "ByteText.h"

namespace ByteText {

QString printable(const QByteArray& bytes)
{
    static const char hex[] = "0123456789abcdef";
    QString out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // Where char is signed, 0xC3 would be -61 and b >> 4 would index before the hex table; as
        // unsigned it is 195.
        const auto b = static_cast<unsigned char>(c);
        if (b == '\\') {
            out += QStringLiteral("\\\\");
        } else if (b == '\r') {
            out += QStringLiteral("\\r");
        } else if (b == '\n') {
            out += QStringLiteral("\\n");
        } else if (b == '\t') {
            out += QStringLiteral("\\t");
        } else if (b >= 32 && b <= 126) {
            out += QLatin1Char(c);
        } else {
            // 0xC3 gives hex[12] and hex[3], written as \xc3.
            out += QStringLiteral("\\x");
            out += QLatin1Char(hex[b >> 4]);
            out += QLatin1Char(hex[b & 0x0f]);
        }
    }
    return out;
}

// *bytes is written on success alone; after an error it keeps its old content.
bool parseEscapes(const QString& text, QByteArray* bytes, QString* error)
{
    const QByteArray in = text.toUtf8();
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in.at(i);
        if (c != '\\') {
            out += c;
            continue;
        }
        // Moves onto the character after the backslash; text ending in a single backslash has
        // none.
        if (++i >= in.size()) {
            *error = QStringLiteral("dangling backslash");
            return false;
        }
        switch (in.at(i)) {
        case 'r':
            out += '\r';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 's':
            out += ' ';
            break;
        case '\\':
            out += '\\';
            break;
        case 'x': {
            bool ok = false;
            // mid() returns fewer than two bytes near the end, so "\x4" parses as a number but
            // fails the size test.
            const QByteArray digits = in.mid(i + 1, 2);
            const int value = digits.toInt(&ok, 16);
            if (!ok || digits.size() != 2) {
                *error = QStringLiteral("\\x needs two hexadecimal digits");
                return false;
            }
            out += static_cast<char>(value);
            // For "\x41" i stands on the x; two steps reach the 1, and the loop's ++i moves past
            // it.
            i += 2;
            break;
        }
        default:
            *error = QStringLiteral("unknown escape \\%1").arg(QLatin1Char(in.at(i)));
            return false;
        }
    }
    *bytes = out;
    return true;
}

QString xmlUnescape(const QString& text)
{
    QString out = text;
    out.replace(QLatin1String("&lt;"), QLatin1String("<"));
    out.replace(QLatin1String("&gt;"), QLatin1String(">"));
    out.replace(QLatin1String("&quot;"), QLatin1String("\""));
    out.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // Last, so that "&amp;lt;" becomes "&lt;" and not "<".
    out.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return out;
}

} // namespace ByteText
