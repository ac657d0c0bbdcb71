/*
 * The link's first state: asks for the mode and waits.
 */
#pragma once

#include "SpcBase.h"

class SpcEntry : public SpcBase
{
    Q_OBJECT

public:
    explicit SpcEntry(const Shared& shared, QState* parent = nullptr);

protected:
    void onEntry(QEvent* event) override;
};
