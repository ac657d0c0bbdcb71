/*
 * Exercises BramletProxy over a scripted connection: the bytes a request puts on the link, the
 * callback its answer reaches, and the busy state in between. A typical test builds a
 * ProxyFixture, passes a handler to a proxy method, looks at connection->sent, feeds in an answer
 * and reads what the handler recorded. The table from methodCases() drives the round trip test and
 * is also compared with VeltoMethodTable, so the two must change together. Time out tests shorten
 * the interval before they send and then wait in the event loop. The escaping test at the end
 * collects log text in gDiagnostics while its own message handler is installed.
 */
#include "BramletProxy.h"
#include "DefaultBramletResponseHandler.h"
#include "ScriptedConnection.h"
#include "TerminalText.h"
#include "VeltoMethodTable.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// Every diagnostic line, with the developer categories on; stands in for stderr.
QStringList gDiagnostics;
// qInstallMessageHandler() takes a plain function pointer, so nothing can be captured and the
// lines go to a list at file level. The append takes no lock, so the messages have to come from
// one thread.
void collectDiagnostic(QtMsgType, const QMessageLogContext&, const QString& text)
{
    gDiagnostics << text;
}

// Retitles the terminal, clears it, opens a C1 control sequence, turns the text around.
const QByteArray hostile = "\x1b]0;PWNED\x07\x1b[2J\xc2\x9b"
                           "31m\xe2\x80\xae"
                           "moc.knab";

// Nothing is escaped here, so a caller passes text that is ready for markup, such as "a&lt;b". A
// null value leaves the <val> element out altogether, which is not the same as an empty one.
// reply("GetMode", "velto") gives
// <methodResp><name>GetMode</name><val>velto</val><ret>ok</ret></methodResp>.
QByteArray reply(const char* method, const char* value = nullptr, const char* ret = "ok")
{
    // The first operand has to be a QByteArray, since two plain char pointers cannot be added.
    QByteArray text = QByteArray("<methodResp><name>") + method + "</name>";
    if (value)
        text += QByteArray("<val>") + value + "</val>";
    return text + "<ret>" + ret + "</ret></methodResp>";
}

// Records every callback it gets.
class RecordingHandler : public QObject, public DefaultBramletResponseHandler
{
public:
    // One callback as it arrived. The value is an invalid QVariant for a callback that carries
    // just a status.
    struct Call
    {
        QString callback;
        BramletResponseStatus status;
        QVariant value;
    };

    // Four callbacks are overridden and the others fall through to the base class.
    // getSerialNumberResponse has to stay out of this class, because
    // unimplementedCallbackOnlyWarns expects the base class to answer it with a warning.
    void getDeviceNameResponse(BramletResponseStatus status, const QString& value) override
    {
        record("getDeviceNameResponse", status, value);
    }
    void getMacAddressResponse(BramletResponseStatus status, const QString& value) override
    {
        record("getMacAddressResponse", status, value);
    }
    // The four flags are packed by position: low, updating, wifi, ready.
    // statusTimeOutIsABadArgument compares the list in that order.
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
    // Runs inside the callback, while the proxy is still delivering the answer, which lets a test
    // call back into the proxy at that moment. Empty unless a test sets it.
    std::function<void()> onCall;

private:
    void record(const char* callback, BramletResponseStatus status, const QVariant& value)
    {
        // Stored before the hook runs, so that the hook already finds this call in the list, and a
        // nested callback would be listed after it.
        calls.append({QString::fromLatin1(callback), status, value});
        if (onCall)
            onCall();
    }
};

// Records every callback of the interface with its value, for the method table rows.
class FullRecorder : public IBramletResponseHandler
{
public:
    QString callback;
    // Starts as Timeout so that a callback that never came cannot be mistaken for Ok.
    BramletResponseStatus status = BramletResponseStatus::Timeout;
    QVariant value;
    // The other three fields keep just the latest callback. A count of exactly 1 shows that they
    // belong to a single delivery and that none was overwritten.
    int calls = 0;

