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

// The length of the named entity or numeric character reference starting at `at`, 0 when
// there is none; its character goes to `decoded` as UTF-8.
qsizetype referenceAt(const QByteArray& bytes, qsizetype at, QByteArray* decoded)
{
    static const std::pair<const char*, char> named[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    const qsizetype end = bytes.indexOf(';', at);
    if (end < 0)
        return 0;
    const QByteArrayView entity = QByteArrayView(bytes).sliced(at, end - at + 1);
    for (const auto& [name, ch] : named) {
        if (entity == name) {
            if (decoded)
                *decoded = QByteArray(1, ch);
            return entity.size();
        }
    }
    if (!entity.startsWith("&#") || entity.size() <= 3)
        return 0;
    const bool hex = entity.at(2) == 'x' || entity.at(2) == 'X';
    const QByteArrayView digits = entity.sliced(hex ? 3 : 2, entity.size() - (hex ? 4 : 3));
    uint code = 0;
    for (const char digit : digits) {
        const int value = digit >= '0' && digit <= '9'          ? digit - '0'
                          : hex && digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                          : hex && digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                                : -1;
        if (value < 0)
            return 0;
        code = code * (hex ? 16 : 10) + uint(value);
        if (code > 0x10FFFF)
            return 0;
    }
    if (decoded) {
        const char32_t point = code;
        *decoded = QString::fromUcs4(&point, 1).toUtf8();
    }
    return entity.size();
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
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        if (bytes.at(i) == '&') {
            QByteArray decoded;
            const qsizetype length = referenceAt(bytes, i, &decoded);
            if (length > 0) {
                out += decoded;
                i += length;
                continue;
            }
        }
        out += bytes.at(i++);
    }
    return out;
}

bool isEscapedText(const QByteArray& bytes)
{
    if (bytes.contains('<'))
        return false;
    for (qsizetype i = bytes.indexOf('&'); i >= 0; i = bytes.indexOf('&', i + 1)) {
        if (referenceAt(bytes, i, nullptr) == 0)
            return false;
    }
    return true;
}

} // namespace VeltoMarkup
