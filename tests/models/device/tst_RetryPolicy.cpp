/*
 * Gives one answer to a model with a single request out, then counts how often that request went
 * over the wire. Rows come from crossing seven model families with six answers, and each row
 * carries the expected verdict. For a row, makeSubject() couples a model to the fixture, plugs the
 * speaker in and leaves exactly one request pending; the test body then lets it time out, calls
 * the model's callback or sends a wire reply. A second request means the model asked again, and a
 * count that stays at one means it gave up.
 */
#include "BramletStatusModel.h"
#include "ConnectionStatusModel.h"
#include "DeviceNameModel.h"
#include "IpAddressModel.h"
#include "MacAddressModel.h"
#include "ModelFixture.h"
#include "NetSetupModel.h"
#include "SsidListModel.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSharedPointer>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// One model family with a request out on the scripted speaker.
struct Subject
{
    // Wire name of the request under test. Requests are counted by this name, so other traffic,
    // such as the status answer the gated family needs first, does not disturb the result.
    QString method;
    // Builds a wire reply to the request with the given return word. Families whose answer carries
    // fields replace the plain form with their own.
    std::function<QByteArray(const QString& ret)> reply;
    // The answer callback called directly, for statuses the wire cannot produce.
    std::function<void(BramletResponseStatus)> deliver;
    // Shared ownership keeps the models alive after makeSubject() returns. The test declares its
    // fixture before its subject, so the models are destroyed first.
    std::vector<std::shared_ptr<VeltoModel>> models;
};

// Creates a model, couples it to the fixture and stores it in the subject. Callers do this before
// plugIn(), so the model is already coupled when the speaker appears.
template <typename Model, typename... Args>
std::shared_ptr<Model> coupled(Subject& s, ModelFixture& f, Args&&... args)
{
    auto model = std::make_shared<Model>(std::forward<Args>(args)...);
    f.couple(*model);
    s.models.push_back(model);
    return model;
}

Subject makeSubject(const QString& family, ModelFixture& f)
{
    Subject s;
    const auto plain = [&s](const QString& ret) {
        return ModelFixture::reply(s.method, QStringLiteral("x"), ret);
    };
    s.reply = plain;
    if (family == QLatin1String("value")) {
        auto model = coupled<MacAddressModel>(s, f);
        s.method = QStringLiteral("GetMacAddr");
        s.deliver = [model](BramletResponseStatus status) {
            model->getMacAddressResponse(status, QString());
        };
        f.plugIn();
    } else if (family == QLatin1String("Wi-Fi gated")) {
        // Held by the gated model, as the model builder does.
        QSharedPointer<BramletStatusModel> status(new BramletStatusModel);
        f.couple(*status);
        auto model = coupled<IpAddressModel>(s, f, status);
        // The gated model learns of the Wi-Fi state through this signal, so the connection has to
        // exist before the status answer below arrives.
        QObject::connect(status.data(), &BramletStatusModel::sigBramletWifiConnectedStatusChanged,
                         model.get(), &IpAddressModel::bramletWifiConnectedStatusChanged);
        s.method = QStringLiteral("GetIPAddr");
        s.deliver = [model](BramletResponseStatus status) {
            model->getIpAddressResponse(status, QString());
        };
        f.plugIn();
        // The pending status request is answered first, with the third flag set. Only then does
        // the test expect GetIPAddr to be out.
        f.answer(ModelFixture::statusReply(false, false, true));
    } else if (family == QLatin1String("device name")) {
        auto model = coupled<DeviceNameModel>(s, f);
        s.method = QStringLiteral("GetDevName");
        s.deliver = [model](BramletResponseStatus status) {
            model->getDeviceNameResponse(status, QString());
        };
        f.plugIn();
    } else if (family == QLatin1String("status")) {
        auto model = coupled<BramletStatusModel>(s, f);
        s.method = QStringLiteral("GetStatus");
        // This answer has status fields beside the return word, so the plain reply would not fit.
        s.reply = [](const QString& ret) {
            return ModelFixture::statusReply(false, false, false, true, ret);
        };
        s.deliver = [model](BramletResponseStatus status) {
            model->getBramletStatusResponse(status, false, false, false, true);
        };
        f.plugIn();
    } else if (family == QLatin1String("scan list")) {
        auto model = coupled<SsidListModel>(s, f);
        s.method = QStringLiteral("GetAPs");
        s.reply = [](const QString& ret) {
            return ModelFixture::scanReply({{QStringLiteral("Home")}}, ret);
        };
        s.deliver = [model](BramletResponseStatus status) {
            model->getSsidListResponse(status, {});
        };
        f.plugIn();
    } else if (family == QLatin1String("net setup")) {
        auto model = coupled<NetSetupModel>(s, f);
        s.method = QStringLiteral("NetSetup");
        s.reply = [](const QString& ret) {
            return ModelFixture::reply(QStringLiteral("NetSetup"), QString(), ret);
        };
        s.deliver = [model](BramletResponseStatus status) {
            model->netSetupResponse(status);
        };
        f.plugIn();
        // Plugging in is not enough for this family: the request goes out on an explicit call,
        // made once the speaker is there.
        model->sendNetSetup();
    } else {
        // Any name not matched above lands here, which for the table means "queue". Its request
        // also needs an explicit call after plugging in.
        auto model = coupled<ConnectionStatusModel>(s, f);
        s.method = QStringLiteral("GetWifiSts");
        s.deliver = [model](BramletResponseStatus status) {
            model->getWifiConnectionStatusResponse(status, QString());
        };
        f.plugIn();
        model->getWifiConnectionStatus();
    }
    return s;
}

} // namespace

