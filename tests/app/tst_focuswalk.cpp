#include "ConnectionProgressWidget.h"
#include "ConnectionStatusPoller.h"
#include "FakeSerialPortEnumerator.h"
#include "FakeUsbDriverInstaller.h"
#include "GraphObject.h"
#include "IoBuilder.h"
#include "MainWindow.h"
#include "NetworkSetupWidget.h"
#include "ScreenBuilder.h"
#include "UsbSerialMonitor.h"
#include "VeltoBuilder.h"
#include "VeltoComboBox.h"
#include "VirtualSpeakerProcess.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTest>
#include <QtStateMachine/QAbstractState>
#include <QtStateMachine/QStateMachine>

namespace {
constexpr int kStepTimeout = 30000;
// A person presses Tab at once after a change: the focus must be back by then.
constexpr int kFocusTimeout = 300;
const QString kSsid = QStringLiteral("Home");
const QString kKey = QStringLiteral("right-passphrase");

bool isIn(ScreenBuilder* screens, const char* name)
{
    QAbstractState* state = screens->state(QString::fromLatin1(name));
    return state && state->machine()->configuration().contains(state);
}

// Where the keyboard is, and why it is no use there; empty when a person can see and use it.
QString focusFault(QWidget* window)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("nothing has the focus");
    const QString name = focus->objectName();
    if (focus->window() != window)
        return name + QStringLiteral(" is in another window");
    if (!focus->isVisible())
        return name + QStringLiteral(" is hidden");
    if (!focus->isEnabled())
        return name + QStringLiteral(" is disabled");
    if (focus->focusPolicy() == Qt::NoFocus)
        return name + QStringLiteral(" takes no focus");
    // The screens lie stacked, all of them visible to Qt: only the one on top is seen.
    for (const QWidget* w = focus; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        const auto* stack = parent ? qobject_cast<const QStackedLayout*>(parent->layout()) : nullptr;
        if (stack && stack->currentWidget() != w)
            return name + QStringLiteral(" lies under ") + stack->currentWidget()->objectName();
    }
    if (qobject_cast<QScrollArea*>(focus))
        return name + QStringLiteral(" is the scroller, no control");
    return {};
}
} // namespace

