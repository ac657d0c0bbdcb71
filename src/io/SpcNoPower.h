/*
 * Declares the no-power state, whose own timer repeats the mode request.
 */
#pragma once

#include "SpcBase.h"

#include <QTimer>

class SpcNoPower : public SpcBase
{
    Q_OBJECT

public:
    explicit SpcNoPower(const Shared& shared, QState* parent = nullptr);

    // Must stay below the response timeout, or silence is reported before the question is asked.
    static constexpr int reaskIntervalMs = 500;
    // Tests shorten the 500 ms.
    void setReaskInterval(int ms) { mReaskTimer.setInterval(ms); }
    void stopReasking() { mReaskTimer.stop(); }

protected:
    void onEntry(QEvent* event) override;
    void onExit(QEvent* event) override;

private:
    QTimer mReaskTimer;
};
