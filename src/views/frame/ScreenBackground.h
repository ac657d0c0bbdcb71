#pragma once

#include <QObject>

#include <memory>

class QSvgRenderer;
class QWidget;

// The full-window picture behind the language, licence, administrator and setup screens, drawn
// from its SVG under a screen's frame, only where the frame repaints. Kept as a picture it would
// hold 1.9 MB (four times that on a dense screen) for the whole run; drawn, it costs about a
// millisecond per repaint, and nothing while the wizard waits. Qt's style sheet would also have
// read it through its pixmap cache, which wakes the program 30 s later to trim itself.
class ScreenBackground : public QObject
{
    Q_OBJECT

public:
    // Draws the picture at the frame's top left before the frame paints itself.
    static void paintUnder(QWidget* frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ScreenBackground(QWidget* frame);

    // The parsed drawing, shared while any frame holds it.
    static std::shared_ptr<QSvgRenderer> drawing();

    std::shared_ptr<QSvgRenderer> mDrawing;
};
