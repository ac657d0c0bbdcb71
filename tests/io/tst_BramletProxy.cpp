#include "BramletProxy.h"
#include "DefaultBramletResponseHandler.h"
#include "ScriptedConnection.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

QByteArray reply(const char* method, const char* value = nullptr, const char* ret = "ok")
{
    QByteArray text = QByteArray("<methodResp><name>") + method + "</name>";
    if (value)
        text += QByteArray("<val>") + value + "</val>";
    return text + "<ret>" + ret + "</ret></methodResp>";
}

// Records every callback it gets.
class RecordingHandler : public QObject, public DefaultBramletResponseHandler
{
public:
    struct Call
    {
        QString callback;
        BramletResponseStatus status;
        QVariant value;
    };

    void getDeviceNameResponse(BramletResponseStatus status, const QString& value) override
    {
        record("getDeviceNameResponse", status, value);
    }
    void getMacAddressResponse(BramletResponseStatus status, const QString& value) override
    {
        record("getMacAddressResponse", status, value);
    }
    void getBramletStatusResponse(BramletResponseStatus status, bool low, bool updating, bool wifi,
                                  bool ready) override
    {
        record("getBramletStatusResponse", status, QVariantList{low, updating, wifi, ready});
    }
    void setWifiWpaPassphraseResponse(BramletResponseStatus status) override
    {
        record("setWifiWpaPassphraseResponse", status, {});
    }

    QList<Call> calls;
    std::function<void()> onCall;

private:
    void record(const char* callback, BramletResponseStatus status, const QVariant& value)
    {
        calls.append({QString::fromLatin1(callback), status, value});
        if (onCall)
            onCall();
    }
};

struct ProxyFixture
{
    ProxyFixture()
    {
        proxy->setConnection(connection);
        connection->setBramletProxy(proxy);
    }
    QSharedPointer<ScriptedConnection> connection{new ScriptedConnection};
    QSharedPointer<BramletProxy> proxy{new BramletProxy(0)};
};

} // namespace

