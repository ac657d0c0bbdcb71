#pragma once

#include "VeltoModel.h"

// Tells the speaker that its network setup is finished ("Add another
// speaker"); presses while the notice is out send nothing more.
class NetSetupModel : public VeltoModel
{
    Q_OBJECT

public:
    explicit NetSetupModel(QObject* parent = nullptr);

    // clearRequestState.
    void reset() override;
    virtual void clearRequestState();
    virtual void requestNetSetup();

    void netSetupResponse(BramletResponseStatus status) override;

public Q_SLOTS:
    void newActiveBramlet() override;
    void tryAskingBramlet() override;
    void sendNetSetup();

protected:
    virtual void handleBadStatus(BramletResponseStatus status, const char* methodText);

private:
};
