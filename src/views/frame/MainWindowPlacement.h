#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class MainWindow;
class QWidget;
class SizeHintWidget;

// Where the main window goes and how large it is: centred when the desktop has room for the
// 800 x 600 screens, otherwise at the top-left with scroll bars.
class MainWindowPlacement
{
public:
    struct Placement
    {
        QPoint position;
        QSize outerSize;
        bool scroller = false;
    };
    static constexpr QSize kMainSize{800, 600};
    static constexpr int kMenuAllowance = 20;
    static constexpr int kScrollBarAllowance = 11;

    // From the available desktop area and the window frame's extra width and height.
    static Placement place(const QRect& available, const QSize& frameAllowance);
    // How the shown main window's frame is read; the window system's answer unless a test
    // stands in for a window manager.
    using FrameMarginsReader = std::function<QMargins(const QWidget* window)>;
    static void setFrameMarginsReader(FrameMarginsReader reader);

    // Measures the window's frame, gives it its "MainWidget" (in "MainScroller" where the desktop is
    // too small), sizes and places it; returns "MainWidget".
    static SizeHintWidget* placeAround(MainWindow* window);
    // Where the window was not shown to be measured before the splash had gone, centres it with
    // its frame once shown.
    static void centreShown(MainWindow* window);

private:
    static QMargins frameMargins(const QWidget* window);
    static QRect availableArea();
};
