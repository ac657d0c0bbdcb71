#pragma once

#include <QWidget>

// A plain container whose preferred size is set from outside.
class SizeHintWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SizeHintWidget(QWidget* parent = nullptr);

    virtual void setSizeHint(int width, int height);
    QSize sizeHint() const override { return mSizeHint; }

private:
    QSize mSizeHint{0, 0};
};
