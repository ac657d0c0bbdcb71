/*
 * Builds the wizard's window disabled and veiled, and opens it in activate(), which adds the menus
 * and runs the fade-in through contentOpacity. Quit and the close button both end in
 * requestExit(), which puts the exit check's question first, if a check is set, and then emits
 * sigExitVelto(); the window never closes itself here. Menu texts and the title come from text(),
 * which prefers a previewed catalogue to the installed language, and they are set anew whenever
 * either changes.
 */
#include "MainWindow.h"

#include "ContentVeil.h"
#include "FixedWindowSize.h"
#include "StyleSheets.h"
#include "SvgIconEngine.h"
#include "UiText.h"
#include "ViewResources.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTextDocumentFragment>
#include <QTranslator>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , mFileMenu(new QMenu(this))
    , mHelpMenu(new QMenu(this))
    , mAdvancedAction(new QAction(this))
    , mQuitAction(new QAction(this))
    , mSystemInformationAction(new QAction(this))
    , mFadeIn(new QPropertyAnimation(this, "contentOpacity", this))
{
    ViewResources::ensureLoaded();
    setObjectName(QStringLiteral("MainWindow"));
    setClientSize(QSize(800, 600));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(central);
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    bar->setGeometry(0, 0, 800, 22);
    setMenuBar(bar);

    // Title and close button only: the wizard has a fixed size and is never minimised from here.
    Qt::WindowFlags flags = windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags &= ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowFlags(flags | Qt::WindowCloseButtonHint);
    FixedWindowSize::keep(this);
    setWindowIcon(SvgIconEngine::icon(QStringLiteral(":/images/logo_id.svg")));

    setContentOpacity(0.0);
    setEnabled(false);

    mFileMenu->setObjectName(QStringLiteral("menu_File"));
    mHelpMenu->setObjectName(QStringLiteral("menu_Help"));
    mAdvancedAction->setObjectName(QStringLiteral("action_Advanced_Configuration"));
    mQuitAction->setObjectName(QStringLiteral("action_Quit"));
    mSystemInformationAction->setObjectName(QStringLiteral("action_System_Information"));
    mFadeIn->setDuration(300);
    mFadeIn->setStartValue(0.0);
    mFadeIn->setEndValue(1.0);
    retranslate();
}

void MainWindow::setFadeInDuration(int milliseconds)
{
    mFadeIn->setDuration(milliseconds);
}

void MainWindow::setClientSize(const QSize& size)
{
    mClientSize = size;
    fitClientSize();
}

// The planned size is the starting point each time, not the present one, so the window can shrink
// again when the menu bar gets lower. A planned 800 x 620 with a minimum hint of 800 x 626 becomes
// 800 x 626.
void MainWindow::fitClientSize()
{
    // The size was planned with a menu allowance; the styled menu bar may be taller, and the
    // screens must not lose their bottom rows to it.
    const QSize size = mClientSize.expandedTo(minimumSizeHint());
    // The artwork never sits in the corner of a larger window.
    setFixedSize(size);
}

bool MainWindow::event(QEvent* event)
{
    // A layout request arrives when the size needs of the contents change, for instance once the
    // menu bar is filled or restyled. Requests that come before a size is set are passed over: a
    // default QSize is -1 x -1 and not valid.
    if (event->type() == QEvent::LayoutRequest && mClientSize.isValid()) {
        fitClientSize();
    }
    return QMainWindow::event(event);
}

void MainWindow::setContentOpacity(qreal opacity)
{
    mContentOpacity = opacity;
    // The screen graph replaces the central widget: the veil goes over whichever is there now.
    QWidget* central = centralWidget();
    if (!central) {
        return;
    }
    // Each central widget gets a veil of its own, made on first use. Only direct children are
    // searched, so a veil deeper inside a screen is not taken for this one.
    auto* veil = central->findChild<ContentVeil*>(QString(), Qt::FindDirectChildrenOnly);
    if (!veil) {
        veil = new ContentVeil(this, central);
    }
    veil->setContentOpacity(opacity);
}

