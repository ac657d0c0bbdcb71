#pragma once

#include <QPointer>
#include <QWidget>

// Fades a window's contents in by covering them with the window's own background, less and less
// opaque. The pixels match drawing the contents at an opacity over that background, but nothing
// is rendered off-screen: an opacity effect over the whole window would draw every frame into a
// window-sized pixmap first. Hidden once the contents are fully opaque.
class ContentVeil : public QWidget
{
    Q_OBJECT

public:
    // Covers the whole of covered, which must be a widget inside window.
    ContentVeil(QWidget* window, QWidget* covered);

    qreal contentOpacity() const { return mContentOpacity; }
    void setContentOpacity(qreal opacity);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> mWindow;
    qreal mContentOpacity = 1.0;
};