class TestBramletProxy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sendResults()
    {
        RecordingHandler handler;
        BramletProxy lonely(7);
        QCOMPARE(lonely.getDeviceName(&handler), int(BramletProxy::NoConnection));
        QCOMPARE(BramletProxy::standbyProxy()->getId(), -2);
        QCOMPARE(BramletProxy::standbyProxy()->getDeviceName(&handler), int(BramletProxy::NoConnection));
        BramletProxy::releaseStandbyProxy();

        ProxyFixture f;
        f.connection->setState(BramletConnection::StateTap);
        QCOMPARE(f.proxy->getDeviceName(&handler), int(BramletProxy::WriteFailed));
        QVERIFY(!f.proxy->isBusy());
        f.connection->setState(BramletConnection::StateVelto);
        QCOMPARE(f.proxy->getDeviceName(&handler), int(BramletProxy::Sent));
        QVERIFY(f.proxy->isBusy());
        QCOMPARE(f.connection->sent, QList<QByteArray>{"<methodCall><name>GetDevName</name></methodCall>"});
    }

    void twoHandlersTakeTurns()
    {
        ProxyFixture f;
        RecordingHandler first;
        RecordingHandler second;
        QSignalSpy ready(f.proxy.data(), &BramletProxy::ready);
        QCOMPARE(f.proxy->getDeviceName(&first), 0);
        QCOMPARE(f.proxy->getMacAddress(&second), 3);
        f.connection->answer(reply("GetDevName", "Kitchen"));
        QCOMPARE(first.calls.size(), 1);
        QCOMPARE(first.calls[0].status, BramletResponseStatus::Ok);
        QCOMPARE(first.calls[0].value.toString(), QStringLiteral("Kitchen"));
        QCOMPARE(ready.size(), 1);
        QCOMPARE(f.proxy->getMacAddress(&second), 0);
        f.connection->answer(reply("GetMacAddr", "00:11:22:33:44:55"));
        QCOMPARE(second.calls.size(), 1);
        QCOMPARE(second.calls[0].value.toString(), QStringLiteral("00:11:22:33:44:55"));
    }

    void returnWordsReachTheHandler_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<BramletResponseStatus>("status");
        QTest::addRow("ok") << reply("GetDevName", "A") << BramletResponseStatus::Ok;
        QTest::addRow("busy") << reply("GetDevName", nullptr, "busy") << BramletResponseStatus::Busy;
        QTest::addRow("error") << reply("GetDevName", nullptr, "error") << BramletResponseStatus::Error;
        QTest::addRow("unknownmethod")
            << reply("GetDevName", nullptr, "unknownmethod") << BramletResponseStatus::BadMethod;
        QTest::addRow("odd word") << reply("GetDevName", nullptr, "maybe")
                                  << BramletResponseStatus::BadResponse;
    }
    void returnWordsReachTheHandler()
    {
        QFETCH(QByteArray, line);
        QFETCH(BramletResponseStatus, status);
        ProxyFixture f;
        RecordingHandler handler;
        if (status != BramletResponseStatus::Ok)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^BramletProxy: Bad response received."));
        QCOMPARE(f.proxy->getDeviceName(&handler), 0);
        f.connection->answer(line);
        QCOMPARE(handler.calls.size(), 1);
        QCOMPARE(handler.calls[0].status, status);
        QVERIFY(!f.proxy->isBusy());
    }

    void wrongMethodIsIgnoredUntilTheTimeOut()
    {
        ProxyFixture f;
        RecordingHandler handler;
        f.proxy->updateProxyTimeout(100);
        QCOMPARE(f.proxy->getDeviceName(&handler), 0);
        QTest::ignoreMessage(QtWarningMsg, "BramletProxy: unexpected response message (data discarded)");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^MSG: "));
        f.connection->answer(reply("GetSwVer", "1.0"));
        // A late answer to the link's own mode request passes silently.
        f.connection->answer(reply("GetMode", "velto"));
        QVERIFY(handler.calls.isEmpty());
        QVERIFY(f.proxy->isBusy());
        QTRY_COMPARE(handler.calls.size(), 1);
        QCOMPARE(handler.calls[0].status, BramletResponseStatus::Timeout);
        QCOMPARE(handler.calls[0].value.toString(), QString());
        QCOMPARE(f.connection->returnsToEntry, 1);
    }

    void timeOutFollowsTheSetInterval()
    {
        ProxyFixture f;
        RecordingHandler handler;
        QCOMPARE(f.proxy->responseTimeout(), 10000);
        f.proxy->updateProxyTimeout(2000);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(f.proxy->getDeviceName(&handler), 0);
        QTRY_COMPARE_WITH_TIMEOUT(handler.calls.size(), 1, 5000);
        QVERIFY(clock.elapsed() >= 1900);
        QCOMPARE(handler.calls[0].status, BramletResponseStatus::Timeout);
    }

    void statusTimeOutIsABadArgument()
    {
        ProxyFixture f;
        RecordingHandler handler;
        f.proxy->updateProxyTimeout(20);
        QCOMPARE(f.proxy->getBramletStatus(&handler), 0);
        QTRY_COMPARE(handler.calls.size(), 1);
        QCOMPARE(handler.calls[0].status, BramletResponseStatus::BadArgument);
        QCOMPARE(handler.calls[0].value.toList(), (QVariantList{false, false, false, true}));
    }

    void callbackMaySendTheNextRequest()
    {
        ProxyFixture f;
        RecordingHandler handler;
        int nextResult = -1;
        handler.onCall = [&] {
            if (nextResult < 0)
                nextResult = f.proxy->getMacAddress(&handler);
        };
        f.proxy->getDeviceName(&handler);
        f.connection->answer(reply("GetDevName", "A"));
        QCOMPARE(nextResult, 0);
        QVERIFY(f.proxy->isBusy());
        QCOMPARE(f.connection->sent.last(), QByteArray("<methodCall><name>GetMacAddr</name></methodCall>"));
    }

    void strayBytesAreDiscardedBeforeASend()
    {
        ProxyFixture f;
        RecordingHandler handler;
        f.connection->addStray(
            "<methodResp><name>GetDevName</name><val>stale</val><ret>ok</ret></methodResp>");
        QTest::ignoreMessage(
            QtWarningMsg,
            "BramletProxy: About to send new message but connection's input buffer is not empty! "
            "Input buffer = \"<methodResp><name>Ge\"");
        QCOMPARE(f.proxy->getDeviceName(&handler), 0);
        QCOMPARE(f.connection->bytesAvailable(), 0);
        QVERIFY(handler.calls.isEmpty());
    }

    void rrrExpectsNothing()
    {
        ProxyFixture f;
        QCOMPARE(f.proxy->sendRrr(), 0);
        QVERIFY(!f.proxy->isBusy());
        QCOMPARE(f.connection->sent, QList<QByteArray>{"rrr"});
    }

    void readyFollowsSetupModeAndShutdownMode()
    {
        ProxyFixture f;
        QSignalSpy ready(f.proxy.data(), &BramletProxy::ready);
        QSignalSpy shutdownReady(f.proxy.data(), &BramletProxy::readyInShutdownMode);
        f.connection->setState(BramletConnection::StateTap);
        QCOMPARE(ready.size(), 0);
        f.connection->setState(BramletConnection::StateVelto);
        QCOMPARE(ready.size(), 1);
        f.proxy->goToShutdownMode();
        f.connection->setState(BramletConnection::StateVelto);
        QCOMPARE(ready.size(), 1);
        QCOMPARE(shutdownReady.size(), 1);
    }

    void unimplementedCallbackOnlyWarns()
    {
        ProxyFixture f;
        RecordingHandler handler;
        QCOMPARE(f.proxy->getSerialNumber(&handler), 0);
        QTest::ignoreMessage(
            QtWarningMsg,
            "DefaultBramletResponseHandler::getSerialNumberResponse interface called but not implemented");
        f.connection->answer(reply("GetSerNum", "SN1"));
        QVERIFY(handler.calls.isEmpty());
        QVERIFY(!f.proxy->isBusy());
    }

    void handlerGoneBeforeTheAnswer()
    {
        ProxyFixture f;
        auto handler = std::make_unique<RecordingHandler>();
        QCOMPARE(f.proxy->getDeviceName(handler.get()), 0);
        handler.reset();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("handler .* is gone"));
        f.connection->answer(reply("GetDevName", "A"));
        QVERIFY(!f.proxy->isBusy());
    }
};

QTEST_GUILESS_MAIN(TestBramletProxy)
#include "tst_BramletProxy.moc"
