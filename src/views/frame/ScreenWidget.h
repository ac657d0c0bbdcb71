#pragma once

#include "FocusDecoration.h"

#include <QFrame>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

// The contract every screen widget offers so that the screen graph can drive it. A screen's
// state calls stateEntered()/stateExited(); a blocking dialog calls deactivateWidget() while it
// covers the screen and activateWidget() when it goes. activateWidget() does nothing unless the
// screen's state is active.
class ScreenWidget : public QFrame
{
    Q_OBJECT

public:
    explicit ScreenWidget(QWidget* parent = nullptr);

    bool isActive() const { return mActive; }
    // The first control of the Tab ring a person can use now, or null.
    QWidget* firstUsableControl() const;

public Q_SLOTS:
    virtual void stateEntered();
    virtual void stateExited();
    virtual void activateWidget();
    virtual void deactivateWidget();
    // Connected to the entry of "NoDialog", so that error dialogs stay off while the screen is shown.
    virtual void disableErrorDialogs();

Q_SIGNALS:
    void updateScreenTitle(QString title);
    void sigEnableErrorDialogs();
    void sigDisableErrorDialogs();
    void sigCantTalkToDevice();

protected:
    void setActive(bool active) { mActive = active; }
    FocusDecoration& focusDecoration() { return mFocusDecoration; }
    // The screen's controls between the window's footer links: Backtab from the first control
    // reaches the last link, Tab from the last control the first link.
    void setRingWithFooterLinks(const QList<QWidget*>& controls, const QList<QWidget*>& links);
    // The links are shared by several screens: only the shown one walks its ring from them.
    void watchFooterLinks(bool watch);

    // Puts the application sheet on a screen shown on its own (at construction and on every language
    // change); inside the main window the window's sheet applies.
    void applyApplicationStyleSheet();
    // A sheet for one of the screen's own widgets. Until the screen first shows, only the last one
    // asked for is kept: set on a widget outside the window, a sheet styles its whole subtree at
    // once, and again when the screen joins the window.
    void setWidgetSheet(QWidget* widget, const QString& sheet);
    void showEvent(QShowEvent* event) override;

    // Hands the focus look and the ring keys of registered controls to the decoration.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusDecoration mFocusDecoration;
    QList<QPointer<QWidget>> mFooterLinks;
    QList<QPair<QPointer<QWidget>, QString>> mWaitingSheets;
    bool mShown = false;
    bool mActive = false;
};
