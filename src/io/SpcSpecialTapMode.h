/*
 * Declares the tap-mode state that checks the module version first.
 */
#pragma once

#include "SpcBase.h"

class SpcSpecialTapMode : public SpcBase
{
    Q_OBJECT

public:
    explicit SpcSpecialTapMode(const Shared& shared, QState* parent = nullptr);

    bool processIncoming() override;

Q_SIGNALS:
    void sigReportBramletHasBadBCOVersion(bool bad);

protected:
    void onEntry(QEvent* event) override;

private:
    void sendCommand(const QByteArray& command);

    /* The command being waited on; decides how the next line is read. */
    QByteArray mLastCommand;
};
