#include "CliReport.h"

#include <QJsonDocument>

#include <cstdio>
#include <unistd.h>

CliReport::CliReport(bool json)
    : mJson(json)
    , mTerminal(::isatty(STDERR_FILENO) == 1)
{}

void CliReport::progress(const QString& text)
{
    if (!mTerminal)
        return;
    // Back to the line's start and clear it, so a shorter text leaves nothing behind.
    std::fprintf(stderr, "\r\033[K%s", text.toLocal8Bit().constData());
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
    std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

void CliReport::message(const QString& text)
{
    clearProgress();
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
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
