/*
 * Exercises the main window together with the platform, style sheet and catalogue helpers around
 * it. Tests that need a certain platform override its name through PlatformWindowing before they
 * build a window, and a scope guard clears the override again, because it would otherwise outlive
 * the test. The window itself goes through a fixed order: it is shown with hidden contents and an
 * empty menu bar, and activate() then enables it, fills the menus and starts the fade-in.
 * Functions ending in _data supply the rows for the test of the same name.
 */
#include "MainWindow.h"
#include "PlatformWindowing.h"
#include "SplashScreen.h"
#include "StigBlackboard.h"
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
#include <QWindow>

#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>

#include <memory>

class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    // Qt Test calls this before each test function and again for each data row, whereas
    // initTestCase() runs once.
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
    void mainWindowWaitsForTheSplash_data();
    void mainWindowWaitsForTheSplash();
    void fixedWindowsTakeBackAnEnlargement_data();
    void fixedWindowsTakeBackAnEnlargement();
    void bringsItselfToTheFrontWithTheToken();
    void styleSheetsLoadWithFontAndKeepMissingOnes();
    void windowIconStaysOutOfThePixmapCache();
    void menusPreviewTheBrowsedLanguage();
};

void MainWindowTest::startsHiddenAndUnusableUntilActivated()
{
    MainWindow window;
    // Kept short so that the fade ends well within the time QTRY_COMPARE waits.
    window.setFadeInDuration(20);
    window.show();
    // The window is on the screen at this point, yet its contents are still fully hidden.
    QCOMPARE(window.contentOpacity(), 0.0);
    QVERIFY(!window.isEnabled());
    QVERIFY(window.menuBar()->actions().isEmpty());
    QVERIFY(window.findChild<QWidget*>(QStringLiteral("centralwidget")));

    window.activate();
    QVERIFY(window.isEnabled());
    QCOMPARE(window.menuBar()->actions().size(), 2);
    QTRY_COMPARE(window.contentOpacity(), 1.0);
    // The fade works on the contents alone; the opacity of the window as a whole stays at 1.
    QCOMPARE(window.windowOpacity(), 1.0);
    // A second activate() must not add the menus again: the count stays at 2.
    window.activate();
    QCOMPARE(window.menuBar()->actions().size(), 2);
}

void MainWindowTest::fadesContentsInOverItsBackground_data()
{
    QTest::addColumn<qreal>("opacity");
    QTest::addRow("hidden") << 0.0;
    QTest::addRow("half way") << 0.5;
    QTest::addRow("a step before the end") << 0.9;
    QTest::addRow("shown") << 1.0;
}

// Compares one pixel of the grabbed window with a blend worked out by hand. For "half way" the red
// channel is 0.5 * 200 + 0.5 * 6 = 103, green is 73 and blue is 37. At 0.9 the result is 181, 111
// and 39, so a fade that jumped to full early would be seen here.
void MainWindowTest::fadesContentsInOverItsBackground()
{
    QFETCH(qreal, opacity);
    const QColor background(6, 26, 34);
    const QColor contents(200, 120, 40);
    MainWindow window;
    window.setStyleSheet(QStringLiteral("QMainWindow { background-color: %1; }").arg(background.name()));
    // The central widget is replaced after construction, as at start-up.
    auto* screen = new QWidget;
    // A plain child widget does not paint its palette's Window colour by itself; without this the
    // contents would show no colour of their own to blend.
    screen->setAutoFillBackground(true);
    QPalette palette = screen->palette();
    palette.setColor(QPalette::Window, contents);
    screen->setPalette(palette);
    window.setCentralWidget(screen);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.setContentOpacity(opacity);
    const QImage shot = window.grab().toImage();
    // geometry() is relative to the parent, here the window, so its centre can be used directly as
    // a point in the window's grab.
    const QPoint inside = screen->geometry().center();
    const QColor seen = shot.pixelColor(inside);
    const auto blend = [opacity](int over, int under) {
        return qRound(opacity * over + (1 - opacity) * under);
    };
    const QColor expected(blend(contents.red(), background.red()),
                          blend(contents.green(), background.green()),
                          blend(contents.blue(), background.blue()));
    // Allows each channel to be off by up to 2, since blending in 8 bits may round differently
    // from qRound().
    const auto near = [](int a, int b) {
        return qAbs(a - b) <= 2;
    };
    QVERIFY2(near(seen.red(), expected.red()) && near(seen.green(), expected.green()) &&
                 near(seen.blue(), expected.blue()),
             qPrintable(seen.name() + QStringLiteral(" instead of ") + expected.name()));
    // Fully shown, nothing stays over the screen.
    const auto* veil = screen->findChild<QWidget*>(QStringLiteral("ContentVeil"));
    // The veil must exist and be visible for each opacity below 1. At 1.0 it may be hidden or
    // missing altogether; both make the left side false.
    QCOMPARE(veil && veil->isVisible(), opacity < 1.0);
}

