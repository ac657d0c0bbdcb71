#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// Keeps a top-level window at the size fixed on it (minimum = maximum). It offers no maximise
// button, and a maximise asked for all the same is taken back before the compositor answers it:
// Qt's own title bar on Wayland always has the button, and weston ends a client whose window then
// keeps its size instead of filling the screen.
class FixedWindowSize : public QObject
{
    Q_OBJECT

public:
    // Call before the window is first shown; the window owns what this makes.
    static void keep(QWidget* window);

    // Takes back a maximise (or full screen) of window, where its size is fixed.
    static void withdrawEnlargement(QWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FixedWindowSize(QWidget* window);

    QWidget* mWidget;
    QPointer<QWindow> mWatched;
};
