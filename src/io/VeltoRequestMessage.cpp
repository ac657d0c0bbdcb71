#include "VeltoRequestMessage.h"

#include "SecretWipe.h"
#include "VeltoMarkup.h"
#include "WireProtocol.h"

#include <QXmlStreamReader>

VeltoRequestMessagePtr VeltoRequestMessage::create(const QString& method)
{
    auto message = VeltoRequestMessagePtr::create();
    message->appendElement(QLatin1StringView(Wire::Tag::name), method);
    return message;
}

VeltoRequestMessagePtr VeltoRequestMessage::create(const QString& method, const QString& argument)
{
    auto message = create(method);
    message->appendElement(QLatin1StringView(Wire::Tag::val), argument);
    return message;
}

// Meant for an argument whose bytes must reach the wire in their own encoding, apart from the
// escaping.
VeltoRequestMessagePtr VeltoRequestMessage::createWithBytes(const QString& method, const QByteArray& argument)
{
    auto message = create(method);
    message->appendBytesElement(QLatin1StringView(Wire::Tag::val), argument);
    return message;
}

VeltoRequestMessagePtr VeltoRequestMessage::createRaw(const QString& text)
{
    auto message = VeltoRequestMessagePtr::create();
    message->setRaw(text);
    return message;
}

void VeltoRequestMessage::appendElement(const QString& tag, const QString& content)
{
    QString escaped = VeltoMarkup::escapedArgument(content);
    QByteArray escapedBytes = escaped.toUtf8();
    mBody.append(u'<').append(tag).append(u'>');
    mBody.append(escaped);
    mBody.append(u"</").append(tag).append(u'>');
    mBodyBytes.append('<').append(tag.toUtf8()).append('>');
    mBodyBytes.append(escapedBytes);
    mBodyBytes.append("</").append(tag.toUtf8()).append('>');
    SecretWipe::wipe(escaped);
    SecretWipe::wipe(escapedBytes);
}

void VeltoRequestMessage::appendBytesElement(const QString& tag, const QByteArray& content)
{
    const QByteArray escaped = VeltoMarkup::escapedArgument(content);
    mBody.append(u'<').append(tag).append(u'>');
    // Invalid UTF-8 is replaced here, so only mBodyBytes holds the exact argument: a lone byte
    // 0xE9 becomes U+FFFD in the text but stays 0xE9 in the bytes.
    mBody.append(QString::fromUtf8(escaped));
    mBody.append(u"</").append(tag).append(u'>');
    mBodyBytes.append('<').append(tag.toUtf8()).append('>');
    mBodyBytes.append(escaped);
    mBodyBytes.append("</").append(tag.toUtf8()).append('>');
}

void VeltoRequestMessage::setRaw(const QString& text)
{
    // A non-empty text takes precedence over appended elements, which are then left out of the
    // request; an empty one leaves them in effect.
    mRaw = text;
}

QString VeltoRequestMessage::requestText() const
{
    if (!mRaw.isEmpty())
        return mRaw;
    const QLatin1StringView root(Wire::Tag::methodCall);
    QString text;
    text.append(u'<').append(root).append(u'>');
    text.append(mBody);
    text.append(u"</").append(root).append(u'>');
    return text;
}

QByteArray VeltoRequestMessage::requestBytes() const
{
    // Raw text exists only as a QString, so its bytes are always UTF-8.
    if (!mRaw.isEmpty())
        return mRaw.toUtf8();
    const QByteArray root(Wire::Tag::methodCall);
    return '<' + root + '>' + mBodyBytes + "</" + root + '>';
}

QString VeltoRequestMessage::methodName() const
{
    // A streaming read stops at the name, so a bad character further on in
    // the argument cannot cost us the name we match the reply against.
    QXmlStreamReader reader(requestText());
    // Enters the root element, whose name is not checked; text without a readable start element
    // gives an empty name.
    if (!reader.readNextStartElement())
        return {};
    while (reader.readNextStartElement()) {
        // The reader resolves the escapes, so the name comes back as it was given to create().
        // Text inside nested elements is included instead of raising an error.
        if (reader.name() == QLatin1StringView(Wire::Tag::name))
            return reader.readElementText(QXmlStreamReader::IncludeChildElements);
        // Steps over the element with all its children, so that only direct children of the root
        // are compared and a name nested deeper is not taken.
        reader.skipCurrentElement();
    }
    return {};
}

void VeltoRequestMessage::wipe()
{
    SecretWipe::wipe(mBody);
    SecretWipe::wipe(mBodyBytes);
    SecretWipe::wipe(mRaw);
}
