#pragma once

#include <QDialog>
#include <QPoint>

// The one dialog window: frameless, placed over the main window, showing the current dialog
// screen. Escape never closes it; it goes away only through dismissDialog().
class ModalDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr QPoint kOffsetFromMainWindow{53, 87};
    static constexpr int kBodyInset = 9;

    explicit ModalDialog(const QString& name, QWidget* parent = nullptr);

    // The single child that fills the window; the dialog becomes its parent.
    void setBodyWidget(QWidget* body);
    QWidget* bodyWidget() const { return mBody; }
    bool isActive() const { return mActive; }

    QSize sizeHint() const override;

public Q_SLOTS:
    void activate();
    void deactivate();
    void dismissDialog();
    void raiseDialogWindow();
    void mainWindowMoved(QPoint pos);

Q_SIGNALS:
    void enable(); // declared for the screen graph; never emitted
    void dialogActivated();
    void dialogDeactivated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutBody();
    void bringToFront();

    QWidget* mBody = nullptr;
    bool mActive = false;
};
