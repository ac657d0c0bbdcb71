#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// The speaker's end of the cable: the master side of a pseudo-terminal pair whose slave the
// wizard opens as its serial port. Opening is "plugging in", closing is "unplugging": the slave
// goes away (with the optional stable symlink), and the next open makes a fresh pair.
//
// A slave descriptor of our own stays open while plugged, so the master never sees the hang-up
// of a wizard that closes and reopens the port, and nothing spins on it.
class PseudoTerminal : public QObject
{
    Q_OBJECT

public:
    explicit PseudoTerminal(QObject* parent = nullptr);
    ~PseudoTerminal() override;

    void setLinkPath(const QString& path) { mLinkPath = path; }
    QString linkPath() const { return mLinkPath; }

    bool open(QString* error);
    void close();
    bool isOpen() const { return mMaster >= 0; }
    QString portPath() const { return mPortPath; }

    // Queued and written as the reader takes it; dropped on close.
    void write(const QByteArray& bytes);

signals:
    void bytesReceived(const QByteArray& bytes);

private:
    void readMaster();
    void flushOutput();
    void warnIfEchoing();

    QString mLinkPath;
    QString mPortPath;
    int mMaster = -1;
    int mAnchor = -1;
    QSocketNotifier* mReadNotifier = nullptr;
    QSocketNotifier* mWriteNotifier = nullptr;
    QByteArray mPending;
    bool mEchoWarned = false;
};
