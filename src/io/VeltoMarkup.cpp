#include "VeltoMarkup.h"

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

} // namespace VeltoMarkup
