#pragma once

#include "SerialPortInfo.h"

#include <QList>
#include <QObject>

// Lists the system's serial ports and, where it can, tells when one comes or
// goes. The list stays the source of truth; notifications only prompt a look.
class ISerialPortEnumerator : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ISerialPortEnumerator() override = default;

    virtual QList<SerialPortInfo> ports() = 0;
    virtual void setNotificationsEnabled(bool enabled) = 0;
    // True while every port that comes or goes is notified, so nobody needs to poll the list.
    virtual bool notificationsCoverChanges() const { return false; }

Q_SIGNALS:
    void deviceDiscovered(const SerialPortInfo& info);
    void deviceRemoved(const SerialPortInfo& info);
    // notificationsCoverChanges() may have changed.
    void coverageChanged();
};
