#pragma once

#include "ISerialPortEnumerator.h"

// Ports that come and go as the test says. plug()/unplug() notify unless told
// not to (a missed notification), so the poll has to find the change.
class FakeSerialPortEnumerator : public ISerialPortEnumerator
{
    Q_OBJECT

public:
    using ISerialPortEnumerator::ISerialPortEnumerator;

    QList<SerialPortInfo> ports() override { return mPorts; }
    void setNotificationsEnabled(bool enabled) override { mNotifying = enabled; }
    bool notificationsCoverChanges() const override { return mNotifying && coversChanges; }

    void plug(const SerialPortInfo& info, bool notify = true)
    {
        mPorts << info;
        if (notify && mNotifying)
            Q_EMIT deviceDiscovered(info);
    }
    void unplug(const QString& portName, bool notify = true)
    {
        for (qsizetype i = 0; i < mPorts.size(); ++i) {
            if (mPorts.at(i).portName == portName) {
                const SerialPortInfo info = mPorts.takeAt(i);
                if (notify && mNotifying)
                    Q_EMIT deviceRemoved(info);
                return;
            }
        }
    }
    bool notifying() const { return mNotifying; }

    // A source that misses nothing (udev, or a watched /dev): nobody needs to poll.
    bool coversChanges = false;

private:
    QList<SerialPortInfo> mPorts;
    bool mNotifying = false;
};
