#pragma once

#include "BramletResponseStatus.h"

#include <QByteArray>
#include <QDomDocument>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcVeltoResponseMessage)

// One response line from the speaker, parsed. The firmware does not escape
// network names or values, so a line that fails to parse gets one repair
// attempt before it is given up as not valid: the content of every "ssid" and
// "val" that is not already escaped text is escaped, each on its own, and
// characters the parser refuses stand in for the parse only. When even that
// fails, networks that cannot be read are dropped and the rest is kept.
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

    // The content of every "ssid" or "val" child of the root, in order, as the speaker
    // meant it: markup undone where the entry was escaped, the bytes as they came where it
    // was raw. Empty when the parse could not be matched to the line.
    QList<QByteArray> contentBytes(const QString& tag) const;

    // The repair step on its own: the content of every "<ssid>...</ssid>" and
    // "<val>...</val>" (shortest match) that is not escaped text is escaped.
    static QByteArray repaired(const QByteArray& bytes);

private:
    struct Field
    {
        QString tag;
        QByteArray bytes;
        QString text;
    };
    struct Repair
    {
        QByteArray line;
        QList<Field> fields; // in the order of the line
        bool changed = false;
    };

    static Repair repairFields(const QByteArray& bytes);
    // The line without the networks that do not parse even on their own; empty when
    // nothing around them parses either.
    static QByteArray withoutUnreadableEntries(const QByteArray& bytes);
    bool load(const QByteArray& bytes);
    bool parse(const QByteArray& bytes, bool afterRepair, QDomDocument* document);
    // Takes the parsed line and gives its fields their real text.
    void adopt(QDomDocument document, const QList<Field>& fields);

    QDomDocument mDocument;
    QHash<QString, QList<QByteArray>> mContentBytes;
    QByteArray mRaw;
    QByteArray mReceived;
    bool mValid = false;
};
