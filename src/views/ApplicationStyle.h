#pragma once

class QStyle;

class ApplicationStyle
{
public:
    // A new style for QApplication::setStyle, which takes ownership.
    static QStyle* create();
};
