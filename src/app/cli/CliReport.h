#pragma once

#include <QJsonObject>
#include <QString>

// Where the command line's output goes: results on standard output (text or
// one JSON document), sentences for people and the progress line on
// standard error, the progress line only when that is a terminal.
class CliReport
{
public:
    explicit CliReport(bool json);

    bool isJson() const { return mJson; }
    void progress(const QString& text);
    void clearProgress();
    // A line of the text result; nothing in JSON mode.
    void result(const QString& line);
    void message(const QString& text);
    // One JSON document (one line, so that --repeat gives one per speaker).
    void document(const QJsonObject& object);

private:
    bool mJson;
    bool mTerminal;
    bool mProgressShown = false;
};
