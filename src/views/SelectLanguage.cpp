/*
 * Turns a click on its single OK button into languageSelected(); the button is a child, deleted
 * with the screen.
 */
#include "SelectLanguage.h"

#include <QPushButton>

SelectLanguage::SelectLanguage(QWidget* parent)
    : ScreenWidget(parent)
    , mOk(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("SelectLanguage"));
    mOk->setObjectName(QStringLiteral("SL_PushButton_1"));
    connect(mOk, &QPushButton::clicked, this, &SelectLanguage::languageSelected);
}
