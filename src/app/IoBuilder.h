#pragma once

#include <QStringList>

// Creates, wires and destroys the I/O objects: the speaker registry, the
// connection registry and the port monitor.
class IoBuilder
{
public:
    IoBuilder() = default;
    IoBuilder(const IoBuilder&) = delete;
    IoBuilder& operator=(const IoBuilder&) = delete;
    ~IoBuilder();

    void setExplicitPorts(const QStringList& ports) { mExplicitPorts = ports; }

    void buildIoObjects();
    void startMonitoring();
    void destroyIoObjects();

private:
    QStringList mExplicitPorts;
};
