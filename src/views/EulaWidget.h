#pragma once

#include "ScreenWidget.h"

class QPushButton;

// Stand-in until the licence screen lands.
class EulaWidget : public ScreenWidget
{
    Q_OBJECT

public:
    explicit EulaWidget(QWidget* parent = nullptr);

Q_SIGNALS:
    void acceptEula();
    void previous();

private:
    QPushButton* mBack;
    QPushButton* mAgree;
};
