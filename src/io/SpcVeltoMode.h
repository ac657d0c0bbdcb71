/*
 * Declares the SpcBase state for BramletConnection::StateVelto, with its own reading, line
 * splitting and sending.
 */
#pragma once

#include "SpcBase.h"

class SpcVeltoMode : public SpcBase
{
    Q_OBJECT

public:
    explicit SpcVeltoMode(const Shared& shared, QState* parent = nullptr);

    bool processIncoming() override;
    QByteArray nextMessage() override;
    int sendBytes(const QByteArray& bytes) override;

protected:
    void onEntry(QEvent* event) override;
};
