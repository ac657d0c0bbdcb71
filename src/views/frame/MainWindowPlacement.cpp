/*
 * Works out the main window's position and size from the free desktop area and the thickness of
 * its frame, then applies them. placeAround() comes first: it measures the frame where that is
 * possible, builds the central widget, bare or in a scroll area, and sizes the window.
 * centreShown() later repeats only the move, once a shown window has a frame to measure. Both
 * leave the arithmetic to place(), which touches no window.
 */
#include "MainWindowPlacement.h"

#include "MainWindow.h"
#include "PlatformWindowing.h"
#include "SizeHintWidget.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

namespace {
Q_LOGGING_CATEGORY(lcPlacement, "tavrin.views.placement", QtWarningMsg)

MainWindowPlacement::FrameMarginsReader gFrameMarginsReader;
} // namespace

void MainWindowPlacement::setFrameMarginsReader(FrameMarginsReader reader)
{
    gFrameMarginsReader = std::move(reader);
}

MainWindowPlacement::Placement MainWindowPlacement::place(const QRect& available, const QSize& frameAllowance)
{
    Placement placement;
    const int neededWidth = kMainSize.width() + frameAllowance.width();
    int neededHeight = kMainSize.height() + frameAllowance.height() + kMenuAllowance;
    if (neededWidth <= available.width() && neededHeight <= available.height()) {
        QRect frame(QPoint(0, 0), QSize(neededWidth, neededHeight));
        // With 1024 x 768 free at the origin and a frame adding 10 x 30, the window needs 810 x
        // 650 and its top-left corner lands at (107, 59).
        frame.moveCenter(available.center());
        placement.position = frame.topLeft();
        placement.outerSize = frame.size();
        return placement;
    }
    placement.scroller = true;
    placement.position = available.topLeft();
    int width = neededWidth;
    if (neededWidth > available.width()) {
        // A horizontal bar takes some of the height, so a height that fitted may fit no longer:
        // with 800 x 655 free and a frame of 10 x 30, the 650 needed become 661, and both bars are
        // wanted.
        neededHeight += kScrollBarAllowance;
        width = available.width();
    }
    int height = neededHeight;
    if (neededHeight > available.height()) {
        // The vertical bar widens the window as far as the desktop allows: with 1024 x 600 free
        // and the same frame, the width goes from 810 to 821 and the height is cut to 600.
        width = qMin(width + kScrollBarAllowance, available.width());
        height = available.height();
    }
    placement.outerSize = QSize(width, height);
    return placement;
}

QMargins MainWindowPlacement::frameMargins(const QWidget* window)
{
    if (gFrameMarginsReader)
        return gFrameMarginsReader(window);
    // A window without a native handle yet counts as having no frame.
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QRect MainWindowPlacement::availableArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the area is taken as 800 x 620, an exact fit for a window with no frame, so
    // no scroll bars result.
    return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), kMainSize + QSize(0, kMenuAllowance));
}

void MainWindowPlacement::centreShown(MainWindow* window)
{
    if (!PlatformWindowing::honoursPlacement())
        return;
    const QMargins margins = frameMargins(window);
    // Four zero margins mean no frame is known, so there is nothing to correct.
    if (margins.isNull())
        return;
    const QSize frameAllowance(margins.left() + margins.right(), margins.top() + margins.bottom());
    const Placement placement = place(availableArea(), frameAllowance);
    // Only the position is used; the size and the choice of scroll area made in placeAround() stay
    // as they are.
    window->move(placement.position);
    qCDebug(lcPlacement) << "Main window centred with its frame" << margins << "at" << placement.position;
}

SizeHintWidget* MainWindowPlacement::placeAround(MainWindow* window)
{
    window->setGeometry(0, 0, 100, 100);
    // The frame is known only once the window manager has framed a shown window, and a frame
    // counted as nothing leaves the window off-centre. Where placement means nothing (Wayland)
    // there is nothing to measure; where the window waits for the splash (X11 without
    // compositing) it is measured once shown (centreShown()). Under X11 with compositing the
    // window stays fully transparent until it is activated, so nothing appears behind the splash.
    QMargins margins;
    if (PlatformWindowing::honoursPlacement() && !PlatformWindowing::mainWindowWaitsForSplash()) {
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            window->setWindowOpacity(0.0);
        }
        window->show();
        margins = frameMargins(window);
    }
    const QSize frameAllowance(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QRect available = availableArea();

    auto* mainWidget = new SizeHintWidget;
    mainWidget->setObjectName(QStringLiteral("MainWidget"));
    mainWidget->setSizeHint(kMainSize.width(), kMainSize.height());
    mainWidget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    const Placement placement = place(available, frameAllowance);
    if (placement.scroller) {
        auto* scroller = new QScrollArea;
        scroller->setObjectName(QStringLiteral("MainScroller"));
        scroller->setFrameShape(QFrame::NoFrame);
        // The scroll area then leaves the widget's size alone, which is why it is set by hand to
        // the full 800 x 600.
        scroller->setWidgetResizable(false);
        mainWidget->resize(kMainSize);
        scroller->setWidget(mainWidget);
        window->setCentralWidget(scroller);
    } else {
        // The window takes ownership, and Qt deletes the central widget that was there before.
        window->setCentralWidget(mainWidget);
    }
    // outerSize includes the frame and the client size does not: 810 x 650 less 10 x 30 leaves 800
    // x 620, the screens plus the menu allowance.
    window->setClientSize(placement.outerSize - frameAllowance);
    if (PlatformWindowing::honoursPlacement()) {
        window->move(placement.position);
        qCDebug(lcPlacement) << "Main window" << placement.outerSize << "at" << placement.position << "in"
                             << available << (placement.scroller ? "with scroll bars" : "");
    } else {
        qCDebug(lcPlacement) << "Main window" << placement.outerSize << "placed by the compositor; requested"
                             << placement.position << "in" << available
                             << (placement.scroller ? "with scroll bars" : "");
    }
    return mainWidget;
}