void MainWindowTest::menuItemsFollowLicenceAndQuitStaysOn()
{
    MainWindow window;
    // The menu bar stays empty until activate(), so the actions are examined after it.
    window.activate();
    QVERIFY(!window.advancedAction()->isEnabled());
    QVERIFY(!window.systemInformationAction()->isEnabled());
    QVERIFY(window.quitAction()->isEnabled());
    // Menus show text, not bare message ids.
    QVERIFY(window.quitAction()->text() != QStringLiteral("00097"));

    // Enabling and disabling act on the advanced and system information entries together. Quit is
    // checked before and after, because the user must be able to leave in either state.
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
    // A disabled action ignores trigger(), so without this the first two spies would stay at 0.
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
    // One signal came from the quit action and one from close(). The close itself is refused,
    // which is why close() returns false and the window remains visible.
    QCOMPARE(exit.count(), 2);
    QVERIFY(window.isVisible());
}

void MainWindowTest::keepsItsSize_data()
{
    QTest::addColumn<QString>("platform");
    // An empty name clears the override, so this row runs on the platform the test was started
    // with.
    QTest::addRow("X11, offscreen") << QString();
    // Minimum = maximum on the toplevel: GNOME and KWin then offer neither maximise nor resize.
    QTest::addRow("Wayland") << QStringLiteral("wayland");
}

void MainWindowTest::keepsItsSize()
{
    QFETCH(QString, platform);
    // Set before the window is constructed, so that its flags and size limits are already chosen
    // under this platform name.
    PlatformWindowing::setPlatformName(platform);
    // A failing QCOMPARE returns from the function at once; the guard clears the override on that
    // path too.
    const auto restore = qScopeGuard([] { PlatformWindowing::setPlatformName(QString()); });
    MainWindow window;
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    // Changes the fixed size after construction. Minimum and maximum have to move together, or the
    // window would become resizable.
    window.setClientSize(QSize(810, 620));
    window.show();
    window.activate();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    // The widget's limits must also reach the QWindow, because that is where the window system
    // gets them from.
    QCOMPARE(window.windowHandle()->minimumSize(), window.windowHandle()->maximumSize());
    QCOMPARE(window.size(), QSize(810, 620));

    // Asks for the maximised state in code, past the missing button. The window may need a few
    // events to take it back, so the checks below retry.
    window.setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(!(window.windowHandle()->windowStates() & Qt::WindowMaximized));
    QTRY_COMPARE(window.size(), QSize(810, 620));
}

void MainWindowTest::placementOnlyWherePlatformHonoursIt_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("honoured");
    // Both names that begin with "wayland" are expected to give false, and the other two true.
    QTest::addRow("X11") << QStringLiteral("xcb") << true;
    QTest::addRow("offscreen") << QStringLiteral("offscreen") << true;
    QTest::addRow("Wayland") << QStringLiteral("wayland") << false;
    QTest::addRow("Wayland with EGL") << QStringLiteral("wayland-egl") << false;
}

void MainWindowTest::placementOnlyWherePlatformHonoursIt()
{
    QFETCH(QString, platform);
    QFETCH(bool, honoured);
    // The name is passed as an argument, so no override is set and none has to be cleared.
    QCOMPARE(PlatformWindowing::honoursPlacement(platform), honoured);
}

void MainWindowTest::mainWindowWaitsForTheSplash_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("compositing");
    QTest::addColumn<bool>("waits");
    QTest::addRow("X11 with compositing") << QStringLiteral("xcb") << true << false;
    // A bare window manager (openbox): a transparent window is drawn all the same.
    QTest::addRow("X11 without compositing") << QStringLiteral("xcb") << false << true;
    // With compositing off this row still does not wait, unlike the xcb row above: the missing
    // compositing matters on X11, not on each platform.
    QTest::addRow("offscreen") << QStringLiteral("offscreen") << false << false;
    // The compositor centres a window only where no other overlaps it.
    QTest::addRow("Wayland") << QStringLiteral("wayland") << true << true;
    QTest::addRow("Wayland with EGL") << QStringLiteral("wayland-egl") << true << true;
}

