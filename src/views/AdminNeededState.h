#pragma once

#include "WidgetState.h"

// The administrator check between the language and the licence screens. Until the driver check
// lands everyone passes: entering the state moves straight on through next().
class AdminNeededState : public WidgetState
{
    Q_OBJECT

public:
    explicit AdminNeededState(QWidget* widget, QState* parent = nullptr);

Q_SIGNALS:
    void next();

protected:
    void onEntry(QEvent* event) override;
};
