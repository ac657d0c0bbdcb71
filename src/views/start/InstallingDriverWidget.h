#pragma once

#include "StatusDialogWidget.h"

#include <memory>

class QMovie;

namespace Ui {
class InstallingDriverWidget;
}

// Shown while the serial-port access rule is being installed, with a running animation.
class InstallingDriverWidget : public StatusDialogWidget
{
    Q_OBJECT

public:
    explicit InstallingDriverWidget(QWidget* parent = nullptr);
    ~InstallingDriverWidget() override;

    void startAnimation();
    void stopAnimation();
    bool isAnimating() const;

private:
    std::unique_ptr<Ui::InstallingDriverWidget> mUi;
    QMovie* mMovie = nullptr;
};
