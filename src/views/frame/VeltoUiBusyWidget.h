#pragma once

#include <QFrame>
#include <QTimer>

class QLabel;
class QMovie;

// The busy overlay shown in the dialog window while the speaker's data is fetched. Once shown it
// stays at least its minimum time, and goes as soon as that has passed and the fetching is over.
class VeltoUiBusyWidget : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kMinimumDisplayMs = 3000;

    explicit VeltoUiBusyWidget(QWidget* parent = nullptr);

    bool isBusy() const { return mBusy; }
    QMovie* movie() const { return mMovie; }
    bool isMinimumDisplayTimeRunning() const { return mMinimumDisplayTimer.isActive(); }
    void setMinimumDisplayTime(int milliseconds);

    // The busy state is being left: the animation stops and a new request starts afresh.
    void leaveBusyState();

public Q_SLOTS:
    void veltoUiBusy();
    void veltoUiNotBusy();
    void minimDisplayTimeExpired();

Q_SIGNALS:
    void sigShowVeltoUiBusyWidget();
    void sigHideVeltoUiBusyWidget();

protected:
    void changeEvent(QEvent* event) override;

private Q_SLOTS:

private:
    void retranslate();
    void applyApplicationStyleSheet();

    QLabel* mMessage;
    QLabel* mIndicator;
    QMovie* mMovie;
    QTimer mMinimumDisplayTimer;
    bool mBusy = false;
};
