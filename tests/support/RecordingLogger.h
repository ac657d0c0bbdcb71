/*
 * Stores log calls as prefixed strings in one public list that a test can search or read directly.
 * The level mask, the file settings and enable/disable have no effect here, so each logged line is
 * kept in call order. An exception leaves just the word "Exception", without its details.
 */
#pragma once

#include "ILogger.h"

#include <QStringList>

#include <algorithm>

// Keeps every line in memory, prefixed by its level, for tests that check what is logged.
class RecordingLogger : public HalvexCommon::ILogger
{
public:
    void enable() override {}
    void disable() override {}
    void setLogFileName(const QString&, bool) override {}
    void setLogFilePath(const QString&, bool) override {}
    void setLevelMask(int) override {}
    void logError(const QString& text) override { lines << QStringLiteral("Error: ") + text; }
    void logException(const HalvexCommon::HalvexException&) override { lines << QStringLiteral("Exception"); }
    void logWarning(const QString& text) override { lines << QStringLiteral("Warning: ") + text; }
    void logInfo(const QString& text) override { lines << QStringLiteral("Info: ") + text; }
    QStringList readErrorLines() override { return {}; }
    void close() override {}

    // Matches a case-sensitive substring of a single line, prefix included, so "Error: " finds an
    // entry by its level.
    bool contains(const QString& part) const
    {
        return std::any_of(lines.cbegin(), lines.cend(),
                           [&](const QString& line) { return line.contains(part); });
    }

    QStringList lines;
};
