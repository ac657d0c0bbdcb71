/*
 * Shows two shell commands with copy buttons, a status line, and the Back, Quit and Check again
 * buttons. The constructor builds the form, fills in the commands, registers the focus handling
 * and then sets the texts. Back, Quit and Check again only emit signals; the check runs outside
 * this widget and its outcome comes back through setStillRefused(). The status line is written in
 * setStatus() alone, and mStatus keeps what it shows so that a language change can build the same
 * message again.
 */
#include "AdminNeededWidget.h"

#include "BuildConfig.h"
#include "HiDpiPixmap.h"
#include "ScreenBackground.h"
#include "TitleText.h"
#include "UiText.h"
#include "ViewResources.h"
#include "ui_AdminNeededWidget.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace {
const char* const kAdminNeededContext = "AdminNeededWidget";
const QLatin1String kHeaderId("00730");
const QLatin1String kBodyId("00731");
const QLatin1String kRuleStepId("00732");
const QLatin1String kCopyId("00733");
const QLatin1String kGroupStepId("00734");
const QLatin1String kStillRefusedId("00735");
const QLatin1String kBackId("00736");
const QLatin1String kCheckAgainId("00737");
const QLatin1String kQuitId("00003");
const QLatin1String kRuleCommandNameId("00738");
const QLatin1String kGroupCommandNameId("00739");
const QLatin1String kCopyRuleNameId("00740");
const QLatin1String kCopyGroupNameId("00741");
const QLatin1String kCopiedId("00742");

// Debian gives serial ports to this group; the shell fills in the user's name.
const QLatin1String kGroupCommand("sudo usermod -aG dialout $USER");

// Quoted for a POSIX shell when it holds anything but plain path characters.
QString shellWord(const QString& word)
{
    // Only ASCII letters, digits and the listed punctuation count as plain, so a space, a $ or an
    // accented letter leads to quoting.
    const auto plain = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               QStringView(u"_./+:@%=-").contains(c);
    };
    // The empty word needs its own test: all_of() is true for an empty range, and an unquoted
    // empty word would vanish from the command's arguments.
    if (!word.isEmpty() && std::all_of(word.cbegin(), word.cend(), plain))
        return word;
    QString quoted = word;
    // Nothing can be escaped inside single quotes, so each quote in the word closes the string,
    // adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}
} // namespace

AdminNeededWidget::AdminNeededWidget(QWidget* parent)
    : ScreenWidget(parent)
    , mUi(std::make_unique<Ui::AdminNeededWidget>())
{
    ViewResources::ensureLoaded();
    mUi->setupUi(this);
    HiDpiPixmap::showHeaderLogo(mUi->AN_Label_Logo);
    ScreenBackground::paintUnder(mUi->AN_Frame_Main);
    applyApplicationStyleSheet();
    // The commands are the same in every language, so they are set once here and retranslate()
    // leaves them alone.
    mUi->AN_LineEdit_RuleCommand->setText(ruleCommand());
    mUi->AN_LineEdit_GroupCommand->setText(groupCommand());
    for (QLineEdit* field : {mUi->AN_LineEdit_RuleCommand, mUi->AN_LineEdit_GroupCommand}) {
        // setText() leaves the cursor at the end, which would scroll a long command until its
        // beginning is out of view.
        field->setCursorPosition(0);
        field->installEventFilter(this);
    }
    const QList<std::pair<QPushButton*, QWidget*>> buttons = {
        {mUi->AN_PushButton_CopyRule, mUi->AN_Frame_PushButton_CopyRule},
        {mUi->AN_PushButton_CopyGroup, mUi->AN_Frame_PushButton_CopyGroup},
        {mUi->AN_PushButton_Back, mUi->AN_Frame_PushButton_Back},
        {mUi->AN_PushButton_Quit, mUi->AN_Frame_PushButton_Quit},
        {mUi->AN_PushButton_CheckAgain, mUi->AN_Frame_PushButton_CheckAgain},
    };
    for (const auto& [button, frame] : buttons) {
        button->installEventFilter(this);
        button->setFocusPolicy(Qt::StrongFocus);
        focusDecoration().addButton(button, frame);
    }
    focusDecoration().setFocusRing({mUi->AN_LineEdit_RuleCommand, mUi->AN_PushButton_CopyRule,
                                    mUi->AN_LineEdit_GroupCommand, mUi->AN_PushButton_CopyGroup,
                                    mUi->AN_PushButton_Back, mUi->AN_PushButton_Quit,
                                    mUi->AN_PushButton_CheckAgain});
    setStatus(Status::None);
    retranslate();
    mUi->AN_PushButton_CheckAgain->setFocus(Qt::OtherFocusReason);
}

AdminNeededWidget::~AdminNeededWidget() = default;

// Each path is quoted on its own, so a space in one doesn't split it into two arguments: "/src/my
// tree/rule.sh" and "/build" give sudo '/src/my tree/rule.sh' /build. The two-argument arg() fills
// both places in one pass, so a "%2" inside the first path stays as it is.
QString AdminNeededWidget::ruleCommand()
{
    return QStringLiteral("sudo %1 %2")
        .arg(shellWord(QString::fromUtf8(BuildConfig::accessRuleScript)),
             shellWord(QString::fromUtf8(BuildConfig::buildFolder)));
}

