#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// One line of the virtual speaker's transcript.
struct VirtualSpeakerTranscriptEntry
{
    qint64 ms = 0;     // milliseconds since the speaker started
    QString direction; // "rx" (from the wizard), "tx" (from the speaker) or "event"
    QByteArray bytes;  // the exact bytes of an "rx" or "tx" entry
    QString text;      // a readable form; for an event, the event itself ("plugged /dev/pts/3")
};

// Runs the virtual speaker (tools/virtual-speaker, binary from $VIRTUAL_SPEAKER) for one test.
//
//   VirtualSpeakerProcess speaker;
//   speaker.setArguments({"--mode", "shell", "--join-ms", "50"});   // any option of --help
//   speaker.setScenario(R"({"scan": [{"ssid": "Tom & Jerry", "s": "wpa2aes", "q": 80}]})");
//   QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
//   port.open(speaker.linkPath());                                   // or portPath()
//   QVERIFY(speaker.command("fault GetDevName busy times=1"));       // waits for "ok ..."
//   QVERIFY(speaker.command("unplug"));
//   ... speaker.requests(), speaker.transcript(), speaker.state() ...
//
// Every wait spins the caller's event loop, so objects of the test (a serial port, a state
// machine) keep running meanwhile. The speaker's port link, transcript and scenario live in a
// private temporary folder that goes with this object; the destructor stops the speaker.
class VirtualSpeakerProcess : public QObject
{
    Q_OBJECT

public:
    explicit VirtualSpeakerProcess(QObject* parent = nullptr);
    ~VirtualSpeakerProcess() override;

    // The binary named by $VIRTUAL_SPEAKER; empty when the variable is not set.
    static QString program();
    // The method a request or an answer names ("SetSSID"), or empty.
    static QString methodOf(const QByteArray& message);

    // Options added after the ones the fixture sets itself (--link, --transcript, --scenario).
    void setArguments(const QStringList& arguments);
    // A JSON scenario text (see the speaker's --help); written to a file and passed with --scenario.
    void setScenario(const QByteArray& json);

    // Starts the speaker and waits until it reports its port. False (see lastError()) on failure.
    bool start(int timeoutMs = 5000);
    // Asks the speaker to quit, and kills it if it does not.
    void stop(int timeoutMs = 5000);
    bool isRunning() const;

    // The port as the speaker last reported it ("/dev/pts/N"); it changes with every plug-in.
    QString portPath() const { return mPortPath; }
    // A symlink that always points at the current port, and is absent while unplugged.
    QString linkPath() const;
    QString transcriptPath() const;

    // Sends one control command and waits for its acknowledgement. True for "ok <command>";
    // false for "error <command>: ..." or a time-out, with the reason in lastError().
    bool command(const QString& line, int timeoutMs = 5000);
    // Everything the speaker holds ("dump"): "settings", "scan", "faults", "staged", "profiles",
    // "update", "plugged", "port". Empty on failure.
    QJsonObject state(int timeoutMs = 5000);

    // Waits for the next event (after those already waited for) that starts with the prefix,
    // e.g. "plugged", "unplugged", "wifi connected", "update updated".
    bool waitForEvent(const QString& prefix, int timeoutMs = 5000);
    // Every event line seen so far, without the "event " prefix.
    QStringList events() const { return mEvents; }

    // The transcript as written so far.
    QList<VirtualSpeakerTranscriptEntry> transcript() const;
    // The "rx" entries: one per request, each with its terminating "\r".
    QList<QByteArray> requests() const;
    // All bytes received, or sent, in order.
    QByteArray received() const;
    QByteArray sent() const;

    QString lastError() const { return mLastError; }

signals:
    void eventReceived(const QString& text);

private:
    void readOutput();
    void handleLine(const QString& line);
    QByteArray bytesOf(const QString& direction) const;

    QTemporaryDir mDir;
    QProcess mProcess;
    QStringList mArguments;
    QByteArray mScenario;
    QByteArray mOutput;
    QString mPortPath;
    bool mPortReported = false;
    QStringList mReplies;
    QStringList mEvents;
    qsizetype mEventCursor = 0;
    QString mLastState;
    QString mLastError;
};
