#pragma once

#include <QtStateMachine/QState>

class QWidget;

// A state of the screen or dialog machine that stands for one widget.
class ScreenState : public QState
{
    Q_OBJECT

public:
    // Throws HalvexCommon::HalvexException when widget is null: a state
    // without its screen is a mistake in the screen graph.
    ScreenState(const QString& name, QWidget* widget, QState* parent = nullptr);

    QWidget* widget() const { return mWidget; }

private:
    QWidget* mWidget;
};
