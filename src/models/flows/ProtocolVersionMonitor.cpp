#include "ProtocolVersionMonitor.h"

#include "ProtocolVersionModel.h"

#include <QLoggingCategory>

#include <cmath>

Q_LOGGING_CATEGORY(lcProtocolVersion, "tavrin.models.protocolversion", QtWarningMsg)

ProtocolVersionMonitor::ProtocolVersionMonitor(QObject* parent)
    : QObject(parent)
{}

ProtocolVersionMonitor::~ProtocolVersionMonitor() = default;

void ProtocolVersionMonitor::setProtocolVersionModel(const QSharedPointer<ProtocolVersionModel>& model)
{
    if (mProtocolVersionModel)
        disconnect(mProtocolVersionModel.data(), nullptr, this, nullptr);
    mProtocolVersionModel = model;
    if (mProtocolVersionModel)
        connect(mProtocolVersionModel.data(), &ProtocolVersionModel::sigNewProtocolVersion, this,
                &ProtocolVersionMonitor::testProtocolVersion);
}

void ProtocolVersionMonitor::checkProtocolVersion()
{
    if (!mProtocolVersionModel)
        return;
    QString version;
    // Without a known version the model asks the speaker; its signal brings
    // the answer back here.
    if (mProtocolVersionModel->getValue(version))
        testProtocolVersion(version);
}

void ProtocolVersionMonitor::testProtocolVersion(const QString& protocolVersion)
{
    bool isNumber = false;
    const float version = protocolVersion.toFloat(&isNumber);
    if (!isNumber || std::isnan(version)) {
        qCDebug(lcProtocolVersion) << "Bad version number from Bramlet. Needs a software update.";
        return;
    }
    // Only the whole-number part counts: 1.9 is still protocol 1.
    const float major = std::trunc(version);
    if (major < float(supportedMajorVersion)) {
        qCDebug(lcProtocolVersion) << "Bramlet is out-of-date. Please update Bramlet software";
        Q_EMIT sigBramletObsolete();
    } else if (major == float(supportedMajorVersion)) {
        qCDebug(lcProtocolVersion) << "Velto and Bramlet protocol versions are compatable";
    } else {
        qCDebug(lcProtocolVersion) << "Velto is out-of-date. Please download a newer version of Velto";
        Q_EMIT sigVeltoObsolete();
    }
}
