/*
 * Shows the connection confirmation's texts and asks for the update dialog through
 * sigActivateUpdateProgress(). The label texts in the form are lookup ids, which the constructor
 * saves before retranslate() overwrites them with words. Each language change looks them up again.
 */
#include "UpdateProgressMainWidget.h"

#include "UiText.h"
#include "ViewResources.h"
#include "ui_UpdateProgressMainWidget.h"

#include <QEvent>
#include <QTextDocumentFragment>

namespace {
// The screen shows the confirmation it follows, in that screen's words.
const char kTextContext[] = "ConfirmedConnectionWidget";
} // namespace

UpdateProgressMainWidget::UpdateProgressMainWidget(QWidget* parent)
    : ScreenWidget(parent)
    , mUi(std::make_unique<Ui::UpdateProgressMainWidget>())
{
    ViewResources::ensureLoaded();
    mUi->setupUi(this);
    mSummaryId = mUi->UM_Label_Summary->text();
    mMessageId = mUi->UM_Label_Message->text();
    applyApplicationStyleSheet();
    retranslate();
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
UpdateProgressMainWidget::~UpdateProgressMainWidget() = default;

void UpdateProgressMainWidget::stateEntered()
{
    // The flag comes first: activateWidget() sends nothing while the screen is inactive.
    setActive(true);
    activateWidget();
}

void UpdateProgressMainWidget::stateExited()
{
    deactivateWidget();
    setActive(false);
}

void UpdateProgressMainWidget::activateWidget()
{
    if (isActive()) {
        Q_EMIT sigActivateUpdateProgress();
    }
}

void UpdateProgressMainWidget::deactivateWidget() {}

void UpdateProgressMainWidget::retranslate()
{
    const QString summary = UiText::lookup(kTextContext, mSummaryId);
    const QString message = UiText::lookup(kTextContext, mMessageId);
    mUi->UM_Label_Summary->setText(summary);
    mUi->UM_Label_Message->setText(message);
    setAccessibleName(summary);
    // The message may contain markup, which is stripped so that assistive tools get only the
    // words.
    setAccessibleDescription(QTextDocumentFragment::fromHtml(message).toPlainText().trimmed());
}

void UpdateProgressMainWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        applyApplicationStyleSheet();
    }
    ScreenWidget::changeEvent(event);
}
