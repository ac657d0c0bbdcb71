#pragma once

#include "WidgetState.h"

class SelectLanguage;

// Stand-in until the language screen lands.
class SelectLanguageState : public WidgetState
{
    Q_OBJECT

public:
    SelectLanguageState(const QString& name, SelectLanguage* widget, QState* parent = nullptr);
};
