#pragma once

#include <QObject>

// Carries the link states' events to the state machine's transitions.
class SpcSignalEmitter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void goToSpcEntryState();
    void goToSpcNoResponseState();
    void spcVeltoGetModeReceived();
    void spcTapHuhReceived();
    void spcLpmNoPowerReceived();
    void spcNoResponseReceived();
    void spcRequestMessageSent();
    void goToSpcTapModeState();
};
