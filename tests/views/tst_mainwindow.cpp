#include "MainWindow.h"
#include "StyleSheets.h"

#include "QuietPlatformWarnings.h"
#include <QAction>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QTest>

class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void startsHiddenAndUnusableUntilActivated();
    void menuItemsFollowLicenceAndQuitStaysOn();
    void actionsAndCloseAskForTheirSignals();
    void movingAndClickingReachTheDialog();
    void styleSheetsLoadWithFontAndKeepMissingOnes();
};

void MainWindowTest::startsHiddenAndUnusableUntilActivated()
{
    MainWindow window;
    window.setFadeInDuration(20);
    window.show();
    QCOMPARE(window.windowOpacity(), 0.0);
    QVERIFY(!window.isEnabled());
    QVERIFY(window.menuBar()->actions().isEmpty());
    QVERIFY(window.findChild<QWidget*>(QStringLiteral("centralwidget")));

    window.activate();
    QVERIFY(window.isEnabled());
    QCOMPARE(window.menuBar()->actions().size(), 2);
    QTRY_COMPARE(window.windowOpacity(), 1.0);
    window.activate();
    QCOMPARE(window.menuBar()->actions().size(), 2);
}

void MainWindowTest::menuItemsFollowLicenceAndQuitStaysOn()
{
    MainWindow window;
    window.activate();
    QVERIFY(!window.advancedAction()->isEnabled());
    QVERIFY(!window.systemInformationAction()->isEnabled());
    QVERIFY(window.quitAction()->isEnabled());
    // Menus show text, not bare message ids.
    QVERIFY(window.quitAction()->text() != QStringLiteral("00097"));

    window.enableMenuItems();
    QVERIFY(window.advancedAction()->isEnabled());
    QVERIFY(window.systemInformationAction()->isEnabled());
    window.disableMenuItems();
    QVERIFY(!window.advancedAction()->isEnabled());
    QVERIFY(!window.systemInformationAction()->isEnabled());
    QVERIFY(window.quitAction()->isEnabled());
}

void MainWindowTest::actionsAndCloseAskForTheirSignals()
{
    MainWindow window;
    window.show();
    window.activate();
    window.enableMenuItems();
    QSignalSpy advanced(&window, &MainWindow::sigActivateAdvancedConfiguration);
    QSignalSpy exit(&window, &MainWindow::sigExitVelto);
    QSignalSpy information(&window, &MainWindow::sigActivateSystemInformation);

    window.advancedAction()->trigger();
    window.systemInformationAction()->trigger();
    window.quitAction()->trigger();
    QCOMPARE(advanced.count(), 1);
    QCOMPARE(information.count(), 1);
    QCOMPARE(exit.count(), 1);

    // Closing only asks for the orderly shutdown.
    QVERIFY(!window.close());
    QCOMPARE(exit.count(), 2);
    QVERIFY(window.isVisible());
}

void MainWindowTest::movingAndClickingReachTheDialog()
{
    MainWindow window;
    window.show();
    window.activate();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy moved(&window, &MainWindow::sigMainWindowMoved);
    QSignalSpy raise(&window, &MainWindow::sigRaiseActiveDialog);

    window.move(120, 80);
    QTRY_VERIFY(!moved.isEmpty());
    QCOMPARE(moved.last().at(0).toPoint(), window.pos());

    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(400, 300));
    QCOMPARE(raise.count(), 1);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(400, 300));
}

void MainWindowTest::styleSheetsLoadWithFontAndKeepMissingOnes()
{
    StyleSheets::loadAll();
    for (int i = 0; i < StyleSheets::SheetCount; ++i) {
        const auto sheet = static_cast<StyleSheets::Sheet>(i);
        QVERIFY2(!StyleSheets::text(sheet).isEmpty(), qPrintable(StyleSheets::resourcePath(sheet)));
        QVERIFY(!StyleSheets::text(sheet).contains(QStringLiteral("%FONT%")));
    }
    QCOMPARE(StyleSheets::resourcePath(StyleSheets::NsComboBox),
             QStringLiteral(":/stylesheets/nsComboBox.qss"));

    // A folder holding only one sheet replaces that one and leaves the rest as they were.
    QTemporaryDir folder;
    QFile velto(folder.filePath(QStringLiteral("veltoStyleSheet.qss")));
    QVERIFY(velto.open(QIODevice::WriteOnly));
    velto.write("QLabel { font: 12px \"%FONT%\"; }");
    velto.close();
    const QString before = StyleSheets::text(StyleSheets::NsComboBox);
    StyleSheets::loadFrom(folder.path());
    QCOMPARE(StyleSheets::text(StyleSheets::Velto),
             QStringLiteral("QLabel { font: 12px \"%1\"; }").arg(StyleSheets::defaultFontFamily()));
    QCOMPARE(StyleSheets::text(StyleSheets::NsComboBox), before);
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
