#pragma once

#include "IWebLanguageSource.h"
#include "ScreenWidget.h"

class QPushButton;

// Stand-in until the language screen lands: OK confirms at once.
class SelectLanguage : public ScreenWidget, public IWebLanguageSource
{
    Q_OBJECT

public:
    explicit SelectLanguage(QWidget* parent = nullptr);

    QString webLanguageCode() override { return QStringLiteral("en"); }
    void applySelectedLanguage() {}

Q_SIGNALS:
    void cancelLanguageSelection();
    void languageSelected();

private:
    QPushButton* mOk;
};