// Which answers make a model send the same request again at once.
class TestRetryPolicy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The models' and the proxy's diagnostics for every refused answer are expected here.
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*=false"));
    }

    void retryPolicy_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("askedAgain");
        const QStringList answers{QStringLiteral("bad response"), QStringLiteral("timeout"),
                                  QStringLiteral("bad method"),   QStringLiteral("bad argument"),
                                  QStringLiteral("busy"),         QStringLiteral("error")};
        const QStringList families{QStringLiteral("value"),       QStringLiteral("Wi-Fi gated"),
                                   QStringLiteral("device name"), QStringLiteral("status"),
                                   QStringLiteral("scan list"),   QStringLiteral("net setup"),
                                   QStringLiteral("queue")};
        // Seven families times six answers give 42 rows. Five families ask again after two
        // answers, the status family after one and the queue after four, so 15 rows expect a
        // repeat and 27 expect none.
        for (const QString& family : families) {
            for (const QString& answer : answers) {
                bool again = answer == QLatin1String("bad response") || answer == QLatin1String("timeout");
                // The queue gives up only on busy and error.
                if (family == QLatin1String("queue"))
                    again = answer != QLatin1String("busy") && answer != QLatin1String("error");
                // A status request that times out arrives as bad argument (no fields to check).
                if (family == QLatin1String("status") && answer == QLatin1String("timeout"))
                    again = false;
                QTest::addRow("%s, %s: %s", qPrintable(family), qPrintable(answer),
                              again ? "asked again at once" : "given up")
                    << family << answer << again;
            }
        }
    }
    void retryPolicy()
    {
        QFETCH(QString, family);
        QFETCH(QString, answer);
        QFETCH(bool, askedAgain);
        ModelFixture f;
        Subject s = makeSubject(family, f);
        // Starting point for every row: one request sent and its answer still due. Without it the
        // final count would say nothing about retries.
        QCOMPARE(f.sentCount(s.method), 1);
        QVERIFY(f.proxy()->isBusy());

        if (answer == QLatin1String("timeout")) {
            // A 10 ms limit makes the pending request expire quickly instead of after the default
            // time.
            f.setProxyTimeout(10);
            QTRY_VERIFY(f.connection->returnsToEntry > 0);
            if (askedAgain)
                QTRY_VERIFY(f.sentCount(s.method) >= 2);
            // The normal limit is restored so that a repeated request does not expire as well. The
            // events still queued are then handled, so a resend that is already due gets counted
            // below.
            f.setProxyTimeout(BramletProxy::defaultResponseTimeoutMs);
            QCoreApplication::processEvents();
        } else if (answer == QLatin1String("bad argument")) {
            // The status goes straight to the model and bypasses the proxy, which is why the proxy
            // still needs a real answer afterwards.
            s.deliver(BramletResponseStatus::BadArgument);
            // The proxy is still busy with the request: once it is answered, the
            // proxy's ready() lets a model that still wants it send again.
            f.answer(s.reply(QStringLiteral("ok")));
        } else {
            // Translates the answer's name into a return word: "bad response" becomes "maybe" and
            // "bad method" becomes "unknownmethod", while "busy" and "error" are sent as they are.
            const QString ret = answer == QLatin1String("bad response") ? QStringLiteral("maybe")
                                : answer == QLatin1String("bad method") ? QStringLiteral("unknownmethod")
                                                                        : answer;
            f.answer(s.reply(ret));
        }
        // A repeat is checked with at least two, because under the 10 ms limit the second request
        // may expire too and bring a third. Giving up has to leave exactly one.
        if (askedAgain)
            QVERIFY(f.sentCount(s.method) >= 2);
        else
            QCOMPARE(f.sentCount(s.method), 1);
    }
};

// Runs the class under a QCoreApplication, which supplies the event loop for the timeouts without
// needing a display. The moc include that follows is required because the Q_OBJECT class is
// defined in a source file.
QTEST_GUILESS_MAIN(TestRetryPolicy)
#include "tst_RetryPolicy.moc"
