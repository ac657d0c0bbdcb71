/*
 * The state for a silent speaker; entering it asks again.
 */
#pragma once

#include "SpcBase.h"

class SpcNoResponse : public SpcBase
{
    Q_OBJECT

public:
    explicit SpcNoResponse(const Shared& shared, QState* parent = nullptr);

protected:
    void onEntry(QEvent* event) override;
};
