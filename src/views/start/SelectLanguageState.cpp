/*
 * Calls applySelectedLanguage() on the first entry, before the base class handles that entry;
 * mFirstEntry makes later entries skip it.
 */
#include "SelectLanguageState.h"

#include "SelectLanguage.h"

SelectLanguageState::SelectLanguageState(const QString& name, SelectLanguage* screen, QState* parent)
    : WidgetState(name, screen, parent)
    , mScreen(screen)
{}

void SelectLanguageState::onEntry(QEvent* event)
{
    if (mFirstEntry) {
        mFirstEntry = false;
        mScreen->applySelectedLanguage();
    }
    WidgetState::onEntry(event);
}
