/*
 * A placeholder link state whose input processing reads nothing.
 */
#pragma once

#include "SpcBase.h"

class SpcPreStateMachine : public SpcBase
{
    Q_OBJECT

public:
    explicit SpcPreStateMachine(const Shared& shared, QState* parent = nullptr);

    bool processIncoming() override;
};
