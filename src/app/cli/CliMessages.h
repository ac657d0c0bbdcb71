#pragma once

#include <QString>
#include <QStringList>

// The command line's sentences for people, from the message catalogue.
class CliMessages
{
public:
    static QString noSpeaker();
    static QString severalSpeakers();
    static QString speakerNotAnswering();
    static QString portNotAccessible(const QString& port, const QString& cause);
    // Why a port could not be opened (an IPortAccessDiagnoser::Cause), and the programs holding it.
    static QString portProblem(int cause, const QStringList& holders);
    static QString invalidValue(const QString& option);
    static QString networkNotFound(const QString& ssid);
    static QString joined(const QString& ssid);
    static QString joinFailed(const QString& ssid);
    static QString upToDate();
    static QString updated();
    static QString updateFailed();
    static QString secretOnCommandLine();
    static QString cancelled();
    static QString waitingForNextSpeaker();
    static QString joining(const QString& ssid);
    static QString updateChecking();
    static QString updateLoading(int percent);
    static QString updateInstalling(int percent);
    static QString settingsSent();
};
