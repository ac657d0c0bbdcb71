#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Every value of the speaker that a scenario may choose: identity, status, addresses, modes and
// timings. One table drives the command-line options, the scenario file keys and the "set"
// control command, so the three always agree.
class SpeakerSettings
{
public:
    enum class Kind
    {
        Text,
        Number,
        Choice
    };

    struct Descriptor
    {
        QString key;
        QString defaultValue;
        Kind kind = Kind::Text;
        QStringList choices;
        QString help;
    };

    SpeakerSettings();

    static const QList<Descriptor>& descriptors();
    static const Descriptor* descriptor(const QString& key);

    // Refuses unknown keys, non-numbers for numeric keys and words outside a choice list.
    bool set(const QString& key, const QString& value, QString* error);
    // Stores without checking; the firmware uses it for values it changes itself.
    void force(const QString& key, const QString& value);

    QString text(const QString& key) const;
    int number(const QString& key) const;
    const QHash<QString, QString>& values() const { return mValues; }

private:
    QHash<QString, QString> mValues;
};
