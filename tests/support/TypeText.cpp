/*
 * Sends the text one UTF-16 unit at a time, in order, choosing the QTest call by whether it's
 * ASCII.
 */
#include "TypeText.h"

#include <QTest>
#include <QWidget>

void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}
