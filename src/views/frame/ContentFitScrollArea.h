#pragma once

#include <QScrollArea>

// A scroll area as tall as its content at its width while there is room, and down to a few lines
// of it when there is not: the text around it keeps its space and the content scrolls. It takes
// the keyboard only while there is something to scroll.
class ContentFitScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    // Lines of content shown however short the space.
    static constexpr int minimumLines = 3;

    explicit ContentFitScrollArea(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int contentHeight() const;
};
