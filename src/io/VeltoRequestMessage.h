#pragma once

#include <QByteArray>
#include <QSharedPointer>
#include <QString>

class VeltoRequestMessage;
using VeltoRequestMessagePtr = QSharedPointer<VeltoRequestMessage>;

// One request to the speaker, shared by the sender and the proxy while it is
// outstanding. Either a "methodCall" built element by element or a raw text
// sent verbatim.
//
//   create(Wire::Method::GetMode)->requestText()
//       == "<methodCall><name>GetMode</name></methodCall>"
//   create(Wire::Method::SetSSID, "A&B")->requestText()
//       == "<methodCall><name>SetSSID</name><val>A&amp;B</val></methodCall>"
//
// Every element's content is escaped (VeltoMarkup::escapedArgument), whatever
// the method: values come from people and must not change the markup. A value
// without < > & " CR LF goes out byte for byte as given.
class VeltoRequestMessage
{
public:
    VeltoRequestMessage() = default;

    // A request for `method` without argument.
    static VeltoRequestMessagePtr create(const QString& method);
    // A request for `method` with `argument` as its "val".
    static VeltoRequestMessagePtr create(const QString& method, const QString& argument);
    // A request whose "val" carries these bytes, escaped like text but otherwise untouched:
    // a network name the speaker reported in bytes that are not UTF-8 goes back as it came.
    static VeltoRequestMessagePtr createWithBytes(const QString& method, const QByteArray& argument);
    // A request sent verbatim (only "rrr" is used); it has no method name.
    static VeltoRequestMessagePtr createRaw(const QString& text);

    // Appends "<tag>" + escaped content + "</tag>" to the body.
    void appendElement(const QString& tag, const QString& content);
    void appendBytesElement(const QString& tag, const QByteArray& content);
    void setRaw(const QString& text);

    // The raw text if set, else "<methodCall>" + body + "</methodCall>"; bytes that are not
    // UTF-8 show as U+FFFD here (requestBytes() keeps them).
    QString requestText() const;
    // The bytes of requestText(), without the line's carriage return: its UTF-8, with a byte
    // argument's own bytes in place.
    QByteArray requestBytes() const;
    // The content of the root's first "name" child read back from the request
    // text, or empty (raw requests, unreadable text).
    QString methodName() const;
    // Overwrites the request's text (it may hold a passphrase) and empties it.
    void wipe();

private:
    QString mBody;
    QByteArray mBodyBytes;
    QString mRaw;
};
