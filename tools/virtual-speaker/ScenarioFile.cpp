/*
 * Reads a JSON object and applies it entry by entry to a running firmware. Two keys are special,
 * the network list and the faults; any other key is taken as a setting and handed on as text. The
 * first entry that is refused ends the work with its error message.
 */
#include "ScenarioFile.h"

#include "SpeakerFirmware.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

bool ScenarioFile::load(const QString& path, SpeakerFirmware* firmware, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the scenario %1: %2").arg(path, file.errorString());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    // Covers both text that does not parse, which gives an empty document, and a document with an
    // array at the top.
    if (!doc.isObject()) {
        *error = QStringLiteral("the scenario %1 is no JSON object: %2").arg(path, parseError.errorString());
        return false;
    }
    return apply(doc.object(), firmware, error);
}

// There is no undo: entries handled before a failing one stay in effect. They come in the order of
// QJsonObject, which sorts by key, not in the order of the file.
bool ScenarioFile::apply(const QJsonObject& scenario, SpeakerFirmware* firmware, QString* error)
{
    for (auto it = scenario.begin(); it != scenario.end(); ++it) {
        const QString& key = it.key();
        const QJsonValue& value = it.value();
        if (key == QLatin1String("scan")) {
            // If the array itself is refused, setFromJson() has already set a more exact message,
            // so the general one is written just for a value of the wrong type.
            if (!value.isArray() || !firmware->scanList().setFromJson(value.toArray(), error)) {
                if (!value.isArray())
                    *error = QStringLiteral("\"scan\" must be an array of networks");
                return false;
            }
        } else if (key == QLatin1String("faults")) {
            if (!value.isArray()) {
                *error = QStringLiteral("\"faults\" must be an array");
                return false;
            }
            for (const QJsonValue& f : value.toArray()) {
                FaultTable::Rule rule;
                // An entry that is neither text nor object turns into an empty object here and is
                // refused for its missing kind.
                const bool ok = f.isString() ? FaultTable::parse(f.toString(), &rule, error)
                                             : FaultTable::fromJson(f.toObject(), &rule, error);
                if (!ok)
                    return false;
                // Faults are added to those already present, while "scan" replaces the list. Their
                // order in the array counts, since the earlier of two equal rules wins.
                firmware->faults().add(rule);
            }
        } else {
            // Settings are texts, so 50 becomes "50" and true becomes "1". Null, arrays and
            // objects have no such form and are refused.
            QString text;
            if (value.isString())
                text = value.toString();
            else if (value.isDouble())
                text = QString::number(value.toInteger());
            else if (value.isBool())
                text = value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
            else {
                *error = QStringLiteral("\"%1\" needs a text or a number").arg(key);
                return false;
            }
            if (!firmware->setSetting(key, text, error))
                return false;
        }
    }
    return true;
}
