// Arbitrary bytes from the serial line: cut into lines by the link's
// detection and setup-mode states, and handed to the proxy's incoming-message
// entry with a request outstanding, as the connection does.

#include "BramletConnection.h"
#include "BramletProxy.h"
#include "DefaultBramletResponseHandler.h"
#include "ISerialPortDevice.h"
#include "LoggerFactory.h"
#include "SpcEntry.h"
#include "SpcSignalEmitter.h"
#include "SpcVeltoMode.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void discardMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// Hands out the fuzz input in reads of whatever size the link asks for.
class BytePipe : public ISerialPortDevice
{
public:
    QString portName() const override { return QStringLiteral("fuzz"); }
    bool open() override { return true; }
    bool isOpen() const override { return true; }
    void close() override {}
    qint64 read(char* data, qint64 maxSize) override
    {
        const qint64 count = qMin<qint64>(maxSize, input.size());
        std::memcpy(data, input.constData(), size_t(count));
        input.remove(0, count);
        return count;
    }
    qint64 bytesAvailable() const override { return input.size(); }
    qint64 write(const char*, qint64 size) override { return size; }

    QByteArray input;
};

// A link that is always in setup mode and swallows what the proxy sends.
class QuietConnection : public BramletConnection
{
public:
    int sendBytes(const QByteArray&) override { return 0; }
    BramletConnectionState currentConnectionState() const override { return StateVelto; }
};

class Handler : public QObject, public DefaultBramletResponseHandler
{};

QCoreApplication* application = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler(discardMessage);
    HalvexCommon::LoggerFactory::instance().getLogger()->disable();
    application = new QCoreApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    BytePipe pipe;
    QByteArray buffer;
    QTimer responseTimer;
    SpcSignalEmitter emitter;
    const SpcBase::Shared shared{&pipe, &buffer, &responseTimer, &emitter};

    // Mode detection over the whole stream.
    {
        SpcEntry entry(shared);
        pipe.input = bytes;
        (void)entry.processIncoming();
        if (buffer.size() > SpcBase::maxInputBytes + SpcBase::readChunkBytes)
            std::abort();
    }

    // Setup mode: every line goes to the proxy, which waits for the method
    // the first byte picks.
    buffer.clear();
    SpcVeltoMode velto(shared);
    QSharedPointer<BramletConnection> connection(new QuietConnection);
    BramletProxy proxy(0);
    proxy.setConnection(connection);
    Handler handler;
    if (data[0] & 1)
        proxy.getSsidList(&handler);
    else
        proxy.getDeviceName(&handler);
    pipe.input = bytes;
    (void)velto.processIncoming();
    for (QByteArray line = velto.nextMessage(); !line.isEmpty(); line = velto.nextMessage()) {
        proxy.handleIncomingBytes(line);
        if (!proxy.isBusy())
            proxy.getBramletStatus(&handler);
    }
    proxy.responseTimerTimedOut();
    return 0;
}
