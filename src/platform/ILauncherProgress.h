#pragma once

#include <QObject>

// A long job's progress on the desktop's dock or task bar, outside the window. Nothing is
// reported back: a desktop that shows no such progress just ignores it.
class ILauncherProgress : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // 0.0 to 1.0.
    virtual void showProgress(double fraction) = 0;
    virtual void hideProgress() = 0;
};
