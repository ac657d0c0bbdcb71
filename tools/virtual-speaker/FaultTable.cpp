/*
 * Turns text or JSON descriptions of faults into rules and decides, request by request, which rule
 * strikes. Both parsers fill a local rule, run it through the same argument check and write the
 * caller's rule only on success, so a refused fault leaves it as it was. Accepted rules go into
 * one ordered list, and take() walks that list for a request, updating the counters kept inside
 * the rules and removing a rule that has used up its strikes. Asking therefore changes state:
 * take() is to be called once per request.
 */
#include "FaultTable.h"

#include <QJsonValue>

namespace {

struct KindName
{
    FaultTable::Kind kind;
    const char* name;
};

// The one mapping between kinds and their words, read in both directions. A kind left out here
// could not be parsed, and kindName() would give an empty text for it. Matching is exact, so
// "Busy" is not "busy".
constexpr KindName kKinds[] = {
    {FaultTable::Kind::Delay, "delay"},
    {FaultTable::Kind::Drop, "drop"},
    {FaultTable::Kind::Busy, "busy"},
    {FaultTable::Kind::Error, "error"},
    {FaultTable::Kind::UnknownMethod, "unknownmethod"},
    {FaultTable::Kind::WrongMethod, "wrongmethod"},
    {FaultTable::Kind::BadXml, "badxml"},
    {FaultTable::Kind::Stray, "stray"},
    {FaultTable::Kind::Slow, "slow"},
    {FaultTable::Kind::Flood, "flood"},
    {FaultTable::Kind::Unplug, "unplug"},
};

bool kindFromName(const QString& name, FaultTable::Kind* kind)
{
    for (const KindName& k : kKinds) {
        if (name == QLatin1String(k.name)) {
            *kind = k.kind;
            return true;
        }
    }
    return false;
}

// Checks an argument against the kind it belongs to. An empty one passes, since the kind then uses
// its default. WrongMethod, BadXml and Stray take any text and fall through to the end.
bool checkArg(const FaultTable::Rule& rule, QString* error)
{
    using Kind = FaultTable::Kind;
    if (rule.arg.isEmpty())
        return true;
    if (rule.kind == Kind::Delay || rule.kind == Kind::Slow || rule.kind == Kind::Flood ||
        rule.kind == Kind::Unplug) {
        bool ok = false;
        // toInt() gives 0 for text that is no number, so the sign test alone would let "abc" pass;
        // ok catches that. "-5" fails on the sign, "0" is accepted.
        if (rule.arg.toInt(&ok) < 0 || !ok) {
            *error = QStringLiteral("%1 needs a whole number, not \"%2\"")
                         .arg(FaultTable::kindName(rule.kind), rule.arg);
            return false;
        }
    }
    if (rule.kind == Kind::Drop || rule.kind == Kind::Busy || rule.kind == Kind::Error ||
        rule.kind == Kind::UnknownMethod) {
        *error = QStringLiteral("%1 takes no argument").arg(FaultTable::kindName(rule.kind));
        return false;
    }
    return true;
}

} // namespace

QStringList FaultTable::kindNames()
{
    QStringList names;
    for (const KindName& k : kKinds)
        names << QLatin1String(k.name);
    return names;
}

QString FaultTable::kindName(Kind kind)
{
    for (const KindName& k : kKinds) {
        if (k.kind == kind)
            return QLatin1String(k.name);
    }
    return {};
}

// Splits on blanks and reads the first two words by position; the rest may come in any order.
// "GetDevName delay 500 times=2" gives method GetDevName, kind Delay, arg "500", times 2 and after
// 0.
bool FaultTable::parse(const QString& text, Rule* rule, QString* error)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2) {
        *error = QStringLiteral("a fault is \"<method|*> <kind> [arg] [times=N] [after=N]\"");
        return false;
    }
    Rule r;
    r.method = words.at(0);
    if (!kindFromName(words.at(1), &r.kind)) {
        *error = QStringLiteral("unknown fault \"%1\"; known: %2")
                     .arg(words.at(1), kindNames().join(QStringLiteral(", ")));
        return false;
    }
    for (qsizetype i = 2; i < words.size(); ++i) {
        const QString& w = words.at(i);
        const bool isTimes = w.startsWith(QLatin1String("times="));
        const bool isAfter = w.startsWith(QLatin1String("after="));
        if (isTimes || isAfter) {
            bool ok = false;
            // Both prefixes are six characters long, so one cut serves either. A bare "times="
            // leaves an empty text, which is no number and is refused. A repeated option
            // overwrites the earlier value.
            const int n = w.mid(6).toInt(&ok);
            if (!ok || n < 0) {
                *error = QStringLiteral("\"%1\" needs a whole number").arg(w);
                return false;
            }
            (isTimes ? r.times : r.after) = n;
        } else if (r.arg.isEmpty()) {
            // The first word that is no option becomes the argument; a second one is an error,
            // because blanks separate words and cannot be part of an argument.
            r.arg = w;
        } else {
            *error = QStringLiteral("unexpected \"%1\" (use \\s for a blank inside an argument)").arg(w);
            return false;
        }
    }
    if (!checkArg(r, error))
        return false;
    *rule = r;
    return true;
}

