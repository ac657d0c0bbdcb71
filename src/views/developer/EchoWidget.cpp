#include "EchoWidget.h"

#include "EchoModel.h"
#include "UiText.h"
#include "ui_EchoWidget.h"

#include <QApplication>
#include <QEvent>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcEchoWidget, "tavrin.views.echo", QtWarningMsg)

const char* const kEchoContext = "EchoWidget";
const QLatin1String kInputId("00620");
const QLatin1String kOutputId("00621");
const QLatin1String kClearId("00622");
} // namespace

EchoWidget::EchoWidget(QWidget* parent)
    : ScreenWidget(parent)
    , mUi(std::make_unique<Ui::EchoWidget>())
{
    mUi->setupUi(this);
    applyApplicationStyleSheet();
    retranslate();
}

EchoWidget::~EchoWidget() = default;

void EchoWidget::activateWidget()
{
    if (isActive()) {
        mUi->echoInputText->setFocus(Qt::OtherFocusReason);
    }
}

void EchoWidget::on_echoInputText_editingFinished()
{
    // Editing also finishes when the window loses the focus; that must send nothing.
    if (QApplication::activeWindow() != window()) {
        return;
    }
    if (!mEchoModel) {
        qCCritical(lcEchoWidget) << "Null EchoModel pointer.";
        return;
    }
    mEchoModel->sendEcho(mUi->echoInputText->text());
    mUi->echoOutputText->clear();
}

void EchoWidget::echoText(QString& echoString)
{
    mUi->echoOutputText->setText(echoString);
}

void EchoWidget::on_echoClearButton_clicked()
{
    mUi->echoOutputText->clear();
    mUi->echoInputText->clear();
}

void EchoWidget::retranslate()
{
    mUi->echoInputLabel->setText(UiText::lookup(kEchoContext, kInputId));
    mUi->echoOutputLabel->setText(UiText::lookup(kEchoContext, kOutputId));
    mUi->echoClearButton->setText(UiText::lookup(kEchoContext, kClearId));
    mUi->echoInputText->setAccessibleName(mUi->echoInputLabel->text());
    mUi->echoOutputText->setAccessibleName(mUi->echoOutputLabel->text());
    mUi->echoClearButton->setAccessibleName(mUi->echoClearButton->text());
}

void EchoWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        applyApplicationStyleSheet();
    }
    ScreenWidget::changeEvent(event);
}
