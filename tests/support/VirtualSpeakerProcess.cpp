/*
 * Runs the speaker binary as a child process: control commands go to its standard input, and its
 * standard output is cut into lines that are filed as port path, event, state dump or reply.
 * command(), state() and waitForEvent() spin the event loop until the line they need has been
 * filed. start() clears the replies and events of an earlier run, so read those before restarting.
 * The wire traffic comes by another way, from the transcript file in the temporary folder.
 */
#include "VirtualSpeakerProcess.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

namespace {
const char kLinkName[] = "ttyVirtualSpeaker";
const char kTranscriptName[] = "transcript.jsonl";
const char kScenarioName[] = "scenario.json";
} // namespace

VirtualSpeakerProcess::VirtualSpeakerProcess(QObject* parent)
    : QObject(parent)
{
    // The speaker's warnings belong in the test log.
    mProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&mProcess, &QProcess::readyReadStandardOutput, this, &VirtualSpeakerProcess::readOutput);
}

VirtualSpeakerProcess::~VirtualSpeakerProcess()
{
    // Runs before the members go, so the speaker has been stopped by the time its temporary folder
    // is removed.
    stop();
}

QString VirtualSpeakerProcess::methodOf(const QByteArray& message)
{
    // The lazy match ends at the first closing tag; a message without a name gives an empty
    // string.
    static const QRegularExpression name(QStringLiteral("<name>(.*?)</name>"));
    return name.match(QString::fromUtf8(message)).captured(1);
}

QString VirtualSpeakerProcess::program()
{
    return qEnvironmentVariable("VIRTUAL_SPEAKER");
}

void VirtualSpeakerProcess::setArguments(const QStringList& arguments)
{
    mArguments = arguments;
}

void VirtualSpeakerProcess::setScenario(const QByteArray& json)
{
    mScenario = json;
}

QString VirtualSpeakerProcess::linkPath() const
{
    return mDir.filePath(QLatin1String(kLinkName));
}

QString VirtualSpeakerProcess::transcriptPath() const
{
    return mDir.filePath(QLatin1String(kTranscriptName));
}

