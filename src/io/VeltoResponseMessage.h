#pragma once

#include "BramletResponseStatus.h"

#include <QByteArray>
#include <QDomDocument>
#include <QLoggingCategory>
#include <QString>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcVeltoResponseMessage)

// One response line from the speaker, parsed. The firmware does not escape
// network names or values, so a line that fails to parse gets one repair
// attempt (escaping the content of every "ssid" and "val") before it is
// given up as not valid.
//
// Copies are independent: setting a message from new bytes never changes a
// copy taken earlier.
class VeltoResponseMessage
{
public:
    VeltoResponseMessage() = default;
    explicit VeltoResponseMessage(const QByteArray& bytes);

    // Parse, repair if needed, and check the root. Diagnostics go to
    // lcVeltoResponseMessage.
    void setFromBytes(const QByteArray& bytes);
    // Back to the empty, not valid message.
    void clear();

    // True after a successful parse whose root is "methodResp".
    bool isValid() const { return mValid; }
    // The bytes as received, or after repair.
    QByteArray raw() const { return mRaw; }
    // The bytes exactly as received, before any repair.
    QByteArray received() const { return mReceived; }
    const QDomDocument& document() const { return mDocument; }
    // The "methodResp" element; null while not valid.
    QDomElement root() const;

    // Text of the root's first direct child element with this tag; nothing if
    // there is none or the message is not valid.
    std::optional<QString> childText(const QString& tag) const;
    // childText("name"), empty if none.
    QString methodName() const;
    bool isMethod(const QString& name) const;
    // Valid and "ret" is "ok".
    bool isOk() const;

    // Classifies the reply to the outstanding request `expectedName`:
    // Ok, or BadResponse when a valid "ok" answers another method; otherwise
    // from the return word (the name is not checked then). Logs a warning
    // for everything but Ok.
    BramletResponseStatus returnStatus(const QString& expectedName) const;

    // The repair step on its own: escapes the content of every
    // "<ssid>...</ssid>", then of every "<val>...</val>", shortest match first.
    static QByteArray repaired(const QByteArray& bytes);

private:
    bool parse(const QByteArray& bytes, bool afterRepair);

    QDomDocument mDocument;
    QByteArray mRaw;
    QByteArray mReceived;
    bool mValid = false;
};
