/*
 * Tests the models that ask the speaker for a single value, on a scripted connection where the
 * test gives the answers. Plain value models ask either when a speaker arrives or when the value
 * is first wanted. Wi-Fi gated models also wait until the status model reports a connected speaker
 * that is not updating. Factories turn the model names in the data rows into objects, and
 * GatedSetup pairs a gated model with its status model. Requests are counted by method name
 * throughout, because asking once too often is as wrong as not asking. The last case covers
 * EchoModel, which sends text and announces what comes back.
 */
#include "BramletStatusModel.h"
#include "EchoModel.h"
#include "IpAddressModel.h"
#include "MacAddressModel.h"
#include "ModelFixture.h"
#include "ProductIdModel.h"
#include "ProtocolVersionModel.h"
#include "RssiModel.h"
#include "SerialNumberModel.h"
#include "SoftwareVersionModel.h"
#include "SsidModel.h"

#include <QRegularExpression>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Turns the name in a data row into a model, handed back through the common base class. A name
// that is not listed ends up as ProtocolVersionModel, so a misspelt row shows itself later, when
// the method name does not match.
std::unique_ptr<VeltoValueModel> makeValueModel(const QString& name)
{
    if (name == QLatin1String("MacAddressModel"))
        return std::make_unique<MacAddressModel>();
    if (name == QLatin1String("ProductIdModel"))
        return std::make_unique<ProductIdModel>();
    if (name == QLatin1String("SerialNumberModel"))
        return std::make_unique<SerialNumberModel>();
    if (name == QLatin1String("SoftwareVersionModel"))
        return std::make_unique<SoftwareVersionModel>();
    return std::make_unique<ProtocolVersionModel>();
}

// Creates a gated model around the shared status model. Unlisted names become RssiModel. Without
// the connection made here the model would not be told of Wi-Fi changes and would neither ask nor
// drop its value when the status changes.
std::unique_ptr<VeltoWifiGatedModel> makeGatedModel(const QString& name,
                                                    const QSharedPointer<BramletStatusModel>& status)
{
    std::unique_ptr<VeltoWifiGatedModel> model;
    if (name == QLatin1String("IpAddressModel"))
        model = std::make_unique<IpAddressModel>(status);
    else if (name == QLatin1String("SsidModel"))
        model = std::make_unique<SsidModel>(status);
    else
        model = std::make_unique<RssiModel>(status);
    // As the model builder wires it.
    QObject::connect(status.data(), &BramletStatusModel::sigBramletWifiConnectedStatusChanged, model.get(),
                     &VeltoWifiGatedModel::bramletWifiConnectedStatusChanged);
    return model;
}

// A gated model with its status model, both on a plugged-in speaker whose
// first status answer has not come yet.
struct GatedSetup
{
    // Leaves the setup with the speaker plugged in and the first GetStatus still unanswered, so a
    // test starts from an unknown Wi-Fi state.
    explicit GatedSetup(const QString& name)
        : model(makeGatedModel(name, status))
    {
        f.couple(*status);
        f.couple(*model);
        f.plugIn();
    }
    // Answers the pending GetStatus, or first has one sent by a heartbeat. The proxy check is
    // needed because the last request may be a GetStatus that was already answered: after a "not
    // connected" answer no value request follows, so GetStatus stays the last one sent while the
    // proxy is idle. A value request that is still out has to be answered before this is called.
    void statusAnswer(bool updating, bool wifiConnected)
    {
        if (f.lastSent() != QLatin1String("GetStatus") || !f.proxy()->isBusy())
            status->heartbeat();
        f.answer(ModelFixture::statusReply(false, updating, wifiConnected));
    }

    // The order of these members matters. Members are initialised as declared, and the constructor
    // passes status to makeGatedModel(), so status must come before model. Destruction runs the
    // other way, so the model goes first and the fixture with its manager last.
    ModelFixture f;
    QSharedPointer<BramletStatusModel> status{new BramletStatusModel};
    std::unique_ptr<VeltoWifiGatedModel> model;
};

