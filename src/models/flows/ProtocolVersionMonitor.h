#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

class ProtocolVersionModel;

// Compares the protocol version the speaker speaks with ours (major 1) and
// says which side is out of date.
class ProtocolVersionMonitor : public QObject
{
    Q_OBJECT

public:
    static constexpr int supportedMajorVersion = 1;

    explicit ProtocolVersionMonitor(QObject* parent = nullptr);
    ~ProtocolVersionMonitor() override;

    virtual void setProtocolVersionModel(const QSharedPointer<ProtocolVersionModel>& model);

public Q_SLOTS:
    // Tests the known version now, or asks for it and tests the answer.
    void checkProtocolVersion();
    void testProtocolVersion(const QString& protocolVersion);

Q_SIGNALS:
    // This application is older than the speaker's protocol.
    void sigVeltoObsolete();
    // The speaker's software is older than our protocol.
    void sigBramletObsolete();

private:
    QSharedPointer<ProtocolVersionModel> mProtocolVersionModel;
};
