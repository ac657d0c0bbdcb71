/*
 * Asks a speaker in tap mode for its module version and goes on to SpcTapMode once that is
 * settled. A good version ends the state at once; a bad one triggers a repair command, and the
 * next empty line ends it. mLastCommand tells processIncoming() which of the two replies it is
 * waiting for.
 */
#include "SpcSpecialTapMode.h"

#include "BcoModuleVersion.h"
#include "BuildConfig.h"
#include "SpcSignalEmitter.h"
#include "WireProtocol.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

SpcSpecialTapMode::SpcSpecialTapMode(const Shared& shared, QState* parent)
    : SpcBase(shared, BramletConnection::StateTap, parent)
{
    setObjectName(QStringLiteral("SpcSpecialTapMode"));
}

void SpcSpecialTapMode::onEntry(QEvent* event)
{
    SpcBase::onEntry(event);
    clearInputBuffer();
    // Withdraws a bad-version report from an earlier visit before the version is asked again.
    Q_EMIT sigReportBramletHasBadBCOVersion(false);
    sendCommand(Wire::moduleVersionRequest);
    startResponseTimer();
}

void SpcSpecialTapMode::sendCommand(const QByteArray& command)
{
    mLastCommand = command;
    reallySendBytesToBramlet(command);
}

bool SpcSpecialTapMode::processIncoming()
{
    readIntoBuffer();
    bool handled = false;
    QByteArray line;
    while (extractLine(line)) {
        // Any whole line counts as a sign of life, even one that is ignored below.
        handled = true;
        if (mLastCommand == Wire::moduleVersionRequest) {
            if (line.contains(Wire::moduleBooting)) {
                clearInputBuffer();
                sendCommand(Wire::moduleVersionRequest);
            } else if (line.contains(Wire::moduleReplyPrefix)) {
                if (line.contains(Wire::moduleBadVersion)) {
                    clearInputBuffer();
                    BcoModuleVersion::setText(QStringLiteral("XXXX"));
                    sendCommand(QByteArray(Wire::moduleRepairPrefix) + BuildConfig::updateServerBaseUrl);
                    qCDebug(lcLink) << "SpcSpecialTapMode::processIncoming() emit "
                                       "sigReportBramletHasBadBCOVersion( true )";
                    Q_EMIT sigReportBramletHasBadBCOVersion(true);
                } else {
                    BcoModuleVersion::setText(BcoModuleVersion::fromLine(line));
                    Q_EMIT emitter()->goToSpcTapModeState();
                }
            }
        } else if (line.isEmpty()) {
            Q_EMIT emitter()->goToSpcTapModeState();
        }
    }
    // Every call grants a full new interval, even when only part of a line came in.
    startResponseTimer();
    return handled;
}
