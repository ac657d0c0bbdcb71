/*
 * Tests the verdicts on network name, key and speaker name, and the form in which a key is sent.
 * check() judges and makeProfile() builds, independently of each other, so the table also says
 * what a rejected key turns into. keyAsTyped() leads from the sent key back to the typed one and
 * therefore has to agree with makeProfile() on when "0x" was added.
 */
#include "WifiCredentialRules.h"

#include <QTest>

using Verdict = WifiCredentialRules::Verdict;

namespace {
// Qt decodes a plain literal as UTF-8, so the count is in repeats of the piece, not in bytes:
// times("ä", 16) has 16 characters but 32 bytes in UTF-8.
QString times(const QString& piece, int count)
{
    return piece.repeated(count);
}
} // namespace

// What a name and password must be before they go to the speaker, and how the
// key is written for it.
class TestWifiCredentialRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void check_data()
    {
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("security");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<QString>("sent"); // the key as the speaker receives it

        // A name that passes, so the rows using it depend on security type and key alone.
        const QString ok = QStringLiteral("Home");
        // Network names, counted in UTF-8 bytes.
        QTest::addRow("name: empty") << QString() << "NONE" << QString() << Verdict::SsidEmpty << QString();
        QTest::addRow("name: 32 ASCII bytes")
            << times("n", 32) << "NONE" << QString() << Verdict::Accepted << QString();
        QTest::addRow("name: 33 ASCII bytes")
            << times("n", 33) << "NONE" << QString() << Verdict::SsidTooLong << QString();
        QTest::addRow("name: 16 two-byte letters")
            << times("ä", 16) << "NONE" << QString() << Verdict::Accepted << QString();
        // Counting characters would accept this, as 17 is below 32; 17 times 2 is 34 bytes, over
        // the limit.
        QTest::addRow("name: 17 two-byte letters (17 characters, 34 bytes)")
            << times("ä", 17) << "NONE" << QString() << Verdict::SsidTooLong << QString();

        // Security type.
        QTest::addRow("no security type (Other... current)")
            << ok << QString() << QString() << Verdict::SecurityTypeMissing << QString();
        QTest::addRow("unknown security word")
            << ok << "WPA3" << times("k", 10) << Verdict::UnknownSecurityType << times("k", 10);
        // The leftover key neither affects the verdict nor reaches the profile, whose key is
        // empty.
        QTest::addRow("open network: no key needed, none sent")
            << ok << "NONE"
            << "left over" << Verdict::Accepted << QString();

        // WPA/WPA2 passphrases, counted in UTF-8 bytes.
        QTest::addRow("WPA: 7 bytes")
            << ok << "WPAPSK" << times("p", 7) << Verdict::PassphraseTooShort << times("p", 7);
        QTest::addRow("WPA: 8 bytes")
            << ok << "WPAPSK" << times("p", 8) << Verdict::Accepted << times("p", 8);
        QTest::addRow("WPA: 4 three-byte characters (12 bytes)")
            << ok << "WPAPSK" << times("€", 4) << Verdict::Accepted << times("€", 4);
        QTest::addRow("WPA: 63 ASCII bytes")
            << ok << "WPAPSK" << times("p", 63) << Verdict::Accepted << times("p", 63);
        // One byte over the passphrase limit of 63, but accepted because 64 hex digits are the raw
        // 256-bit key; upper and lower case may be mixed. The next two rows just miss this case,
        // one through the letter g, the other through a 65th digit.
        QTest::addRow("WPA: 64 hex digits")
            << ok << "WPAPSK" << times("aF09", 16) << Verdict::Accepted << times("aF09", 16);
        QTest::addRow("WPA: 64 characters, not all hex")
            << ok << "WPAPSK" << times("g", 64) << Verdict::PassphraseTooLong << times("g", 64);
        QTest::addRow("WPA: 65 hex digits")
            << ok << "WPAPSK" << times("a", 65) << Verdict::PassphraseTooLong << times("a", 65);
        QTest::addRow("WPA: 40 accented letters (80 bytes)")
            << ok << "WPAPSK" << times("é", 40) << Verdict::PassphraseTooLong << times("é", 40);
        // 31 times 2 plus 1 is 63 bytes, exactly the limit. The space counts and is sent, so the
        // key must not be trimmed.
        QTest::addRow("WPA: 31 accented letters and one space (63 bytes)")
            << ok << "WPA2WPA" << times("é", 31) + " " << Verdict::Accepted << times("é", 31) + " ";
        // 9 bytes are within the length limits, so the verdict comes from the line break alone.
        // The profile still carries the key as given.
        QTest::addRow("WPA: a pasted line break") << ok << "WPAPSK"
                                                  << "password\n"
                                                  << Verdict::KeyControlCharacter << "password\n";

        // WEP keys: "0x" only in front of 10 or 26 hex digits.
        QTest::addRow("WEP: 5-character text key of digits") << ok << "WEP"
                                                             << "12345" << Verdict::Accepted << "12345";
        // 13 hex digits are neither 10 nor 26, so the key counts as text and gets no "0x".
        QTest::addRow("WEP: 13-character text key, all hex")
            << ok << "WEP"
            << "ABCDEF1234567" << Verdict::Accepted << "ABCDEF1234567";
        QTest::addRow("WEP: 13-character text key")
            << ok << "WEP"
            << "my wep key!13" << Verdict::Accepted << "my wep key!13";
        QTest::addRow("WEP: 10 hex digits") << ok << "WEP"
                                            << "0123456789" << Verdict::Accepted << "0x0123456789";
        QTest::addRow("WEP: 26 hex digits")
            << ok << "WEP" << times("a1", 13) << Verdict::Accepted << "0x" + times("a1", 13);
        QTest::addRow("WEP: 10 characters, not hex")
            << ok << "WEP"
            << "0123456789g" << Verdict::WepKeyLength << "0123456789g";
        QTest::addRow("WEP: 6 characters") << ok << "WEP"
                                           << "123456" << Verdict::WepKeyLength << "123456";
        QTest::addRow("WEP: 27 hex digits")
            << ok << "WEP" << times("a", 27) << Verdict::WepKeyLength << times("a", 27);
        // Five characters would fit, but in UTF-8 this is 4 plus 2, so 6 bytes, and a WEP text key
        // has 5 or 13.
        QTest::addRow("WEP: 5 characters, 6 bytes") << ok << "WEP"
                                                    << "abcdé" << Verdict::WepKeyLength << "abcdé";
        QTest::addRow("WEP: empty") << ok << "WEP" << QString() << Verdict::WepKeyLength << QString();
    }

    void check()
    {
        QFETCH(QString, ssid);
        QFETCH(QString, security);
        QFETCH(QString, key);
        QFETCH(Verdict, verdict);
        QFETCH(QString, sent);
        QCOMPARE(WifiCredentialRules::check(ssid, security, key), verdict);
        // Called whatever the verdict was, so a rejected input must still give a profile with the
        // name and security type unchanged.
        const WifiProfile profile =
            WifiCredentialRules::makeProfile(ssid, security, QStringLiteral("AES"), key);
        QCOMPARE(profile.key, sent);
        QCOMPARE(profile.ssid, ssid);
        QCOMPARE(profile.securityType, security);
    }

    // The speaker name the network screen's field would take.
    // What goes back into the password field is what the user typed, whatever was sent.
    void keyAsTypedUndoesWhatIsSent_data()
    {
        QTest::addColumn<QString>("security");
        QTest::addColumn<QString>("typed");
        QTest::addRow("wep-hex-short") << "WEP"
                                       << "0123456789";
        QTest::addRow("wep-hex-long") << "WEP"
                                      << "0123456789abcdef0123456789";
        // Five characters starting with "0x" are a text key. Nothing was added on sending, so
        // taking the prefix off would return "ab1" instead of what was typed.
        QTest::addRow("wep-text") << "WEP"
                                  << "0xab1";
        QTest::addRow("wpa-hex-looking") << "WPA2WPA"
                                         << "0x01234567890";
        QTest::addRow("wpa") << "WPAPSK"
                             << "correct horse";
    }
    void keyAsTypedUndoesWhatIsSent()
    {
        QFETCH(QString, security);
        QFETCH(QString, typed);
        // The sent form comes from makeProfile() rather than from the table, so a change to one
        // function without the other fails here.
        const QString sent =
            WifiCredentialRules::makeProfile(QStringLiteral("Net"), security, QString(), typed).key;
        QCOMPARE(WifiCredentialRules::keyAsTyped(security, sent), typed);
    }

    void deviceName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Verdict>("verdict");
        QTest::addRow("plain") << QStringLiteral("Kitchen") << Verdict::Accepted;
        // 64 bytes in UTF-8 and still accepted: the speaker name is limited to 32 characters,
        // unlike the network name, which is limited to 32 bytes.
        QTest::addRow("32 characters, non-ASCII") << times(QStringLiteral("\u00fc"), 32) << Verdict::Accepted;
        QTest::addRow("33 characters") << times(QStringLiteral("n"), 33) << Verdict::DeviceNameTooLong;
        QTest::addRow("empty") << QString() << Verdict::DeviceNameBlank;
        QTest::addRow("blanks only") << QStringLiteral("   ") << Verdict::DeviceNameBlank;
        QTest::addRow("blanks around") << QStringLiteral(" Den ") << Verdict::Accepted;
        QTest::addRow("line break") << QStringLiteral("Room\n1") << Verdict::DeviceNameControlCharacter;
        // U+009B lies above ASCII, so a test for codes below 32 would miss it. The escape takes
        // exactly four hex digits, which leaves the 1 as a character of its own.
        QTest::addRow("C1 control") << QStringLiteral("Room\u009b1") << Verdict::DeviceNameControlCharacter;
    }
    void deviceName()
    {
        QFETCH(QString, name);
        QFETCH(Verdict, verdict);
        QCOMPARE(WifiCredentialRules::checkDeviceName(name), verdict);
    }

    void wepTyping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("possible");
        // "k" is no hex digit, so the cap is 13, the longer text key. "a" is one, so the text may
        // grow to 26 before it can no longer become a key.
        QTest::addRow("13 text characters") << times("k", 13) << true;
        QTest::addRow("14th text character") << times("k", 14) << false;
        QTest::addRow("26 hex digits") << times("a", 26) << true;
        QTest::addRow("27th hex digit") << times("a", 27) << false;
    }

    void wepTyping()
    {
        QFETCH(QString, text);
        QFETCH(bool, possible);
        QCOMPARE(WifiCredentialRules::isPossibleWepKeyPrefix(text), possible);
    }
};

QTEST_GUILESS_MAIN(TestWifiCredentialRules)
#include "tst_WifiCredentialRules.moc"
