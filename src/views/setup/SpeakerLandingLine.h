#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

class ComputerNetworkModel;
class IpAddressModel;
class QLabel;

// Where the speaker landed, under "joined": its address as it reports it, and whether that is on
// this computer's network (the subnet of the computer's active IPv4 address). Nothing is shown
// before the address is known; the verdict only when the computer's network is known too.
class SpeakerLandingLine : public QObject
{
    Q_OBJECT

public:
    SpeakerLandingLine(QLabel* label, QObject* parent);

    void setIpAddressModel(const QSharedPointer<IpAddressModel>& model);
    void setComputerNetworkModel(const QSharedPointer<ComputerNetworkModel>& model);
    // The screen is shown: the address is asked for (or taken), the computer asked again.
    void activate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show();

    QPointer<QLabel> mLabel;
    QSharedPointer<IpAddressModel> mIpAddress;
    QSharedPointer<ComputerNetworkModel> mComputer;
};
