/*
 * Turns a poller's signals into a list of words that a test can compare in one go. Each emission
 * adds an entry, so a repeated percentage shows up twice, and the list keeps the order in which
 * the signals came.
 */
#pragma once

#include "UpdateStatusPoller.h"

#include <QStringList>

// An update poller's transitions as "checking", "loading 80", "updated", ...
struct UpdatePollerLog
{
    // The lambdas hold this object's address while the connections live as long as the poller. The
    // log must therefore stay where it was built, not be copied or moved elsewhere, and outlast
    // the poller's last signal.
    explicit UpdatePollerLog(UpdateStatusPoller& poller)
    {
        QObject::connect(&poller, &UpdateStatusPoller::sigTransitionToCheckng, &poller,
                         [this] { log << "checking"; });
        QObject::connect(&poller, &UpdateStatusPoller::sigTransitionToNoUpdate, &poller,
                         [this] { log << "noupdate"; });
        QObject::connect(&poller, &UpdateStatusPoller::sigTransitionToLoading, &poller,
                         [this](uint pct) { log << QStringLiteral("loading %1").arg(pct); });
        QObject::connect(&poller, &UpdateStatusPoller::sigTransitionToInstallng, &poller,
                         [this](uint pct) { log << QStringLiteral("installing %1").arg(pct); });
        QObject::connect(&poller, &UpdateStatusPoller::sigTransitionToUpdated, &poller,
                         [this] { log << "updated"; });
        QObject::connect(&poller, &UpdateStatusPoller::sigTransitionToUpdateFailed, &poller,
                         [this] { log << "failed"; });
        QObject::connect(&poller, &UpdateStatusPoller::sigTransitionToIdle, &poller,
                         [this] { log << "idle"; });
        QObject::connect(&poller, &UpdateStatusPoller::sigFailSafeTimerExpired, &poller,
                         [this] { log << "fail-safe"; });
    }
    QStringList log;
};