void MainWindowTest::mainWindowWaitsForTheSplash()
{
    QFETCH(QString, platform);
    QFETCH(bool, compositing);
    QFETCH(bool, waits);
    // The form with arguments is checked first, then the one without, which has to reach the same
    // answer from the overrides set below.
    QCOMPARE(PlatformWindowing::mainWindowWaitsForSplash(platform, compositing), waits);
    PlatformWindowing::setPlatformName(platform);
    PlatformWindowing::setCompositing(compositing);
    const auto restore = qScopeGuard([] {
        PlatformWindowing::setPlatformName(QString());
        // Compositing can be overridden to true or false, so an empty optional is needed to say
        // "not overridden".
        PlatformWindowing::setCompositing(std::nullopt);
    });
    QCOMPARE(PlatformWindowing::mainWindowWaitsForSplash(), waits);
}

void MainWindowTest::fixedWindowsTakeBackAnEnlargement_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("window");
    // Two platforms times three windows give six rows. The empty platform name stands for no
    // override and gets a readable name for the row title.
    for (const QString& platform : {QString(), QStringLiteral("wayland")}) {
        const QString name =
            platform.isEmpty() ? QStringLiteral("X11, offscreen") : QStringLiteral("Wayland");
        for (const char* window : {"main window", "splash", "developer window"})
            QTest::addRow("%s, %s", qPrintable(name), window) << platform << QString::fromLatin1(window);
    }
}

// Qt's title bar on Wayland asks the window itself to maximise, button or not; weston then ends a
// client whose window keeps its size.
void MainWindowTest::fixedWindowsTakeBackAnEnlargement()
{
    QFETCH(QString, platform);
    QFETCH(QString, window);
    PlatformWindowing::setPlatformName(platform);
    const auto restore = qScopeGuard([] { PlatformWindowing::setPlatformName(QString()); });
    // Declared after the guard and so destroyed before it runs: the window still goes away under
    // the platform name it was built with.
    std::unique_ptr<QWidget> widget;
    if (window == QLatin1String("main window")) {
        widget = std::make_unique<MainWindow>();
        widget->show();
    } else if (window == QLatin1String("splash")) {
        widget = std::make_unique<SplashScreen>();
        widget->show();
    } else {
        // The typed pointer is kept beside the owning one because activateStig() is not part of
        // QWidget. This window is not shown by the test; activateStig() has to do it.
        auto* blackboard = new StigBlackboard;
        widget.reset(blackboard);
        blackboard->activateStig();
    }
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    QVERIFY(!(widget->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The QWindow exists only once the widget has been shown, so it is fetched after the wait for
    // exposure.
    QWindow* handle = widget->windowHandle();
    QVERIFY(handle);
    QCOMPARE(handle->minimumSize(), handle->maximumSize());
    const QSize size = widget->size();

    // What the title bar's maximise button does.
    handle->setWindowStates(Qt::WindowMaximized);
    // Checked without running the event loop in between: the window has to be back to its normal
    // state when setWindowStates() returns, not some time later.
    QCOMPARE(handle->windowStates(), Qt::WindowNoState);
    handle->setWindowStates(Qt::WindowFullScreen);
    QCOMPARE(handle->windowStates(), Qt::WindowNoState);
    // Gives late state and resize events time to arrive; the size must still be the old one after
    // them.
    QTest::qWait(50);
    QCOMPARE(widget->size(), size);
    // The widget keeps a state of its own beside the QWindow's, and it must not be left believing
    // that it is enlarged.
    QVERIFY(!(widget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)));
}

// Qt's Wayland plugin activates with the token it finds in the environment, then drops it.
void MainWindowTest::bringsItselfToTheFrontWithTheToken()
{
    PlatformWindowing::setPlatformName(QStringLiteral("wayland"));
    const QByteArray before = qgetenv("XDG_ACTIVATION_TOKEN");
    const auto restore = qScopeGuard([&before] {
        PlatformWindowing::setPlatformName(QString());
        qputenv("XDG_ACTIVATION_TOKEN", before);
    });
    // The variable may have been inherited from the session that started the test; it must be gone
    // for the check on the empty token to mean anything.
    qunsetenv("XDG_ACTIVATION_TOKEN");
    MainWindow window;
    window.showMinimized();
    // An empty token leaves the environment alone, but the window still has to come out of the
    // minimised state.
    PlatformWindowing::bringToFront(&window, QByteArray());
    QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    QVERIFY(!(window.windowState() & Qt::WindowMinimized));

    // Minimised again, so that the second call has something to undo.
    window.showMinimized();
    PlatformWindowing::bringToFront(&window, QByteArrayLiteral("a1b2-c3d4"));
    QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArrayLiteral("a1b2-c3d4"));
    QVERIFY(!(window.windowState() & Qt::WindowMinimized));
}

