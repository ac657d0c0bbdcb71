/*
 * Runs the command-line program as a child process and collects its exit code, output and run
 * time. run() sets the child up through prepare(), feeds it its input and then waits in short
 * turns, so that objects in the calling process can still answer it. json() reads the collected
 * standard output.
 */
#include "CliProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>

QString CliProcess::program()
{
    return qEnvironmentVariable("TAVRIN_CLI");
}

void CliProcess::prepare(QProcess& process, const QStringList& arguments, const QStringList& extraEnvironment)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TAVRIN_CLI_TIMER_DIVISOR"), QStringLiteral("20"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en_US"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Splits at the first "=" only, so "A=b=c" sets A to "b=c". A pair given here replaces a value
    // set above.
    for (const QString& pair : extraEnvironment)
        environment.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    process.setProcessEnvironment(environment);
    process.setProgram(program());
    process.setArguments(arguments);
}

CliRun CliProcess::run(const QStringList& arguments, const QByteArray& input,
                       const QStringList& extraEnvironment)
{
    QProcess process;
    prepare(process, arguments, extraEnvironment);
    QElapsedTimer clock;
    clock.start();
    process.start();
    process.write(input);
    process.closeWriteChannel();
    const QDeadlineTimer deadline(120000);
    // Each turn handles the caller's events, then waits up to 20 ms for the child.
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        process.waitForFinished(20);
    }
    CliRun result;
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        // Returns the untouched defaults: exit code -1 and no output.
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    result.ms = clock.elapsed();
    return result;
}

QJsonObject CliProcess::json(const CliRun& run)
{
    // Output that isn't a JSON object gives an empty object.
    return QJsonDocument::fromJson(run.out.trimmed()).object();
}
