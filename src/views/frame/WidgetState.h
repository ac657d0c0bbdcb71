#pragma once

#include "ScreenState.h"

class QWidget;

// A full-window screen of the screen machine: entering it brings its widget to the front.
class WidgetState : public ScreenState
{
    Q_OBJECT

public:
    // Throws HalvexCommon::HalvexException when widget is null.
    WidgetState(const QString& name, QWidget* widget, QState* parent = nullptr);

    bool isActive() const { return mActive; }

public Q_SLOTS:
    // Shows this state's widget again while the state is active (after another state changed the stack).
    void showStateWidget();

Q_SIGNALS:
    void showWidget(QWidget* widget);

protected:
    // Runs before entered(), so the widget is already current when it activates.
    void onEntry(QEvent* event) override;
    void onExit(QEvent* event) override;

private:
    bool mActive = false;
};