    // clang-format off
    void echoResponse(BramletResponseStatus s, const QString& v) override { take("echo", s, v); }
    void getMacAddressResponse(BramletResponseStatus s, const QString& v) override { take("getMacAddress", s, v); }
    void getModeResponse(BramletResponseStatus s, const QString& v) override { take("getMode", s, v); }
    // The configuration is dropped, and no row of methodCases() names this callback. An answer
    // that landed here by mistake would fail the name check.
    void getWifiProfileResponse(BramletResponseStatus s, const BramletNetworkConfiguration&) override { take("getWifiProfile", s, {}); }
    void getDhcpSettingResponse(BramletResponseStatus s, bool v) override { take("getDhcpSetting", s, v); }
    void getIpAddressResponse(BramletResponseStatus s, const QString& v) override { take("getIpAddress", s, v); }
    void getIpNetMaskResponse(BramletResponseStatus s, const QString& v) override { take("getIpNetMask", s, v); }
    void getGatewayAddressResponse(BramletResponseStatus s, const QString& v) override { take("getGatewayAddress", s, v); }
    void getDns1AddressResponse(BramletResponseStatus s, const QString& v) override { take("getDns1Address", s, v); }
    void getDns2AddressResponse(BramletResponseStatus s, const QString& v) override { take("getDns2Address", s, v); }
    void getProxyServerAddressResponse(BramletResponseStatus s, const QString& v) override { take("getProxyServerAddress", s, v); }
    void getProxyServerPortResponse(BramletResponseStatus s, int v) override { take("getProxyServerPort", s, v); }
    void setDhcpSettingResponse(BramletResponseStatus s) override { take("setDhcpSetting", s, {}); }
    void setIpAddressResponse(BramletResponseStatus s) override { take("setIpAddress", s, {}); }
    void setIpNetMaskResponse(BramletResponseStatus s) override { take("setIpNetMask", s, {}); }
    void setGatewayAddressResponse(BramletResponseStatus s) override { take("setGatewayAddress", s, {}); }
    void setDns1AddressResponse(BramletResponseStatus s) override { take("setDns1Address", s, {}); }
    void setDns2AddressResponse(BramletResponseStatus s) override { take("setDns2Address", s, {}); }
    void setProxyServerAddressResponse(BramletResponseStatus s) override { take("setProxyServerAddress", s, {}); }
    void setProxyServerPortResponse(BramletResponseStatus s) override { take("setProxyServerPort", s, {}); }
    void setWifiSsidResponse(BramletResponseStatus s) override { take("setWifiSsid", s, {}); }
    void setWifiSecurityTypeResponse(BramletResponseStatus s) override { take("setWifiSecurityType", s, {}); }
    void setWifiWpaCipherResponse(BramletResponseStatus s) override { take("setWifiWpaCipher", s, {}); }
    void setWifiWepKeyResponse(BramletResponseStatus s) override { take("setWifiWepKey", s, {}); }
    void setWifiWpaPassphraseResponse(BramletResponseStatus s) override { take("setWifiWpaPassphrase", s, {}); }
    void addWifiProfileResponse(BramletResponseStatus s) override { take("addWifiProfile", s, {}); }
    void activateWifiProfileResponse(BramletResponseStatus s) override { take("activateWifiProfile", s, {}); }
    void cancelWifiProfileResponse(BramletResponseStatus s) override { take("cancelWifiProfile", s, {}); }
    void getDeviceNameResponse(BramletResponseStatus s, const QString& v) override { take("getDeviceName", s, v); }
    void setDeviceNameResponse(BramletResponseStatus s) override { take("setDeviceName", s, {}); }
    void getProductIdResponse(BramletResponseStatus s, const QString& v) override { take("getProductId", s, v); }
    void getSoftwareVersionResponse(BramletResponseStatus s, const QString& v) override { take("getSoftwareVersion", s, v); }
    void getSerialNumberResponse(BramletResponseStatus s, const QString& v) override { take("getSerialNumber", s, v); }
    void getRssiResponse(BramletResponseStatus s, const QString& v) override { take("getRssi", s, v); }
    void getProtocolVersionResponse(BramletResponseStatus s, const QString& v) override { take("getProtocolVersion", s, v); }
    void getBramletStatusResponse(BramletResponseStatus s, bool low, bool updating, bool wifi, bool ready) override
    {
        take("getBramletStatus", s, QVariantList{low, updating, wifi, ready});
    }
    void getWifiSsidResponse(BramletResponseStatus s, const QString& v) override { take("getWifiSsid", s, v); }
    void getWifiConnectionStatusResponse(BramletResponseStatus s, const QString& v) override { take("getWifiConnectionStatus", s, v); }
    // The structured values travel in a QVariant, which compares them with the type's own
    // operator==. A type that loses its operator makes the row fail even when the fields agree.
    void getSsidListResponse(BramletResponseStatus s, const QList<BramletAccessPointInfo>& v) override { take("getSsidList", s, QVariant::fromValue(v)); }
    void getSsidInfoResponse(BramletResponseStatus s, const BramletAccessPointInfo& v) override { take("getSsidInfo", s, QVariant::fromValue(v)); }
    void softwareUpdateDeviceResponse(BramletResponseStatus s) override { take("softwareUpdateDevice", s, {}); }
    void getUpdateStatusResponse(BramletResponseStatus s, const BramletUpdateProgress& v) override { take("getUpdateStatus", s, QVariant::fromValue(v)); }
    void getRebootTimeResponse(BramletResponseStatus s, int v) override { take("getRebootTime", s, v); }
    void byeResponse(BramletResponseStatus s) override { take("bye", s, {}); }
    void netSetupResponse(BramletResponseStatus s) override { take("netSetup", s, {}); }
    void rebootDeviceResponse(BramletResponseStatus s) override { take("rebootDevice", s, {}); }
    // The name "method" is used by no row of methodCases(), so an answer delivered through this
    // general callback in place of its specific one fails the round trip.
    void methodResponse(VeltoMethodId, BramletResponseStatus s, const VeltoValue&) override { take("method", s, {}); }
    // clang-format on

private:
    // The name comes without the "Response" ending, and the callback column of methodCases() has
    // to be spelled the same way.
    void take(const char* name, BramletResponseStatus s, const QVariant& v)
    {
        callback = QString::fromLatin1(name);
        status = s;
        value = v;
        ++calls;
    }
};