void addGatedRows()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("method");
    QTest::newRow("IpAddressModel") << "IpAddressModel"
                                    << "GetIPAddr";
    QTest::newRow("SsidModel") << "SsidModel"
                               << "GetSSID";
    QTest::newRow("RssiModel") << "RssiModel"
                               << "GetRSSI";
}

} // namespace

class TestQueryModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The last column separates models that ask as soon as a speaker arrives from those that wait
    // for a consumer. It also gives the number of requests expected right after plugging in.
    void valueModels_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("asksNewSpeaker");
        QTest::newRow("MacAddressModel asks a new speaker at once") << "MacAddressModel"
                                                                    << "GetMacAddr" << true;
        QTest::newRow("SerialNumberModel asks a new speaker at once") << "SerialNumberModel"
                                                                      << "GetSerNum" << true;
        QTest::newRow("SoftwareVersionModel asks a new speaker at once") << "SoftwareVersionModel"
                                                                         << "GetSwVer" << true;
        QTest::newRow("ProductIdModel waits until wanted") << "ProductIdModel"
                                                           << "GetProdId" << false;
        QTest::newRow("ProtocolVersionModel waits until wanted") << "ProtocolVersionModel"
                                                                 << "GetProtVer" << false;
    }
    // Follows one value through its whole life: asked, answered, held, forgotten with its speaker,
    // and asked again from the next one or left until wanted.
    void valueModels()
    {
        QFETCH(QString, model);
        QFETCH(QString, method);
        QFETCH(bool, asksNewSpeaker);
        ModelFixture f;
        const std::unique_ptr<VeltoValueModel> m = makeValueModel(model);
        // Checks the policy the model declares. The request counts below check that it also acts
        // on it.
        QCOMPARE(m->onNewActiveBramlet() == VeltoValueModel::OnNewActiveBramlet::ResetAndAsk, asksNewSpeaker);
        f.couple(*m);
        // The signal is named differently in each class and the base type does not give it a
        // common name, so it is looked up by prefix.
        TextSpy announced(m.get(), "sigNew");

        f.plugIn();
        QCOMPARE(f.sentCount(method), asksNewSpeaker ? 1 : 0);
        // Two consumers wanting the missing value: one request.
        QString first;
        QVERIFY(!m->getValue(first));
        QCOMPARE(m->value(), QString());
        // Holds for both kinds of model. One that asked on plugging in has its request out
        // already, and the two reads join it. One that waits sends its request on getValue(), and
        // value() adds no second one.
        QCOMPARE(f.sentMethods(), QStringList{method});
        QCOMPARE(m->requestState(), VeltoModel::Asked);

        f.answer(method, QStringLiteral("A-1"));
        QCOMPARE(announced.size(), 1);
        QCOMPARE(announced.last(), QStringLiteral("A-1"));
        QString held;
        QVERIFY(m->getValue(held));
        QCOMPARE(held, QStringLiteral("A-1"));
        // Reading a held value does not go back to the speaker.
        QCOMPARE(f.sentCount(method), 1);

        // The speaker changes: the value is forgotten, and the new one is asked at once or later.
        f.unplug();
        QVERIFY(!m->hasValue());
        QCOMPARE(m->requestState(), VeltoModel::Idle);
        // A second connection stands for another speaker. The fixture's own helpers still look at
        // the first connection, so the requests are read from this one directly.
        QSharedPointer<ScriptedConnection> next(new ScriptedConnection);
        f.manager.connectionAdded(next);
        QCOMPARE(next->sent.size(), asksNewSpeaker ? 1 : 0);
    }

    // Calls the response handler while the model is idle, as a late answer would. Storing it could
    // leave a value from an earlier speaker in place.
    void answerNobodyWaitsForIsIgnored()
    {
        ModelFixture f;
        MacAddressModel model;
        f.couple(model);
        TextSpy announced(&model, &MacAddressModel::sigNewMacAddress);
        model.getMacAddressResponse(BramletResponseStatus::Ok, QStringLiteral("00:11"));
        QCOMPARE(announced.size(), 0);
        QVERIFY(!model.hasValue());
    }

    // With no speaker the wish is not remembered: the state goes back to Idle, not Wanted. The
    // caller has to ask again once a speaker is there.
    void withoutSpeakerTheRequestIsForgotten()
    {
        ModelFixture f;
        ProductIdModel model;
        f.couple(model);
        QCOMPARE(model.value(), QString());
        QCOMPARE(model.requestState(), VeltoModel::Idle);
        QVERIFY(f.sentMethods().isEmpty());
    }

    // The proxy carries one request at a time. SerialNumberModel takes it on plugging in, so the
    // wish of ProductIdModel is kept as Wanted, and the answer to GetSerNum frees the proxy and
    // sends GetProdId within the same call.
    void busyProxySendsOnReady()
    {
        ModelFixture f;
        SerialNumberModel serial;
        ProductIdModel product;
        f.couple(serial);
        f.couple(product);
        f.plugIn();
        QCOMPARE(product.value(), QString());
        QCOMPARE(product.requestState(), VeltoModel::Wanted);
        f.answer(QStringLiteral("GetSerNum"), QStringLiteral("TA1"));
        QCOMPARE(f.sentMethods(), (QStringList{QStringLiteral("GetSerNum"), QStringLiteral("GetProdId")}));
    }

    void gatedModelsAskOnlyOnANetwork_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("updating");
        QTest::addColumn<bool>("wifiConnected");
        QTest::addColumn<bool>("asks");
        const QList<std::pair<const char*, QString>> models{{"IpAddressModel", QStringLiteral("GetIPAddr")},
                                                            {"SsidModel", QStringLiteral("GetSSID")},
                                                            {"RssiModel", QStringLiteral("GetRSSI")}};
        // Three rows per model, nine in all. The third shows that a Wi-Fi connection alone is not
        // enough: while the speaker updates, the model stays quiet.
        for (const auto& [name, method] : models) {
            const QString model = QString::fromLatin1(name);
            QTest::addRow("%s, Wi-Fi connected", name) << model << method << false << true << true;
            QTest::addRow("%s, Wi-Fi not connected", name) << model << method << false << false << false;
            QTest::addRow("%s, connected but updating", name) << model << method << true << true << false;
        }
    }
    void gatedModelsAskOnlyOnANetwork()
    {
        QFETCH(QString, model);
        QFETCH(QString, method);
        QFETCH(bool, updating);
        QFETCH(bool, wifiConnected);
        QFETCH(bool, asks);
        GatedSetup s(model);
        // Unknown Wi-Fi state: not asked.
        QVERIFY(!s.status->isWifiConnected());
        // Wanting the value now must not send anything, but the wish may take effect as soon as
        // the status answer allows it.
        QCOMPARE(s.model->value(), QString());
        QCOMPARE(s.f.sentCount(method), 0);

        s.statusAnswer(updating, wifiConnected);
        QCOMPARE(s.f.sentCount(method), asks ? 1 : 0);
        // In the rows that do not ask, the state is Idle and not Wanted, so no request is left
        // waiting for the proxy to become ready.
        QCOMPARE(s.model->requestState(), asks ? VeltoModel::Asked : VeltoModel::Idle);
        // Wanting it again changes nothing.
        s.model->value();
        QCOMPARE(s.f.sentCount(method), asks ? 1 : 0);
    }

    void gatedValueGoesWithTheNetwork_data() { addGatedRows(); }
    void gatedValueGoesWithTheNetwork()
    {
        QFETCH(QString, model);
        QFETCH(QString, method);
        GatedSetup s(model);
        // The lookup returns the signature in the form the string-based QSignalSpy constructor
        // expects. The temporary byte array lives until the end of this statement, long enough for
        // the spy to connect.
        QSignalSpy announced(s.model.get(), signalNamed(*s.model, "sigNew").constData());
        s.statusAnswer(false, true);
        s.f.answer(method, QStringLiteral("v1"));
        QCOMPARE(announced.size(), 1);
        QString value;
        QVERIFY(s.model->getValue(value));
        QCOMPARE(value, QStringLiteral("v1"));

        s.statusAnswer(false, false);
        // Losing the network is announced too, since the value changes from "v1" to empty. That
        // makes two signals after one request.
        QCOMPARE(announced.size(), 2);
        QVERIFY(!s.model->getValue(value));
        // A failed getValue() clears its argument. It still held "v1" from the call before, so a
        // caller cannot go on using the old text by mistake.
        QCOMPARE(value, QString());
        QCOMPARE(s.f.sentCount(method), 1);

        // Each reconnection reads afresh.
        s.statusAnswer(false, true);
        // The value read before the loss is not brought back, because the speaker may have joined
        // another network or received another address in the meantime.
        QCOMPARE(s.f.sentCount(method), 2);
        s.f.answer(method, QStringLiteral("v2"));
        QCOMPARE(announced.size(), 3);
        QVERIFY(s.model->getValue(value));
        QCOMPARE(value, QStringLiteral("v2"));
    }

    // Two policies for an answer that repeats what is held: IpAddressModel and SsidModel stay
    // silent, while RssiModel announces every answer.
    void gatedAnnouncePolicy_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("announced");
        QTest::newRow("IpAddressModel: nothing new, no signal") << "IpAddressModel"
                                                                << "GetIPAddr" << false;
        QTest::newRow("SsidModel: nothing new, no signal") << "SsidModel"
                                                           << "GetSSID" << false;
        QTest::newRow("RssiModel: every answer announced") << "RssiModel"
                                                           << "GetRSSI" << true;
    }
    void gatedAnnouncePolicy()
    {
        QFETCH(QString, model);
        QFETCH(QString, method);
        QFETCH(bool, announced);
        GatedSetup s(model);
        QSignalSpy spy(s.model.get(), signalNamed(*s.model, "sigNew").constData());
        s.statusAnswer(false, true);
        // The speaker reports the same (empty) text the model already holds.
        s.f.answer(method, QString(""));
        // An empty answer counts as a value. Whether something is held is therefore kept apart
        // from the text, or the model would take the empty text for a missing answer and ask
        // again.
        QVERIFY(s.model->hasValue());
        QCOMPARE(spy.size(), announced ? 1 : 0);
    }

    void echo()
    {
        ModelFixture f;
        EchoModel model;
        f.couple(model);
        TextSpy echoed(&model, &EchoModel::echo);

        // Without a speaker the echo fails at once with this warning. The message has to be
        // registered before the call, and the case fails if it does not appear.
        QTest::ignoreMessage(QtWarningMsg, "EchoModel: Echo request failed");
        model.sendEcho(QStringLiteral("nobody"));

        f.plugIn();
        model.sendEcho(QStringLiteral("hello"));
        QCOMPARE(f.lastSent(), QStringLiteral("Echo"));
        QCOMPARE(f.lastSentValue(), QStringLiteral("hello"));
        f.answer(QStringLiteral("Echo"), QStringLiteral("hello"));
        QCOMPARE(echoed.size(), 1);
        QCOMPARE(echoed.last(), QStringLiteral("hello"));

        model.sendEcho(QStringLiteral("again"));
        // One refused answer causes two warnings, one from the model and one from the proxy, both
        // during answer().
        QTest::ignoreMessage(QtWarningMsg, "echoModel: Received bad response");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^BramletProxy: Bad response received"));
        f.answer(QStringLiteral("Echo"), QString(), QStringLiteral("error"));
        // The refused echo is not announced, so the count stays at the one success.
        QCOMPARE(echoed.size(), 1);
        // "hello" and "again" were written. "nobody" was not kept for later when the speaker
        // arrived, or there would be three.
        QCOMPARE(f.sentCount(QStringLiteral("Echo")), 2);
    }
};

// The tests need no GUI and drive everything by direct calls. The include after this line supplies
// the meta-object code for the class above.
QTEST_GUILESS_MAIN(TestQueryModels)
#include "tst_QueryModels.moc"
