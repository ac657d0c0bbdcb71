#pragma once

#include <QString>

class QWidget;

// Types as the user would, so that the edit handlers run; QTest::keyClicks takes ASCII only.
void typeText(QWidget* widget, const QString& text);
