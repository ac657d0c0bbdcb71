#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

// A translucent overlay that darkens the screens behind the dialog window. Only its area is
// painted; the rest of the widget stays transparent.
class ShadingWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor shadeColor READ shadeColor WRITE setShadeColor)
    Q_PROPERTY(int shadeOpacity READ shadeOpacity WRITE setShadeOpacity)

public:
    ShadingWidget(const QRect& area, QWidget* parent = nullptr);

    QColor shadeColor() const { return mShadeColor; }
    void setShadeColor(const QColor& color);
    int shadeOpacity() const { return mShadeOpacity; }
    // 0 (clear) to 255.
    void setShadeOpacity(int opacity);
    QRect area() const { return mArea; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mShadeColor{Qt::black};
    int mShadeOpacity = 0;
    QRect mArea;
};
