/*
 * Turns lines from the control channel into calls on the firmware and answers with an ok or error
 * line. execute() splits off the first word, run() picks the action, and runScan() and runFault()
 * handle the commands that have subcommands. Success travels back as a bool with the reason in
 * *error, so execute() is the one place that words the final answer. The class holds nothing
 * between commands except its two pointers.
 */
#include "CommandInterpreter.h"

#include "ControlChannel.h"
#include "SpeakerFirmware.h"

#include <QJsonDocument>
#include <QJsonParseError>

// Both pointers are borrowed and never deleted here, so the firmware and the channel must stay
// alive as long as commands can arrive.
CommandInterpreter::CommandInterpreter(SpeakerFirmware* firmware, ControlChannel* channel, QObject* parent)
    : QObject(parent)
    , mFirmware(firmware)
    , mChannel(channel)
{
    connect(mChannel, &ControlChannel::commandReceived, this, &CommandInterpreter::execute);
}

// Kept in step with run() by hand. The help command sends this line by line and skips empty lines,
// so a blank line added here would not be shown.
QString CommandInterpreter::helpText()
{
    return QStringLiteral(
        "Control commands (one a line on standard input or the --control socket; each is answered\n"
        "with \"ok <command>\" or \"error <command>: <reason>\" on standard output):\n"
        "  mode setup|shell|nopower|silent   switch the firmware mode\n"
        "  unplug                            pull the cable: the port and its link vanish\n"
        "  plug                              plug in again: a fresh port, the link restored\n"
        "  restart                           restart the speaker (unplugged for restart-ms)\n"
        "  wifi <state>                      set the Wi-Fi state word (connected, disconnected, ...)\n"
        "  update <result>                   outcome of the next DoWifiUp (updated, noupdate, failed, ...)\n"
        "  set <setting> <value>             change any setting (see the options); the value may be empty\n"
        "  scan set <json array>             replace the scan list\n"
        "  scan add <json object>            add or replace one network\n"
        "  scan remove <ssid>                remove one network\n"
        "  scan clear                        empty the scan list\n"
        "  fault <method|*> <kind> [arg] [times=N] [after=N]\n"
        "                                    spoil answers; kinds: delay MS, drop, busy, error,\n"
        "                                    unknownmethod, wrongmethod [METHOD], badxml [LINE],\n"
        "                                    stray [BYTES], slow [MS], flood [N], unplug [MS]\n"
        "  fault clear [METHOD]              remove the faults of METHOD (\"*\": the global ones), or all\n"
        "  dump                              print \"state <json>\" with everything the speaker holds\n"
        "  help                              this text\n"
        "  quit                              remove the port and end\n"
        "Events are printed as \"event <text>\" lines (plugged <path>, unplugged, mode <m>, wifi <w>,\n"
        "update <word>, restart <why>, fault <method> <kind>, module repaired <url>, bye, netsetup).\n");
}

// For "set name Living Room" the command is "set" and the rest "name Living Room"; the answer
// repeats the whole trimmed line, "ok set name Living Room", so a test can match it to what it
// sent.
void CommandInterpreter::execute(const QString& line, int client)
{
    const QString trimmed = line.trimmed();
    const QString command = trimmed.section(QLatin1Char(' '), 0, 0);
    const QString rest = trimmed.section(QLatin1Char(' '), 1);
    QString error;
    if (run(command, rest, client, &error))
        mChannel->reply(client, QStringLiteral("ok %1").arg(trimmed));
    else
        mChannel->reply(client, QStringLiteral("error %1: %2").arg(trimmed, error));
    // Emitted after the reply, so the answer to quit is handed out before a listener starts to end
    // the program.
    if (command == QLatin1String("quit"))
        emit quitRequested();
}