// An id the previewed catalogue lacks falls through to the installed language, so an incomplete
// catalogue gives mixed texts, not blanks. Should the catalogue be deleted, the QPointer turns
// null and the next retranslate() uses the installed language.
QString MainWindow::text(const char* context, const char* messageId, const char* english) const
{
    if (mPreview) {
        const QString previewed = mPreview->translate(context, messageId);
        if (!previewed.isEmpty())
            return previewed;
    }
    return UiText::lookup(context, messageId, english);
}

void MainWindow::previewLanguage(QTranslator* catalogue)
{
    if (mPreview == catalogue)
        return;
    mPreview = catalogue;
    retranslate();
}

void MainWindow::retranslate()
{
    mFileMenu->setTitle(text("QObject", "00095", "&File"));
    mAdvancedAction->setText(text("QObject", "00096", "Advanced Setup"));
    mQuitAction->setText(text("QObject", "00097", "&Quit"));
    mHelpMenu->setTitle(text("QObject", "00130", "&Help"));
    mSystemInformationAction->setText(text("QObject", "00131", "System Information"));
    // A title bar would show tags and entities as they are written, so the text is read as HTML
    // and only its plain words are used.
    setWindowTitle(QTextDocumentFragment::fromHtml(text("QObject", "00018", "")).toPlainText());
}

void MainWindow::activate()
{
    // Transparent since it was measured for placement; the screens fade in through their own
    // opacity from here.
    if (windowOpacity() < 1.0) {
        setWindowOpacity(1.0);
    }
    // activate() can be called more than once. Without the flag each call would connect the
    // actions again, and one click on Quit would run its slot twice.
    if (!mMenusAdded) {
        mMenusAdded = true;
        menuBar()->addMenu(mFileMenu);
        mFileMenu->addAction(mAdvancedAction);
        connect(mAdvancedAction, &QAction::triggered, this,
                &MainWindow::on_action_Advanced_Configuration_triggered);
        mFileMenu->addAction(mQuitAction);
        connect(mQuitAction, &QAction::triggered, this, &MainWindow::on_action_Quit_triggered);
        menuBar()->addMenu(mHelpMenu);
        mHelpMenu->addAction(mSystemInformationAction);
        connect(mSystemInformationAction, &QAction::triggered, this,
                &MainWindow::on_action_System_Information_triggered);
    }
    // These two entries stay grey until enableMenuItems() is called. Quit is left alone by both
    // functions, so it works as soon as the window is enabled.
    disableMenuItems();
    setEnabled(true);
    raise();
    mFadeIn->start();
}

void MainWindow::bringToFront()
{
    if (!isVisible())
        return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void MainWindow::enableMenuItems()
{
    mAdvancedAction->setEnabled(true);
    mSystemInformationAction->setEnabled(true);
}

void MainWindow::disableMenuItems()
{
    mAdvancedAction->setEnabled(false);
    mSystemInformationAction->setEnabled(false);
}

void MainWindow::on_action_Advanced_Configuration_triggered()
{
    Q_EMIT sigActivateAdvancedConfiguration();
}

void MainWindow::on_action_Quit_triggered()
{
    requestExit();
}

void MainWindow::requestExit()
{
    if (!mExitCheck) {
        Q_EMIT sigExitVelto();
        return;
    }
    // A second request while the question is open is dropped. The check has to answer in the end,
    // since only its answer clears the flag.
    if (mAskingExit)
        return;
    // Set before the check runs, because the check may answer from within the call. Set
    // afterwards, the flag would stay true and block later requests.
    mAskingExit = true;
    // The answer may come after the window is gone; the QPointer is then null and the answer is
    // ignored.
    mExitCheck([window = QPointer<MainWindow>(this)](bool exit) {
        if (!window)
            return;
        window->mAskingExit = false;
        if (exit)
            Q_EMIT window->sigExitVelto();
    });
}

void MainWindow::on_action_System_Information_triggered()
{
    Q_EMIT sigActivateSystemInformation();
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // A new sheet repolishes every widget of every screen; only a new font family needs that.
        const QString sheet = StyleSheets::text(StyleSheets::Velto);
        if (styleSheet() != sheet)
            setStyleSheet(sheet);
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    requestExit();
    // The close is refused whatever the answer, which may come only after this returns;
    // sigExitVelto() alone carries the wish to leave.
    event->ignore();
}
