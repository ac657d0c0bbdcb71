#pragma once

#include <QHash>
#include <QList>
#include <QPointer>

class QAbstractButton;
class QEvent;
class QObject;
class QWidget;

// The focus look shared by the screens: every push button sits in a frame of its own whose border
// follows the button's focus, the focused (or hovered) button has the default-button face, and
// input fields have a frame that lights up with focus. Tab and Backtab walk the screen's ring;
// Return and Enter click a button. A screen installs itself as event filter on its controls and
// hands their events to handleEvent().
class FocusDecoration
{
public:
    void addButton(QAbstractButton* button, QWidget* frame);
    void addField(QWidget* field, QWidget* frame);
    void setFocusRing(const QList<QWidget*>& ring);
    const QList<QPointer<QWidget>>& focusRing() const { return mRing; }

    // True when the event was consumed.
    bool handleEvent(QObject* watched, QEvent* event);

    // Frames and faces as they should look for the present focus.
    void refresh();
    void showDefaultLook(const QAbstractButton* hovered);
    bool focusNext(const QWidget* from, bool backwards);

private:
    struct Button
    {
        QPointer<QAbstractButton> button;
        QPointer<QWidget> frame;
    };

    void setButtonFrameFocused(const Button& button, bool focused);
    const Button* findButton(const QObject* object) const;

    QList<Button> mButtons;
    QHash<const QObject*, QPointer<QWidget>> mFieldFrames;
    QList<QPointer<QWidget>> mRing;
};
