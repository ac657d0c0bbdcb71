#pragma once

#include "BramletConnection.h"

#include <QByteArray>
#include <QList>

// A speaker link played by the test: records what a proxy sends, holds stray
// input, and reports the state the test gives it.
class ScriptedConnection : public BramletConnection
{
    Q_OBJECT

public:
    explicit ScriptedConnection(QObject* parent = nullptr);

    bool isOpen() const override { return true; }
    qint64 read(char* data, qint64 maxSize) override;
    qint64 bytesAvailable() const override { return mStray.size(); }
    void clearInputBuffer() override { mStray.clear(); }
    int sendBytes(const QByteArray& bytes) override;
    void returnToEntryState() override { ++returnsToEntry; }
    QString portName() const override { return QStringLiteral("/dev/ttySCRIPTED"); }
    BramletConnectionState currentConnectionState() const override { return mState; }

    // Announces the state as the real link does.
    void setState(BramletConnectionState state);
    // Bytes waiting in the port that nobody asked for.
    void addStray(const QByteArray& bytes) { mStray += bytes; }
    // The speaker answers: the line is announced as the link would announce it.
    void answer(const QByteArray& line);

    QList<QByteArray> sent;
    int returnsToEntry = 0;
    bool failWrites = false;

private:
    BramletConnectionState mState = StateVelto;
    QByteArray mStray;
};
