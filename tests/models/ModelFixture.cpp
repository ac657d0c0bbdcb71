/*
 * Gives model tests a manager and a connection to act on, and turns protocol traffic into values
 * that are easy to compare. Once couple and plugIn have joined the parts, the sent helpers read
 * the requests recorded in connection->sent, while the reply builders produce the bytes of an
 * answer. signalNamed and TextSpy find a signal by the start of its name at run time and connect
 * to it.
 */
#include "ModelFixture.h"

#include "VeltoModel.h"

#include <QRegularExpression>

namespace {

// Escapes the text, so a value such as R&B yields well-formed XML. The two-argument arg call fills
// both places at once and leaves a %1 inside the text alone.
QString element(const char* tag, const QString& text)
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), text.toHtmlEscaped());
}

// Takes the first match and stops at the nearest closing tag. Entities are not decoded, so an
// escaped value is returned in its escaped form.
QString requestPart(const QByteArray& request, const char* tag)
{
    const QRegularExpression pattern(QStringLiteral("<%1>(.*?)</%1>").arg(QLatin1String(tag)));
    const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(request));
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

ModelFixture::ModelFixture()
{
    VeltoModel::registerMetaTypes();
}

ModelFixture::~ModelFixture() = default;

void ModelFixture::couple(VeltoModel& model)
{
    model.setBramletManager(&manager);
}

void ModelFixture::plugIn()
{
    manager.connectionAdded(connection);
}

void ModelFixture::unplug()
{
    // Removes whichever bramlet is active at the time of the call, which need not be the one added
    // last.
    manager.deleteBramlet(manager.getActiveBramletId());
}

void ModelFixture::setProxyTimeout(int ms) const
{
    // The cast means ms must not be negative: -1 would become 4294967295.
    proxy()->updateProxyTimeout(uint(ms));
}

QStringList ModelFixture::sentMethods() const
{
    QStringList methods;
    // A request without a name adds an empty string, which keeps the list in step with
    // connection->sent. as_const prevents the loop from detaching the shared container.
    for (const QByteArray& request : std::as_const(connection->sent))
        methods << requestPart(request, "name");
    return methods;
}

int ModelFixture::sentCount(const QString& method) const
{
    return int(sentMethods().count(method));
}

QString ModelFixture::lastSent() const
{
    const QStringList methods = sentMethods();
    // constLast must not be called on an empty list, so a null string stands for nothing sent.
    return methods.isEmpty() ? QString() : methods.constLast();
}

QString ModelFixture::lastSentValue() const
{
    return connection->sent.isEmpty() ? QString() : requestPart(connection->sent.constLast(), "val");
}

QStringList ModelFixture::sentRequests() const
{
    QStringList requests;
    for (const QByteArray& request : std::as_const(connection->sent)) {
        const QString value = requestPart(request, "val");
        // A missing val and an empty one look the same here: both give the bare method name
        // without a trailing space.
        requests << requestPart(request, "name") + (value.isEmpty() ? QString() : QLatin1Char(' ') + value);
    }
    return requests;
}

QByteArray ModelFixture::reply(const QString& method, const QString& value, const QString& ret)
{
    QString text = QStringLiteral("<methodResp>") + element("name", method);
    // A null value leaves the val element out, whereas an empty but non-null string writes an
    // empty one.
    if (!value.isNull())
        text += element("val", value);
    return (text + element("ret", ret) + QStringLiteral("</methodResp>")).toUtf8();
}

QByteArray ModelFixture::statusReply(bool batteryLow, bool updating, bool wifiConnected, bool moduleReady,
                                     const QString& ret)
{
    const auto flag = [](bool on) {
        return on ? QStringLiteral("1") : QStringLiteral("0");
    };
    // The battery is written as a word and the other states as digits. For example, true, false,
    // true, false gives batt low, updating 0, wificonn 1 and bcready 0.
    return (QStringLiteral("<methodResp>") + element("name", QStringLiteral("GetStatus")) +
            element("batt", batteryLow ? QStringLiteral("low") : QStringLiteral("ok")) +
            element("updating", flag(updating)) + element("wificonn", flag(wifiConnected)) +
            element("bcready", flag(moduleReady)) + element("ret", ret) + QStringLiteral("</methodResp>"))
        .toUtf8();
}

QByteArray ModelFixture::scanReply(const QList<ScanLine>& networks, const QString& ret)
{
    QString text = QStringLiteral("<methodResp>") + element("name", QStringLiteral("GetAPs"));
    // Networks are not wrapped in an element of their own. Two of them give ssid, s, q, ssid, s, q
    // in a row, so the order alone tells which values belong together.
    for (const ScanLine& network : networks) {
        text += element("ssid", network.ssid) + element("s", network.security) +
                element("q", QString::number(network.quality));
        if (!network.c.isEmpty())
            text += element("c", network.c);
    }
    return (text + element("ret", ret) + QStringLiteral("</methodResp>")).toUtf8();
}

QByteArray signalNamed(const QObject& sender, const char* prefix)
{
    // The class's own signals and its bases', not QObject's.
    const QMetaObject* meta = sender.metaObject();
    // Inherited methods have the lower indexes, so starting at QObject's count skips its signals.
    // The first match wins, and a base class comes before the derived one.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // The code digit in front of the signature is what the SIGNAL macro would add, and
        // string-based connect requires it.
        if (method.methodType() == QMetaMethod::Signal && method.name().startsWith(prefix))
            return QByteArray::number(QSIGNAL_CODE) + method.methodSignature();
    }
    return {};
}

// The sender must not be null, as it is dereferenced at once. The signal found has to start with a
// QString& parameter, because connect compares the signatures at run time.
TextSpy::TextSpy(const QObject* sender, const char* signalPrefix)
{
    const QByteArray signal = signalNamed(*sender, signalPrefix);
    connect(sender, signal.constData(), this, SLOT(record(QString&)));
}
