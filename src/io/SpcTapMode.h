/*
 * Declares an SpcBase state that adds its own step on entry.
 */
#pragma once

#include "SpcBase.h"

class SpcTapMode : public SpcBase
{
    Q_OBJECT

public:
    explicit SpcTapMode(const Shared& shared, QState* parent = nullptr);

protected:
    void onEntry(QEvent* event) override;
};
