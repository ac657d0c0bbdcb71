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

private:
    QList<SerialPortInfo> mPorts;
    bool mNotifying = false;
};
