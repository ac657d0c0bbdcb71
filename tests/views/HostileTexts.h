#pragma once

#include "FifoTrap.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

// Names an access point or a speaker may send: markup, direction tricks, invisible
// characters, emoji, a full 32-byte name of multi-byte letters, bytes that are not UTF-8.
// Columns: "text" (as the program holds it) and "bytes" (as they came over the air).
inline void addHostileTextRows()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    const auto row = [](const char* name, const QByteArray& bytes) {
        QTest::newRow(name) << QString::fromUtf8(bytes) << bytes;
    };
    row("image from a pipe", "<img src=" + QFile::encodeName(FifoTrap::instance().path()) + ">");
    row("bold", "<b>x</b>");
    row("link", "<a href=file:///etc/passwd>x</a>");
    row("entity", "&lt;b&gt; &amp;");
    row("right-to-left override", "\xE2\x80\xAEmoc.knab");
    row("stray isolate end", "\xE2\x81\xA9\xE2\x80\xAEmoc.knab");
    row("zero-width characters", "ba\xE2\x80\x8Bnk\xE2\x80\x8D");
    row("emoji family",
        "\xF0\x9F\x8E\xB5 \xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
    row("32 bytes of two-byte letters", QByteArray("\xC3\xA9").repeated(16));
    row("not UTF-8", "Caf\xE9 \xC0 la carte");
}
