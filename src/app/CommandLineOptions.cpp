#include "CommandLineOptions.h"

#include "AppInfo.h"

CommandLineOptions CommandLineOptions::parse(const QStringList& arguments)
{
    CommandLineOptions options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String(AppInfo::stigOption)) {
            options.stigMode = true;
        } else if (argument == QLatin1String("--port") && i + 1 < arguments.size()) {
            options.explicitPorts << arguments.at(++i);
        } else if (argument.startsWith(QLatin1String("--port="))) {
            options.explicitPorts << argument.mid(7);
        }
    }
    return options;
}
