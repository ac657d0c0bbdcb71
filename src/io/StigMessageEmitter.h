#pragma once

#include <QObject>
#include <QString>

// Publishes every logged line of serial traffic (secrets already masked) to
// the developer message view.
class StigMessageEmitter : public QObject
{
    Q_OBJECT

public:
    static StigMessageEmitter* instance();

    void emitLogVeltoMessage(const QString& line);
    // True while something is connected to signalLogVeltoMessage().
    bool hasListeners() const;

Q_SIGNALS:
    void signalLogVeltoMessage(QString& message);

private:
    StigMessageEmitter() = default;
};
