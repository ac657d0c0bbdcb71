/*
 * Follows the busy state of the session activity, holding the sleep inhibitor while it is busy and
 * releasing it when it ends or the guard is destroyed.
 */
#include "SleepGuard.h"

#include "AppInfo.h"
#include "ISleepInhibitor.h"
#include "SessionActivity.h"

#include <QCoreApplication>

namespace {
const char* const kSleepGuardContext = "SleepGuard";
const char* const kReasonId = "01280";
const char* const kReasonEnglish =
    "A Tavrin Air speaker connected by USB is joining a network or updating its software.";
} // namespace

SleepGuard::SleepGuard(SessionActivity* activity, ISleepInhibitor* inhibitor, QObject* parent)
    : QObject(parent)
    , mInhibitor(inhibitor)
{
    connect(activity, &SessionActivity::busyChanged, this, &SleepGuard::follow);
    // Work already under way sends no new signal, so it is picked up here.
    if (activity->isBusy())
        follow(true);
}

SleepGuard::~SleepGuard()
{
    if (mInhibitor)
        mInhibitor->release();
}

QString SleepGuard::reason()
{
    const QString text = QCoreApplication::translate(kSleepGuardContext, kReasonId);
    // Without a translation, translate() returns the id itself, which selects the English text.
    return text == QLatin1String(kReasonId) ? QString::fromLatin1(kReasonEnglish) : text;
}

void SleepGuard::follow(bool busy)
{
    if (!mInhibitor)
        return;
    if (busy)
        mInhibitor->hold(QLatin1String(AppInfo::displayName), reason());
    else
        mInhibitor->release();
}
