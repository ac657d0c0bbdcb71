#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>

class FadeEffect;

// The one dialog: part of the main window, drawn over the shade, showing the current dialog screen.
// A child widget rather than a window of its own, because a Wayland client cannot place its
// windows. While it is up the keyboard stays inside it; Escape never closes it; it goes away only
// through dismissDialog(), and the focus goes back where it was.
class ModalDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(qreal contentOpacity READ contentOpacity WRITE setContentOpacity)

public:
    static constexpr QPoint kOffsetFromMainWindow{53, 87};
    static constexpr int kBodyInset = 9;

    explicit ModalDialog(const QString& name, QWidget* parent = nullptr);
    ~ModalDialog() override;

    // The single child that fills the window. The dialog owns it from here, and becomes its
    // parent when it first shows.
    void setBodyWidget(QWidget* body);
    QWidget* bodyWidget() const { return mBody; }
    bool isActive() const { return mActive; }

    // What the fades animate: 0.0 shows only the shade behind the dialog, 1.0 the whole dialog.
    qreal contentOpacity() const;
    void setContentOpacity(qreal opacity);

    QSize sizeHint() const override;
    void setVisible(bool visible) override;

public Q_SLOTS:
    void activate();
    void deactivate();
    void dismissDialog();

Q_SIGNALS:
    void enable(); // declared for the screen graph; never emitted
    void dialogActivated();
    void dialogDeactivated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void adoptBody();
    void layoutBody();
    void placeOverMainWindow();
    void keepKeyboardInside(bool on);
    bool takesKeysFromInside(const QWidget* widget) const;
    void focusInside();
    void restoreFocus();
    // Puts the focus on a control of what is shown once the dialog has gone, trying again a few
    // times while the screen underneath is not usable yet.
    void focusShownControl(int attemptsLeft);

    QPointer<QWidget> mBody;
    FadeEffect* mFade;
    QPointer<QWidget> mFocusBefore;
    bool mActive = false;
    bool mGuarding = false;
};
