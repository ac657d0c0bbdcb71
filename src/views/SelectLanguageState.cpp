/*
 * Hands name, widget and parent unchanged to WidgetState, adding no behaviour.
 */
#include "SelectLanguageState.h"

#include "SelectLanguage.h"

SelectLanguageState::SelectLanguageState(const QString& name, SelectLanguage* widget, QState* parent)
    : WidgetState(name, widget, parent)
{}
