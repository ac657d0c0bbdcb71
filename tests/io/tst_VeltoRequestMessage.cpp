/*
 * Checks the exact bytes that a request turns into and the method name it reports. Each data row
 * picks a way of constructing the message, build() maps that choice to a factory function, and the
 * test compares the result with literal expected output. Two further tests pin the size of one
 * request and the handling of an argument given as raw bytes. Messages are built afresh for each
 * check, so the tests share no state and can run in any order.
 */
#include "VeltoRequestMessage.h"
#include "WireProtocol.h"

#include <QTest>

class tst_VeltoRequestMessage : public QObject
{
    Q_OBJECT

private slots:
    void requestText_data();
    void requestText();
    void getModeRequestIs45Bytes();
    void byteArgumentGoesOutAsItCame();
    void methodName_data();
    void methodName();
};

namespace {

enum class Kind
{
    NoArgument,
    WithArgument,
    Raw
};

// Raw leaves the switch and reaches the last return, so the function returns on each path. For Raw
// the method is ignored and the argument is the whole request, which is why the raw rows carry an
// empty method.
VeltoRequestMessagePtr build(Kind kind, const QString& method, const QString& argument)
{
    switch (kind) {
    case Kind::NoArgument:
        return VeltoRequestMessage::create(method);
    case Kind::WithArgument:
        return VeltoRequestMessage::create(method, argument);
    case Kind::Raw:
        break;
    }
    return VeltoRequestMessage::createRaw(argument);
}

} // namespace

void tst_VeltoRequestMessage::requestText_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QByteArray>("bytes");

    QTest::addRow("no argument") << Kind::NoArgument << QString(Wire::Method::GetMode) << QString()
                                 << QByteArray("<methodCall><name>GetMode</name></methodCall>");
    QTest::addRow("plain argument byte-identical")
        << Kind::WithArgument << QString(Wire::Method::SetIPAddr) << QStringLiteral("192.168.1.20")
        << QByteArray("<methodCall><name>SetIPAddr</name><val>192.168.1.20</val></methodCall>");
    // Four characters are escaped here: <, >, & and the double quote. The apostrophe goes out as
    // it is.
    QTest::addRow("network name escaped")
        << Kind::WithArgument << QString(Wire::Method::SetSSID) << QStringLiteral("a<b>&\"c'd")
        << QByteArray("<methodCall><name>SetSSID</name><val>a&lt;b&gt;&amp;&quot;c'd</val></methodCall>");
    QTest::addRow("WEP key escaped too")
        << Kind::WithArgument << QString(Wire::Method::SetKey) << QStringLiteral("ab&cd")
        << QByteArray("<methodCall><name>SetKey</name><val>ab&amp;cd</val></methodCall>");
    // Unescaped, this argument would close the val element and open a second name element, so the
    // receiver could read another method from it. Escaped, it stays plain text inside val.
    QTest::addRow("proxy server escaped too")
        << Kind::WithArgument << QString(Wire::Method::SetProxy) << QStringLiteral("x</val><name>Reboot")
        << QByteArray(
               "<methodCall><name>SetProxy</name><val>x&lt;/val&gt;&lt;name&gt;Reboot</val></methodCall>");
    // Escaping does not look for entities that are already there: the & of "&amp;" is escaped
    // again, which gives "&amp;amp;" and reads back as what was typed.
    QTest::addRow("typed entity escaped as typed")
        << Kind::WithArgument << QString(Wire::Method::SetDevName) << QStringLiteral("&amp;")
        << QByteArray("<methodCall><name>SetDevName</name><val>&amp;amp;</val></methodCall>");
    QTest::addRow("line breaks cannot end the line")
        << Kind::WithArgument << QString(Wire::Method::Echo) << QStringLiteral("a\r\nb")
        << QByteArray("<methodCall><name>Echo</name><val>a&#13;&#10;b</val></methodCall>");
    // The expected literal is split after \xbc because a hex escape takes in as many hex digits as
    // follow, and the "c" of "che" would otherwise become part of it.
    QTest::addRow("non-ASCII as UTF-8")
        << Kind::WithArgument << QString(Wire::Method::SetDevName) << QStringLiteral(u"Küche ♫")
        << QByteArray("<methodCall><name>SetDevName</name><val>K\xc3\xbc"
                      "che \xe2\x99\xab</val></methodCall>");
    // An empty argument still produces a val element, unlike the one-argument create() in the
    // first row, which leaves it out.
    QTest::addRow("empty argument") << Kind::WithArgument << QString(Wire::Method::SetProxy) << QString()
                                    << QByteArray(
                                           "<methodCall><name>SetProxy</name><val></val></methodCall>");
    QTest::addRow("raw rrr") << Kind::Raw << QString() << QString(Wire::rawRrr) << QByteArray("rrr");
}

void tst_VeltoRequestMessage::requestText()
{
    QFETCH(Kind, kind);
    QFETCH(QString, method);
    QFETCH(QString, argument);
    QFETCH(QByteArray, bytes);

    const VeltoRequestMessagePtr message = build(kind, method, argument);
    QCOMPARE(message->requestBytes(), bytes);
    QCOMPARE(message->requestText(), QString::fromUtf8(bytes));
}

void tst_VeltoRequestMessage::getModeRequestIs45Bytes()
{
    QCOMPARE(VeltoRequestMessage::create(Wire::Method::GetMode)->requestBytes().size(), 45);
}

// 0xE9 and 0xFF are not valid UTF-8 here, so a detour through QString would turn them into U+FFFD.
// They must pass unchanged, while markup characters and the carriage return in the same argument
// are still escaped.
void tst_VeltoRequestMessage::byteArgumentGoesOutAsItCame()
{
    const VeltoRequestMessagePtr message =
        VeltoRequestMessage::createWithBytes(QString(Wire::Method::SetSSID), QByteArray("Caf\xE9 <&>\r\xFF"));
    QCOMPARE(
        message->requestBytes(),
        QByteArray("<methodCall><name>SetSSID</name><val>Caf\xE9 &lt;&amp;&gt;&#13;\xFF</val></methodCall>"));
    QCOMPARE(message->methodName(), QString(Wire::Method::SetSSID));
}

void tst_VeltoRequestMessage::methodName_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("name");

    QTest::addRow("no argument") << Kind::NoArgument << QString(Wire::Method::GetMode) << QString()
                                 << QString(Wire::Method::GetMode);
    QTest::addRow("argument that looks like a name")
        << Kind::WithArgument << QString(Wire::Method::SetDevName) << QStringLiteral("<name>Reboot</name>")
        << QString(Wire::Method::SetDevName);
    // U+0001 is not allowed in XML 1.0, so a name obtained by parsing the request again would be
    // lost. The "z" also ends the hex escape, as it is no hex digit.
    QTest::addRow("argument that is not XML text")
        << Kind::WithArgument << QString(Wire::Method::SetDevName) << QStringLiteral("a\x01z")
        << QString(Wire::Method::SetDevName);
    QTest::addRow("raw has no name") << Kind::Raw << QString() << QString(Wire::rawRrr) << QString();
}

void tst_VeltoRequestMessage::methodName()
{
    QFETCH(Kind, kind);
    QFETCH(QString, method);
    QFETCH(QString, argument);
    QFETCH(QString, name);

    QCOMPARE(build(kind, method, argument)->methodName(), name);
}

QTEST_GUILESS_MAIN(tst_VeltoRequestMessage)
#include "tst_VeltoRequestMessage.moc"
