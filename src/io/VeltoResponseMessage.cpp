/*
 * Parses one reply line into a DOM document and classifies it for the request it answers.
 * setFromBytes() clears the old state, parses, repairs and parses again if that failed, and sets
 * mValid only once the root has passed. root() hands out a null element until then, and
 * childText() and the queries built on it inherit that. The repair replaces mRaw, while mReceived
 * keeps the bytes as they came.
 */
#include "VeltoResponseMessage.h"

#include "TerminalText.h"
#include "VeltoMarkup.h"
#include "WireProtocol.h"

#include <QRegularExpression>

// With this threshold the debug lines that quote whole messages stay off until a logging rule
// enables them.
Q_LOGGING_CATEGORY(lcVeltoResponseMessage, "tavrin.io.responsemessage", QtWarningMsg)

namespace {

QString printable(const QByteArray& bytes)
{
    return TerminalText::fromBytes(bytes);
}

// Opening tag, the shortest content, closing tag.
QRegularExpression contentPattern(QLatin1StringView tag)
{
    // The lazy group ends at the first closing tag, so two names in a line are not taken as one;
    // the option lets content span line breaks.
    return QRegularExpression(QStringLiteral("<%1>(.*?)</%1>").arg(tag),
                              QRegularExpression::DotMatchesEverythingOption);
}

QString escapeTagContents(const QString& text, QLatin1StringView tag, const QRegularExpression& pattern)
{
    QString result = text;
    qsizetype from = 0;
    for (;;) {
        const QRegularExpressionMatch match = pattern.match(result, from);
        if (!match.hasMatch())
            break;
        const QString content = VeltoMarkup::escaped(match.capturedView(1));
        // Escaping can lengthen the text, so the next offset is computed from the new content
        // rather than from the match's end. Content at 6 that is now 7 long, in an "ssid" element,
        // gives 6 + 7 + 4 + 3 = 20, where the 3 stands for the closing tag's two brackets and
        // slash.
        result.replace(match.capturedStart(1), match.capturedLength(1), content);
        // Carry on behind the closing tag of the occurrence just escaped.
        from = match.capturedStart(1) + content.size() + tag.size() + 3;
    }
    return result;
}

} // namespace

VeltoResponseMessage::VeltoResponseMessage(const QByteArray& bytes)
{
    setFromBytes(bytes);
}

void VeltoResponseMessage::setFromBytes(const QByteArray& bytes)
{
    clear();
    mRaw = bytes;
    mReceived = bytes;
    // The repair waits for a failure because it would escape a well-formed line's own entities a
    // second time.
    if (!parse(mRaw, false)) {
        mRaw = repaired(mRaw);
        if (!parse(mRaw, true))
            return;
    }
    // A document with another root stays reachable through document(), but root() and childText()
    // give nothing for it.
    if (mDocument.documentElement().tagName() != QLatin1StringView(Wire::Tag::methodResp)) {
        qCWarning(lcVeltoResponseMessage).noquote()
            << "VeltoResponseMessage: Not a valid message response ( missing method response tag ).";
        qCDebug(lcVeltoResponseMessage).noquote() << "MSG: " + printable(mRaw);
        return;
    }
    mValid = true;
}

void VeltoResponseMessage::clear()
{
    // A fresh document rather than QDomDocument::setContent() on the old
    // one: the old one may be shared with a copy.
    mDocument = QDomDocument();
    mRaw.clear();
    mReceived.clear();
    mValid = false;
}

bool VeltoResponseMessage::parse(const QByteArray& bytes, bool afterRepair)
{
    // Parsed into a local document, so a failed attempt leaves mDocument as it was.
    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    if (document.setContent(bytes, &error, &line, &column)) {
        mDocument = document;
        return true;
    }
    if (afterRepair) {
        qCWarning(lcVeltoResponseMessage).noquote().nospace()
            << "VeltoResponseMessage: Parsing of ESCAPED XML byte stream failed at line: " << line
            << ", column: " << column << " (" << TerminalText::escaped(error) << ").";
    } else {
        // Network names with '&' or '<' come like this; the repair is routine.
        qCDebug(lcVeltoResponseMessage).noquote().nospace()
            << "VeltoResponseMessage: Parsing of XML byte stream failed at line: " << line
            << ", column: " << column << " (" << TerminalText::escaped(error)
            << "). Escape characters and try again.";
    }
    qCDebug(lcVeltoResponseMessage).noquote() << "MSG: " + printable(bytes);
    return false;
}

QByteArray VeltoResponseMessage::repaired(const QByteArray& bytes)
{
    // Bytes that are not UTF-8 become U+FFFD here and go back out as EF BF BD. Code that needs the
    // originals must use received().
    QString text = QString::fromUtf8(bytes);
    static const QRegularExpression ssidPattern = contentPattern(QLatin1StringView(Wire::Tag::ssid));
    static const QRegularExpression valPattern = contentPattern(QLatin1StringView(Wire::Tag::val));
    text = escapeTagContents(text, QLatin1StringView(Wire::Tag::ssid), ssidPattern);
    text = escapeTagContents(text, QLatin1StringView(Wire::Tag::val), valPattern);
    return text.toUtf8();
}

QDomElement VeltoResponseMessage::root() const
{
    return mValid ? mDocument.documentElement() : QDomElement();
}

std::optional<QString> VeltoResponseMessage::childText(const QString& tag) const
{
    // A null root simply yields a null child, so no separate test of mValid is needed.
    const QDomElement child = root().firstChildElement(tag);
    if (child.isNull())
        return std::nullopt;
    return child.text();
}

QString VeltoResponseMessage::methodName() const
{
    return childText(QLatin1StringView(Wire::Tag::name)).value_or(QString());
}

bool VeltoResponseMessage::isMethod(const QString& name) const
{
    // Without the mValid test, a message that is not valid would match an empty `name`, because
    // methodName() is empty too.
    return mValid && methodName() == name;
}

bool VeltoResponseMessage::isOk() const
{
    return childText(QLatin1StringView(Wire::Tag::ret)) == QLatin1StringView(Wire::Ret::ok);
}

BramletResponseStatus VeltoResponseMessage::returnStatus(const QString& expectedName) const
{
    // The name is compared only for an "ok" reply; a refusal is judged by its return word alone.
    if (isOk()) {
        if (methodName() == expectedName)
            return BramletResponseStatus::Ok;
        // The reply itself may name the networks around: only at debug level.
        qCWarning(lcVeltoResponseMessage).noquote().nospace()
            << "BramletProxy: Expect response for \"" << expectedName << "\", got \"" << methodName()
            << "\".";
        qCDebug(lcVeltoResponseMessage).noquote() << "MSG: " + printable(mRaw);
        return BramletResponseStatus::BadResponse;
    }

    qCWarning(lcVeltoResponseMessage).noquote() << "BramletProxy: Bad response received.";
    qCDebug(lcVeltoResponseMessage).noquote() << "MSG: " + printable(mRaw);
    // Tested after the logging, so that unreadable replies leave a trace as well.
    if (!mValid)
        return BramletResponseStatus::BadResponse;
    const QString word = childText(QLatin1StringView(Wire::Tag::ret)).value_or(QString());
    if (word == QLatin1StringView(Wire::Ret::unknownMethod))
        return BramletResponseStatus::BadMethod;
    if (word == QLatin1StringView(Wire::Ret::busy))
        return BramletResponseStatus::Busy;
    if (word == QLatin1StringView(Wire::Ret::error))
        return BramletResponseStatus::Error;
    // Reached by a valid reply whose "ret" is missing, empty or not one of the words above.
    return BramletResponseStatus::BadResponse;
}
