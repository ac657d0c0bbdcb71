/*
 * Turns one reply line into a document whose field texts are right even when the firmware sent
 * markup characters raw. setFromBytes() clears the state, then load() tries the bytes as they
 * came, the repaired line, and last a line without its unreadable networks; a methodResp root then
 * makes the message valid. repairFields() yields both a parsable line and the real content of its
 * fields, and adopt() matches the two by position. root(), childText() and contentBytes() answer
 * as empty while the message is not valid.
 */
#include "VeltoResponseMessage.h"

#include "TerminalText.h"
#include "VeltoMarkup.h"
#include "WireProtocol.h"

Q_LOGGING_CATEGORY(lcVeltoResponseMessage, "tavrin.io.responsemessage", QtWarningMsg)

namespace {

QString printable(const QByteArray& bytes)
{
    return TerminalText::fromBytes(bytes);
}

// Characters the parser refuses even as references; a stand-in takes their place while parsing
// and the element gets its real text back afterwards. A carriage return is among them, since
// the parser would read it as a line feed.
bool parserRefuses(char32_t ch)
{
    // A carriage return, 0x0D, is below 0x20 and neither tab nor line feed, so it is refused;
    // 0xFFFE and 0xFFFF are not XML characters at all.
    return (ch < 0x20 && ch != u'\t' && ch != u'\n') || ch == 0xFFFE || ch == 0xFFFF;
}

// Swaps one UTF-16 unit for one; surrogate halves are not among the refused values, so pairs stay
// whole.
QString parserSafe(const QString& text)
{
    QString safe = text;
    for (QChar& ch : safe) {
        if (parserRefuses(ch.unicode()))
            ch = QChar::ReplacementCharacter;
    }
    return safe;
}

bool parsesQuietly(const QByteArray& bytes, QDomDocument* document)
{
    return document->setContent(bytes);
}

// The first "<ssid>" or "<val>" at or after `from`; its tag goes to `tag`.
qsizetype nextField(const QByteArray& bytes, qsizetype from, QByteArray* tag)
{
    qsizetype best = -1;
    for (const char* name : {Wire::Tag::ssid, Wire::Tag::val}) {
        // Both tags are searched from the same place and the nearer one wins: with ssid at 40 and
        // val at 12 the result is 12 and the tag is val. When neither occurs the result is -1 and
        // the tag keeps its old value.
        const QByteArray open = QByteArray("<") + name + '>';
        const qsizetype at = bytes.indexOf(open, from);
        if (at >= 0 && (best < 0 || at < best)) {
            best = at;
            *tag = name;
        }
    }
    return best;
}

} // namespace

// Walks the line once. A Field keeps the true bytes and text while the line gets a form the parser
// accepts; fields are appended in line order, which adopt() depends on.
VeltoResponseMessage::Repair VeltoResponseMessage::repairFields(const QByteArray& bytes)
{
    Repair repair;
    repair.line.reserve(bytes.size() + bytes.size() / 8);
    const auto copyFrame = [&repair](QByteArrayView part) {
        // Bytes that are not UTF-8 outside the fields would stop the parser; the fields keep theirs.
        if (part.isValidUtf8()) {
            repair.line += part;
        } else {
            repair.line += QString::fromUtf8(part).toUtf8();
            repair.changed = true;
        }
    };
    qsizetype from = 0;
    QByteArray tag;
    for (qsizetype open = nextField(bytes, from, &tag); open >= 0; open = nextField(bytes, from, &tag)) {
        const QByteArray close = "</" + tag + '>';
        // The 2 counts the angle brackets: a val tag opening at 10 has its content from 10 + 3 + 2
        // = 15.
        const qsizetype contentStart = open + tag.size() + 2;
        const qsizetype end = bytes.indexOf(close, contentStart);
        // A field that is never closed ends the walk; its opening tag and everything after it are
        // copied as frame below.
        if (end < 0)
            break;
        copyFrame(QByteArrayView(bytes).sliced(from, contentStart - from));
        const QByteArray content = bytes.mid(contentStart, end - contentStart);
        // Each entry on its own: one written escaped keeps its markup meaning even when a
        // neighbour came raw, and one that cannot be markup is taken as the bytes it is.
        Field field;
        field.tag = QString::fromLatin1(tag);
        const bool escaped = VeltoMarkup::isEscapedText(content);
        field.bytes = escaped ? VeltoMarkup::unescaped(content) : content;
        // Bytes that are not UTF-8 turn into replacement characters here, so the text may lose
        // what field.bytes still holds.
        field.text = QString::fromUtf8(field.bytes);
        const QByteArray written = VeltoMarkup::escaped(parserSafe(field.text)).toUtf8();
        repair.line += written;
        // Once set it stays set. It tells load() that the parser's reading of the received bytes
        // may differ from the real content of the fields.
        repair.changed = repair.changed || written != content;
        repair.fields.append(field);
        repair.line += close;
        from = end + close.size();
    }
    copyFrame(QByteArrayView(bytes).sliced(from));
    return repair;
}

