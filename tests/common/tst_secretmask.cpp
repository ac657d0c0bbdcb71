/*
 * Checks that remembered secrets are replaced by six asterisks wherever they turn up, in text
 * given to masked() and in Qt's own diagnostics, and that wiping a string spares other holders of
 * its data. The remembered secrets are process-wide state, so cleanup() empties them after each
 * test function and each data row. Without that, a secret from one row would already be masked at
 * the start of the next.
 */
#include "SecretMask.h"
#include "SecretWipe.h"

#include <QTest>

// Secrets hidden by value in any line, whatever form the line gives them.
class TestSecretMask : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { SecretMask::forgetAll(); }

    void everyFormIsHidden_data()
    {
        QTest::addColumn<QByteArray>("secret");
        QTest::addColumn<QString>("line");
        // Markup characters, a carriage return and a two-byte UTF-8 letter, so that each way of
        // escaping gives a different text for the same secret.
        const QByteArray odd = QByteArray("a&b<c>\"d'e\r\xc3\xa9");
        QTest::addRow("raw") << QByteArray("hunter22") << QStringLiteral("<val>hunter22</val>");
        QTest::addRow("inside another answer")
            << QByteArray("hunter22")
            << QStringLiteral("<methodResp><name>GetDevName</name><val>xhunter22x</val>");
        QTest::addRow("xml-escaped") << odd
                                     << QStringLiteral("<val>a&amp;b&lt;c&gt;\"d'e&#13;\\c3\\a9</val>");
        QTest::addRow("strictly escaped")
            << odd << QStringLiteral("<val>a&amp;b&lt;c&gt;&quot;d&apos;e&#13;\\c3\\a9</val>");
        QTest::addRow("terminal-escaped raw") << odd << QStringLiteral("<val>a&b<c>\"d'e\\0d\\c3\\a9</val>");
        QTest::addRow("decoded text") << odd << QString::fromUtf8("<val>" + odd + "</val>");
        QTest::addRow("twice") << QByteArray("hunter22") << QStringLiteral("hunter22 hunter22");
    }
    void everyFormIsHidden()
    {
        QFETCH(QByteArray, secret);
        QFETCH(QString, line);
        // Shows that the line is untouched until its secret is remembered, so the asterisks below
        // come from remember() alone.
        QCOMPARE(SecretMask::masked(line), line);
        SecretMask::remember(secret);
        const QString masked = SecretMask::masked(line);
        QVERIFY2(masked.contains(QStringLiteral("******")), qPrintable(masked));
        QVERIFY2(!masked.contains(QStringLiteral("hunter")) && !masked.contains(QStringLiteral("&b")),
                 qPrintable(masked));
    }

    void otherTextStays()
    {
        SecretMask::remember("hunter22");
        QCOMPARE(SecretMask::masked(QStringLiteral("<name>SetSSID</name><val>Home</val>")),
                 QStringLiteral("<name>SetSSID</name><val>Home</val>"));
        // One character short of the remembered secret: a mere prefix is not masked.
        QCOMPARE(SecretMask::masked(QStringLiteral("hunter2")), QStringLiteral("hunter2"));
        SecretMask::forgetAll();
        QCOMPARE(SecretMask::masked(QStringLiteral("hunter22")), QStringLiteral("hunter22"));
    }

    void earlierSecretsStayHidden()
    {
        SecretMask::remember("first-pass");
        SecretMask::remember("second-pass");
        QCOMPARE(SecretMask::masked(QStringLiteral("first-pass second-pass")),
                 QStringLiteral("****** ******"));
    }

    void diagnosticsAreMasked()
    {
        // Static because a message handler is a plain function pointer, so the lambda cannot
        // capture a local list.
        static QStringList seen;
        seen.clear();
        // Installed before maskDiagnostics(), which passes the masked text on to the handler it
        // finds in place.
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { seen << message; });
        SecretMask::maskDiagnostics();
        SecretMask::remember("hunter22");
        qWarning("MSG: <val>hunter22</val>");
        qDebug("%s", "hunter22");
        qInstallMessageHandler(previous);
        QCOMPARE(seen, (QStringList{"MSG: <val>******</val>", "******"}));
    }

    // A copy shared with another holder is let go, not overwritten under the holder's feet.
    void wipeLeavesASharedCopyAlone()
    {
        QString held = QStringLiteral("secret-value");
        // Gives held its own heap buffer in place of the literal's static data, so that copy
        // really shares a counted buffer with it.
        held.detach();
        QString copy = held;
        SecretWipe::wipe(copy);
        QVERIFY(copy.isEmpty());
        QCOMPARE(held, QStringLiteral("secret-value"));
        QByteArray bytes("secret-bytes");
        bytes.detach();
        QByteArray other = bytes;
        SecretWipe::wipe(other);
        QCOMPARE(bytes, QByteArray("secret-bytes"));
        SecretWipe::wipe(bytes);
        QVERIFY(bytes.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSecretMask)
#include "tst_secretmask.moc"
