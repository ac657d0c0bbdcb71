/*
 * Drives a real MainWindow through its public interface and checks what a user would see: contents
 * that stay hidden until activation and then fade in, menu items that can be switched, signals for
 * the actions and for closing, a constant size, the icon and the language preview. Each test
 * builds its own window, so they share no window state. The platform name and the loaded style
 * sheets are shared by the whole process, and a test that changes the platform name sets it back.
 * Functions ending in _data supply the rows for the test of the same name.
 */
#include "MainWindow.h"
#include "PlatformWindowing.h"
#include "StyleSheets.h"
#include "UiText.h"

#include "QuietPlatformWarnings.h"

#define Q_TEST_QPIXMAPCACHE // Qt's own hook for the cache's use
#include <QAction>
#include <QMenuBar>
#include <QPixmapCache>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>

class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    // Qt Test calls this before each test function and again before each data row, so the opacity
    // check is in force for every one of them.
    void init() { failOnWindowOpacityWarning(); }
    void startsHiddenAndUnusableUntilActivated();
    void fadesContentsInOverItsBackground_data();
    void fadesContentsInOverItsBackground();
    void menuItemsFollowLicenceAndQuitStaysOn();
    void actionsAndCloseAskForTheirSignals();
    void keepsItsSize_data();
    void keepsItsSize();
    void placementOnlyWherePlatformHonoursIt_data();
    void placementOnlyWherePlatformHonoursIt();
    void styleSheetsLoadWithFontAndKeepMissingOnes();
    void windowIconStaysOutOfThePixmapCache();
    void menusPreviewTheBrowsedLanguage();
};

void MainWindowTest::startsHiddenAndUnusableUntilActivated()
{
    MainWindow window;
    // A fade of 20 ms keeps the wait further down short.
    window.setFadeInDuration(20);
    window.show();
    // Showing the window is not enough: until activate() the contents stay at opacity 0, the
    // window is disabled and the menu bar is empty.
    QCOMPARE(window.contentOpacity(), 0.0);
    QVERIFY(!window.isEnabled());
    QVERIFY(window.menuBar()->actions().isEmpty());
    QVERIFY(window.findChild<QWidget*>(QStringLiteral("centralwidget")));

    window.activate();
    QVERIFY(window.isEnabled());
    QCOMPARE(window.menuBar()->actions().size(), 2);
    // The fade needs the event loop, so this polls until it ends. The window's own opacity has to
    // be 1.0 as well, because only the contents fade.
    QTRY_COMPARE(window.contentOpacity(), 1.0);
    QCOMPARE(window.windowOpacity(), 1.0);
    // A second activation must not build the menus again; the bar still holds two entries, not
    // four.
    window.activate();
    QCOMPARE(window.menuBar()->actions().size(), 2);
}

void MainWindowTest::fadesContentsInOverItsBackground_data()
{
    QTest::addColumn<qreal>("opacity");
    QTest::addRow("hidden") << 0.0;
    QTest::addRow("half way") << 0.5;
    // Close to the end but not there: the veil must still be visible at 0.9, which catches a fade
    // that drops it too early.
    QTest::addRow("a step before the end") << 0.9;
    QTest::addRow("shown") << 1.0;
}

void MainWindowTest::fadesContentsInOverItsBackground()
{
    QFETCH(qreal, opacity);
    const QColor background(6, 26, 34);
    const QColor contents(200, 120, 40);
    MainWindow window;
    // The colour goes into the sheet as its hex name, here #061a22, so the expected blend below
    // starts from the same background.
    window.setStyleSheet(QStringLiteral("QMainWindow { background-color: %1; }").arg(background.name()));
    // The central widget is replaced after construction, as at start-up.
    auto* screen = new QWidget;
    screen->setAutoFillBackground(true);
    QPalette palette = screen->palette();
    palette.setColor(QPalette::Window, contents);
    screen->setPalette(palette);
    window.setCentralWidget(screen);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.setContentOpacity(opacity);
    const QImage shot = window.grab().toImage();
    // The screen is a direct child of the window, so its geometry is already in the coordinates of
    // the grabbed picture and needs no mapping.
    const QPoint inside = screen->geometry().center();
    const QColor seen = shot.pixelColor(inside);
    // Ordinary alpha blending per channel. At opacity 0.5 red gives 0.5 * 200 + 0.5 * 6 = 103,
    // green 73 and blue 37.
    const auto blend = [opacity](int over, int under) {
        return qRound(opacity * over + (1 - opacity) * under);
    };
    const QColor expected(blend(contents.red(), background.red()),
                          blend(contents.green(), background.green()),
                          blend(contents.blue(), background.blue()));
    // Two steps per channel are allowed for rounding while painting.
    const auto near = [](int a, int b) {
        return qAbs(a - b) <= 2;
    };
    QVERIFY2(near(seen.red(), expected.red()) && near(seen.green(), expected.green()) &&
                 near(seen.blue(), expected.blue()),
             qPrintable(seen.name() + QStringLiteral(" instead of ") + expected.name()));
    // Fully shown, nothing stays over the screen.
    const auto* veil = screen->findChild<QWidget*>(QStringLiteral("ContentVeil"));
    // Below 1.0 the veil has to exist and be visible; at 1.0 it may be hidden or not exist at all.
    QCOMPARE(veil && veil->isVisible(), opacity < 1.0);
}

void MainWindowTest::menuItemsFollowLicenceAndQuitStaysOn()
{
    MainWindow window;
    window.activate();
    // Activation alone leaves both licensed items off; only enableMenuItems() turns them on, and
    // disableMenuItems() must take both back without touching Quit.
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
    // A spy counts only what is emitted after it was made, so all three are set up before the
    // first trigger.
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
    // One request came from the quit action and the second from close(), which was refused and
    // therefore leaves the window visible.
    QCOMPARE(exit.count(), 2);
    QVERIFY(window.isVisible());
}

