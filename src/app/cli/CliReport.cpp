#include "CliReport.h"

#include "TerminalText.h"

#include <QJsonDocument>

#include <cstdio>
#include <unistd.h>

// Each stream is tested by itself, so redirecting one does not change how the other is written.
CliReport::CliReport(bool json)
    : mJson(json)
    , mTerminal(::isatty(STDERR_FILENO) == 1)
    , mOutputTerminal(::isatty(STDOUT_FILENO) == 1)
{}

QString CliReport::field(const QString& speakerText) const
{
    // A pipe too: a line break or a direction control from the speaker would forge or reorder lines.
    return mJson ? speakerText : TerminalText::escaped(speakerText);
}

void CliReport::progress(const QString& text)
{
    if (!mTerminal)
        return;
    // Back to the line's start and clear it, so a shorter text leaves nothing behind.
    std::fprintf(stderr, "\r\033[K%s", TerminalText::escaped(text).toLocal8Bit().constData());
    std::fflush(stderr);
    mProgressShown = true;
}

void CliReport::clearProgress()
{
    if (!mProgressShown)
        return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    mProgressShown = false;
}

void CliReport::result(const QString& line)
{
    if (mJson)
        return;
    clearProgress();
    // The tabs between columns are kept here; those inside a speaker's value were already escaped
    // by field().
    const QString shown = mOutputTerminal ? TerminalText::escaped(line, u"\t") : line;
    std::fprintf(stdout, "%s\n", shown.toLocal8Bit().constData());
    std::fflush(stdout);
}

void CliReport::message(const QString& text)
{
    clearProgress();
    const QString shown = mTerminal ? TerminalText::escaped(text, u"\n") : text;
    std::fprintf(stderr, "%s\n", shown.toLocal8Bit().constData());
    std::fflush(stderr);
}

void CliReport::document(const QJsonObject& object)
{
    if (!mJson)
        return;
    clearProgress();
    std::fprintf(stdout, "%s\n", QJsonDocument(object).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}
