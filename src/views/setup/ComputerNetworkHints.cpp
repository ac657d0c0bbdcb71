/*
 * Turns what the model knows about the computer's network into the state of the screen's controls.
 * update() is the centre: it reads the speaker's networks back out of the list, asks
 * ComputerNetworkAdvice for a match or a hint, and then marks, preselects and words the result.
 * The other methods work from the advice it stored. The password travels separately: a click asks
 * the model, and the answer comes back later as a signal that counts only while a question is
 * open.
 */
#include "ComputerNetworkHints.h"

#include "ComputerNetworkModel.h"
#include "OutsideText.h"
#include "UiText.h"
#include "VeltoComboBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>

namespace {
const char* const kComputerNetworkHintsContext = "ComputerNetworkHints";
const QLatin1String kComputersNetworkId("00950");
const QLatin1String kFiveGHzId("00951");
const QLatin1String kHiddenId("00952");
const QLatin1String kMoveCloserId("00953");
const QLatin1String kUseSecretId("00954");
const QLatin1String kNotSharedId("00955");

QString text(const QLatin1String& id)
{
    return UiText::lookup(kComputerNetworkHintsContext, id);
}
} // namespace

// The control pointers are used here and later without a check, so they must be set and must
// outlive this object's use of them.
ComputerNetworkHints::ComputerNetworkHints(const Controls& controls, QObject* parent)
    : QObject(parent)
    , mControls(controls)
{
    mControls.networkLine->setTextFormat(Qt::PlainText);
    mControls.secretLine->setTextFormat(Qt::PlainText);
    mControls.networkLine->hide();
    mControls.useSecret->hide();
    mControls.secretLine->hide();
    connect(mControls.useSecret, &QAbstractButton::clicked, this, &ComputerNetworkHints::useSecretClicked);
    retranslate();
}

void ComputerNetworkHints::setModel(const QSharedPointer<ComputerNetworkModel>& model)
{
    // Without this the former model would go on driving the controls, and setting the same model
    // twice would run each slot twice.
    if (mModel)
        disconnect(mModel.data(), nullptr, this, nullptr);
    mModel = model;
    if (!mModel)
        return;
    // The computer's network can become known after the list was filled, so the advice is worked
    // out again with the completeness last reported.
    connect(mModel.data(), &ComputerNetworkModel::networkChanged, this, [this] { update(mListComplete); });
    connect(mModel.data(), &ComputerNetworkModel::secretDelivered, this,
            &ComputerNetworkHints::secretDelivered);
    connect(mModel.data(), &ComputerNetworkModel::secretWithheld, this,
            &ComputerNetworkHints::secretWithheld);
}

void ComputerNetworkHints::activate()
{
    mPreselected = false;
    mListComplete = false;
    // Closes a question left open by an earlier visit, so that its late answer doesn't fill the
    // password field now.
    mSecretAsked = false;
    mControls.secretLine->hide();
    if (mModel)
        mModel->refresh();
    update(false);
}

bool ComputerNetworkHints::currentIsComputers() const
{
    // The first test matters for an empty list: its current index is -1, which would otherwise
    // equal an advice index of -1.
    return mAdvice.index >= 0 && mControls.list->currentIndex() == mAdvice.index;
}

void ComputerNetworkHints::update(bool listComplete)
{
    mListComplete = listComplete;
    // The points are gathered in row order, so an index in this list, and therefore mAdvice.index,
    // is also a row of the combo box.
    QList<BramletAccessPointInfo> points;
    // The last entry is "Other…", which carries no network.
    for (int i = 0; i + 1 < mControls.list->count(); ++i)
        points << mControls.list->itemData(i).value<BramletAccessPointInfo>();
    const ComputerNetwork network = mModel ? mModel->network() : ComputerNetwork{};
    mAdvice = ComputerNetworkAdvice::advise(network, points, listComplete);
    markList();
    // The screen's own default is the first network with a name (hidden ones are never chosen).
    int defaultChoice = 0;
    // With the names "", "Home" and "Cafe" this stops at 1. If no entry has a name it ends at
    // points.size(), the row of the last entry.
    while (defaultChoice < points.size() && points.at(defaultChoice).ssidWireBytes().isEmpty())
        ++defaultChoice;
    // Once per visit, and only over the screen's own default choice: a choice the user made stays.
    if (!mPreselected && mAdvice.index >= 0 && mControls.list->currentIndex() == defaultChoice &&
        !mControls.list->isPopupShown()) {
        // Set before the index changes, so that a change which leads the screen back into update()
        // doesn't preselect a second time.
        mPreselected = true;
        mControls.list->setCurrentIndex(mAdvice.index);
    } else if (mAdvice.index >= 0) {
        // A match that was already chosen, or that the user's choice or an open popup kept from
        // being chosen, also uses up this visit's preselection.
        mPreselected = true;
    }
    showNetworkLine();
    // Read afresh, because the preselection above may have moved it.
    const int current = mControls.list->currentIndex();
    const BramletAccessPointInfo chosen =
        current >= 0 && current + 1 < mControls.list->count()
            ? mControls.list->itemData(current).value<BramletAccessPointInfo>()
            : BramletAccessPointInfo{};
    // The offer needs a real network row, the advice's consent and a password field in use.
    // isVisibleTo() leaves the window's own state out, so the answer is also right before the
    // window is shown.
    const bool offer = current >= 0 && current + 1 < mControls.list->count() &&
                       ComputerNetworkAdvice::offersSecret(network, &chosen) &&
                       mControls.password->isVisibleTo(mControls.password->window());
    mControls.useSecret->setVisible(offer);
    if (!offer)
        mControls.secretLine->hide();
    if (mAdvice.hint == ComputerNetworkAdvice::Hint::Hidden) {
        const QString name = QString::fromUtf8(network.ssid);
        // An SSID is raw bytes and need not be UTF-8. A byte such as 0xFF decodes to the
        // replacement character, which encodes back to three other bytes, so the name would not
        // match the network and isn't offered.
        if (name.toUtf8() == network.ssid)
            Q_EMIT otherNetworkName(name);
    }
}

