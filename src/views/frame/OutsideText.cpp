/*
 * Mostly works on whole code points: the helpers split a string, classify each character and join
 * the result again. Characters that could disturb the display are dealt with in two ways. One
 * keeps direction controls, closes them within the text and wraps the whole in an isolate; labels,
 * accessible names and HTML get this. The other spells hidden characters out as hex markers, as in
 * tool tips. No state is kept between calls.
 */
#include "OutsideText.h"

#include <QLabel>
#include <QList>

namespace {

constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;
constexpr char16_t kPopDirectionalFormatting = 0x202C;

// A surrogate without its partner is kept as its own value, so isInvisible() can still catch it as
// Other_Surrogate.
QList<char32_t> codePoints(const QString& text)
{
    QList<char32_t> points;
    points.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            points.append(QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else {
            points.append(c.unicode());
        }
    }
    return points;
}

void appendCodePoint(QString& out, char32_t codePoint)
{
    if (QChar::requiresSurrogates(codePoint)) {
        out += QChar(QChar::highSurrogate(codePoint));
        out += QChar(QChar::lowSurrogate(codePoint));
    } else {
        out += QChar(char16_t(codePoint));
    }
}

bool opensIsolate(QChar::Direction d)
{
    return d == QChar::DirLRI || d == QChar::DirRLI || d == QChar::DirFSI;
}

bool opensEmbedding(QChar::Direction d)
{
    return d == QChar::DirLRE || d == QChar::DirRLE || d == QChar::DirLRO || d == QChar::DirRLO;
}

// Every embedding, override and isolate the text opens is closed inside it, and a stray close
// is dropped, so nothing in the name can end our isolate early or reach past it.
QString balanced(const QString& text)
{
    QString out;
    out.reserve(text.size() + 4);
    // Used as a stack of what is still open, innermost last.
    QList<bool> open; // true: isolate, false: embedding or override
    for (const char32_t cp : codePoints(text)) {
        const QChar::Direction d = QChar::direction(cp);
        if (opensIsolate(d)) {
            open.append(true);
        } else if (opensEmbedding(d)) {
            open.append(false);
        } else if (d == QChar::DirPDI) {
            // A close with no isolate open is dropped. The test also guarantees that the loop
            // below meets a true before the list runs empty.
            if (!open.contains(true))
                continue;
            // Closing an isolate also ends the embeddings opened inside it: with [true, false] the
            // loop takes false, then true, and a single close is written.
            while (!open.takeLast()) {
            }
        } else if (d == QChar::DirPDF) {
            // This close reaches only an embedding on top of the stack; inside an isolate it
            // cannot end one opened outside.
            if (open.isEmpty() || open.last())
                continue;
            open.removeLast();
        }
        appendCodePoint(out, cp);
    }
    // Innermost first: a leftover [true, false] adds U+202C and then U+2069.
    while (!open.isEmpty())
        out += QChar(open.takeLast() ? kPopDirectionalIsolate : kPopDirectionalFormatting);
    return out;
}

} // namespace

bool OutsideText::isInvisible(char32_t codePoint)
{
    switch (codePoint) {
    case 0x034F: // combining grapheme joiner
    case 0x115F: // Hangul fillers
    case 0x1160:
    case 0x3164:
    case 0xFFA0:
    case 0x2800: // braille blank
        return true;
    default:
        break;
    }
    switch (QChar::category(codePoint)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        // A no-break space, U+00A0, therefore counts as invisible, while the plain space does not.
        return codePoint != u' ';
    default:
        return false;
    }
}

bool OutsideText::needsIsolation(const QString& text)
{
    for (const char32_t cp : codePoints(text)) {
        switch (QChar::direction(cp)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            break;
        }
    }
    return false;
}

QString OutsideText::label(const QString& text)
{
    if (!needsIsolation(text))
        return text;
    return QChar(kFirstStrongIsolate) + balanced(text) + QChar(kPopDirectionalIsolate);
}

void OutsideText::show(QLabel* label, const QString& text)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(OutsideText::label(text));
}

QString OutsideText::controlsVisible(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        // Single UTF-16 units are enough here, because control characters all lie below U+00A0 and
        // never need a surrogate pair.
        if (ch.category() == QChar::Other_Control)
            out += QStringLiteral("<U+%1>").arg(ch.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else
            out += ch;
    }
    return out;
}

QString OutsideText::visible(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const char32_t cp : codePoints(text)) {
        // Four digits is the least width, so U+E0001 keeps its five.
        if (isInvisible(cp))
            out += QStringLiteral("<U+%1>").arg(uint(cp), 4, 16, QLatin1Char('0')).toUpper();
        else
            appendCodePoint(out, cp);
    }
    return out;
}

QString OutsideText::toolTip(const QString& text)
{
    if (text.isEmpty())
        return {};
    // Escaping comes after visible(), so the angle brackets of the markers are escaped too and are
    // not read as tags.
    return QStringLiteral("<p style='white-space:pre'>") + visible(text).toHtmlEscaped() +
           QStringLiteral("</p>");
}

QString OutsideText::accessible(const QString& text)
{
    return label(text);
}

QString OutsideText::html(const QString& text)
{
    return label(text).toHtmlEscaped();
}
