#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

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
    using SheetSetter = std::function<void(QWidget*, const QString&)>;

    // How the look's sheets reach the widgets; straight onto them unless set.
    void setSheetSetter(SheetSetter setter) { mSetSheet = std::move(setter); }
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
    void setSheet(QWidget* widget, const QString& sheet) const;

    QList<Button> mButtons;
    QHash<const QObject*, QPointer<QWidget>> mFieldFrames;
    QList<QPointer<QWidget>> mRing;
    SheetSetter mSetSheet;
};
