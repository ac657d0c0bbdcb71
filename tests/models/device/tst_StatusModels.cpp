#include "BramletStatusModel.h"
#include "ConnectionStatusModel.h"
#include "ModelFixture.h"
#include "VeltoRequestQueue.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// Every signal of a status model, in the order it came, with its value.
struct StatusRecorder
{
    explicit StatusRecorder(BramletStatusModel& model)
    {
        QObject::connect(
            &model, &BramletStatusModel::sigBramletBatteryStatusChanged, &context,
            [this](BramletBatteryStatus s) { seen << QStringLiteral("battery %1").arg(int(s)); });
        QObject::connect(&model, &BramletStatusModel::sigBramletOkBattery, &context,
                         [this] { seen << QStringLiteral("ok battery"); });
        QObject::connect(&model, &BramletStatusModel::sigBramletLowBattery, &context,
                         [this] { seen << QStringLiteral("low battery"); });
        QObject::connect(
            &model, &BramletStatusModel::sigBramletUpdatingStatusChanged, &context,
            [this](BramletUpdatingStatus s) { seen << QStringLiteral("updating %1").arg(int(s)); });
        QObject::connect(
            &model, &BramletStatusModel::sigBramletWifiConnectedStatusChanged, &context,
            [this](BramletWifiConnectedStatus s) { seen << QStringLiteral("wifi %1").arg(int(s)); });
        QObject::connect(&model, &BramletStatusModel::sigBridgeCoStatusChanged, &context,
                         [this](BridgeCoStatus s) { seen << QStringLiteral("module %1").arg(int(s)); });
    }
    QObject context;
    QStringList seen;
};

// The diagnostics of every refused answer are expected while it lives.
struct QuietModels
{
    QuietModels() { QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*=false")); }
    ~QuietModels() { QLoggingCategory::setFilterRules(QString()); }
};

QStringList queueDiagnostics;
QtMessageHandler previousHandler = nullptr;

void captureQueueDiagnostics(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && qstrcmp(context.category, "tavrin.models.queue") == 0)
        queueDiagnostics << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

// A model with two kinds of request, to watch the queue's order.
class QueueOwner : public VeltoModel
{
public:
    explicit QueueOwner(const VeltoRequestQueueOptions& options)
        : queue(this, options)
    {}

    int askEcho(const QString& data)
    {
        const int result = activeProxy()->echo(this, data);
        queue.processRequest(result);
        return result;
    }
    int askName(const QString&)
    {
        const int result = activeProxy()->getDeviceName(this);
        queue.processRequest(result);
        return result;
    }
    void echoResponse(BramletResponseStatus status, const QString&) override
    {
        queue.processBramletResponse(&QueueOwner::askEcho, status);
    }
    void getDeviceNameResponse(BramletResponseStatus status, const QString&) override
    {
        queue.processBramletResponse(&QueueOwner::askName, status);
    }
    void tryAskingBramlet() override { queue.sendNextRequest(); }

    VeltoRequestQueue<QueueOwner> queue;
};

} // namespace

class TestStatusModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void heartbeat()
    {
        ModelFixture f;
        BramletStatusModel model;
        QVERIFY(model.isHeartbeatRunning());
        QCOMPARE(model.heartbeatInterval(), BramletStatusModel::defaultHeartbeatIntervalMs);
        f.couple(model);
        f.plugIn();
        // The new speaker is asked at once.
        QCOMPARE(f.sentMethods(), QStringList{QStringLiteral("GetStatus")});
        QVERIFY(!model.isWifiConnected());

        model.setHeartbeatInterval(5);
        // Ticks while the answer is awaited add nothing.
        QTest::qWait(30);
        QCOMPARE(f.sentCount(QStringLiteral("GetStatus")), 1);
        f.answer(ModelFixture::statusReply(false, false, true));
        QVERIFY(model.isWifiConnected());
        QTRY_COMPARE(f.sentCount(QStringLiteral("GetStatus")), 2);

        model.stopHeartbeat();
        f.answer(ModelFixture::statusReply(false, false, true));
        QTest::qWait(30);
        QCOMPARE(f.sentCount(QStringLiteral("GetStatus")), 2);
    }

    void heartbeatRestsWithoutSpeaker()
    {
        ModelFixture f;
        BramletStatusModel model;
        f.couple(model);
        QVERIFY(model.isHeartbeatRunning());
        QVERIFY(!model.isHeartbeatTicking());

        f.plugIn();
        QVERIFY(model.isHeartbeatTicking());
        QCOMPARE(f.sentCount(QStringLiteral("GetStatus")), 1);
        f.answer(ModelFixture::statusReply(false, false, true));

        f.unplug();
        QVERIFY(model.isHeartbeatRunning());
        QVERIFY(!model.isHeartbeatTicking());

        // Stopped meanwhile by the update poller: a returning speaker is not asked.
        model.stopHeartbeat();
        f.plugIn();
        QVERIFY(!model.isHeartbeatTicking());
        QCOMPARE(f.sentCount(QStringLiteral("GetStatus")), 1);
        model.startHeartbeat();
        QVERIFY(model.isHeartbeatTicking());
    }

    void signalOrder_data()
    {
        QTest::addColumn<QList<QByteArray>>("answers");
        QTest::addColumn<QStringList>("lastAnswerSignals");
        // An empty entry stands for a change of active speaker.
        const QByteArray plain = ModelFixture::statusReply(false, false, true, true);
        QTest::newRow("first answer: four changes, the battery signal right after its change")
            << QList<QByteArray>{plain}
            << QStringList{"battery 1", "ok battery", "updating 1", "wifi 0", "module 0"};
        QTest::newRow("same answer again: only the battery signal")
            << QList<QByteArray>{plain, plain} << QStringList{"ok battery"};
        QTest::newRow("battery low") << QList<QByteArray>{plain,
                                                          ModelFixture::statusReply(true, false, true, true)}
                                     << QStringList{"battery 0", "low battery"};
        QTest::newRow("updating, Wi-Fi lost, module not ready")
            << QList<QByteArray>{plain, ModelFixture::statusReply(false, true, false, false)}
            << QStringList{"ok battery", "updating 0", "wifi 1", "module 1"};
        QTest::newRow("new active speaker: all four again with the same values")
            << QList<QByteArray>{plain, QByteArray(), plain}
            << QStringList{"battery 1", "ok battery", "updating 1", "wifi 0", "module 0"};
    }
    void signalOrder()
    {
        QFETCH(QList<QByteArray>, answers);
        QFETCH(QStringList, lastAnswerSignals);
        ModelFixture f;
        BramletStatusModel model;
        f.couple(model);
        f.plugIn();
        StatusRecorder recorder(model);
        for (const QByteArray& answer : answers) {
            recorder.seen.clear();
            if (answer.isEmpty()) {
                model.newActiveBramlet();
                // Forgotten silently.
                QVERIFY(recorder.seen.isEmpty());
                QCOMPARE(model.getWifiConnectedStatus(), BramletWifiConnectedStatus::Unknown);
                continue;
            }
            if (!f.proxy()->isBusy())
                model.heartbeat();
            f.answer(answer);
        }
        QCOMPARE(recorder.seen, lastAnswerSignals);
    }

    void laterListenersSeeEarlierValues()
    {
        ModelFixture f;
        BramletStatusModel model;
        f.couple(model);
        f.plugIn();
        BramletUpdatingStatus seenUpdating = BramletUpdatingStatus::Unknown;
        connect(&model, &BramletStatusModel::sigBramletWifiConnectedStatusChanged, this,
                [&] { seenUpdating = model.getUpdatingStatus(); });
        f.answer(ModelFixture::statusReply(false, true, true));
        QCOMPARE(seenUpdating, BramletUpdatingStatus::Updating);
    }

    void refreshRepeatsHeldValues()
    {
        ModelFixture f;
        BramletStatusModel model;
        f.couple(model);
        f.plugIn();
        f.answer(ModelFixture::statusReply(true, false, true, false));
        StatusRecorder recorder(model);
        model.updateBramletStatus();
        QCOMPARE(recorder.seen, (QStringList{"battery 0", "updating 1", "wifi 0", "module 1"}));
    }

    void lostSpeakerMakesEverythingUnknown()
    {
        ModelFixture f;
        BramletStatusModel model;
        f.couple(model);
        f.plugIn();
        f.answer(ModelFixture::statusReply(false, false, true));
        StatusRecorder recorder(model);
        f.unplug();
        QCOMPARE(model.getBatteryStatus(), BramletBatteryStatus::Unknown);
        QCOMPARE(model.getWifiConnectedStatus(), BramletWifiConnectedStatus::Unknown);
        QCOMPARE(model.requestState(), VeltoModel::Idle);
        QVERIFY(recorder.seen.isEmpty());
    }

    void connectionStatusWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("status");
        QTest::newRow("reconnecting") << "reconnecting" << 0;
        QTest::newRow("connecting") << "connecting" << 1;
        QTest::newRow("connected") << "connected" << 2;
        QTest::newRow("cancelling") << "cancelling" << 3;
        QTest::newRow("disconnecting") << "disconnecting" << 4;
        QTest::newRow("disconnected") << "disconnected" << 5;
        QTest::newRow("unknown word: no signal") << "roaming" << -1;
        QTest::newRow("other case: no signal") << "Connected" << -1;
    }
    void connectionStatusWords()
    {
        QFETCH(QString, word);
        QFETCH(int, status);
        ModelFixture f;
        ConnectionStatusModel model;
        f.couple(model);
        f.plugIn();
        QSignalSpy reported(&model, &ConnectionStatusModel::sigConnectionStatus);
        model.getWifiConnectionStatus();
        QVERIFY(model.isStatusRequestOutstanding());
        f.answer(QStringLiteral("GetWifiSts"), word);
        QCOMPARE(reported.size(), status < 0 ? 0 : 1);
        if (status >= 0)
            QCOMPARE(reported.at(0).at(0).value<ConnectionStatusModel::ConnectionStatus>(),
                     ConnectionStatusModel::ConnectionStatus(status));
        // Free for the next request either way.
        QVERIFY(!model.isStatusRequestOutstanding());
        QVERIFY(!model.requestQueue().hasCurrentRequest());
    }

    void connectionStatusAskedOnceAtATime()
    {
        ModelFixture f;
        ConnectionStatusModel model;
        f.couple(model);
        f.plugIn();
        model.getWifiConnectionStatus();
        QTest::ignoreMessage(QtWarningMsg,
                             "ConnectionStatusModel::getWifiConnectionStatus called before have sent "
                             "previous connection status. Ignoring request.");
        model.getWifiConnectionStatus();
        QCOMPARE(f.sentCount(QStringLiteral("GetWifiSts")), 1);
        // clearRequests is the way out of an answer that never came.
        model.clearRequests();
        model.getWifiConnectionStatus();
        QVERIFY(model.isStatusRequestOutstanding());
    }

    void connectionStatusTimeoutIsResentQuietly()
    {
        ModelFixture f;
        ConnectionStatusModel model;
        f.couple(model);
        f.plugIn();
        model.getWifiConnectionStatus();
        queueDiagnostics.clear();
        // The queue's diagnostics are debug lines, off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.models.queue.debug=true"));
        previousHandler = qInstallMessageHandler(captureQueueDiagnostics);
        f.setProxyTimeout(10);
        QTRY_VERIFY(f.sentCount(QStringLiteral("GetWifiSts")) >= 2);
        f.setProxyTimeout(BramletProxy::defaultResponseTimeoutMs);
        QCOMPARE(queueDiagnostics, QStringList());
        // The queue does speak when pushed while an answer is awaited.
        model.tryAskingBramlet();
        qInstallMessageHandler(previousHandler);
        QCOMPARE(queueDiagnostics, QStringList{"ConnectionStatusModel::sendNextRequest. Request in process"});
        QSignalSpy reported(&model, &ConnectionStatusModel::sigConnectionStatus);
        f.answer(QStringLiteral("GetWifiSts"), QStringLiteral("connecting"));
        QCOMPARE(reported.size(), 1);
    }

    void queueRetryKeepsItsPlace_data()
    {
        QTest::addColumn<QString>("ret");
        QTest::addColumn<bool>("retryRefused");
        QTest::addColumn<QStringList>("sent");
        const QStringList again{"Echo 1", "Echo 1", "Echo 2", "GetDevName"};
        const QStringList onward{"Echo 1", "Echo 2", "GetDevName"};
        QTest::newRow("bad response: again, ahead of the rest") << "maybe" << true << again;
        QTest::newRow("bad method: again, ahead of the rest") << "unknownmethod" << true << again;
        QTest::newRow("bad method, refused requests dropped") << "unknownmethod" << false << onward;
        QTest::newRow("busy: dropped") << "busy" << true << onward;
        QTest::newRow("error: dropped") << "error" << true << onward;
    }
    void queueRetryKeepsItsPlace()
    {
        QFETCH(QString, ret);
        QFETCH(bool, retryRefused);
        QFETCH(QStringList, sent);
        const QuietModels quiet;
        ModelFixture f;
        QueueOwner owner({.owner = "QueueOwner", .retryRefusedRequests = retryRefused});
        f.couple(owner);
        f.plugIn();
        owner.queue.append(&QueueOwner::askEcho, QStringLiteral("1"));
        owner.queue.append(&QueueOwner::askEcho, QStringLiteral("2"));
        owner.queue.append(&QueueOwner::askName);
        owner.queue.sendNextRequest();
        // A second push while the first is out sends nothing.
        owner.queue.sendNextRequest();
        QCOMPARE(f.connection->sent.size(), 1);

        f.answer(QStringLiteral("Echo"), QString(), ret);
        for (int answers = 0; answers < 10 && owner.queue.hasCurrentRequest(); ++answers) {
            const QString method = f.lastSent();
            f.answer(method, method == QLatin1String("Echo") ? f.lastSentValue() : QStringLiteral("n"));
        }
        QCOMPARE(f.sentRequests(), sent);
        QVERIFY(owner.queue.isEmpty());
    }

    void secretDataIsNeverNamed()
    {
        ModelFixture f;
        QueueOwner owner({.owner = "QueueOwner", .retryRefusedRequests = false, .dataInDiagnostics = true});
        f.couple(owner);
        f.plugIn();
        owner.queue.append(&QueueOwner::askEcho, QStringLiteral("hunter22"), true);
        owner.queue.sendNextRequest();
        QTest::failOnWarning(QRegularExpression(QStringLiteral("hunter22")));
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*.debug=true"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("Request data = \"\\*{6}\"")));
        f.answer(QStringLiteral("Echo"), QString(), QStringLiteral("error"));
        QVERIFY(owner.queue.isEmpty());
    }

    // A refusal says whether the request goes out again, and names outside text escaped.
    void refusalSaysWhatFollows_data()
    {
        QTest::addColumn<bool>("retryRefused");
        QTest::addColumn<bool>("dataInDiagnostics");
        QTest::addColumn<QString>("expected");
        const QString retry = QStringLiteral("QueueOwner::processBramletResponse. Retrying failed request.");
        const QString noRetry = QStringLiteral("QueueOwner::processBramletResponse. Not retrying.");
        const QString data = QStringLiteral(" Request data = \"Home\\1b[2J\",");
        const QString status = QStringLiteral(" status = %1").arg(int(BramletResponseStatus::BadMethod));
        QTest::newRow("retried") << true << false << retry + status;
        QTest::newRow("dropped") << false << false << noRetry + status;
        QTest::newRow("retried, data named") << true << true << retry + data + status;
        QTest::newRow("dropped, data named") << false << true << noRetry + data + status;
    }
    void refusalSaysWhatFollows()
    {
        QFETCH(bool, retryRefused);
        QFETCH(bool, dataInDiagnostics);
        QFETCH(QString, expected);
        ModelFixture f;
        QueueOwner owner({.owner = "QueueOwner",
                          .retryRefusedRequests = retryRefused,
                          .dataInDiagnostics = dataInDiagnostics});
        f.couple(owner);
        f.plugIn();
        owner.queue.append(&QueueOwner::askEcho, QStringLiteral("Home\x1b[2J"));
        owner.queue.sendNextRequest();
        QTest::ignoreMessage(QtWarningMsg, qPrintable(expected));
        f.answer(QStringLiteral("Echo"), QString(), QStringLiteral("unknownmethod"));
        QCOMPARE(owner.queue.hasCurrentRequest(), retryRefused);
    }

    void queueWithoutConnection()
    {
        ModelFixture f;
        QueueOwner plain(VeltoRequestQueueOptions{"QueueOwner"});
        f.couple(plain);
        plain.queue.append(&QueueOwner::askName);
        QTest::ignoreMessage(QtWarningMsg,
                             "QueueOwner::processResultOfRequest. Unrecognized status code. status = 2");
        plain.queue.sendNextRequest();
        QCOMPARE(plain.queue.size(), 1);

        QueueOwner resetting(VeltoRequestQueueOptions{"QueueOwner"});
        f.couple(resetting);
        int noConnection = 0;
        resetting.queue.setNoConnectionAction([&] {
            ++noConnection;
            resetting.queue.clear();
        });
        resetting.queue.append(&QueueOwner::askName);
        resetting.queue.sendNextRequest();
        QCOMPARE(noConnection, 1);
        QVERIFY(resetting.queue.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStatusModels)
#include "tst_StatusModels.moc"
