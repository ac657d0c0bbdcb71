#pragma once

#include <QObject>
#include <QString>

class ControlChannel;
class SpeakerFirmware;

// Carries out the control commands and answers each with "ok <command>" or
// "error <command>: <reason>", so a test can wait for the line before it goes on.
class CommandInterpreter : public QObject
{
    Q_OBJECT

public:
    CommandInterpreter(SpeakerFirmware* firmware, ControlChannel* channel, QObject* parent = nullptr);

    static QString helpText();

    void execute(const QString& line, int client);

signals:
    void quitRequested();

private:
    bool run(const QString& command, const QString& rest, int client, QString* error);
    bool runScan(const QString& rest, QString* error);
    bool runFault(const QString& rest, QString* error);

    SpeakerFirmware* mFirmware;
    ControlChannel* mChannel;
};
