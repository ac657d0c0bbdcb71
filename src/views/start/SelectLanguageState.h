#pragma once

#include "WidgetState.h"

class SelectLanguage;

// The screen machine's first state ("SelectLanguage"). Its first entry loads the preselected
// language, so that every screen is translated before the user sees it; later entries (Back from
// the licence) load nothing.
class SelectLanguageState : public WidgetState
{
    Q_OBJECT

public:
    // Throws HalvexCommon::HalvexException when screen is null.
    SelectLanguageState(const QString& name, SelectLanguage* screen, QState* parent = nullptr);

protected:
    void onEntry(QEvent* event) override;

private:
    SelectLanguage* mScreen;
    bool mFirstEntry = true;
};
