#pragma once

#include "BramletManager.h"
#include "BramletProxy.h"
#include "ScriptedConnection.h"

#include <QByteArray>
#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class VeltoModel;

// One network of a scripted scan answer.
struct ScanLine
{
    ScanLine(const QString& ssid, int quality = 50, const QString& security = QStringLiteral("wpa2aes"),
             const QString& c = QString())
        : ssid(ssid)
        , security(security)
        , quality(quality)
        , c(c)
    {}

    QString ssid;
    QString security;
    int quality;
    QString c;
};

// A registry with one scripted speaker behind a real proxy: models are coupled
// first, then the speaker is plugged in, and the test plays the speaker's side.
class ModelFixture
{
public:
    ModelFixture();
    ~ModelFixture();

    void couple(VeltoModel& model);
    // The registry takes the speaker: sigNewActiveBramlet(), then bramletAdded().
    void plugIn();
    // The registry drops the speaker; the active proxy becomes the stand-by one.
    void unplug();
    QSharedPointer<BramletProxy> proxy() const { return manager.getActiveBramletProxy(); }
    // In milliseconds; takes effect with the next request sent.
    void setProxyTimeout(int ms) const;

    // Method names of the requests written so far, in order.
    QStringList sentMethods() const;
    int sentCount(const QString& method) const;
    QString lastSent() const;
    // The "val" text of the last request.
    QString lastSentValue() const;
    // "Method" or "Method value" for every request written so far.
    QStringList sentRequests() const;

    static QByteArray reply(const QString& method, const QString& value = QString(),
                            const QString& ret = QStringLiteral("ok"));
    static QByteArray statusReply(bool batteryLow, bool updating, bool wifiConnected, bool moduleReady = true,
                                  const QString& ret = QStringLiteral("ok"));
    static QByteArray scanReply(const QList<ScanLine>& networks, const QString& ret = QStringLiteral("ok"));

    // The speaker answers the request that is out.
    void answer(const QByteArray& line) const { connection->answer(line); }
    void answer(const QString& method, const QString& value = QString(),
                const QString& ret = QStringLiteral("ok")) const
    {
        answer(reply(method, value, ret));
    }

    BramletManager manager;
    QSharedPointer<ScriptedConnection> connection{new ScriptedConnection};
};

// Records what a signal with a QString& argument carries; QSignalSpy cannot
// take non-const references.
class TextSpy : public QObject
{
    Q_OBJECT

public:
    template <typename Sender> TextSpy(Sender* sender, void (Sender::*signal)(QString&))
    {
        connect(sender, signal, this, &TextSpy::record);
    }
    // The sender's first signal whose name starts with the prefix.
    TextSpy(const QObject* sender, const char* signalPrefix);

    qsizetype size() const { return texts.size(); }
    QString last() const { return texts.isEmpty() ? QString() : texts.constLast(); }

    QStringList texts;

public Q_SLOTS:
    void record(QString& text) { texts << text; }
};

// The sender's first own signal whose name starts with the prefix, for
// QSignalSpy: "2name(args)".
QByteArray signalNamed(const QObject& sender, const char* prefix);
