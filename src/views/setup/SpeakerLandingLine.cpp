#include "SpeakerLandingLine.h"

#include "ComputerNetworkModel.h"
#include "IpAddressModel.h"
#include "OutsideText.h"
#include "SameNetworkRule.h"
#include "UiText.h"

#include <QEvent>
#include <QLabel>

namespace {
const char* const kSpeakerLandingLineContext = "SpeakerLandingLine";
const QLatin1String kAddressId("00956");
const QLatin1String kSameId("00957");
const QLatin1String kDifferentId("00958");
} // namespace

SpeakerLandingLine::SpeakerLandingLine(QLabel* label, QObject* parent)
    : QObject(parent)
    , mLabel(label)
{
    mLabel->setTextFormat(Qt::PlainText);
    mLabel->hide();
    mLabel->installEventFilter(this);
}

bool SpeakerLandingLine::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: while the label is being destroyed it is no longer a QLabel to compare with.
    if (event->type() == QEvent::LanguageChange && watched == mLabel)
        show();
    return QObject::eventFilter(watched, event);
}

void SpeakerLandingLine::setIpAddressModel(const QSharedPointer<IpAddressModel>& model)
{
    if (mIpAddress)
        disconnect(mIpAddress.data(), nullptr, this, nullptr);
    mIpAddress = model;
    if (mIpAddress)
        connect(mIpAddress.data(), &IpAddressModel::sigNewIpAddress, this, &SpeakerLandingLine::show);
}

void SpeakerLandingLine::setComputerNetworkModel(const QSharedPointer<ComputerNetworkModel>& model)
{
    if (mComputer)
        disconnect(mComputer.data(), nullptr, this, nullptr);
    mComputer = model;
    if (mComputer)
        connect(mComputer.data(), &ComputerNetworkModel::networkChanged, this, &SpeakerLandingLine::show);
}

void SpeakerLandingLine::activate()
{
    if (mComputer)
        mComputer->refresh();
    if (mIpAddress)
        mIpAddress->value();
    show();
}

void SpeakerLandingLine::show()
{
    if (!mLabel)
        return;
    QString address;
    if (!mIpAddress || !mIpAddress->getValue(address) || address.isEmpty()) {
        mLabel->clear();
        mLabel->hide();
        return;
    }
    QStringList lines{
        UiText::lookup(kSpeakerLandingLineContext, kAddressId).arg(OutsideText::label(address))};
    if (mComputer && mComputer->network().known) {
        const ComputerNetwork& computer = mComputer->network();
        switch (SameNetworkRule::judge(computer.ipv4Address, computer.ipv4Prefix, address)) {
        case SameNetworkRule::Verdict::Same:
            lines << UiText::lookup(kSpeakerLandingLineContext, kSameId);
            break;
        case SameNetworkRule::Verdict::Different:
            lines << UiText::lookup(kSpeakerLandingLineContext, kDifferentId)
                         .arg(OutsideText::label(address),
                              SameNetworkRule::networkOf(computer.ipv4Address, computer.ipv4Prefix),
                              OutsideText::label(QString::fromUtf8(computer.ssid)));
            break;
        case SameNetworkRule::Verdict::Unknown:
            break;
        }
    }
    mLabel->setText(lines.join(u'\n'));
    mLabel->setAccessibleName(mLabel->text());
    mLabel->show();
}
