#pragma once

#include <QString>

class QLabel;

// Text that comes from outside the program (the speaker, the access points in range, the
// installer) is shown as plain text only. Qt guesses rich text for labels, tool tips, message
// boxes and item views (Qt::mightBeRichText): a network named "<img src=/dev/zero>" would load
// that file as an image. Every screen that shows such text goes through these functions.
class OutsideText
{
public:
    // For a label, a list item or a line in a message: direction-isolated when the text could
    // reorder what stands around it. Give the label Qt::PlainText (see show()).
    static QString label(const QString& text);
    // Sets the label to plain text format first, then the text.
    static void show(QLabel* label, const QString& text);
    // A rich-text tool tip that shows the text literally, on one line, with invisible and
    // direction-control characters written as "<U+200B>". Empty for an empty text.
    static QString toolTip(const QString& text);
    // For an accessible name or description: plain, direction-isolated like label().
    static QString accessible(const QString& text);
    // For insertion into a page we build as HTML (the system information page).
    static QString html(const QString& text);
    // Invisible, control and direction-control characters as "<U+XXXX>"; the rest unchanged.
    static QString visible(const QString& text);
    // Control characters only (C0, DEL, C1) as "<U+XXXX>": for a name in a list, where joiners
    // and direction controls are kept in check by label() instead.
    static QString controlsVisible(const QString& text);

    // True for a character one cannot see or that changes the order of its neighbours.
    static bool isInvisible(char32_t codePoint);
    // True when the text holds right-to-left letters or direction controls.
    static bool needsIsolation(const QString& text);
};
