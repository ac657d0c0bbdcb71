#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

// Everything the speaker received and sent, as JSON lines, flushed line by line so a test can
// read it while the speaker runs:
//   {"t":12,"time":"...","dir":"rx","b64":"...","text":"..."}
// "t" is milliseconds since start, "dir" is "rx", "tx" or "event", "b64" the exact bytes and
// "text" a readable form (see ByteText::printable); events carry only "text".
// The file holds what went over the wire, passphrases included, so it is made private to its owner.
class Transcript
{
public:
    Transcript();

    bool open(const QString& path, QString* error);
    bool isOpen() const { return mFile.isOpen(); }

    void received(const QByteArray& bytes) { write("rx", bytes, true); }
    void sent(const QByteArray& bytes) { write("tx", bytes, true); }
    void event(const QString& text);

private:
    void write(const char* direction, const QByteArray& bytes, bool withBytes, const QString& text = {});

    QFile mFile;
    QElapsedTimer mClock;
};
