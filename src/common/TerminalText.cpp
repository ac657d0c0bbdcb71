/*
 * Makes text fit for a terminal and lines it up there. fromBytes() keeps printable ASCII only,
 * while escaped() works on decoded text and replaces just what isControl() names; both write their
 * hex through appendHex(). table() pads by columns() instead of by string length, so wide
 * characters do not shift the second column.
 */
#include "TerminalText.h"

#include <algorithm>

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

void appendHex(QString& text, char32_t value, int digits)
{
    // Starts at the highest digit, so leading zeros are kept: value 0x7 with 2 digits gives shifts
    // 4 and 0, and so "07".
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        text += QLatin1Char(hexDigits[(value >> shift) & 0xf]);
}

} // namespace

QString TerminalText::fromBytes(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte <= 126) {
            text += QLatin1Char(c);
        } else {
            text += QLatin1Char('\\');
            appendHex(text, byte, 2);
        }
    }
    return text;
}

QString TerminalText::fromText(QStringView text)
{
    // Goes through UTF-8, so a character outside ASCII becomes one escape for each of its bytes:
    // U+00E9 gives "\c3\a9".
    return fromBytes(text.toUtf8());
}

bool TerminalText::isControl(char32_t character)
{
    if (character < 0x20 || (character >= 0x7f && character <= 0x9f))
        return true;
    // ALM, LRM, RLM, the embeddings and overrides, the isolates.
    return character == 0x061c || character == 0x200e || character == 0x200f ||
           (character >= 0x202a && character <= 0x202e) || (character >= 0x2066 && character <= 0x2069);
}

QString TerminalText::escaped(QStringView text, QStringView keep)
{
    QString result;
    result.reserve(text.size());
    // Goes by UTF-16 unit. Surrogates are not controls, so both halves of a pair pass unchanged
    // and the character stays whole.
    for (const QChar character : text) {
        const char32_t value = character.unicode();
        if (!isControl(value) || keep.contains(character)) {
            result += character;
        } else if (value < 0x100) {
            result += QLatin1Char('\\');
            appendHex(result, value, 2);
        } else {
            result += QLatin1String("\\u");
            appendHex(result, value, 4);
        }
    }
    return result;
}

int TerminalText::columns(QStringView text)
{
    int width = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Thai vowel signs and tone marks sit above or below the letter before them. U+0E32 and
        // U+0E33 lie inside the range but take a column of their own.
        if ((u >= 0x0E31 && u <= 0x0E3A && u != 0x0E32 && u != 0x0E33) || (u >= 0x0E47 && u <= 0x0E4E))
            continue;
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) ||
                          (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) ||
                          (u >= 0xFF00 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6);
        // Each half of a surrogate pair counts as one, so a character outside the basic plane
        // takes two.
        width += wide ? 2 : 1;
    }
    return width;
}

QString TerminalText::table(const QList<QPair<QString, QString>>& rows)
{
    int left = 0;
    for (const auto& row : rows)
        left = std::max(left, columns(row.first));
    QString out;
    // The padding makes up the difference to the widest first cell plus two: first cells of 3 and
    // 5 columns get 4 and 2 spaces.
    for (const auto& row : rows)
        out += QStringLiteral("  ") + row.first + QString(left - columns(row.first) + 2, u' ') + row.second +
               u'\n';
    return out;
}
