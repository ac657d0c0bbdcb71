/*
 * Escapes text for use as element content and reverses this on bytes. escape() does the work for
 * both QString functions, with a flag for line breaks; the QByteArray version repeats the mapping
 * on bytes, so no text conversion can alter the input. unescaped() goes through its input once and
 * does not look at its own output again.
 */
#include "VeltoMarkup.h"

#include <utility>

namespace {

QString escape(QStringView text, bool lineBreaks)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'&':
            out += u"&amp;";
            break;
        case u'"':
            out += u"&quot;";
            break;
        // With lineBreaks set, a line break becomes a numeric reference of five characters;
        // otherwise it is copied unchanged.
        case u'\r':
            out += lineBreaks ? QStringView(u"&#13;") : QStringView(u"\r");
            break;
        case u'\n':
            out += lineBreaks ? QStringView(u"&#10;") : QStringView(u"\n");
            break;
        default:
            out += ch;
        }
    }
    return out;
}

} // namespace

namespace VeltoMarkup {

QString escaped(QStringView text)
{
    return escape(text, false);
}

QString escapedArgument(QStringView text)
{
    return escape(text, true);
}

QByteArray escapedArgument(const QByteArray& bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\r':
            out += "&#13;";
            break;
        case '\n':
            out += "&#10;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

QByteArray unescaped(const QByteArray& bytes)
{
    static const std::pair<const char*, char> named[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        if (bytes.at(i) != '&') {
            out += bytes.at(i++);
            continue;
        }
        // Without a closing semicolon the entity stays empty, matches nothing, and the ampersand
        // is copied as an ordinary byte.
        const qsizetype end = bytes.indexOf(';', i);
        const QByteArray entity = end < 0 ? QByteArray() : bytes.mid(i, end - i + 1);
        bool done = false;
        for (const auto& [name, ch] : named) {
            if (entity == name) {
                out += ch;
                done = true;
                break;
            }
        }
        // A decimal reference needs at least four characters, as in "&#9;"; three would leave no
        // room for a digit.
        if (!done && entity.startsWith("&#") && entity.size() > 3) {
            const bool hex = entity.at(2) == 'x' || entity.at(2) == 'X';
            bool ok = false;
            // The length leaves out the prefix and the semicolon: "&#x41;" has 6 characters, so
            // mid(3, 2) gives "41", which in base 16 is 65, the letter A.
            const uint code =
                entity.mid(hex ? 3 : 2, entity.size() - (hex ? 4 : 3)).toUInt(&ok, hex ? 16 : 10);
            // 0x10FFFF is the highest Unicode code point; a reference beyond it stays in the
            // output as written.
            if (ok && code <= 0x10FFFF) {
                const char32_t point = code;
                out += QString::fromUcs4(&point, 1).toUtf8();
                done = true;
            }
        }
        if (done) {
            // Going on behind the semicolon prevents double decoding: "&amp;lt;" becomes "&lt;"
            // and stays that way.
            i = end + 1;
        } else {
            // Copies the ampersand alone and not the whole candidate. In "& &lt;" the first
            // ampersand reaches to the later semicolon and matches nothing, yet the second is
            // still decoded.
            out += bytes.at(i++);
        }
    }
    return out;
}

} // namespace VeltoMarkup
