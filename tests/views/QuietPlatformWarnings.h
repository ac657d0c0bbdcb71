#pragma once

#include <QRegularExpression>
#include <QTest>
#include <QtGlobal>

// The offscreen platform warns on every raise() of a window; those lines drown the output. Window
// opacity warnings stay visible: no fade may ask for window opacity (failOnWindowOpacityWarning()).
inline void quietPlatformWarnings()
{
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.startsWith(QLatin1String("This plugin does not support")) &&
            !message.contains(QLatin1String("window opacity"))) {
            return;
        }
        previous(type, context, message);
    });
}

// For a test function's init(): Wayland and the offscreen platform have no window opacity.
inline void failOnWindowOpacityWarning()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("window opacity")));
}
