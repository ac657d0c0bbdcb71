#pragma once

#include <QtGlobal>

// The offscreen platform warns on every opacity step and raise(); those lines drown the output.
inline void quietPlatformWarnings()
{
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.startsWith(QLatin1String("This plugin does not support"))) {
            return;
        }
        previous(type, context, message);
    });
}