// The keyboard through the join by the application's own screens against a virtual speaker: after
// every change of screen or dialog the focus is on a control a person can see and use.
class TestFocusWalk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        mInstallers.make = [] {
            return new FakeUsbDriverInstaller;
        };
        QJsonObject network{{"ssid", kSsid}, {"s", "wpa2aes"}, {"q", 80}, {"key", kKey}};
        mSpeaker.setScenario(QJsonDocument(QJsonObject{{"scan", QJsonArray{network}}}).toJson());
        // Long enough for the wizard to see "connecting" first, whatever its poll.
        mSpeaker.setArguments({QStringLiteral("--join-ms"), QStringLiteral("6000")});
        QVERIFY(mSpeaker.start());
        mBuilder.ioBuilder().setSystemEnumeratorFactory(
            [] { return std::make_unique<FakeSerialPortEnumerator>(); });
        mBuilder.setExplicitPorts({mSpeaker.linkPath()});
        QVERIFY(mBuilder.createVelto());
        mBuilder.ioBuilder().getUsbSerialMonitor()->setPollInterval(200);
        mBuilder.runVelto();
        mWindow = mBuilder.screenBuilder()->mainWindow();
        mWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mWindow));
    }
    void cleanupTestCase() { QVERIFY(mBuilder.destroyVelto()); }

    // Wrong password, Close, right password, Cancel while the speaker joins: back on the network
    // screen with the keyboard, and the join, had it happened, noticed within a poll.
    void retryThenCancel()
    {
        ScreenBuilder* screens = mBuilder.screenBuilder();
        QVERIFY(QTest::qWaitFor([&] { return isIn(screens, "SelectLanguage"); }, kStepTimeout));
        QVERIFY2(focusFault(mWindow).isEmpty(), qPrintable(focusFault(mWindow)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return isIn(screens, "EULA"); }, kStepTimeout));
        QTRY_VERIFY2_WITH_TIMEOUT(focusFault(mWindow).isEmpty(), qPrintable(focusFault(mWindow)),
                                  kFocusTimeout);
        auto* agree = mWindow->findChild<QPushButton*>(QStringLiteral("EU_PushButton_Agree"));
        agree->click();
        QVERIFY(QTest::qWaitFor([&] { return isIn(screens, "NetworkSetup"); }, kStepTimeout));

        auto* network = graphObject<NetworkSetupWidget>(*screens, "NetworkSetupWidget");
        VeltoComboBox* list = network->networkList();
        QTRY_VERIFY_WITH_TIMEOUT(list->findData(kSsid, Qt::AccessibleTextRole) >= 0, kStepTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "NoDialog"), kStepTimeout);
        QTRY_VERIFY2_WITH_TIMEOUT(focusFault(mWindow).isEmpty(), qPrintable(focusFault(mWindow)),
                                  kFocusTimeout);
        list->setCurrentIndex(list->findData(kSsid, Qt::AccessibleTextRole));
        auto* password = network->findChild<QLineEdit*>(QStringLiteral("NS_LineEdit_Password"));

        // Wrong: the speaker tries, then gives up; the failure dialog has the keyboard.
        password->setFocus();
        password->selectAll();
        QTest::keyClicks(password, QStringLiteral("wrong-passphrase"));
        QTest::keyClick(password, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "ConnectionProgressState"), kStepTimeout);
        QTRY_VERIFY2_WITH_TIMEOUT(focusFault(mWindow).isEmpty(), qPrintable(focusFault(mWindow)),
                                  kFocusTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "ConnectionTimedOut"), kStepTimeout);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("TO_PushButton_Close"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "NoDialog"), kStepTimeout);
        QTRY_VERIFY2_WITH_TIMEOUT(focusFault(mWindow).isEmpty(), qPrintable(focusFault(mWindow)),
                                  kFocusTimeout);

        // Right, and cancelled while "Connecting…" still shows though the speaker has joined.
        const qsizetype eventsBefore = mSpeaker.events().size();
        const auto joined = [&] {
            return mSpeaker.events().mid(eventsBefore).contains(QStringLiteral("wifi connected"));
        };
        password->setFocus();
        password->selectAll();
        QTest::keyClicks(password, kKey);
        QTest::keyClick(password, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "ConnectionProgressState"), kStepTimeout);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CP_PushButton_Cancel"));
        QVERIFY(QTest::qWaitFor(joined, kStepTimeout));
        if (isIn(screens, "ConnectionProgressState")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_VERIFY2_WITH_TIMEOUT(focusFault(mWindow).isEmpty(), qPrintable(focusFault(mWindow)),
                                      kFocusTimeout);
        }
        // Cancelled, or the join seen before the cancel went out: either way a screen with keys.
        QTRY_VERIFY_WITH_TIMEOUT(!isIn(screens, "ConnectionProgressState"), kStepTimeout);
        QTRY_VERIFY2_WITH_TIMEOUT(focusFault(mWindow).isEmpty(), qPrintable(focusFault(mWindow)),
                                  kFocusTimeout);
        // After the settings the speaker's first answer is its old state; the next look comes
        // soon, so that the join is seen within a poll of its start.
        QList<qint64> asked;
        for (const VirtualSpeakerTranscriptEntry& entry : mSpeaker.transcript()) {
            const QString method = VirtualSpeakerProcess::methodOf(entry.bytes);
            if (entry.direction == QLatin1String("rx") && method == QLatin1String("NetCfgFin"))
                asked.clear();
            if (entry.direction == QLatin1String("rx") &&
                (method == QLatin1String("NetCfgFin") || method == QLatin1String("GetWifiSts")))
                asked << entry.ms;
        }
        QVERIFY(asked.size() >= 3);
        // Without the quick look the second question waits a whole poll interval.
        QVERIFY2(asked.at(2) - asked.at(0) < ConnectionStatusPoller::defaultPollIntervalMs,
                 qPrintable(
                     QStringLiteral("second look %1 ms after the settings").arg(asked.at(2) - asked.at(0))));
        // And it stays there.
        QTest::qWait(kFocusTimeout);
        QVERIFY2(focusFault(mWindow).isEmpty(), qPrintable(focusFault(mWindow)));
    }

private:
    // The speaker's port opens: no installer dialog.
    FakeUsbDriverInstallerFactory mInstallers;
    VirtualSpeakerProcess mSpeaker;
    VeltoBuilder mBuilder;
    QWidget* mWindow = nullptr;
};

QTEST_MAIN(TestFocusWalk)
#include "tst_focuswalk.moc"
