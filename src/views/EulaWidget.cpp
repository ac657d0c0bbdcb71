/*
 * Offers two buttons in a row: Back emits previous() directly, while Agree emits two signals in a
 * fixed order.
 */
#include "EulaWidget.h"

#include <QHBoxLayout>
#include <QPushButton>

EulaWidget::EulaWidget(QWidget* parent)
    : ScreenWidget(parent)
    , mBack(new QPushButton(QStringLiteral("Back"), this))
    , mAgree(new QPushButton(QStringLiteral("Agree"), this))
{
    setObjectName(QStringLiteral("EulaWidget"));
    mBack->setObjectName(QStringLiteral("EU_PushButton_Back"));
    mAgree->setObjectName(QStringLiteral("EU_PushButton_Agree"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(mBack);
    layout->addWidget(mAgree);
    connect(mBack, &QPushButton::clicked, this, &EulaWidget::previous);
    connect(mAgree, &QPushButton::clicked, this, [this] {
        // Error dialogs are enabled first, so that directly connected slots of acceptEula()
        // already run with them on.
        Q_EMIT sigEnableErrorDialogs();
        Q_EMIT acceptEula();
    });
}
