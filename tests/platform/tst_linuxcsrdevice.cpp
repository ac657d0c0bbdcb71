/*
 * Feeds hand-made descriptor bytes to the device class and checks whether it opens and which
 * firmware-update interface it finds. The rows go from a complete configuration to cut, empty and
 * contradictory ones, where lengths in the data must not lead the reader past its end.
 */
#include "LinuxCsrDevice.h"
#include "RecordingLogger.h"

#include <QTest>

using HalvexCommon::LinuxCsrDevice;

// The "descriptors" file of a device with the speaker's ids, as any device may fill it.
class LinuxCsrDeviceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsOnlyWhatIsThere_data();
    void readsOnlyWhatIsThere();

private:
    // An 18-byte device descriptor; the rows append a configuration to it.
    static QByteArray device()
    {
        return QByteArray::fromHex("1201000200000040ffff671834120102030"
                                   "1");
    }
};

void LinuxCsrDeviceTest::readsOnlyWhatIsThere_data()
{
    QTest::addColumn<QByteArray>("descriptors");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("dfuInterface");

    // Three blocks of 9 bytes make the total length 0x1b, which is 27. The middle one is interface
    // 0.
    const QByteArray dfuConfig = QByteArray::fromHex("09021b000101008032"
                                                     "0904000000fe010100"
                                                     "09210bff0000041001");
    // In this table 0xff means that no such interface was found.
    QTest::addRow("speaker in firmware update") << device() + dfuConfig << true << 0;
    QTest::addRow("total length zero")
        << device() + QByteArray::fromHex("090200000101008032") << false << 0xff;
    QTest::addRow("total length below the configuration's own")
        << device() + QByteArray::fromHex("090205000101008032") << false << 0xff;
    // Claims 255 bytes where 9 exist. The device still opens, with what is there.
    QTest::addRow("total length beyond the file")
        << device() + QByteArray::fromHex("0902ff000101008032") << true << 0xff;
    // Keeps the 9 bytes of the configuration and 5 of the interface's 9.
    QTest::addRow("interface cut short") << device() + dfuConfig.left(14) << true << 0xff;
    // A length of zero would never move the reader forward, so it has to stop there.
    QTest::addRow("descriptor of length zero") << device() + QByteArray::fromHex("090212000101008032"
                                                                                 "000400000000000000")
                                               << true << 0xff;
    QTest::addRow("no configuration") << device() << false << 0xff;
    QTest::addRow("nothing") << QByteArray() << false << 0xff;
}

void LinuxCsrDeviceTest::readsOnlyWhatIsThere()
{
    QFETCH(QByteArray, descriptors);
    QFETCH(bool, open);
    QFETCH(int, dfuInterface);
    RecordingLogger logger;
    const LinuxCsrDevice csr(descriptors, &logger);
    QCOMPARE(csr.isOpen(), open);
    QCOMPARE(int(csr.dfuInterface()), dfuInterface);
}

QTEST_GUILESS_MAIN(LinuxCsrDeviceTest)
#include "tst_linuxcsrdevice.moc"