bool VirtualSpeakerProcess::start(int timeoutMs)
{
    if (isRunning()) {
        mLastError = QStringLiteral("already running");
        return false;
    }
    if (program().isEmpty()) {
        mLastError = QStringLiteral("VIRTUAL_SPEAKER is not set");
        return false;
    }
    if (!mDir.isValid()) {
        mLastError = QStringLiteral("no temporary folder: %1").arg(mDir.errorString());
        return false;
    }
    QStringList arguments{QStringLiteral("--link"), linkPath(), QStringLiteral("--transcript"),
                          transcriptPath()};
    // The file object ends with this block, which flushes and closes the scenario before the
    // speaker is launched to read it.
    if (!mScenario.isEmpty()) {
        QFile file(mDir.filePath(QLatin1String(kScenarioName)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(mScenario) != mScenario.size()) {
            mLastError = QStringLiteral("cannot write the scenario: %1").arg(file.errorString());
            return false;
        }
        arguments << QStringLiteral("--scenario") << file.fileName();
    }
    arguments << mArguments;

    // Must precede the launch: with mPortReported still true, the first line of the new run would
    // be filed as a reply instead of the port path.
    mOutput.clear();
    mPortPath.clear();
    mPortReported = false;
    mReplies.clear();
    mEvents.clear();
    mEventCursor = 0;
    mProcess.start(program(), arguments);
    if (!mProcess.waitForStarted(timeoutMs)) {
        mLastError = QStringLiteral("cannot start %1: %2").arg(program(), mProcess.errorString());
        return false;
    }
    // Also ends when the process exits, so a speaker that refuses its arguments fails at once
    // instead of using up the time-out.
    const bool reported = QTest::qWaitFor([this] { return mPortReported || !isRunning(); }, timeoutMs);
    if (!reported || !mPortReported) {
        mLastError =
            QStringLiteral("the speaker did not report its port (exit code %1)").arg(mProcess.exitCode());
        stop();
        return false;
    }
    return true;
}

// Escalates from "quit" to SIGTERM to SIGKILL. With the default time-out the waits are 1, 5 and 5
// seconds at most.
void VirtualSpeakerProcess::stop(int timeoutMs)
{
    if (!isRunning())
        return;
    mProcess.write("quit\n");
    // A speaker started with --no-stdin does not hear "quit"; it ends cleanly on SIGTERM too.
    if (!mProcess.waitForFinished(qMin(timeoutMs, 1000))) {
        mProcess.terminate();
        if (!mProcess.waitForFinished(timeoutMs)) {
            mProcess.kill();
            mProcess.waitForFinished(timeoutMs);
        }
    }
}

bool VirtualSpeakerProcess::isRunning() const
{
    return mProcess.state() != QProcess::NotRunning;
}

bool VirtualSpeakerProcess::command(const QString& line, int timeoutMs)
{
    if (!isRunning()) {
        mLastError = QStringLiteral("the speaker is not running");
        return false;
    }
    // The speaker echoes the command in its answer, so stray blanks or a line end would spoil the
    // comparison below.
    const QString command = line.trimmed();
    const QString ok = QStringLiteral("ok ") + command;
    const QString refused = QStringLiteral("error ") + command + QLatin1Char(':');
    // Replies are kept for the whole run; searching from here stops an earlier "ok unplug" from
    // answering a second "unplug".
    const qsizetype from = mReplies.size();
    mProcess.write(command.toUtf8() + '\n');
    QString answer;
    const auto answered = [&] {
        for (qsizetype i = from; i < mReplies.size(); ++i) {
            if (mReplies.at(i) == ok || mReplies.at(i).startsWith(refused)) {
                answer = mReplies.at(i);
                return true;
            }
        }
        return false;
    };
    if (!QTest::qWaitFor(answered, timeoutMs)) {
        mLastError = QStringLiteral("no acknowledgement of \"%1\"").arg(command);
        return false;
    }
    if (answer != ok) {
        mLastError = answer;
        return false;
    }
    return true;
}

QJsonObject VirtualSpeakerProcess::state(int timeoutMs)
{
    // Cleared first, so a dump that brings no state line gives an empty object rather than the
    // previous one. The state line has to arrive before "ok dump".
    mLastState.clear();
    if (!command(QStringLiteral("dump"), timeoutMs))
        return {};
    return QJsonDocument::fromJson(mLastState.toUtf8()).object();
}

bool VirtualSpeakerProcess::waitForEvent(const QString& prefix, int timeoutMs)
{
    const auto seen = [&] {
        for (qsizetype i = mEventCursor; i < mEvents.size(); ++i) {
            if (mEvents.at(i).startsWith(prefix)) {
                // Moves past the match and all events before it. After "unplugged", "plugged
                // /dev/pts/4", waiting for "plugged" first uses up both. A time-out leaves the
                // cursor alone.
                mEventCursor = i + 1;
                return true;
            }
        }
        return false;
    };
    if (QTest::qWaitFor(seen, timeoutMs))
        return true;
    mLastError = QStringLiteral("no event \"%1\"").arg(prefix);
    return false;
}

QList<VirtualSpeakerTranscriptEntry> VirtualSpeakerProcess::transcript() const
{
    QList<VirtualSpeakerTranscriptEntry> entries;
    QFile file(transcriptPath());
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    while (!file.atEnd()) {
        const QJsonObject o = QJsonDocument::fromJson(file.readLine()).object();
        if (o.isEmpty())
            continue; // a line still being written
        VirtualSpeakerTranscriptEntry e;
        e.ms = o.value(QLatin1String("t")).toInteger();
        e.direction = o.value(QLatin1String("dir")).toString();
        e.bytes = QByteArray::fromBase64(o.value(QLatin1String("b64")).toString().toLatin1());
        e.text = o.value(QLatin1String("text")).toString();
        entries << e;
    }
    return entries;
}

QList<QByteArray> VirtualSpeakerProcess::requests() const
{
    QList<QByteArray> list;
    for (const VirtualSpeakerTranscriptEntry& e : transcript()) {
        if (e.direction == QLatin1String("rx"))
            list << e.bytes;
    }
    return list;
}

QByteArray VirtualSpeakerProcess::bytesOf(const QString& direction) const
{
    QByteArray bytes;
    for (const VirtualSpeakerTranscriptEntry& e : transcript()) {
        if (e.direction == direction)
            bytes += e.bytes;
    }
    return bytes;
}

QByteArray VirtualSpeakerProcess::received() const
{
    return bytesOf(QStringLiteral("rx"));
}

QByteArray VirtualSpeakerProcess::sent() const
{
    return bytesOf(QStringLiteral("tx"));
}

void VirtualSpeakerProcess::readOutput()
{
    mOutput += mProcess.readAllStandardOutput();
    qsizetype end;
    // Output arrives in arbitrary pieces; a tail without a line end waits for the next signal.
    // Decoding whole lines keeps a multi-byte character from being split.
    while ((end = mOutput.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(mOutput.left(end));
        mOutput.remove(0, end + 1);
        handleLine(line);
    }
}

void VirtualSpeakerProcess::handleLine(const QString& line)
{
    // The first line of a run is the bare port path, without a prefix.
    if (!mPortReported) {
        mPortPath = line;
        mPortReported = true;
        return;
    }
    if (line.startsWith(QLatin1String("event "))) {
        const QString event = line.mid(6);
        // "plugged /dev/pts/4" moves portPath() to the new port; "unplugged" leaves the old path
        // in place.
        if (event.startsWith(QLatin1String("plugged ")))
            mPortPath = event.mid(8);
        // Listed before the signal, so a slot that calls events() finds it there.
        mEvents << event;
        emit eventReceived(event);
    } else if (line.startsWith(QLatin1String("state "))) {
        mLastState = line.mid(6);
    } else {
        mReplies << line;
    }
}
