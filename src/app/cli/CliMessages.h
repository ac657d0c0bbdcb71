#pragma once

#include <QList>
#include <QPair>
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
    // The wizard's own sentence of its no-power dialog.
    static QString noPower();
    static QString updateNeedsWifi();
    // The network asks for a password and no passphrase option was given.
    static QString passphraseNeeded(const QString& ssid);

    // What a text result line of list says about a speaker.
    enum class Detail
    {
        Mac,
        Product,
        Software,
        Protocol,
        Battery,
        Updating,
        Wifi,
        AudioModule,
        Ssid,
        Ip,
    };
    // "  label value  label value ...": the labels from the catalogue, the values as given.
    static QString details(const QList<QPair<Detail, QString>>& values);
    // The word for a state the speaker reports as true or false (battery low, updating, Wi-Fi
    // connected, audio module ready).
    static QString state(Detail detail, bool on);
    // The column names of scan's text result, tab-separated like its rows.
    static QString scanHeader();
};