QString AdminNeededWidget::groupCommand()
{
    // Not passed through shellWord(): single quotes would stop the shell from expanding $USER.
    return kGroupCommand;
}

// False also removes a "copied" message, because both messages share one label.
void AdminNeededWidget::setStillRefused(bool refused)
{
    setStatus(refused ? Status::StillRefused : Status::None);
}

QString AdminNeededWidget::statusText() const
{
    return mUi->AN_Label_Status->text();
}

// Status::None leaves the text empty, and an empty text hides the label. The status is stored
// first, so that retranslate() can pass it in again later.
void AdminNeededWidget::setStatus(Status status)
{
    mStatus = status;
    QString text;
    if (status == Status::StillRefused)
        text = UiText::lookup(kAdminNeededContext, kStillRefusedId);
    else if (status == Status::Copied)
        text = UiText::lookup(kAdminNeededContext, kCopiedId);
    mUi->AN_Label_Status->setText(text);
    mUi->AN_Label_Status->setVisible(!text.isEmpty());
}

// An inactive screen must not pull the focus away from the one in use, hence the early return.
void AdminNeededWidget::activateWidget()
{
    if (!isActive())
        return;
    mUi->AN_PushButton_CheckAgain->setFocus(Qt::OtherFocusReason);
}

// Runs from the constructor and again on each language change. Order matters in the second half:
// the accessible names and descriptions there are read back from texts set further up.
void AdminNeededWidget::retranslate()
{
    const auto set = [](QWidget* widget, const QString& name) {
        widget->setAccessibleName(name);
    };
    mUi->AN_Label_AppTitle->setText(TitleText::productTitle());
    mUi->AN_Label_HeaderInfo->setText(UiText::lookup(kAdminNeededContext, kHeaderId));
    mUi->AN_Label_BodyInfo->setText(UiText::lookup(kAdminNeededContext, kBodyId));
    mUi->AN_Label_RuleStep->setText(UiText::lookup(kAdminNeededContext, kRuleStepId));
    mUi->AN_Label_GroupStep->setText(UiText::lookup(kAdminNeededContext, kGroupStepId));
    // Both copy buttons carry the same visible text, so they get different accessible names below;
    // a screen reader could not tell them apart otherwise.
    mUi->AN_PushButton_CopyRule->setText(UiText::lookup(kAdminNeededContext, kCopyId));
    mUi->AN_PushButton_CopyGroup->setText(UiText::lookup(kAdminNeededContext, kCopyId));
    mUi->AN_PushButton_Back->setText(UiText::lookup(kAdminNeededContext, kBackId));
    mUi->AN_PushButton_Quit->setText(UiText::lookup(kAdminNeededContext, kQuitId));
    mUi->AN_PushButton_CheckAgain->setText(UiText::lookup(kAdminNeededContext, kCheckAgainId));
    set(mUi->AN_LineEdit_RuleCommand, UiText::lookup(kAdminNeededContext, kRuleCommandNameId));
    set(mUi->AN_LineEdit_GroupCommand, UiText::lookup(kAdminNeededContext, kGroupCommandNameId));
    set(mUi->AN_PushButton_CopyRule, UiText::lookup(kAdminNeededContext, kCopyRuleNameId));
    set(mUi->AN_PushButton_CopyGroup, UiText::lookup(kAdminNeededContext, kCopyGroupNameId));
    for (QPushButton* button :
         {mUi->AN_PushButton_Back, mUi->AN_PushButton_Quit, mUi->AN_PushButton_CheckAgain})
        set(button, button->text());
    // Looks the current message up again; without this it would stay in the previous language.
    setStatus(mStatus);
    setAccessibleName(mUi->AN_Label_HeaderInfo->text());
    setAccessibleDescription(mUi->AN_Label_BodyInfo->text());
}

// The focus goes back to Check again on every show, wherever it was when the screen was last left.
// The decoration is refreshed last, once the focus has moved.
void AdminNeededWidget::showEvent(QShowEvent* event)
{
    ScreenWidget::showEvent(event);
    QPushButton* checkAgain = mUi->AN_PushButton_CheckAgain;
    checkAgain->setFocus(Qt::OtherFocusReason);
    checkAgain->setDefault(true);
    checkAgain->setAutoDefault(true);
    focusDecoration().refresh();
}

void AdminNeededWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        applyApplicationStyleSheet();
    }
    ScreenWidget::changeEvent(event);
}

void AdminNeededWidget::on_AN_PushButton_Quit_clicked()
{
    Q_EMIT quitProgram();
}

void AdminNeededWidget::on_AN_PushButton_Back_clicked()
{
    Q_EMIT previous();
}

// The status line is left as it is here; it changes when the answer arrives through
// setStillRefused().
void AdminNeededWidget::on_AN_PushButton_CheckAgain_clicked()
{
    Q_EMIT checkAgainRequested();
}

// Takes the command from ruleCommand() and not from the field, and replaces a "still refused"
// message with the "copied" one.
void AdminNeededWidget::on_AN_PushButton_CopyRule_clicked()
{
    QGuiApplication::clipboard()->setText(ruleCommand());
    setStatus(Status::Copied);
}

void AdminNeededWidget::on_AN_PushButton_CopyGroup_clicked()
{
    QGuiApplication::clipboard()->setText(groupCommand());
    setStatus(Status::Copied);
}
