/*
 * Gives the link states their common behaviour: port access, line splitting, recognising the mode
 * answers, sending requests and logging traffic. Input goes from readIntoBuffer() into the shared
 * buffer, extractLine() cuts whole lines from it, and processIncoming() turns a known answer into
 * an emitter signal that moves the machine. Output goes through reallySendBytesToBramlet(), which
 * adds the terminator and masks secrets in the log only. The send methods return 0 for success and
 * 1 for failure.
 */
#include "SpcBase.h"

#include "ISerialPortDevice.h"
#include "LoggerFactory.h"
#include "SpcSignalEmitter.h"
#include "StigMessageEmitter.h"
#include "StigMode.h"
#include "TerminalText.h"
#include "VeltoRequestMessage.h"
#include "WireProtocol.h"

#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcLink, "tavrin.io.link", QtWarningMsg)

namespace {

const QRegularExpression& passphrasePattern()
{
    // Inverted greediness makes .* stop at the first closing tags, so two requests in one text are
    // masked separately and what lies between stays readable.
    static const QRegularExpression pattern(
        QStringLiteral("<methodCall><name>SetPassphrase</name><val>.*</val></methodCall>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption |
            QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

const QRegularExpression& keyPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("<methodCall><name>SetKey</name><val>.*</val></methodCall>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption |
            QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// A secret request that is cut short or malformed does not match the full
// pattern; everything after its opening "val" is hidden then.
const QRegularExpression& unclosedSecretPattern()
{
    // The lookahead skips values the full patterns have already masked. A key request cut off
    // after the value "abc" keeps its opening part, and "abc" with all that follows becomes
    // "******".
    static const QRegularExpression pattern(
        QStringLiteral("(<name>(SetPassphrase|SetKey)</name><val>)(?!\\*{6}</val>).*"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

} // namespace

SpcBase::SpcBase(const Shared& shared, BramletConnection::BramletConnectionState state, QState* parent)
    : QState(parent)
    , mShared(shared)
    , mState(state)
{
    // Stops the program at once, since port(), inputBuffer() and the others use the pointers
    // unchecked.
    if (!shared.port || !shared.inputBuffer || !shared.responseTimer || !shared.emitter)
        qFatal("Passed in null pointer to SpcBase!");
}

bool SpcBase::openPort()
{
    return port()->open();
}

bool SpcBase::isOpen() const
{
    return port()->isOpen();
}

void SpcBase::closePort()
{
    clearInputBuffer();
    port()->close();
}

qint64 SpcBase::read(char* data, qint64 maxSize)
{
    return port()->read(data, maxSize);
}

qint64 SpcBase::bytesAvailable() const
{
    return port()->bytesAvailable();
}

void SpcBase::clearInputBuffer()
{
    // Also drains bytes still waiting in the port, so a late answer to an old request is not taken
    // for a new one.
    if (port()->isOpen()) {
        char chunk[512];
        while (port()->bytesAvailable() > 0) {
            const qint64 count = port()->read(chunk, sizeof chunk);
            // Without this, a failing read with bytes still reported would loop forever.
            if (count <= 0)
                break;
            // Past the limit the bytes are still read but dropped, so the port empties while the
            // buffer and its log text stay bounded.
            if (inputBuffer().size() < maxInputBytes)
                inputBuffer().append(chunk, count);
        }
    }
    logIncoming(inputBuffer());
    inputBuffer().clear();
}

int SpcBase::sendBytes(const QByteArray&)
{
    // Refuses outside bytes with the failure code unless a state overrides this.
    return 1;
}

bool SpcBase::isPortName(const QString& name) const
{
    return port()->portName() == name;
}

void SpcBase::readIntoBuffer()
{
    if (!port()->isOpen()) {
        qCCritical(lcLink) << "Tried to read from a closed serial port!";
        return;
    }
    char chunk[readChunkBytes];
    while (port()->isOpen() && port()->bytesAvailable() > 0) {
        const qint64 count = port()->read(chunk, readChunkBytes);
        if (count < 0) {
            qCCritical(lcLink) << "Reading QextSerialPort returned an error!";
            break;
        }
        if (count == 0)
            break;
        inputBuffer().append(chunk, count);
        // Lines are cut out only after reading, so a flood is thrown away with any whole lines in
        // it: 19990 buffered bytes plus a chunk of 20 make 20010, over 20000.
        if (inputBuffer().size() > maxInputBytes)
            clearInputBuffer();
    }
}

bool SpcBase::processIncoming()
{
    readIntoBuffer();
    bool matched = false;
    QByteArray line;
    while (extractLine(line)) {
        if (line == Wire::setupModeAnswer) {
            // Clears before the signal, because the state it leads to may send a request whose
            // answer must not be thrown away.
            clearInputBuffer();
            Q_EMIT emitter()->spcVeltoGetModeReceived();
            matched = true;
        } else if (line == Wire::tapModeAnswer) {
            clearInputBuffer();
            Q_EMIT emitter()->spcTapHuhReceived();
            matched = true;
        } else if (line == Wire::noPowerAnswer1 || line == Wire::noPowerAnswer2) {
            clearInputBuffer();
            Q_EMIT emitter()->spcLpmNoPowerReceived();
            matched = true;
        }
    }
    // Unknown lines are consumed but leave this false, so they do not hold off the no-response
    // report.
    return matched;
}

QByteArray SpcBase::nextMessage()
{
    return QByteArray();
}

BramletConnection::BramletConnectionState SpcBase::connectionState() const
{
    return mState;
}

void SpcBase::startResponseTimer()
{
    mShared.responseTimer->start();
}

void SpcBase::stopResponseTimer()
{
    mShared.responseTimer->stop();
}

int SpcBase::sendGetMode()
{
    return reallySendBytesToBramlet(
        VeltoRequestMessage::create(QLatin1String(Wire::Method::GetMode))->requestBytes());
}

void SpcBase::goToEntry()
{
    Q_EMIT emitter()->goToSpcEntryState();
}

void SpcBase::reportNoResponse()
{
    Q_EMIT emitter()->spcNoResponseReceived();
}

int SpcBase::reallySendBytesToBramlet(const QByteArray& bytes)
{
    if (!port()->isOpen()) {
        qCCritical(lcLink) << "SpcBase::reallySendBytesToBramlet, qextserialport is not open!";
        return 1;
    }
    // Signalled before the write, so it goes out even when the write then fails.
    Q_EMIT emitter()->spcRequestMessageSent();
    logOutgoing(bytes);
    const QByteArray message = bytes + Wire::requestTerminator;
    qint64 done = 0;
    // write() may take only part: 50 bytes accepted as 30 and 20 move done from 0 to 30 to 50.
    while (done < message.size()) {
        const qint64 written = port()->write(message.constData() + done, message.size() - done);
        if (written <= 0)
            return 1;
        done += written;
    }
    return 0;
}

bool SpcBase::extractLine(QByteArray& line)
{
    const qsizetype end = inputBuffer().indexOf(Wire::lineTerminator);
    if (end < 0)
        return false;
    line = inputBuffer().left(end);
    // The 2 counts on a two-byte terminator: with "ab", terminator, "c" buffered, end is 2, four
    // bytes go and "c" stays.
    inputBuffer().remove(0, end + 2);
    logIncoming(line);
    return true;
}

bool SpcBase::trafficIsWatched()
{
    return StigMode::isOn() || StigMessageEmitter::instance()->hasListeners();
}

void SpcBase::logIncoming(const QByteArray& bytes)
{
    // Idle heartbeats should not pay for text nobody reads.
    if (bytes.isEmpty() || !trafficIsWatched())
        return;
    const QString text = printable(bytes);
    StigMessageEmitter::instance()->emitLogVeltoMessage(text);
    HalvexCommon::LoggerFactory::instance().getLogger()->logInfo(QStringLiteral("Bramlet: ") + text);
}

void SpcBase::logOutgoing(const QByteArray& bytes)
{
    if (bytes.isEmpty() || !trafficIsWatched())
        return;
    const QString text = maskSecrets(printable(bytes));
    StigMessageEmitter::instance()->emitLogVeltoMessage(text);
    HalvexCommon::LoggerFactory::instance().getLogger()->logInfo(QStringLiteral("Velto: ") + text);
}

QString SpcBase::printable(const QByteArray& bytes)
{
    return TerminalText::fromBytes(bytes);
}

QString SpcBase::maskSecrets(const QString& printableText)
{
    QString text = printableText;
    text.replace(passphrasePattern(),
                 QStringLiteral("<methodCall><name>SetPassphrase</name><val>******</val></methodCall>"));
    text.replace(keyPattern(),
                 QStringLiteral("<methodCall><name>SetKey</name><val>******</val></methodCall>"));
    // Runs last; before the others it would swallow everything after the opening of a complete
    // request too.
    text.replace(unclosedSecretPattern(), QStringLiteral("\\1******"));
    return text;
}
