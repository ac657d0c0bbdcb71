/*
 * Drives DeviceNameModel through a real proxy and a scripted connection, with the test playing the
 * speaker. Each case couples the model, plugs the speaker in, which makes the model ask for the
 * name, and then answers requests one by one. Signals and state are read right after each call, so
 * everything here happens synchronously. The cases cover the held name, setting a new one, calls
 * made while a request is pending, a refusal and the loss of the speaker.
 */
#include "DeviceNameModel.h"
#include "ModelFixture.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

class TestDeviceNameModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Nobody calls getDeviceName() before the first answer: plugging in is enough to send the
    // request. The fixture is declared before the model here and in the other cases, so the model
    // is destroyed while the manager still exists.
    void newSpeakerIsAskedItsName()
    {
        ModelFixture f;
        DeviceNameModel model;
        f.couple(model);
        TextSpy got(&model, &DeviceNameModel::sigGetDeviceNameComplete);
        f.plugIn();
        QCOMPARE(f.sentMethods(), QStringList{QStringLiteral("GetDevName")});
        QVERIFY(model.isInFlight());
        f.answer(QStringLiteral("GetDevName"), QStringLiteral("Kitchen"));
        QCOMPARE(got.texts, QStringList{QStringLiteral("Kitchen")});
        QVERIFY(model.isIdle());

        // A held name is answered at once.
        model.getDeviceName();
        // The second announcement comes from the held name, and the count of sent requests stays
        // at one.
        QCOMPARE(got.texts, (QStringList{QStringLiteral("Kitchen"), QStringLiteral("Kitchen")}));
        QCOMPARE(f.connection->sent.size(), 1);
    }

    // A set that would change nothing still reports completion, so a caller waiting for
    // sigSetDeviceNameComplete is not left hanging.
    void settingTheHeldNameNeedsNoRequest()
    {
        ModelFixture f;
        DeviceNameModel model;
        f.couple(model);
        f.plugIn();
        f.answer(QStringLiteral("GetDevName"), QStringLiteral("Kitchen"));
        QSignalSpy set(&model, &DeviceNameModel::sigSetDeviceNameComplete);
        model.setDeviceName(QStringLiteral("Kitchen"));
        QCOMPARE(set.size(), 1);
        QCOMPARE(f.connection->sent.size(), 1);
    }

    void settingANewName()
    {
        ModelFixture f;
        DeviceNameModel model;
        f.couple(model);
        f.plugIn();
        f.answer(QStringLiteral("GetDevName"), QStringLiteral("Kitchen"));
        QSignalSpy set(&model, &DeviceNameModel::sigSetDeviceNameComplete);
        TextSpy got(&model, &DeviceNameModel::sigGetDeviceNameComplete);

        model.setDeviceName(QStringLiteral("Tom & Jerry's <den>"));
        QCOMPARE(f.lastSent(), QStringLiteral("SetDevName"));
        // The value goes out as XML text, so the ampersand and angle brackets are escaped while
        // the apostrophe stays as it is. The model itself holds the unescaped name.
        QCOMPARE(f.lastSentValue(), QStringLiteral("Tom &amp; Jerry's &lt;den&gt;"));
        // The old name stays in force until the speaker confirms the new one. A refused set
        // therefore has nothing to roll back.
        QCOMPARE(model.deviceName(), QStringLiteral("Kitchen"));
        f.answer(QStringLiteral("SetDevName"));
        QCOMPARE(set.size(), 1);
        QCOMPARE(model.deviceName(), QStringLiteral("Tom & Jerry's <den>"));
        model.getDeviceName();
        QCOMPARE(got.last(), QStringLiteral("Tom & Jerry's <den>"));
    }

    // One request at a time: what a second caller gets while the first one's request is pending.
    void pendingRequestRules_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("namesAnnounced");
        QTest::addColumn<int>("setsCompleted");
        QTest::addColumn<QString>("heldName");
        QTest::newRow("get while a get is pending: one request, one answer")
            << "get"
            << "get" << QStringList{"GetDevName"} << QStringList{"Old"} << 0 << "Old";
        // The caller gets no sign that its name was dropped: setsCompleted stays 0 and the held
        // name is the one the speaker reported.
        QTest::newRow("set while a get is pending: dropped without a signal")
            << "get"
            << "set" << QStringList{"GetDevName"} << QStringList{"Old"} << 0 << "Old";
        // The get is served from the old name, so "Old" is announced although "New" is held once
        // the set is answered.
        QTest::newRow("get while a set is pending: the held name at once")
            << "set"
            << "get" << QStringList{"SetDevName"} << QStringList{"Old"} << 1 << "New";
        // The single completion belongs to "New". The second caller, who wanted "Other", sees the
        // same signal.
        QTest::newRow("set while a set is pending: the second name is dropped")
            << "set"
            << "set" << QStringList{"SetDevName"} << QStringList{} << 1 << "New";
    }
    // Brings the model into the pending state named by first, makes the second call, then answers
    // the first request alone. The final isIdle() check shows that the second call left nothing
    // queued.
    void pendingRequestRules()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, namesAnnounced);
        QFETCH(int, setsCompleted);
        QFETCH(QString, heldName);
        ModelFixture f;
        DeviceNameModel model;
        f.couple(model);
        f.plugIn(); // a get is pending
        if (first == QLatin1String("set")) {
            f.answer(QStringLiteral("GetDevName"), QStringLiteral("Old"));
            // Forgets the GetDevName that was needed to get a held name, so the sent column lists
            // just what happens from the pending set onwards.
            f.connection->sent.clear();
            model.setDeviceName(QStringLiteral("New"));
        }
        // The spies are attached after the preparation. Otherwise the announcement of "Old" that
        // came with it would be counted in the set rows.
        TextSpy got(&model, &DeviceNameModel::sigGetDeviceNameComplete);
        QSignalSpy set(&model, &DeviceNameModel::sigSetDeviceNameComplete);

        if (second == QLatin1String("get"))
            model.getDeviceName();
        else
            model.setDeviceName(QStringLiteral("Other"));
        if (first == QLatin1String("get"))
            f.answer(QStringLiteral("GetDevName"), QStringLiteral("Old"));
        else
            f.answer(QStringLiteral("SetDevName"));

        QCOMPARE(f.sentMethods(), sent);
        QCOMPARE(got.texts, namesAnnounced);
        QCOMPARE(set.size(), setsCompleted);
        QCOMPARE(model.deviceName(), heldName);
        QVERIFY(model.isIdle());
    }

    void refusedSetIsGivenUp()
    {
        ModelFixture f;
        DeviceNameModel model;
        f.couple(model);
        f.plugIn();
        f.answer(QStringLiteral("GetDevName"), QStringLiteral("Kitchen"));
        QSignalSpy set(&model, &DeviceNameModel::sigSetDeviceNameComplete);
        model.setDeviceName(QStringLiteral("Loft"));
        // Both warnings are issued while answer() runs, so they have to be announced beforehand.
        // Qt Test also fails the case if an expected message does not come, which makes the texts
        // part of the check.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^BramletProxy: Bad response received"));
        QTest::ignoreMessage(QtWarningMsg,
                             "DeviceNameModel::setDeviceNameResponse received bad method or bad argument "
                             "response. No retry. BramletResponseStatus = 2");
        f.answer(QStringLiteral("SetDevName"), QString(), QStringLiteral("unknownmethod"));
        // The completion signal stands for success alone. After a refusal the model goes idle and
        // keeps "Kitchen".
        QCOMPARE(set.size(), 0);
        QVERIFY(model.isIdle());
        QCOMPARE(model.deviceName(), QStringLiteral("Kitchen"));
        // Free for the next caller.
        model.setDeviceName(QStringLiteral("Attic"));
        // Seeing the new value on the wire proves that the refused request no longer blocks the
        // model.
        QCOMPARE(f.lastSentValue(), QStringLiteral("Attic"));
    }

    // The name belongs to the speaker that reported it. Keeping it after the unplug would show the
    // next speaker under the wrong name.
    void lostSpeakerForgetsEverything()
    {
        ModelFixture f;
        DeviceNameModel model;
        f.couple(model);
        f.plugIn();
        f.answer(QStringLiteral("GetDevName"), QStringLiteral("Kitchen"));
        f.unplug();
        QCOMPARE(model.deviceName(), QString());
        QVERIFY(model.isIdle());
        QVERIFY(!model.isInFlight());
    }
};

// Uses a plain QCoreApplication, and the include below brings in the meta-object code of the test
// class.
QTEST_GUILESS_MAIN(TestDeviceNameModel)
#include "tst_DeviceNameModel.moc"
