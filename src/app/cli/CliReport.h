#pragma once

#include <QJsonObject>
#include <QString>

// Where the command line's output goes: results on standard output (text or
// one JSON document), sentences for people and the progress line on
// standard error, the progress line only when that is a terminal. Every
// control character from the speaker is shown escaped (TerminalText), so an
// answer cannot retitle or clear the user's screen nor break a script's lines.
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
    // A value from the speaker for a text result line: escaped, on a terminal
    // or not (its tabs and line ends too, so it keeps its column and line).
    QString field(const QString& speakerText) const;
    // One JSON document (one line, so that --repeat gives one per speaker).
    void document(const QJsonObject& object);

private:
    bool mJson;
    bool mTerminal;
    bool mOutputTerminal;
    bool mProgressShown = false;
};
