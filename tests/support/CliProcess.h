#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

class QProcess;

// What one run of tavrin-air-cli left behind.
struct CliRun
{
    int exitCode = -1; // -1: it crashed or was stopped at the deadline
    QByteArray out;
    QByteArray err;
    qint64 ms = 0;
};

// tavrin-air-cli (named by TAVRIN_CLI) as a script runs it, with its timers shortened and its
// messages in English.
class CliProcess
{
public:
    static QString program();
    // extraEnvironment: "NAME=value" pairs on top of the usual ones.
    static void prepare(QProcess& process, const QStringList& arguments,
                        const QStringList& extraEnvironment = {});
    // Runs to the end (two minutes at most), keeping the caller's event loop (and so its speakers)
    // going; input goes to standard input, which is then closed.
    static CliRun run(const QStringList& arguments, const QByteArray& input = {},
                      const QStringList& extraEnvironment = {});
    // The run's --json document.
    static QJsonObject json(const CliRun& run);
};