void ComputerNetworkHints::markList()
{
    const QString mark = text(kComputersNetworkId);
    for (int i = 0; i + 1 < mControls.list->count(); ++i) {
        const bool ours = i == mAdvice.index;
        QFont font = mControls.list->font();
        font.setBold(ours);
        // An invalid QVariant takes away the mark a row got from earlier advice; without it old
        // matches would stay bold.
        mControls.list->setItemData(i, ours ? QVariant(font) : QVariant(), Qt::FontRole);
        mControls.list->setItemData(i, ours ? QVariant(mark) : QVariant(), Qt::AccessibleDescriptionRole);
    }
}

void ComputerNetworkHints::showNetworkLine()
{
    const ComputerNetwork network = mModel ? mModel->network() : ComputerNetwork{};
    const QString name = OutsideText::label(QString::fromUtf8(network.ssid));
    QString line;
    // Once the computer's own network is chosen, this line replaces any hint about why it may be
    // missing.
    if (currentIsComputers()) {
        line = text(kComputersNetworkId);
    } else {
        switch (mAdvice.hint) {
        case ComputerNetworkAdvice::Hint::FiveGHz:
            line = text(kFiveGHzId).arg(name);
            break;
        case ComputerNetworkAdvice::Hint::Hidden:
            line = text(kHiddenId).arg(name);
            break;
        case ComputerNetworkAdvice::Hint::MoveCloser:
            line = text(kMoveCloserId).arg(name);
            break;
        case ComputerNetworkAdvice::Hint::None:
            break;
        }
    }
    mControls.networkLine->setText(line);
    mControls.networkLine->setVisible(!line.isEmpty());
    // Screen readers hear the line with the list itself, unless the screen has a word of its own there.
    const QString description = mControls.list->accessibleDescription();
    // Text equal to mListDescription was put there by this object and may be replaced; anything
    // else belongs to the screen and is kept.
    if (description.isEmpty() || description == mListDescription)
        mControls.list->setAccessibleDescription(line);
    mListDescription = line;
}

void ComputerNetworkHints::retranslate()
{
    mControls.useSecret->setText(text(kUseSecretId));
    mControls.useSecret->setAccessibleName(mControls.useSecret->text());
    mControls.secretLine->setText(text(kNotSharedId));
    mControls.secretLine->setAccessibleName(mControls.secretLine->text());
    // The marks and the line are worded again from the stored advice; nothing is asked or
    // preselected.
    markList();
    showNetworkLine();
}

void ComputerNetworkHints::useSecretClicked()
{
    if (!mModel)
        return;
    // Set before the request, so that an answer given during the call is accepted too.
    mSecretAsked = true;
    mControls.secretLine->hide();
    mModel->requestSecret();
}

void ComputerNetworkHints::secretDelivered(const QString& passphrase)
{
    // Only an answer to this visit's question, for the network still chosen, is used.
    if (!mSecretAsked || !currentIsComputers())
        return;
    mSecretAsked = false;
    mControls.showPassword->setChecked(false);
    // Masked before the text goes in, so the saved password never appears in clear, even if the
    // user had been showing what they typed.
    mControls.password->setEchoMode(QLineEdit::Password);
    mControls.password->setText(passphrase);
    // setText() doesn't emit textEdited, so the screen is told by a signal of its own.
    Q_EMIT passwordFilled();
}

void ComputerNetworkHints::secretWithheld()
{
    if (!mSecretAsked)
        return;
    mSecretAsked = false;
    mControls.secretLine->show();
    mControls.useSecret->setAccessibleDescription(mControls.secretLine->text());
}
