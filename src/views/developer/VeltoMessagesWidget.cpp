/*
 * Keeps a bounded log of speaker messages in a string list model and saves it as text on request.
 * The model exists from construction, so messages can arrive before the window has ever been
 * shown; the controls are built and attached to it on first show. Adding a message also updates a
 * running character count, which the trimming relies on. Saving checks the chosen path for links
 * first and reports a failure as text, which the button handler shows in a box.
 */
#include "VeltoMessagesWidget.h"

#include "LocalUser.h"
#include "SpcBase.h"
#include "StigBlackboard.h"
#include "UiText.h"
#include "ui_VeltoMessagesWidget.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStringListModel>
#include <QTime>

#include <sys/stat.h>

namespace {
const char* const kVeltoMessagesContext = "VeltoMessagesWidget";
const QLatin1String kVeltoMessagesTitleId("00610");
const QLatin1String kSaveId("00611");
const QLatin1String kSaveCaptionId("00612");
const QLatin1String kFileFilterId("00613");
const QLatin1String kSaveFailedId("00614");
const QLatin1String kSaveDescriptionId("00615");
const QLatin1String kForeignLinkId("00720");
constexpr int kMaxLinks = 40;

// QSaveFile writes where the links lead: through another user's link the traffic (network names)
// would land wherever that user chose, made ours.
bool leadsThroughForeignLink(const QString& fileName)
{
    QString current = fileName;
    // Hops 0 to 40 look at up to 41 paths. A chain that has not ended by then, such as two links
    // pointing at each other, counts as foreign.
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat info
        {};
        // lstat describes the link itself, not what it points to. A path that does not exist yet
        // or is no link ends the chain.
        if (::lstat(QFile::encodeName(current).constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return false;
        if (!LocalUser::trusts(info.st_uid))
            return true;
        // The target comes back as an absolute path, so a relative link is followed from its own
        // directory.
        current = QFileInfo(current).symLinkTarget();
        if (current.isEmpty())
            return false;
    }
    return true;
}
} // namespace

VeltoMessagesWidget::VeltoMessagesWidget(QWidget* parent)
    : QDialog(parent)
    , mModel(new QStringListModel(this))
{
    setObjectName(QStringLiteral("VeltoMessagesWidget"));
}

void VeltoMessagesWidget::ensureControls()
{
    // Runs at every show; a second setupUi would put a second set of controls in the window.
    if (mUi)
        return;
    mUi = std::make_unique<Ui::VeltoMessagesWidget>();
    mUi->setupUi(this);
    mUi->listView->setModel(mModel);
    setStyleSheet(StigBlackboard::windowStyleSheet());
    retranslate();
}

void VeltoMessagesWidget::setVisible(bool visible)
{
    // The controls must exist before the base class shows the window, which takes its size from
    // them.
    if (visible)
        ensureControls();
    QDialog::setVisible(visible);
}

VeltoMessagesWidget::~VeltoMessagesWidget() = default;

QStringList VeltoMessagesWidget::lines() const
{
    return mModel->stringList();
}

void VeltoMessagesWidget::activateVeltoMessages()
{
    show();
    raise();
    activateWindow();
}

void VeltoMessagesWidget::addVeltoMessage(QString& veltoMessage)
{
    // The link masks what it sends; masking again also covers a secret the speaker sends back.
    const QString line =
        QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz ")) + SpcBase::maskSecrets(veltoMessage);
    mModel->insertRows(0, 1);
    mModel->setData(mModel->index(0), line);
    // Counts the time prefix too: a 100-character message adds 113. It must be updated before the
    // trimming, which starts from this total.
    mCharacters += line.size();
    keepWithinBounds();
}

void VeltoMessagesWidget::keepWithinBounds()
{
    int keep = mModel->rowCount();
    qsizetype characters = mCharacters;
    // Counts back from the oldest row without touching the model, then removes the surplus in one
    // call. With 1001 short lines keep ends at 1000 and one row goes; a single line over the
    // character limit stays, because keep never falls below 1.
    while (keep > 1 && (keep > kMaxLines || characters > kMaxCharacters)) {
        --keep;
        characters -= mModel->index(keep).data().toString().size();
    }
    if (keep < mModel->rowCount()) {
        mModel->removeRows(keep, mModel->rowCount() - keep);
        mCharacters = characters;
    }
}

bool VeltoMessagesWidget::saveTo(const QString& fileName, QString* errorText) const
{
    if (leadsThroughForeignLink(fileName)) {
        if (errorText)
            *errorText = UiText::lookup(kVeltoMessagesContext, kForeignLinkId);
        return false;
    }
    QSaveFile file(fileName);
    // Traffic names the user's networks: readable by the owner only.
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        // Set before the first line is written, so the contents are never on disk under wider
        // permissions.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QStringList shown = lines();
        for (const QString& line : shown) {
            file.write(line.toUtf8());
            file.write("\n");
        }
        // The writes above go unchecked because QSaveFile remembers a failed one and commit then
        // returns false. Until commit succeeds, a file already at that name keeps its old
        // contents.
        if (file.commit()) {
            return true;
        }
    }
    if (errorText) {
        *errorText = file.errorString();
    }
    return false;
}

void VeltoMessagesWidget::on_saveButton_clicked()
{
    const QString fileName =
        QFileDialog::getSaveFileName(this, UiText::lookup(kVeltoMessagesContext, kSaveCaptionId),
                                     QDir::home().filePath(QStringLiteral("velto-messages.txt")),
                                     UiText::lookup(kVeltoMessagesContext, kFileFilterId));
    // The name is empty when the user cancels.
    if (fileName.isEmpty()) {
        return;
    }
    QString reason;
    if (!saveTo(fileName, &reason)) {
        // A file name may hold markup; the box would guess rich text from it.
        QMessageBox box(
            QMessageBox::Warning, windowTitle(),
            UiText::lookup(kVeltoMessagesContext, kSaveFailedId).arg(QDir::toNativeSeparators(fileName)) +
                QStringLiteral("\n\n") + reason,
            QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

void VeltoMessagesWidget::retranslate()
{
    // A language change can arrive before the first show; ensureControls fetches the texts later.
    if (!mUi)
        return;
    setWindowTitle(UiText::lookup(kVeltoMessagesContext, kVeltoMessagesTitleId));
    // Reads the title back, so the title has to be set first.
    mUi->listView->setAccessibleName(windowTitle());
    mUi->saveButton->setText(UiText::lookup(kVeltoMessagesContext, kSaveId));
    mUi->saveButton->setAccessibleName(mUi->saveButton->text());
    mUi->saveButton->setAccessibleDescription(UiText::lookup(kVeltoMessagesContext, kSaveDescriptionId));
}

void VeltoMessagesWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}