// Returns false with *error filled in, here or by the function called. It sends nothing itself
// except the output of dump and help, which therefore comes before the closing ok line.
bool CommandInterpreter::run(const QString& command, const QString& rest, int client, QString* error)
{
    // mode, wifi and update are short forms of set: "update failed" does the same as "set
    // update-result failed". The checking of the value is left to setSetting().
    if (command == QLatin1String("mode"))
        return mFirmware->setSetting(QStringLiteral("mode"), rest, error);
    if (command == QLatin1String("wifi"))
        return mFirmware->setSetting(QStringLiteral("wifi"), rest, error);
    if (command == QLatin1String("update"))
        return mFirmware->setSetting(QStringLiteral("update-result"), rest, error);
    if (command == QLatin1String("set")) {
        // The value keeps its blanks: "set name Living Room".
        const qsizetype blank = rest.indexOf(QLatin1Char(' '));
        // In "name Living Room" the first blank is at 4, so the key is left(4) and the value
        // starts at 5. Without a blank the whole rest is the key and the value is empty, which is
        // how a setting is emptied.
        const QString key = blank < 0 ? rest : rest.left(blank);
        const QString value = blank < 0 ? QString() : rest.mid(blank + 1);
        return mFirmware->setSetting(key, value, error);
    }
    if (command == QLatin1String("unplug")) {
        mFirmware->unplug();
        return true;
    }
    if (command == QLatin1String("plug"))
        return mFirmware->plugIn(error);
    if (command == QLatin1String("restart")) {
        mFirmware->restart(QStringLiteral("by command"));
        return true;
    }
    if (command == QLatin1String("scan"))
        return runScan(rest, error);
    if (command == QLatin1String("fault"))
        return runFault(rest, error);
    if (command == QLatin1String("dump")) {
        // Compact JSON has no line breaks, so the whole state fits in the single line a reply
        // consists of.
        mChannel->reply(client, QStringLiteral("state %1")
                                    .arg(QString::fromUtf8(
                                        QJsonDocument(mFirmware->state()).toJson(QJsonDocument::Compact))));
        return true;
    }
    if (command == QLatin1String("help")) {
        for (const QString& l : helpText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            mChannel->reply(client, l);
        return true;
    }
    // Nothing to do but accept the word; execute() emits quitRequested() once the answer is out.
    if (command == QLatin1String("quit"))
        return true;
    *error = QStringLiteral("unknown command (try \"help\")");
    return false;
}

// The subcommand is the first word and everything after its blank is the argument, so an SSID or
// JSON text may contain blanks: "remove Living Room" looks for "Living Room".
bool CommandInterpreter::runScan(const QString& rest, QString* error)
{
    const QString sub = rest.section(QLatin1Char(' '), 0, 0);
    const QString arg = rest.section(QLatin1Char(' '), 1);
    if (sub == QLatin1String("clear")) {
        mFirmware->scanList().clear();
        return true;
    }
    if (sub == QLatin1String("remove")) {
        // Removing an unknown network is an error, while clearing an already empty list succeeds.
        if (!mFirmware->scanList().remove(arg)) {
            *error = QStringLiteral("no network \"%1\"").arg(arg);
            return false;
        }
        return true;
    }
    if (sub == QLatin1String("set") || sub == QLatin1String("add")) {
        QJsonParseError parseError;
        // Text that does not parse yields a null document, which is neither array nor object, so
        // the type tests below catch broken JSON as well as the wrong kind.
        const QJsonDocument doc = QJsonDocument::fromJson(arg.toUtf8(), &parseError);
        if (sub == QLatin1String("set")) {
            if (!doc.isArray()) {
                *error = QStringLiteral("scan set needs a JSON array: %1").arg(parseError.errorString());
                return false;
            }
            return mFirmware->scanList().setFromJson(doc.array(), error);
        }
        ScanList::Network network;
        if (!doc.isObject()) {
            *error = QStringLiteral("scan add needs a JSON object: %1").arg(parseError.errorString());
            return false;
        }
        // The network is added after the conversion has succeeded; a bad object leaves the list as
        // it was.
        if (!ScanList::networkFromJson(doc.object(), &network, error))
            return false;
        mFirmware->scanList().add(network);
        return true;
    }
    *error = QStringLiteral("scan set|add|remove|clear");
    return false;
}

bool CommandInterpreter::runFault(const QString& rest, QString* error)
{
    if (rest.section(QLatin1Char(' '), 0, 0) == QLatin1String("clear")) {
        // A bare "fault clear" gives an empty method, which stands for all faults according to the
        // help text; "fault clear *" passes the asterisk on for the global ones.
        QString method = rest.section(QLatin1Char(' '), 1).trimmed();
        mFirmware->faults().clear(method);
        return true;
    }
    // Parsed into a local rule first, so a faulty description never reaches the table.
    FaultTable::Rule rule;
    if (!FaultTable::parse(rest, &rule, error))
        return false;
    mFirmware->faults().add(rule);
    return true;
}
