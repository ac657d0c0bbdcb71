#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The speaker's bad days. A rule names a method (or "*" for every request), what goes wrong,
// how many matching requests pass untouched first ("after") and how often it strikes ("times",
// 0 = until cleared). A rule for the method itself wins over a "*" rule.
//
// Text form: "<method|*> <kind> [arg] [times=N] [after=N]", e.g. "GetDevName busy times=1".
class FaultTable
{
public:
    enum class Kind
    {
        Delay,         // arg: milliseconds before the answer (default 1000)
        Drop,          // no answer
        Busy,          // "ret" busy, request not applied
        Error,         // "ret" error, request not applied
        UnknownMethod, // "ret" unknownmethod, request not applied
        WrongMethod,   // arg: the method whose answer is sent instead
        BadXml,        // arg: the line to send (default: the answer cut so it does not parse)
        Stray,         // arg: bytes sent before the answer (escapes allowed, default "\xff\x00~")
        Slow,          // arg: milliseconds between the bytes of the answer (default 1)
        Flood,         // arg: number of bytes without a line end sent before the answer (default 20480)
        Unplug         // arg: milliseconds until plugged in again (0 = stays out until "plug")
    };

    struct Rule
    {
        QString method;
        Kind kind = Kind::Drop;
        QString arg;
        int times = 0;
        int after = 0;
        int seen = 0;   // matching requests so far
        int struck = 0; // times it has struck
    };

    static QStringList kindNames();
    static QString kindName(Kind kind);

    static bool parse(const QString& text, Rule* rule, QString* error);
    static bool fromJson(const QJsonObject& object, Rule* rule, QString* error);
    static QJsonObject toJson(const Rule& rule);

    void add(const Rule& rule);
    // Removes the rules of one method, or all of them for an empty text.
    void clear(const QString& method = QString());
    // Counts the request against the matching rules and returns the one that strikes, if any.
    std::optional<Rule> take(const QString& method);
    QJsonArray toJson() const;

private:
    QList<Rule> mRules;
};
