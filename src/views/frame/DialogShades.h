#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class ModalDialog;
class QAbstractAnimation;
class QFrame;
class QParallelAnimationGroup;
class QStackedLayout;
class QWidget;
class ScreenAnimationManager;
class ShadingWidget;

// The two shades a dialog darkens the screens with, the four fade groups that show and hide the
// dialog window over them, and the manager that runs them. Everything it makes belongs to the
// widgets and the window it is given.
class DialogShades
{
public:
    // "PreSwooshShadeWidget" over the pre-swoosh screens (last page of the main stack, whose
    // current page becomes firstScreen) and "ShadeWidget" over the swoosh screens (first page of
    // the swoosh stack, followed by swoosh, its current page).
    void addShades(QWidget* mainWidget, QStackedLayout* mainStack, QWidget* firstScreen, QFrame* swooshFrame,
                   QStackedLayout* swooshStack, QWidget* swoosh);
    // The groups fade the dialog window's content; owned by window.
    void buildGroups(ModalDialog* dialog, QWidget* window);
    void buildAnimationManager(QStackedLayout* mainStack, QStackedLayout* swooshStack, QWidget* swoosh,
                               QWidget* window);

    // A group by its object name (ScreenGraphTable's animation names), or null.
    QParallelAnimationGroup* group(const QString& name) const;
    // Dialog activation, deactivation, pre-swoosh activation, pre-swoosh deactivation.
    QList<QAbstractAnimation*> groups() const;
    void stop();

private:
    QParallelAnimationGroup* makeFadeGroup(const char* name, qreal fadeFrom, qreal fadeTo, int shadeFrom,
                                           int shadeTo, ShadingWidget* shade, ModalDialog* dialog,
                                           QWidget* window);

    QPointer<ShadingWidget> mShade;
    QPointer<ShadingWidget> mPreSwooshShade;
    QList<QPointer<QParallelAnimationGroup>> mGroups;
};