void MainWindowTest::keepsItsSize_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("fixed");
    QTest::addRow("size fixed (X11, offscreen)") << QString() << true;
    // The compositor may grant a maximise there, so the window undoes it instead.
    QTest::addRow("Wayland") << QStringLiteral("wayland") << false;
}

void MainWindowTest::keepsItsSize()
{
    QFETCH(QString, platform);
    QFETCH(bool, fixed);
    PlatformWindowing::setPlatformName(platform);
    // A failing check returns from the test at once, so the guard is what resets the process-wide
    // name on every way out. Without it the next row or test would run under this row's platform.
    const auto restore = qScopeGuard([] { PlatformWindowing::setPlatformName(QString()); });
    MainWindow window;
    if (fixed)
        QCOMPARE(window.minimumSize(), window.maximumSize());
    window.setClientSize(QSize(810, 620));
    window.show();
    window.activate();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Setting another client size must not change how the size is held: equal limits where it is
    // fixed, differing ones elsewhere.
    QCOMPARE(window.minimumSize() == window.maximumSize(), fixed);
    QCOMPARE(window.size(), QSize(810, 620));

    window.setWindowState(Qt::WindowMaximized);
    // Without fixed limits the maximised state can be granted first and is undone later, hence the
    // polling. The old size has to come back in both cases.
    if (!fixed)
        QTRY_VERIFY(!(window.windowState() & Qt::WindowMaximized));
    QTRY_COMPARE(window.size(), QSize(810, 620));
}

void MainWindowTest::placementOnlyWherePlatformHonoursIt_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("honoured");
    QTest::addRow("X11") << QStringLiteral("xcb") << true;
    QTest::addRow("offscreen") << QStringLiteral("offscreen") << true;
    QTest::addRow("Wayland") << QStringLiteral("wayland") << false;
    QTest::addRow("Wayland with EGL") << QStringLiteral("wayland-egl") << false;
}

void MainWindowTest::placementOnlyWherePlatformHonoursIt()
{
    QFETCH(QString, platform);
    QFETCH(bool, honoured);
    QCOMPARE(PlatformWindowing::honoursPlacement(platform), honoured);
    // Both questions are expected to have the same answer on each listed platform, so one column
    // serves for the two.
    QCOMPARE(PlatformWindowing::canFixWindowSize(platform), honoured);
}

void MainWindowTest::styleSheetsLoadWithFontAndKeepMissingOnes()
{
    StyleSheets::loadAll();
    // SheetCount ends the enumeration, so a newly added sheet is checked here without a change to
    // the loop.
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
    // Closing flushes the text to disk; loadFrom() reads the file by its path and might otherwise
    // find it empty.
    velto.close();
    // Taken before loadFrom(), since it is the proof that a sheet absent from the folder keeps its
    // text.
    const QString before = StyleSheets::text(StyleSheets::NsComboBox);
    StyleSheets::loadFrom(folder.path());
    QCOMPARE(StyleSheets::text(StyleSheets::Velto),
             QStringLiteral("QLabel { font: 12px \"%1\"; }").arg(StyleSheets::defaultFontFamily()));
    QCOMPARE(StyleSheets::text(StyleSheets::NsComboBox), before);
}

// The X11 platform asks each window for its icon in four sizes; in Qt's pixmap cache they would
// wake the idle program 30 s later.
void MainWindowTest::windowIconStaysOutOfThePixmapCache()
{
    MainWindow window;
    // The window is built first and the cache emptied afterwards, so the total checked at the end
    // covers only the use of the icon.
    QPixmapCache::clear();
    const QIcon icon = window.windowIcon();
    QVERIFY(!icon.isNull());
    for (const int side : {16, 32, 64, 128}) {
        const QPixmap pixmap = icon.pixmap(QSize(side, side));
        QCOMPARE(pixmap.size(), QSize(side, side));
        const QImage image = pixmap.toImage();
        QCOMPARE(qAlpha(image.pixel(side / 2, side / 2)), 255); // drawn, not blank
    }
    // A 32 by 32 icon at a device pixel ratio of 2.0 must hold 64 by 64 real pixels.
    const QPixmap dense = icon.pixmap(QSize(32, 32), 2.0);
    QCOMPARE(dense.size(), QSize(64, 64));
    QCOMPARE(dense.devicePixelRatio(), 2.0);
    QCOMPARE(QPixmapCache::totalUsed(), 0);
}

// The macro needs only the class declaration, so the last test can be defined after it.
QTEST_MAIN(MainWindowTest)
// While a language is browsed its catalogue names the menus and the window; then the installed one.
void MainWindowTest::menusPreviewTheBrowsedLanguage()
{
    MainWindow window;
    window.activate();
    QTranslator german;
    QVERIFY(german.load(UiText::cataloguePath(QStringLiteral("de_DE"))));
    // Remembered before the preview, both to show that the text really changes and to check that
    // ending the preview restores it.
    const QString english = window.advancedAction()->text();
    window.previewLanguage(&german);
    QCOMPARE(window.advancedAction()->text(), german.translate("QObject", "00096"));
    QVERIFY(window.advancedAction()->text() != english);
    // The catalogue entry may contain HTML, while a window title is plain text, so the expected
    // value is stripped first.
    QCOMPARE(window.windowTitle(),
             QTextDocumentFragment::fromHtml(german.translate("QObject", "00018")).toPlainText());
    window.previewLanguage(nullptr);
    QCOMPARE(window.advancedAction()->text(), english);
}

#include "tst_mainwindow.moc"
