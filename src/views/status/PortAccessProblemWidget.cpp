/*
 * Turns a diagnosed port failure into a message, a list of holding programs and, for a refused
 * user, one way to gain access. portAccessBlocked() stores the cause, the holders and the offer,
 * calls retranslate() to rebuild the form from them, and only then emits its signal. Because
 * retranslate() reads nothing but this stored state, a language change can run it again at any
 * time. The dialog does not open or close itself here: its signals announce the blocked and
 * cleared states.
 */
#include "PortAccessProblemWidget.h"

#include "AdminNeededWidget.h"
#include "DriverCheck.h"
#include "IPortAccessDiagnoser.h"
#include "OutsideText.h"
#include "UiText.h"
#include "ui_PortAccessProblemWidget.h"

namespace {
const char* const kPortAccessProblemContext = "PortAccessProblemWidget";

// Maps a cause to a message id in this dialog's context. A locked port gives 00462 with a named
// holder and 00468 without one; a value not listed gives 00467.
const char* causeMessageId(int cause, bool holderNamed)
{
    switch (cause) {
    case IPortAccessDiagnoser::NoAccess:
        return "00744";
    case IPortAccessDiagnoser::Locked:
    case IPortAccessDiagnoser::InUse:
        // Nobody to point at when the holder is hidden from this user.
        return holderNamed ? "00462" : "00468";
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
    : StatusDialogWidget(kPortAccessProblemContext, parent)
    , mUi(std::make_unique<Ui::PortAccessProblemWidget>())
{
    mUi->setupUi(this);
    mUi->PA_LineEdit_RuleCommand->setText(AdminNeededWidget::ruleCommand());
    // Shows the command from its beginning if it is longer than the field.
    mUi->PA_LineEdit_RuleCommand->setCursorPosition(0);
    mUi->PA_LineEdit_RuleCommand->installEventFilter(this);
    QPushButton* allow = mUi->PA_PushButton_AllowAccess;
    allow->installEventFilter(this);
    allow->setFocusPolicy(Qt::StrongFocus);
    focusDecoration().addButton(allow, mUi->PA_Frame_PushButton_AllowAccess);
    focusDecoration().setFocusRing({mUi->PA_LineEdit_RuleCommand, allow});
    // Comes last because it calls retranslate(), which uses the form. The message is passed as
    // null since its id depends on the cause, so this class sets that label itself.
    captureTexts(mUi->PA_Label_Summary, nullptr);
}

bool PortAccessProblemWidget::offersAllowAccess() const
{
    return mOffer == Offer::AllowAccess;
}

QString PortAccessProblemWidget::shownCommand() const
{
    // Decided by the offer, not by the field's text, which is filled from construction on even
    // while hidden.
    return mOffer == Offer::Command ? mUi->PA_LineEdit_RuleCommand->text() : QString();
}

void PortAccessProblemWidget::on_PA_PushButton_AllowAccess_clicked()
{
    Q_EMIT sigAllowAccess();
}

void PortAccessProblemWidget::showEvent(QShowEvent* event)
{
    StatusDialogWidget::showEvent(event);
    // The base class was given no button and so sets no focus; this does it when the button is on
    // offer.
    if (mOffer == Offer::AllowAccess) {
        mUi->PA_PushButton_AllowAccess->setFocus(Qt::OtherFocusReason);
        focusDecoration().refresh();
    }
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
    // Cleared first, so an offer made for a refused user does not stay when the next cause is a
    // lock.
    mOffer = Offer::None;
    if (cause == IPortAccessDiagnoser::NoAccess) {
        QString problem;
        const auto installer = DriverCheck::createInstaller(&problem);
        // Without an installer or an installed helper, or when running as root, the dialog shows
        // the command instead of the button.
        const bool helper = installer && installer->isHelperInstalled() && !installer->isRoot();
        mOffer = helper ? Offer::AllowAccess : Offer::Command;
    }
    retranslate();
    Q_EMIT sigPortAccessBlocked();
}

void PortAccessProblemWidget::portAccessCleared()
{
    // Cause, holders and offer keep their last values; only the flag that reannounce() checks is
    // reset.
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
    // Must run first: with no message label the base class sets an empty accessible description,
    // which the end of this method replaces.
    StatusDialogWidget::retranslate();
    if (!mUi)
        return;
    // Program names come from outside: the label shows plain text only.
    const bool named = !mHolders.isEmpty() &&
                       (mCause == IPortAccessDiagnoser::Locked || mCause == IPortAccessDiagnoser::InUse);
    // Holders count only for a locked or used port; with another cause a filled list is neither
    // shown nor read out.
    mUi->PA_Label_Message->setText(
        UiText::lookup(kPortAccessProblemContext, QString::fromLatin1(causeMessageId(mCause, named))));
    QStringList shown;
    if (named) {
        for (const QString& holder : std::as_const(mHolders))
            shown << OutsideText::label(holder);
    }
    mUi->PA_Label_Holder->setTextFormat(Qt::PlainText);
    // Two holders labelled "a" and "b" appear as "a, b"; with none named the text is empty and the
    // label hidden.
    mUi->PA_Label_Holder->setText(shown.join(QLatin1String(", ")));
    mUi->PA_Label_Holder->setVisible(named);
    mUi->PA_Label_RuleStep->setText(UiText::lookup(kPortAccessProblemContext, QStringLiteral("00746")));
    mUi->PA_Label_RuleStep->setVisible(mOffer == Offer::Command);
    mUi->PA_LineEdit_RuleCommand->setVisible(mOffer == Offer::Command);
    mUi->PA_LineEdit_RuleCommand->setAccessibleName(
        UiText::lookup(kPortAccessProblemContext, QStringLiteral("00747")));
    mUi->PA_PushButton_AllowAccess->setText(
        UiText::lookup(kPortAccessProblemContext, QStringLiteral("00745")));
    mUi->PA_PushButton_AllowAccess->setAccessibleName(mUi->PA_PushButton_AllowAccess->text());
    mUi->PA_Frame_PushButton_AllowAccess->setVisible(mOffer == Offer::AllowAccess);
    // Joins message and holders with a space, so assistive tools get the program names too.
    setAccessibleDescription(mUi->PA_Label_Message->text() +
                             (named ? QLatin1Char(' ') + mUi->PA_Label_Holder->text() : QString()));
}
