/*
 * Holds what the states of one speaker link share: moving bytes between the port and a common
 * input buffer, cutting that buffer into lines, sending requests and logging traffic with secrets
 * hidden. Incoming data passes through readIntoBuffer() and extractLine() to processIncoming(),
 * which turns known answers into signals of the shared emitter. Requests leave through
 * reallySendBytesToBramlet(), which has to register a passphrase or key with SecretMask before the
 * request is logged. The port, buffer, timer and emitter are borrowed pointers and must outlive
 * the states that use them.
 */
#include "SpcBase.h"

#include "ISerialPortDevice.h"
#include "LoggerFactory.h"
#include "SecretMask.h"
#include "SecretWipe.h"
#include "SpcSignalEmitter.h"
#include "StigMessageEmitter.h"
#include "StigMode.h"
#include "TerminalText.h"
#include "VeltoRequestMessage.h"
#include "WireProtocol.h"

#include <QLoggingCategory>
#include <QTimer>
#include <QXmlStreamReader>

Q_LOGGING_CATEGORY(lcLink, "tavrin.io.link", QtWarningMsg)

namespace {

// Inverted greediness makes ".*" stop at the first closing pair, so two requests in one text are
// masked separately and what stands between them survives.
const QRegularExpression& passphrasePattern()
{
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
    // The lookahead passes over a value that is already six asterisks and a closing tag, so the
    // rest of such a line stays readable. Otherwise the match runs to the end of the text: a
    // SetKey value cut off after "ab" is logged as six asterisks with nothing behind them.
    static const QRegularExpression pattern(
        QStringLiteral("(<name>(SetPassphrase|SetKey)</name><val>)(?!\\*{6}</val>).*"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

bool isSecretMethod(QStringView name)
{
    return name.compare(QLatin1String(Wire::Method::SetPassphrase), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String(Wire::Method::SetKey), Qt::CaseInsensitive) == 0;
}

// The value of a passphrase or key request, as typed: read back from the request's markup, or
// as it stands on the wire when the markup does not read.
QByteArray secretIn(const QByteArray& request)
{
    const QByteArray valOpen = QByteArray("<") + Wire::Tag::val + '>';
    const QByteArray valClose = QByteArray("</") + Wire::Tag::val + '>';
    const qsizetype open = request.indexOf(valOpen);
    const qsizetype close = request.lastIndexOf(valClose);
    if (open < 0 || close < open)
        return {};
    QXmlStreamReader reader(request);
    bool secret = false;
    if (reader.readNextStartElement()) {
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1StringView(Wire::Tag::name)) {
                // This loop picks up a value only after its method name; in the other order the
                // value is skipped and the raw search below finds it.
                secret = isSecretMethod(reader.readElementText());
            } else if (secret && reader.name() == QLatin1StringView(Wire::Tag::val)) {
                // The reader undoes XML escapes, so the value is returned as typed and not as it
                // was sent.
                QString text = reader.readElementText();
                if (reader.hasError())
                    break;
                QByteArray value = text.toUtf8();
                SecretWipe::wipe(text);
                return value;
            } else {
                reader.skipCurrentElement();
            }
        }
    }
    const QByteArray nameTag = QByteArray("<") + Wire::Tag::name + '>';
    // Reached when the reader gave no value, for example because of a bare ampersand in it. The
    // name is then checked in the raw bytes, so requests for other methods still give an empty
    // result.
    const qsizetype nameOpen = request.indexOf(nameTag);
    const qsizetype nameClose = request.indexOf(QByteArray("</") + Wire::Tag::name + '>');
    if (nameOpen < 0 || nameClose < nameOpen ||
        !isSecretMethod(
            QString::fromUtf8(request.mid(nameOpen + nameTag.size(), nameClose - nameOpen - nameTag.size()))))
        return {};
    // Runs from the first opening tag to the last closing one, so a value that itself contains a
    // closing tag is taken whole.
    return request.mid(open + valOpen.size(), close - open - valOpen.size());
}

} // namespace

SpcBase::SpcBase(const Shared& shared, BramletConnection::BramletConnectionState state, QState* parent)
    : QState(parent)
    , mShared(shared)
    , mState(state)
{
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
    // Comes first: bytes still waiting in the port can be read and logged only while it is open.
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

// Empties the port as well as the buffer, so bytes that have already arrived are not taken for the
// start of the next answer. What the buffer holds is logged before it is dropped.
void SpcBase::clearInputBuffer()
{
    if (port()->isOpen()) {
        char chunk[512];
        while (port()->bytesAvailable() > 0) {
            const qint64 count = port()->read(chunk, sizeof chunk);
            if (count <= 0)
                break;
            // Past the limit, bytes are still read from the port but no longer kept, so one
            // 512-byte chunk is the most that can be added beyond it.
            if (inputBuffer().size() < maxInputBytes)
                inputBuffer().append(chunk, count);
        }
    }
    logIncoming(inputBuffer());
    inputBuffer().clear();
}

int SpcBase::sendBytes(const QByteArray&)
{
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
        // Input that grows past 524288 bytes is thrown away whole, together with what the port
        // still holds.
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
            // Clearing comes before the signal, so slots that run directly find an empty buffer.
            // It also discards lines that followed this one, which normally ends the loop.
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

// Returns 0 when the port took the whole request with its terminator, 1 otherwise.
// TtySerialPortDevice counts queued bytes as taken, so 0 does not prove that they have left the
// machine.
int SpcBase::reallySendBytesToBramlet(const QByteArray& bytes)
{
    if (!port()->isOpen()) {
        qCCritical(lcLink) << "SpcBase::reallySendBytesToBramlet, qextserialport is not open!";
        return 1;
    }
    Q_EMIT emitter()->spcRequestMessageSent();
    // Known before the first line that could quote it, an answer included.
    QByteArray secret = secretIn(bytes);
    if (!secret.isEmpty())
        SecretMask::remember(secret);
    SecretWipe::wipe(secret);
    logOutgoing(bytes);
    QByteArray message = bytes + Wire::requestTerminator;
    qint64 done = 0;
    // The port may take a part at a time: if it takes 20 of 50 bytes, the next round offers the 30
    // from offset 20.
    while (done < message.size()) {
        const qint64 written = port()->write(message.constData() + done, message.size() - done);
        if (written <= 0)
            break;
        done += written;
    }
    const bool complete = done == message.size();
    SecretWipe::wipe(message);
    return complete ? 0 : 1;
}

bool SpcBase::extractLine(QByteArray& line)
{
    const qsizetype end = inputBuffer().indexOf(Wire::lineTerminator);
    if (end < 0)
        return false;
    line = inputBuffer().left(end);
    // The terminator counts as two bytes here: a line of 5 bytes takes 7 out of the buffer.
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
    // A speaker may repeat a secret in any answer.
    const QString text = maskSecrets(printable(bytes));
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
    // By value first, so an answer that repeats the secret keeps the rest of its line; the
    // method names then catch a secret this run has not sent.
    QString text = SecretMask::masked(printableText);
    text.replace(passphrasePattern(),
                 QStringLiteral("<methodCall><name>SetPassphrase</name><val>******</val></methodCall>"));
    text.replace(keyPattern(),
                 QStringLiteral("<methodCall><name>SetKey</name><val>******</val></methodCall>"));
    // Has to run after the two full patterns: on a request not yet masked it would hide the rest
    // of the text, not just the value.
    text.replace(unclosedSecretPattern(), QStringLiteral("\\1******"));
    return text;
}
