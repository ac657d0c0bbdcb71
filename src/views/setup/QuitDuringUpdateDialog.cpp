#include "QuitDuringUpdateDialog.h"

#include "UiText.h"
#include "ui_QuitDuringUpdateDialog.h"

#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <QPushButton>

namespace {
const char kQuitDuringUpdateContext[] = "QuitDuringUpdateDialog";
const QLatin1String kQuitTitleId("01287");
const QLatin1String kQuitMessageId("01288");
const QLatin1String kQuitButtonId("01289");
const QLatin1String kKeepFollowingId("01290");
// The face of the wizard's own dialogs.
const QColor kQuitOuterColor(10, 50, 66);
const QColor kQuitLineColor(83, 174, 244);
const QColor kQuitFaceColor(0, 0, 0);
constexpr int kQuitLineInset = 8;
constexpr int kQuitFaceInset = 9;
constexpr int kQuitWidth = 560;
} // namespace

QuitDuringUpdateDialog::QuitDuringUpdateDialog(QWidget* parent)
    : QDialog(parent)
    , mUi(std::make_unique<Ui::QuitDuringUpdateDialog>())
{
    mUi->setupUi(this);
    setWindowModality(Qt::WindowModal);
    setWindowFlags(
        (windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) &
        ~Qt::WindowContextHelpButtonHint);
    for (QPushButton* button : {mUi->QU_PushButton_KeepFollowing, mUi->QU_PushButton_Quit}) {
        button->installEventFilter(this);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoDefault(true);
    }
    // The safe answer is the one Return gives.
    mUi->QU_PushButton_KeepFollowing->setDefault(true);
    mFocusDecoration.addButton(mUi->QU_PushButton_KeepFollowing, mUi->QU_Frame_PushButton_KeepFollowing);
    mFocusDecoration.addButton(mUi->QU_PushButton_Quit, mUi->QU_Frame_PushButton_Quit);
    mFocusDecoration.setFocusRing({mUi->QU_PushButton_KeepFollowing, mUi->QU_PushButton_Quit});
    retranslate();
}

QuitDuringUpdateDialog::~QuitDuringUpdateDialog() = default;

void QuitDuringUpdateDialog::retranslate()
{
    const QString title = UiText::lookup(kQuitDuringUpdateContext, kQuitTitleId);
    setWindowTitle(title);
    mUi->QU_Label_Summary->setText(title);
    mUi->QU_Label_Message->setText(UiText::lookup(kQuitDuringUpdateContext, kQuitMessageId));
    mUi->QU_PushButton_Quit->setText(UiText::lookup(kQuitDuringUpdateContext, kQuitButtonId));
    mUi->QU_PushButton_KeepFollowing->setText(UiText::lookup(kQuitDuringUpdateContext, kKeepFollowingId));
    for (QPushButton* button : {mUi->QU_PushButton_KeepFollowing, mUi->QU_PushButton_Quit})
        button->setAccessibleName(button->text());
    setAccessibleName(title);
    setAccessibleDescription(mUi->QU_Label_Message->text());
    fitToText();
}

void QuitDuringUpdateDialog::fitToText()
{
    // Wrapped labels ask for no height of their own: the whole text is shown in every language.
    layout()->activate();
    setFixedSize(kQuitWidth,
                 qMax(layout()->totalHeightForWidth(kQuitWidth), layout()->totalMinimumSize().height()));
}

void QuitDuringUpdateDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

bool QuitDuringUpdateDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (mFocusDecoration.handleEvent(watched, event))
        return true;
    return QDialog::eventFilter(watched, event);
}

void QuitDuringUpdateDialog::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(), kQuitOuterColor);
    painter.fillRect(rect().adjusted(kQuitLineInset, kQuitLineInset, -kQuitLineInset, -kQuitLineInset),
                     kQuitLineColor);
    painter.fillRect(rect().adjusted(kQuitFaceInset, kQuitFaceInset, -kQuitFaceInset, -kQuitFaceInset),
                     kQuitFaceColor);
}

void QuitDuringUpdateDialog::showEvent(QShowEvent* event)
{
    fitToText();
    QDialog::showEvent(event);
    mUi->QU_PushButton_KeepFollowing->setFocus(Qt::OtherFocusReason);
    mFocusDecoration.refresh();
}

void QuitDuringUpdateDialog::on_QU_PushButton_Quit_clicked()
{
    accept();
}

void QuitDuringUpdateDialog::on_QU_PushButton_KeepFollowing_clicked()
{
    reject();
}