void MainWindowTest::styleSheetsLoadWithFontAndKeepMissingOnes()
{
    StyleSheets::loadAll();
    // The sheets are numbered from 0 and SheetCount follows the last one, so a newly added sheet
    // is covered without touching this loop.
    for (int i = 0; i < StyleSheets::SheetCount; ++i) {
        const auto sheet = static_cast<StyleSheets::Sheet>(i);
        QVERIFY2(!StyleSheets::text(sheet).isEmpty(), qPrintable(StyleSheets::resourcePath(sheet)));
        // The placeholder must have been replaced by a font family in the loaded text.
        QVERIFY(!StyleSheets::text(sheet).contains(QStringLiteral("%FONT%")));
    }
    QCOMPARE(StyleSheets::resourcePath(StyleSheets::NsComboBox),
             QStringLiteral(":/stylesheets/nsComboBox.qss"));

    // A folder holding only one sheet replaces that one and leaves the rest as they were.
    QTemporaryDir folder;
    QFile velto(folder.filePath(QStringLiteral("veltoStyleSheet.qss")));
    QVERIFY(velto.open(QIODevice::WriteOnly));
    velto.write("QLabel { font: 12px \"%FONT%\"; }");
    // Closing flushes the text to disk, where loadFrom() is about to read it.
    velto.close();
    // Taken before loadFrom(), as the comparison at the end has to tell a kept sheet from a
    // changed one.
    const QString before = StyleSheets::text(StyleSheets::NsComboBox);
    StyleSheets::loadFrom(folder.path());
    // The replacement sheet gets the same treatment as the built-in ones: %FONT% becomes the
    // default font family.
    QCOMPARE(StyleSheets::text(StyleSheets::Velto),
             QStringLiteral("QLabel { font: 12px \"%1\"; }").arg(StyleSheets::defaultFontFamily()));
    QCOMPARE(StyleSheets::text(StyleSheets::NsComboBox), before);
}

// The X11 platform asks each window for its icon in four sizes; in Qt's pixmap cache they would
// wake the idle program 30 s later.
void MainWindowTest::windowIconStaysOutOfThePixmapCache()
{
    MainWindow window;
    // Starts from an empty cache, so whatever is counted at the end was put there by the icon.
    QPixmapCache::clear();
    const QIcon icon = window.windowIcon();
    QVERIFY(!icon.isNull());
    for (const int side : {16, 32, 64, 128}) {
        const QPixmap pixmap = icon.pixmap(QSize(side, side));
        // QIcon may return a smaller pixmap than was asked for; here each size must be met
        // exactly.
        QCOMPARE(pixmap.size(), QSize(side, side));
        const QImage image = pixmap.toImage();
        QCOMPARE(qAlpha(image.pixel(side / 2, side / 2)), 255); // drawn, not blank
    }
    // 32 logical pixels at a ratio of 2 make 64 real ones, and the pixmap has to carry that ratio
    // to be drawn at 32 again.
    const QPixmap dense = icon.pixmap(QSize(32, 32), 2.0);
    QCOMPARE(dense.size(), QSize(64, 64));
    QCOMPARE(dense.devicePixelRatio(), 2.0);
    // totalUsed() is open to tests only through Q_TEST_QPIXMAPCACHE, which is why the macro is
    // defined before QPixmapCache is included.
    QCOMPARE(QPixmapCache::totalUsed(), 0);
}

QTEST_MAIN(MainWindowTest)
// While a language is browsed its catalogue names the menus and the window; then the installed one.
void MainWindowTest::menusPreviewTheBrowsedLanguage()
{
    MainWindow window;
    window.activate();
    QTranslator german;
    QVERIFY(german.load(UiText::cataloguePath(QStringLiteral("de_DE"))));
    // Read before the preview starts, since the same text has to return when it ends.
    const QString english = window.advancedAction()->text();
    window.previewLanguage(&german);
    // The message id serves as the source text in the catalogue, so the expected text can be
    // fetched from the translator directly.
    QCOMPARE(window.advancedAction()->text(), german.translate("QObject", "00096"));
    QVERIFY(window.advancedAction()->text() != english);
    // The catalogue text may hold markup or entities, which a title bar would show as they are;
    // the expected title is therefore its plain text.
    QCOMPARE(window.windowTitle(),
             QTextDocumentFragment::fromHtml(german.translate("QObject", "00018")).toPlainText());
    // A null translator ends the preview. The German one lives on this function's stack, so the
    // window only borrows it.
    window.previewLanguage(nullptr);
    QCOMPARE(window.advancedAction()->text(), english);
}

#include "tst_mainwindow.moc"
