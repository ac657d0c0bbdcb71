/*
 * Turns the end of a join or an update into one desktop notification, and a click on it into a
 * request to raise the window. SessionActivity reports the outcome, textFor() picks the sentence
 * for it, and tell() decides whether it is shown. An empty text is the sign for silence, so an
 * outcome is muted by giving it no text.
 */
#include "EndingNotifier.h"

#include "IDesktopNotifier.h"
#include "SessionActivity.h"

#include <QCoreApplication>

namespace {
const char* const kEndingContext = "EndingNotifier";

QString endingText(const char* id, const char* english)
{
    // translate() gives the source text back when no translation is found, here the id itself.
    // That is how a missing entry is noticed, and the English sentence is used instead of a bare
    // "01281".
    const QString text = QCoreApplication::translate(kEndingContext, id);
    return text == QLatin1String(id) ? QString::fromLatin1(english) : text;
}
} // namespace

EndingNotifier::EndingNotifier(SessionActivity* activity, IDesktopNotifier* notifier, QObject* parent)
    : QObject(parent)
    , mNotifier(notifier)
{
    connect(activity, &SessionActivity::joinEnded, this,
            [this](JoinSession::Outcome outcome) { tell(textFor(outcome)); });
    connect(activity, &SessionActivity::updateEnded, this,
            [this](UpdateSession::Outcome outcome) { tell(textFor(outcome)); });
    if (mNotifier)
        connect(mNotifier.data(), &IDesktopNotifier::activated, this, &EndingNotifier::raiseRequested);
}

QString EndingNotifier::textFor(JoinSession::Outcome outcome)
{
    switch (outcome) {
    case JoinSession::Outcome::Joined:
        return endingText("01281", "The speaker has joined the network.");
    case JoinSession::Outcome::Failed:
    case JoinSession::Outcome::TimedOut:
        return endingText("01282", "The speaker could not join the network.");
    case JoinSession::Outcome::Cancelled:
        break;
    }
    return {};
}

QString EndingNotifier::textFor(UpdateSession::Outcome outcome)
{
    switch (outcome) {
    case UpdateSession::Outcome::Updated:
        return endingText("01283", "The speaker's software has been updated.");
    case UpdateSession::Outcome::UpToDate:
        return endingText("01284", "The speaker's software is already up to date.");
    case UpdateSession::Outcome::Failed:
    case UpdateSession::Outcome::NotStarted:
        return endingText("01285", "The speaker's software update failed.");
    case UpdateSession::Outcome::NoSpeaker:
        // Nothing was started: the window is asking for the speaker.
        break;
    }
    return {};
}

QString EndingNotifier::actionLabel()
{
    return endingText("01286", "Show");
}

void EndingNotifier::tell(const QString& text)
{
    // The check itself is tested before it is called, since calling an empty std::function throws.
    if (text.isEmpty() || !mNotifier || !mWindowActive || mWindowActive())
        return;
    mNotifier->notify(text, QString(), actionLabel());
}