using ProxyCall = std::function<int(BramletProxy&, IBramletResponseHandler*)>;

// One entry of the method table as the speaker sees it: the call, the exact request text, a
// sample answer and what the handler must receive for it.
struct MethodCase
{
    // The name on the wire. It also names the data row and is compared with the name in
    // VeltoMethodTable.
    const char* method;
    // Holds either a pointer to a member function or a lambda. std::function calls &P::getMode
    // with the proxy as the object, and a lambda is used where the method needs an argument
    // besides the handler.
    ProxyCall call;
    // Compared byte for byte with what the connection was given, so escaping and element order
    // count.
    QByteArray request;
    QByteArray answer;
    const char* callback;
    // Stays invalid for methods whose callback reports a status and no value.
    QVariant value;
};

// The request counterpart of reply(), without a <ret> element. The value has to be escaped
// already: call("Echo", "a&lt;b") is the text expected when the proxy is given a<b.
QByteArray call(const char* method, const char* value = nullptr)
{
    QByteArray text = QByteArray("<methodCall><name>") + method + "</name>";
    if (value)
        text += QByteArray("<val>") + value + "</val>";
    return text + "</methodCall>";
}

// The rows must stand in the same order as VeltoMethodTable::methods(), because
// everyTableEntryHasARoundTrip compares the two name lists position by position. A new method
// needs a table entry, a row here and a callback in FullRecorder.
QList<MethodCase> methodCases()
{
    using P = BramletProxy;
    using H = IBramletResponseHandler;
    // Equals the empty QVariant that FullRecorder stores when a callback has no value.
    const QVariant none;
    // What the proxy must make of the scan answer below: &amp; turns back into &, the single word
    // wpa2aes becomes the two fields WPAPSK and AES, the 80 in <q> becomes a number and the 6 in
    // <c> stays text.
    BramletAccessPointInfo home;
    home.ssid = QStringLiteral("Tom & Jerry");
    home.securityType = QStringLiteral("WPAPSK");
    home.cipher = QStringLiteral("AES");
    home.quality = 80;
    home.c = QStringLiteral("6");
    const QByteArray scan = "<methodResp><name>GetAPs</name><ssid>Tom &amp; Jerry</ssid><s>wpa2aes</s>"
                            "<q>80</q><c>6</c><ret>ok</ret></methodResp>";
    // Each element feeds one flag: batt "low" gives true, updating 0 false, wificonn 1 true and
    // bcready 0 false. The row therefore expects {true, false, true, false}.
    const QByteArray status = "<methodResp><name>GetStatus</name><batt>low</batt><updating>0</updating>"
                              "<wificonn>1</wificonn><bcready>0</bcready><ret>ok</ret></methodResp>";
    // The word and the percentage arrive in elements of their own instead of <val>, and the row
    // expects them together as {"loading", 40}.
    const QByteArray update =
        "<methodResp><name>GetUpSts</name><sts>loading</sts><pct>40</pct><ret>ok</ret></methodResp>";
    // Several values hold <, & or a quote so that escaping is checked on the way out and undone on
    // the way in. The typed rows show the conversions: "ON" is read as true and false is written
    // as "OFF", port 8080 is read as a number while 3128 is set as text, and the signal value
    // "-61" stays text. The GetAP answer carries just a <val>, and the expected record is a
    // default one.
    return {
        {"Echo", [](P& p, H* h) { return p.echo(h, QStringLiteral("a<b")); }, call("Echo", "a&lt;b"),
         reply("Echo", "a&lt;b"), "echo", QStringLiteral("a<b")},
        {"GetMacAddr", &P::getMacAddress, call("GetMacAddr"), reply("GetMacAddr", "00:11:22:33:44:55"),
         "getMacAddress", QStringLiteral("00:11:22:33:44:55")},
        {"GetMode", &P::getMode, call("GetMode"), reply("GetMode", "velto"), "getMode",
         QStringLiteral("velto")},
        {"GetDHCP", &P::getDhcpSetting, call("GetDHCP"), reply("GetDHCP", "ON"), "getDhcpSetting", true},
        {"GetIPAddr", &P::getIpAddress, call("GetIPAddr"), reply("GetIPAddr", "192.168.1.20"), "getIpAddress",
         QStringLiteral("192.168.1.20")},
        {"GetIPMask", &P::getIpNetMask, call("GetIPMask"), reply("GetIPMask", "255.255.255.0"),
         "getIpNetMask", QStringLiteral("255.255.255.0")},
        {"GetGateway", &P::getGatewayAddress, call("GetGateway"), reply("GetGateway", "192.168.1.1"),
         "getGatewayAddress", QStringLiteral("192.168.1.1")},
        {"GetDNS1", &P::getDns1Address, call("GetDNS1"), reply("GetDNS1", "9.9.9.9"), "getDns1Address",
         QStringLiteral("9.9.9.9")},
        {"GetDNS2", &P::getDns2Address, call("GetDNS2"), reply("GetDNS2", "1.1.1.1"), "getDns2Address",
         QStringLiteral("1.1.1.1")},
        {"GetProxy", &P::getProxyServerAddress, call("GetProxy"), reply("GetProxy", "proxy.lan"),
         "getProxyServerAddress", QStringLiteral("proxy.lan")},
        {"GetProxyPort", &P::getProxyServerPort, call("GetProxyPort"), reply("GetProxyPort", "8080"),
         "getProxyServerPort", 8080},
        {"SetDHCP", [](P& p, H* h) { return p.setDhcpSetting(h, false); }, call("SetDHCP", "OFF"),
         reply("SetDHCP"), "setDhcpSetting", none},
        {"SetIPAddr", [](P& p, H* h) { return p.setIpAddress(h, QStringLiteral("10.0.0.5")); },
         call("SetIPAddr", "10.0.0.5"), reply("SetIPAddr"), "setIpAddress", none},
        {"SetIPMask", [](P& p, H* h) { return p.setIpNetMask(h, QStringLiteral("255.0.0.0")); },
         call("SetIPMask", "255.0.0.0"), reply("SetIPMask"), "setIpNetMask", none},
        {"SetGateway", [](P& p, H* h) { return p.setGatewayAddress(h, QStringLiteral("10.0.0.1")); },
         call("SetGateway", "10.0.0.1"), reply("SetGateway"), "setGatewayAddress", none},
        {"SetDNS1", [](P& p, H* h) { return p.setDns1Address(h, QStringLiteral("10.0.0.2")); },
         call("SetDNS1", "10.0.0.2"), reply("SetDNS1"), "setDns1Address", none},
        {"SetDNS2", [](P& p, H* h) { return p.setDns2Address(h, QStringLiteral("10.0.0.3")); },
         call("SetDNS2", "10.0.0.3"), reply("SetDNS2"), "setDns2Address", none},
        {"SetProxy", [](P& p, H* h) { return p.setProxyServerAddress(h, QStringLiteral("proxy.lan")); },
         call("SetProxy", "proxy.lan"), reply("SetProxy"), "setProxyServerAddress", none},
        {"SetProxyPort", [](P& p, H* h) { return p.setProxyServerPort(h, QStringLiteral("3128")); },
         call("SetProxyPort", "3128"), reply("SetProxyPort"), "setProxyServerPort", none},
        {"SetSSID", [](P& p, H* h) { return p.setWifiSsid(h, QStringLiteral("Tom & Jerry")); },
         call("SetSSID", "Tom &amp; Jerry"), reply("SetSSID"), "setWifiSsid", none},
        {"GetSSID", &P::getWifiSsid, call("GetSSID"), reply("GetSSID", "Tom &amp; Jerry"), "getWifiSsid",
         QStringLiteral("Tom & Jerry")},
        {"SetSecurity", [](P& p, H* h) { return p.setWifiSecurityType(h, QStringLiteral("WPAPSK")); },
         call("SetSecurity", "WPAPSK"), reply("SetSecurity"), "setWifiSecurityType", none},
        {"SetCipher", [](P& p, H* h) { return p.setWifiWpaCipher(h, QStringLiteral("AES")); },
         call("SetCipher", "AES"), reply("SetCipher"), "setWifiWpaCipher", none},
        {"SetKey", [](P& p, H* h) { return p.setWifiWepKey(h, QStringLiteral("0123456789")); },
         call("SetKey", "0123456789"), reply("SetKey"), "setWifiWepKey", none},
        {"SetPassphrase", [](P& p, H* h) { return p.setWifiWpaPassphrase(h, QStringLiteral("pa\"ss")); },
         call("SetPassphrase", "pa&quot;ss"), reply("SetPassphrase"), "setWifiWpaPassphrase", none},
        {"NetCfgFin", &P::addWifiProfile, call("NetCfgFin"), reply("NetCfgFin"), "addWifiProfile", none},
        {"ActWifiProf", [](P& p, H* h) { return p.activateWifiProfile(h, QStringLiteral("Tom & Jerry")); },
         call("ActWifiProf", "Tom &amp; Jerry"), reply("ActWifiProf"), "activateWifiProfile", none},
        {"NetCfgStop", &P::cancelWifiProfile, call("NetCfgStop"), reply("NetCfgStop"), "cancelWifiProfile",
         none},
        {"GetDevName", &P::getDeviceName, call("GetDevName"), reply("GetDevName", "Kitchen"), "getDeviceName",
         QStringLiteral("Kitchen")},
        {"SetDevName", [](P& p, H* h) { return p.setDeviceName(h, QStringLiteral("Living room")); },
         call("SetDevName", "Living room"), reply("SetDevName"), "setDeviceName", none},
        {"GetProdId", &P::getProductId, call("GetProdId"), reply("GetProdId", "TA-1"), "getProductId",
         QStringLiteral("TA-1")},
        {"GetSwVer", &P::getSoftwareVersion, call("GetSwVer"), reply("GetSwVer", "2.4.1"),
         "getSoftwareVersion", QStringLiteral("2.4.1")},
        {"GetSerNum", &P::getSerialNumber, call("GetSerNum"), reply("GetSerNum", "SN0042"), "getSerialNumber",
         QStringLiteral("SN0042")},
        {"GetRSSI", &P::getRssi, call("GetRSSI"), reply("GetRSSI", "-61"), "getRssi", QStringLiteral("-61")},
        {"GetProtVer", &P::getProtocolVersion, call("GetProtVer"), reply("GetProtVer", "3"),
         "getProtocolVersion", QStringLiteral("3")},
        {"GetStatus", &P::getBramletStatus, call("GetStatus"), status, "getBramletStatus",
         QVariantList{true, false, true, false}},
        {"GetWifiSts", &P::getWifiConnectionStatus, call("GetWifiSts"), reply("GetWifiSts", "connected"),
         "getWifiConnectionStatus", QStringLiteral("connected")},
        {"GetAPs", &P::getSsidList, call("GetAPs"), scan, "getSsidList",
         QVariant::fromValue(QList<BramletAccessPointInfo>{home})},
        {"GetAP", [](P& p, H* h) { return p.getSsidInfo(h, QStringLiteral("Tom & Jerry")); },
         call("GetAP", "Tom &amp; Jerry"), reply("GetAP", "Tom &amp; Jerry"), "getSsidInfo",
         QVariant::fromValue(BramletAccessPointInfo{})},
        {"DoWifiUp", &P::softwareUpdateDevice, call("DoWifiUp"), reply("DoWifiUp"), "softwareUpdateDevice",
         none},
        {"GetUpSts", &P::getUpdateStatus, call("GetUpSts"), update, "getUpdateStatus",
         QVariant::fromValue(BramletUpdateProgress{QStringLiteral("loading"), 40})},
        {"GetRbtTm", &P::getRebootTime, call("GetRbtTm"), reply("GetRbtTm", "45"), "getRebootTime", 45},
        {"Bye", &P::bye, call("Bye"), reply("Bye"), "bye", none},
        {"NetSetup", &P::netSetup, call("NetSetup"), reply("NetSetup"), "netSetup", none},
        {"Reboot", &P::rebootDevice, call("Reboot"), reply("Reboot"), "rebootDevice", none},
    };
}