VeltoResponseMessage::VeltoResponseMessage(const QByteArray& bytes)
{
    setFromBytes(bytes);
}

void VeltoResponseMessage::setFromBytes(const QByteArray& bytes)
{
    clear();
    mReceived = bytes;
    if (!load(bytes))
        return;
    if (mDocument.documentElement().tagName() != QLatin1StringView(Wire::Tag::methodResp)) {
        qCWarning(lcVeltoResponseMessage).noquote()
            << "VeltoResponseMessage: Not a valid message response ( missing method response tag ).";
        qCDebug(lcVeltoResponseMessage).noquote() << "MSG: " + printable(mRaw);
        return;
    }
    mValid = true;
}

bool VeltoResponseMessage::load(const QByteArray& bytes)
{
    const Repair repair = repairFields(bytes);
    QDomDocument document;
    if (parse(bytes, false, &document)) {
        mRaw = bytes;
        QDomDocument repairedDocument;
        if (!repair.changed) {
            adopt(document, repair.fields);
        } else if (parsesQuietly(repair.line, &repairedDocument)) {
            // It parsed, but some entry was read as markup ("<b>bold</b>" as "bold").
            mRaw = repair.line;
            adopt(repairedDocument, repair.fields);
        } else {
            // The rewritten line does not parse though the received one did, so the parser's own
            // reading is kept. No fields are matched, and contentBytes() stays empty.
            mDocument = document;
        }
        return true;
    }
    // Set ahead of the parse, so raw() holds the repaired line even if the later attempts fail
    // too.
    mRaw = repair.line;
    if (parse(repair.line, true, &document)) {
        adopt(document, repair.fields);
        return true;
    }
    const QByteArray rest = withoutUnreadableEntries(bytes);
    if (rest.isEmpty())
        return false;
    // The field list has to be built anew: the first one still counts the dropped networks, and
    // adopt() would find a different number of elements.
    const Repair second = repairFields(rest);
    if (!parsesQuietly(second.line, &document))
        return false;
    mRaw = second.line;
    adopt(document, second.fields);
    return true;
}

void VeltoResponseMessage::adopt(QDomDocument document, const QList<Field>& fields)
{
    // In the repaired line every field is one element holding only text, so the elements come
    // in the order of the fields; anything else and the parser's own text stays.
    QList<QDomElement> elements;
    // Visits a parent before its children, which gives document order. The lambda is passed to
    // itself so that it can recurse.
    const auto collect = [&elements](const QDomElement& parent, const auto& self) -> void {
        for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.tagName() == QLatin1StringView(Wire::Tag::ssid) ||
                e.tagName() == QLatin1StringView(Wire::Tag::val))
                elements.append(e);
            self(e, self);
        }
    };
    const QDomElement root = document.documentElement();
    collect(root, collect);
    if (elements.size() == fields.size()) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            QDomElement e = elements[i];
            if (e.tagName() != fields.at(i).tag || !e.firstChildElement().isNull())
                continue;
            if (e.text() != fields.at(i).text) {
                while (e.hasChildNodes())
                    e.removeChild(e.firstChild());
                if (!fields.at(i).text.isEmpty())
                    e.appendChild(document.createTextNode(fields.at(i).text));
            }
            // Nested fields get their text back too, but only direct children of the root are
            // listed for contentBytes().
            if (e.parentNode() == root)
                mContentBytes[fields.at(i).tag].append(fields.at(i).bytes);
        }
    }
    mDocument = document;
}

