#pragma once

#include <QJsonObject>
#include <QString>

class SpeakerFirmware;

// A scenario in JSON: any setting by its option name, "scan" (the network list) and "faults"
// (texts as for the fault command, or objects {"method","kind","arg","times","after"}).
//   {"mode": "shell", "boot-replies": 2, "join-ms": 50,
//    "scan": [{"ssid": "HomeNet", "s": ["wpa2aes"], "q": 80, "c": "6", "key": "secret"}],
//    "faults": ["GetDevName busy times=1"]}
class ScenarioFile
{
public:
    static bool load(const QString& path, SpeakerFirmware* firmware, QString* error);
    static bool apply(const QJsonObject& scenario, SpeakerFirmware* firmware, QString* error);
};