// The proxy on its scripted link, built afresh by each test that needs one. Tests send without
// setting a state first, so they count on ScriptedConnection starting in one that lets requests
// through.
struct ProxyFixture
{
    // The body runs after both member initializers below, so the two objects exist by now.
    ProxyFixture() { proxy->setConnection(connection); }
    // Declared before the proxy and therefore destroyed after it.
    QSharedPointer<ScriptedConnection> connection{new ScriptedConnection};
    QSharedPointer<BramletProxy> proxy{new BramletProxy(0)};
};

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data supplies the
// rows for the slot of the same name. The tests build their own proxies and handlers, so none
// depends on what another left behind.
class TestBramletProxy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sendResults()
    {
        RecordingHandler handler;
        // No connection was ever set, so the request has nowhere to go and is refused with
        // NoConnection.
        BramletProxy lonely(7);
        QCOMPARE(lonely.getDeviceName(&handler), int(BramletProxy::NoConnection));
        QCOMPARE(BramletProxy::standbyProxy()->getId(), -2);
        QCOMPARE(BramletProxy::standbyProxy()->getDeviceName(&handler), int(BramletProxy::NoConnection));
        // The standby proxy is reached through static functions and is not owned by this test, so
        // it is released here instead of lasting into the next one.
        BramletProxy::releaseStandbyProxy();

        ProxyFixture f;
        // Models ask before the link reaches setup mode: refused, and no warning for it.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Failed to send")));
        // In StateTap the request must be refused without a trace: nothing written and the proxy
        // not busy. If it stayed busy, the same request in StateVelto further down would be turned
        // away.
        f.connection->setState(BramletConnection::StateTap);
        QCOMPARE(f.proxy->getDeviceName(&handler), int(BramletProxy::WriteFailed));
        QVERIFY(!f.proxy->isBusy());
        QVERIFY(f.connection->sent.isEmpty());
        f.connection->setState(BramletConnection::StateVelto);
        QCOMPARE(f.proxy->getDeviceName(&handler), int(BramletProxy::Sent));
        QVERIFY(f.proxy->isBusy());
        QCOMPARE(f.connection->sent, QList<QByteArray>{"<methodCall><name>GetDevName</name></methodCall>"});
    }

    // A row carries just an index. The test rebuilds the table and picks its entry, so MethodCase
    // with its std::function need not pass through a test data column.
    void everyMethodRoundTrip_data()
    {
        QTest::addColumn<int>("index");
        const QList<MethodCase> cases = methodCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::addRow("%s", cases[i].method) << i;
    }
    void everyMethodRoundTrip()
    {
        QFETCH(int, index);
        // A copy, because the list returned by methodCases() is gone at the end of this statement.
        const MethodCase c = methodCases().at(index);
        ProxyFixture f;
        FullRecorder handler;
        QCOMPARE(c.call(*f.proxy, &handler), int(BramletProxy::Sent));
        QCOMPARE(f.connection->sent, QList<QByteArray>{c.request});
        QVERIFY(f.proxy->isBusy());
        // The handler is checked straight after this without running the event loop, so the
        // scripted connection has to deliver the answer within the call.
        f.connection->answer(c.answer);
        QCOMPARE(handler.calls, 1);
        QCOMPARE(handler.callback, QString::fromLatin1(c.callback));
        QCOMPARE(handler.status, BramletResponseStatus::Ok);
        QCOMPARE(handler.value, c.value);
        // The answer ends the request. A proxy left busy here would refuse whatever is sent next.
        QVERIFY(!f.proxy->isBusy());
    }

    void everyTableEntryHasARoundTrip()
    {
        QStringList tableNames;
        for (const VeltoMethod& method : VeltoMethodTable::methods())
            tableNames << QString::fromLatin1(method.name);
        QStringList tested;
        for (const MethodCase& c : methodCases())
            tested << QString::fromLatin1(c.method);
        // Catches a method removed from both the table and the rows, which the comparison of the
        // two lists would not notice. The number has to be changed when a method is added or
        // dropped.
        QCOMPARE(tableNames.size(), 45);
        // Compares order as well as content, so a row in the wrong place fails too.
        QCOMPARE(tested, tableNames);
    }

    // One request may be pending at a time. The second handler is refused with 3 instead of being
    // queued, and has to ask again once ready() has been emitted.
    void twoHandlersTakeTurns()
    {
        ProxyFixture f;
        RecordingHandler first;
        RecordingHandler second;
        // Created after the fixture has set the connection, so the count covers just what happens
        // from here on.
        QSignalSpy ready(f.proxy.data(), &BramletProxy::ready);
        QCOMPARE(f.proxy->getDeviceName(&first), 0);
        QCOMPARE(f.proxy->getMacAddress(&second), 3);
        f.connection->answer(reply("GetDevName", "Kitchen"));
        QCOMPARE(first.calls.size(), 1);
        QCOMPARE(first.calls[0].status, BramletResponseStatus::Ok);
        QCOMPARE(first.calls[0].value.toString(), QStringLiteral("Kitchen"));
        QCOMPARE(ready.size(), 1);
        // The same call that returned 3 above now returns 0, because the answer to the first
        // request freed the proxy.
        QCOMPARE(f.proxy->getMacAddress(&second), 0);
        f.connection->answer(reply("GetMacAddr", "00:11:22:33:44:55"));
        QCOMPARE(second.calls.size(), 1);
        QCOMPARE(second.calls[0].value.toString(), QStringLiteral("00:11:22:33:44:55"));
    }

    // Pairs each return word with the status the handler must see. "maybe" stands for words the
    // proxy does not know, which count as BadResponse and not as Error.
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
        // An ignored message that never arrives fails the test, so this also demands the warning
        // for each word other than ok. It has to be registered before the answer is fed in.
        if (status != BramletResponseStatus::Ok)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^BramletProxy: Bad response received."));
        QCOMPARE(f.proxy->getDeviceName(&handler), 0);
        f.connection->answer(line);
        QCOMPARE(handler.calls.size(), 1);
        QCOMPARE(handler.calls[0].status, status);
        // A refusal from the speaker ends the request just as a good answer does.
        QVERIFY(!f.proxy->isBusy());
    }

    void wrongMethodIsIgnoredUntilTheTimeOut()
    {
        ProxyFixture f;
        RecordingHandler handler;
        // Set before the request, and short enough for the QTRY_COMPARE below, which waits up to
        // five seconds by default.
        f.proxy->updateProxyTimeout(100);
        QCOMPARE(f.proxy->getDeviceName(&handler), 0);
        // Both warnings belong to the GetSwVer answer: one says that it was discarded and the
        // other shows the message. The GetMode answer after it is given no expected warning.
        QTest::ignoreMessage(QtWarningMsg, "BramletProxy: unexpected response message (data discarded)");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^MSG: "));
        f.connection->answer(reply("GetSwVer", "1.0"));
        // A late answer to the link's own mode request passes silently.
        f.connection->answer(reply("GetMode", "velto"));
        QVERIFY(handler.calls.isEmpty());
        // Neither answer may end the pending request, or the real answer would find nobody waiting
        // for it.
        QVERIFY(f.proxy->isBusy());
        // Runs the event loop, without which the time out could not fire.
        QTRY_COMPARE(handler.calls.size(), 1);
        QCOMPARE(handler.calls[0].status, BramletResponseStatus::Timeout);
        QCOMPARE(handler.calls[0].value.toString(), QString());
        // Besides telling the handler, the time out returns the link to its entry state, and does
        // so once.
        QCOMPARE(f.connection->returnsToEntry, 1);
    }

    void timeOutFollowsTheSetInterval()
    {
        ProxyFixture f;
        RecordingHandler handler;
        // The default in milliseconds. It is longer than the 5000 the test waits below, so a proxy
        // that ignored the new interval of 2000 would fail.
        QCOMPARE(f.proxy->responseTimeout(), 10000);
        f.proxy->updateProxyTimeout(2000);
        QElapsedTimer clock;
        // Started before the request, so the measured time cannot come out shorter than the real
        // wait.
        clock.start();
        QCOMPARE(f.proxy->getDeviceName(&handler), 0);
        QTRY_COMPARE_WITH_TIMEOUT(handler.calls.size(), 1, 5000);
        // Qt's coarse timers may fire up to 5 percent early, which is 100 ms of 2000, hence 1900
        // and not the full interval.
        QVERIFY(clock.elapsed() >= 1900);
        QCOMPARE(handler.calls[0].status, BramletResponseStatus::Timeout);
    }

    // The status request differs from the others when no answer comes: the handler gets
    // BadArgument instead of Timeout. The flags arrive as low, updating and wifi false but ready
    // true, so a handler must look at the status before it believes them.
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

    // The proxy has to be free before it calls the handler, or a request sent from inside the
    // callback would be refused as busy.
    void callbackMaySendTheNextRequest()
    {
        ProxyFixture f;
        RecordingHandler handler;
        int nextResult = -1;
        handler.onCall = [&] {
            // Lets just the first callback send. Without the check, each later callback would
            // start another request.
            if (nextResult < 0)
                nextResult = f.proxy->getMacAddress(&handler);
        };
        f.proxy->getDeviceName(&handler);
        f.connection->answer(reply("GetDevName", "A"));
        QCOMPARE(nextResult, 0);
        // Still busy, now with the nested request. Tidying up after the first one must not wipe
        // out the second, which was registered while the callback ran.
        QVERIFY(f.proxy->isBusy());
        QCOMPARE(f.connection->sent.last(), QByteArray("<methodCall><name>GetMacAddr</name></methodCall>"));
    }

    // The waiting bytes form a complete answer to the very method about to be sent. Left in the
    // buffer, they would pass for the fresh answer and hand the handler the value "stale".
    void strayBytesAreDiscardedBeforeASend()
    {
        ProxyFixture f;
        RecordingHandler handler;
        f.connection->addStray(
            "<methodResp><name>GetDevName</name><val>stale</val><ret>ok</ret></methodResp>");
        // The warning quotes the first 20 bytes of the buffer: 12 for <methodResp>, 6 for <name>
        // and the 2 letters "Ge".
        QTest::ignoreMessage(
            QtWarningMsg,
            "BramletProxy: About to send new message but connection's input buffer is not empty! "
            "Input buffer = \"<methodResp><name>Ge\"");
        QCOMPARE(f.proxy->getDeviceName(&handler), 0);
        QCOMPARE(f.connection->bytesAvailable(), 0);
        QVERIFY(handler.calls.isEmpty());
    }

    // These bytes go out bare, without <methodCall> around them, and no answer is awaited. The
    // proxy must stay free, as nothing would come to end the request.
    void rrrExpectsNothing()
    {
        ProxyFixture f;
        QCOMPARE(f.proxy->sendRrr(), 0);
        QVERIFY(!f.proxy->isBusy());
        QCOMPARE(f.connection->sent, QList<QByteArray>{"rrr"});
    }

    // ready() follows the arrival in StateVelto and not just any change of state. After
    // goToShutdownMode() the next arrival is announced by readyInShutdownMode() in its place, so
    // the first count stays at 1.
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

    // A handler that does not override a callback still gets its request finished: the base class
    // warns, nothing is recorded and the proxy is free again.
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
        // The test owns the handler and destroys it while the request is pending. The late answer
        // must end the request with a warning and without a call through the old pointer.
        handler.reset();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("handler .* is gone"));
        f.connection->answer(reply("GetDevName", "A"));
        QVERIFY(!f.proxy->isBusy());
    }

    // Each row brings the hostile text to a different diagnostic: the input buffer warning, an
    // answer without a request, an answer to another method, the return word, a message of the
    // wrong kind and input that is no markup at all. When asked is false no request is sent, so
    // the answer arrives at an idle proxy.
    void diagnosticsEscapeSpeakerBytes_data()
    {
        QTest::addColumn<QByteArray>("stray");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("asked");
        const QByteArray text = "<val>" + hostile + "</val>";
        QTest::addRow("stray input before a request") << hostile << reply("GetDevName", "A") << true;
        QTest::addRow("answer nobody asked for") << QByteArray() << reply("GetDevName", hostile) << false;
        QTest::addRow("answer to another method") << QByteArray() << reply("GetSwVer", hostile) << true;
        QTest::addRow("odd return word") << QByteArray() << reply("GetDevName", "A", hostile) << true;
        QTest::addRow("not a response") << QByteArray() << "<methodCall>" + text + "</methodCall>" << true;
        QTest::addRow("not markup") << QByteArray() << hostile << true;
    }
    void diagnosticsEscapeSpeakerBytes()
    {
        QFETCH(QByteArray, stray);
        QFETCH(QByteArray, answer);
        QFETCH(bool, asked);
        // Turns on the categories under "tavrin.", so that their debug lines are checked along
        // with the warnings.
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*=true"));
        // The list is shared by all rows, and lines from an earlier row could satisfy or spoil the
        // checks of this one.
        gDiagnostics.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectDiagnostic);
        {
            // The inner block destroys the handler and the fixture while the collector is still
            // installed, so messages from their destructors are caught as well.
            ProxyFixture f;
            RecordingHandler handler;
            f.connection->addStray(stray);
            if (asked)
                QCOMPARE(f.proxy->getDeviceName(&handler), 0);
            f.connection->answer(answer);
        }
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        const QString all = gDiagnostics.join(QLatin1Char('\n'));
        // Shows that the hostile text did reach the log, with its escape byte written out as the
        // characters \1b. Without this check an empty log would pass the loop below.
        QVERIFY2(all.contains(QLatin1String("\\1b]0;PWNED")), qPrintable(all));
        // Line feeds are let through because join() puts them between the entries. The hostile
        // text has none of its own.
        for (const QChar c : all)
            QVERIFY2(c == QLatin1Char('\n') || !TerminalText::isControl(c.unicode()), qPrintable(all));
    }
};

// Gives the tests a QCoreApplication, which is enough for the event loop that the time outs need
// and requires no display.
QTEST_GUILESS_MAIN(TestBramletProxy)
#include "tst_BramletProxy.moc"