bool FaultTable::fromJson(const QJsonObject& object, Rule* rule, QString* error)
{
    Rule r;
    // Without a method text the rule applies to every request.
    r.method = object.value(QLatin1String("method")).toString(QStringLiteral("*"));
    if (!kindFromName(object.value(QLatin1String("kind")).toString(), &r.kind)) {
        *error = QStringLiteral("a fault object needs a \"kind\" of: %1")
                     .arg(kindNames().join(QStringLiteral(", ")));
        return false;
    }
    const QJsonValue arg = object.value(QLatin1String("arg"));
    // A JSON number is turned into text, so 500 and "500" give the same rule and checkArg() sees
    // one form.
    r.arg = arg.isDouble() ? QString::number(arg.toInteger()) : arg.toString();
    r.times = object.value(QLatin1String("times")).toInt(0);
    r.after = object.value(QLatin1String("after")).toInt(0);
    if (r.times < 0 || r.after < 0) {
        *error = QStringLiteral("times and after are whole numbers >= 0");
        return false;
    }
    if (!checkArg(r, error))
        return false;
    *rule = r;
    return true;
}

// Uses the names fromJson() reads, so the result can be loaded again. The counters seen and struck
// are left out: a reloaded rule starts afresh.
QJsonObject FaultTable::toJson(const Rule& rule)
{
    QJsonObject o;
    o.insert(QLatin1String("method"), rule.method);
    o.insert(QLatin1String("kind"), kindName(rule.kind));
    o.insert(QLatin1String("arg"), rule.arg);
    o.insert(QLatin1String("times"), rule.times);
    o.insert(QLatin1String("after"), rule.after);
    return o;
}

void FaultTable::add(const Rule& rule)
{
    mRules << rule;
}

// Compares the method text as it stands, so "*" removes the "*" rules and leaves those for named
// methods in place.
void FaultTable::clear(const QString& method)
{
    if (method.isEmpty())
        mRules.clear();
    else
        mRules.removeIf([&](const Rule& r) { return r.method == method; });
}

// Runs in two passes: the loop counts and picks a winner, then the winner alone is charged for the
// strike. A rule that was ready but lost keeps its remaining strikes.
std::optional<FaultTable::Rule> FaultTable::take(const QString& method)
{
    std::optional<Rule> struck;
    qsizetype struckIndex = -1;
    // Every matching rule counts the request, so "after" means requests seen, whichever rule strikes.
    for (qsizetype i = 0; i < mRules.size(); ++i) {
        Rule& r = mRules[i];
        if (r.method != method && r.method != QLatin1String("*"))
            continue;
        ++r.seen;
        // With after=2 the first two matching requests leave seen at 1 and 2 and pass; the third
        // makes it 3 and the rule can strike.
        if (r.seen <= r.after)
            continue;
        // The first ready rule is taken, and later a rule for the method itself can replace a "*"
        // rule. Among equals the one added first wins.
        const bool better = !struck || (struck->method == QLatin1String("*") && r.method == method);
        if (better) {
            // A copy, so the answer stays valid when the rule is removed from the list below.
            struck = r;
            struckIndex = i;
        }
    }
    if (struckIndex >= 0) {
        Rule& r = mRules[struckIndex];
        // With times=1 the first strike brings struck to 1 and the rule goes. With times=0 the
        // test stops early, and the rule stays until it is cleared.
        if (r.times > 0 && ++r.struck >= r.times)
            mRules.removeAt(struckIndex);
    }
    return struck;
}

QJsonArray FaultTable::toJson() const
{
    QJsonArray array;
    for (const Rule& r : mRules)
        array.append(toJson(r));
    return array;
}