QByteArray VeltoResponseMessage::withoutUnreadableEntries(const QByteArray& bytes)
{
    // Cut at each network: the head, the entries, and the tail from the return word on.
    const QByteArray open = QByteArray("<") + Wire::Tag::ssid + '>';
    QList<qsizetype> starts;
    for (qsizetype at = bytes.indexOf(open); at >= 0; at = bytes.indexOf(open, at + open.size()))
        starts.append(at);
    if (starts.isEmpty())
        return QByteArray();
    const QByteArray retOpen = QByteArray("<") + Wire::Tag::ret + '>';
    const QByteArray rootClose = QByteArray("</") + Wire::Tag::methodResp + '>';
    // lastIndexOf() gives -1 when nothing is found, which is also below the last start, so the
    // fallbacks are the root's closing tag, then the end of the line. With networks at 40 and 90
    // and the return word at 130, starts becomes 40, 90, 130 and the entries run from 40 to 90 and
    // from 90 to 130.
    qsizetype tail = bytes.lastIndexOf(retOpen);
    if (tail < starts.last())
        tail = bytes.lastIndexOf(rootClose);
    if (tail < starts.last())
        tail = bytes.size();
    starts.append(tail);

    const QByteArray head = bytes.left(starts.first());
    const QByteArray end = bytes.mid(tail);
    QDomDocument probe;
    // If head and tail do not parse with all networks taken out, dropping single networks cannot
    // help.
    if (!parsesQuietly(repairFields(head + end).line, &probe))
        return QByteArray();
    QByteArray kept = head;
    const QByteArray wrapOpen = QByteArray("<") + Wire::Tag::methodResp + '>';
    for (qsizetype i = 0; i + 1 < starts.size(); ++i) {
        const QByteArray entry = bytes.mid(starts.at(i), starts.at(i + 1) - starts.at(i));
        // An entry can hold several sibling elements, such as ssid, s and q, and XML allows one
        // root only, hence the wrapping. The entry is judged in repaired form but kept as
        // received; load() repairs the joined result.
        if (parsesQuietly(wrapOpen + repairFields(entry).line + rootClose, &probe)) {
            kept += entry;
        } else {
            qCDebug(lcVeltoResponseMessage).noquote()
                << "VeltoResponseMessage: Dropped an entry that cannot be read: " + printable(entry);
        }
    }
    return kept + end;
}

void VeltoResponseMessage::clear()
{
    // A fresh document rather than QDomDocument::setContent() on the old
    // one: the old one may be shared with a copy.
    mDocument = QDomDocument();
    mRaw.clear();
    mReceived.clear();
    mContentBytes.clear();
    mValid = false;
}

bool VeltoResponseMessage::parse(const QByteArray& bytes, bool afterRepair, QDomDocument* document)
{
    QString error;
    int line = 0;
    int column = 0;
    if (document->setContent(bytes, &error, &line, &column))
        return true;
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
    return repairFields(bytes).line;
}

QList<QByteArray> VeltoResponseMessage::contentBytes(const QString& tag) const
{
    // load() fills the hash before the root tag is checked, so without this test a line with
    // another root would still hand out its fields.
    return mValid ? mContentBytes.value(tag) : QList<QByteArray>();
}

QDomElement VeltoResponseMessage::root() const
{
    // A null element has no children, so childText() can search it without checking mValid itself.
    return mValid ? mDocument.documentElement() : QDomElement();
}

std::optional<QString> VeltoResponseMessage::childText(const QString& tag) const
{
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
    return mValid && methodName() == name;
}

bool VeltoResponseMessage::isOk() const
{
    return childText(QLatin1StringView(Wire::Tag::ret)) == QLatin1StringView(Wire::Ret::ok);
}

BramletResponseStatus VeltoResponseMessage::returnStatus(const QString& expectedName) const
{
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
    if (!mValid)
        return BramletResponseStatus::BadResponse;
    // A missing return word becomes empty text, matches none of the words below and ends as
    // BadResponse, as an unknown word does.
    const QString word = childText(QLatin1StringView(Wire::Tag::ret)).value_or(QString());
    if (word == QLatin1StringView(Wire::Ret::unknownMethod))
        return BramletResponseStatus::BadMethod;
    if (word == QLatin1StringView(Wire::Ret::busy))
        return BramletResponseStatus::Busy;
    if (word == QLatin1StringView(Wire::Ret::error))
        return BramletResponseStatus::Error;
    return BramletResponseStatus::BadResponse;
}
