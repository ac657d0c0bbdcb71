/*
 * Retries an unanswered link: each entry discards the input, asks for the mode and restarts the
 * response timer, and another timeout enters the state again.
 */
#include "SpcNoResponse.h"

#include "LoggerFactory.h"

SpcNoResponse::SpcNoResponse(const Shared& shared, QState* parent)
    : SpcBase(shared, BramletConnection::StateNoResponse, parent)
{
    setObjectName(QStringLiteral("SpcNoResponse"));
}

void SpcNoResponse::onEntry(QEvent* event)
{
    SpcBase::onEntry(event);
    HalvexCommon::ILogger* logger = HalvexCommon::LoggerFactory::instance().getLogger();
    if (isOpen()) {
        // Lets only newly read bytes be counted: 12 before and 20 after logs 8. An overflow can
        // leave the buffer smaller, and then nothing is logged.
        const qsizetype before = inputBuffer().size();
        readIntoBuffer();
        if (inputBuffer().size() > before) {
            logger->logInfo(
                QStringLiteral("SpcNoResponse::onEntry One last read brought in another %1 characters")
                    .arg(inputBuffer().size() - before));
        }
    }
    logger->logInfo(QStringLiteral("SpcNoResponse::onEntry About to call clearInputBuffer."));
    clearInputBuffer();
    sendGetMode();
    startResponseTimer();
}
