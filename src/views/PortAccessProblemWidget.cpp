/*
 * Shows why a port cannot be opened and signals when that trouble begins and ends. A report stores
 * the cause, the holders and a blocked flag, refreshes the texts through retranslate() and then
 * signals; clearing drops the flag, and reannounce() repeats the signal only while the flag is
 * set.
 */
#include "PortAccessProblemWidget.h"

#include "IPortAccessDiagnoser.h"
#include "OutsideText.h"
#include "UiText.h"
#include "ui_PortAccessProblemWidget.h"

namespace {
const char* const kContext = "PortAccessProblemWidget";

// A cause outside the listed ones gets the default id, so the lookup has an id for any int.
const char* causeMessageId(int cause)
{
    switch (cause) {
    case IPortAccessDiagnoser::NoAccess:
        return "00461";
    case IPortAccessDiagnoser::Locked:
    case IPortAccessDiagnoser::InUse:
        return "00462";
    case IPortAccessDiagnoser::BadLock:
        return "00463";
    case IPortAccessDiagnoser::Foreign:
        return "00464";
    case IPortAccessDiagnoser::NoSerialDriver:
        return "00465";
    case IPortAccessDiagnoser::ForeignDriver:
        return "00466";
    default:
        return "00467";
    }
}
} // namespace

PortAccessProblemWidget::PortAccessProblemWidget(QWidget* parent)
    : StatusDialogWidget(kContext, parent)
    , mUi(std::make_unique<Ui::PortAccessProblemWidget>())
{
    mUi->setupUi(this);
    captureTexts(mUi->PA_Label_Summary, nullptr);
}

PortAccessProblemWidget::~PortAccessProblemWidget() = default;

QString PortAccessProblemWidget::messageText() const
{
    return mUi->PA_Label_Message->text();
}

void PortAccessProblemWidget::portAccessBlocked(const QString& portName, int cause,
                                                const QStringList& holders)
{
    Q_UNUSED(portName)
    mCause = cause;
    mHolders = holders;
    mBlocked = true;
    // The texts come first: the signal below can bring the dialog up, and it must not show the
    // previous cause.
    retranslate();
    Q_EMIT sigPortAccessBlocked();
}

void PortAccessProblemWidget::portAccessCleared()
{
    mBlocked = false;
    Q_EMIT sigPortAccessCleared();
}

void PortAccessProblemWidget::reannounce()
{
    if (mBlocked)
        Q_EMIT sigPortAccessBlocked();
}

void PortAccessProblemWidget::retranslate()
{
    StatusDialogWidget::retranslate();
    if (!mUi)
        return;
    // Program names come from outside: the label shows plain text only.
    mUi->PA_Label_Message->setText(UiText::lookup(kContext, QString::fromLatin1(causeMessageId(mCause))));
    // Names are shown only for the two causes that a holder explains; with BadLock the label stays
    // hidden even if the list is filled.
    const bool named = !mHolders.isEmpty() &&
                       (mCause == IPortAccessDiagnoser::Locked || mCause == IPortAccessDiagnoser::InUse);
    QStringList shown;
    if (named) {
        for (const QString& holder : std::as_const(mHolders))
            shown << OutsideText::label(holder);
    }
    mUi->PA_Label_Holder->setTextFormat(Qt::PlainText);
    mUi->PA_Label_Holder->setText(shown.join(QLatin1String(", ")));
    mUi->PA_Label_Holder->setVisible(named);
    // Both labels go into one description, so two shown names a and b follow the message as " a,
    // b".
    setAccessibleDescription(mUi->PA_Label_Message->text() +
                             (named ? QLatin1Char(' ') + mUi->PA_Label_Holder->text() : QString()));
}
