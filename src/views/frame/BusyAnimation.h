#pragma once

#include <QObject>

class QLabel;
class QMovie;

// The busy indicator, a light sweeping along a track, played in a label: doubled on dense screens
// and shown at its logical size. Its first frame is read when the label first shows; most of the
// screens that have one never do.
class BusyAnimation : public QObject
{
    Q_OBJECT

public:
    // Owned by the label.
    explicit BusyAnimation(QLabel* label);

    QMovie* movie() const { return mMovie; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFrame();

    QLabel* mLabel;
    QMovie* mMovie;
    qreal mRatio;
};
