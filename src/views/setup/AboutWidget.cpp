/*
 * Shows the system-information page and rebuilds it whole whenever its data may have changed. The
 * constructor reads the template once; updateText then gathers texts, speaker values and a
 * computer reading, has AboutPageFiller build the HTML and sizes the view to the result. A show
 * event always rebuilds, while news from the manager and a language change rebuild only when
 * mActive is set. Keys and focus events of the scroll area and the Close button pass through
 * eventFilter, and closing is reported by a signal, leaving the owner to act on it.
 */
#include "AboutWidget.h"

#include "AboutPageFiller.h"
#include "AboutScreenManager.h"
#include "AppInfo.h"
#include "BcoModuleVersion.h"
#include "LoggerFactory.h"
#include "StyleSheets.h"
#include "TitleText.h"
#include "UiText.h"
#include "ViewResources.h"
#include "ui_AboutWidget.h"

#include <QFile>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QScrollBar>
#include <QTextDocument>

#include <cmath>

namespace {
// The threshold is warning, so the debug line in the constructor stays silent until a logging rule
// enables this category.
Q_LOGGING_CATEGORY(lcAbout, "tavrin.views.about", QtWarningMsg)

QString qobjectText(const char* id)
{
    // The lookup is repeated on each call, so rebuilding the page is enough to bring in a new
    // language.
    return UiText::lookup("QObject", QString::fromLatin1(id));
}

// For getters that return a flag and write their text through a reference. The text counts only
// when the flag is true, because updateText reuses one variable that may still hold the value read
// before.
std::optional<QString> known(bool held, const QString& text)
{
    return held ? std::optional<QString>(text) : std::nullopt;
}

// For getters that report "nothing yet" as an empty string. AboutPageFiller::value would show such
// a string as a blank, so it becomes nullopt to bring up the fallback text.
std::optional<QString> nonEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// The speaker's own stand-ins for a module version it has not read are no version at all.
std::optional<QString> moduleVersion()
{
    const QString text = BcoModuleVersion::text();
    return BcoModuleVersion::isKnown(text) ? std::optional<QString>(text) : std::nullopt;
}

// The network's quality is a share of full strength; the catalogue writes the percentage its way.
QString percentText(const QString& quality)
{
    // The number goes into the catalogue text before AboutPageFiller::value escapes the whole, so
    // markup in that catalogue text would show as typed.
    return qobjectText("01204").arg(quality);
}
} // namespace

// The logger is not owned and must outlive the widget, since updateText uses it on each rebuild.
AboutWidget::AboutWidget(QWidget* parent, HalvexCommon::ILogger* logger)
    : QFrame(parent)
    , mUi(std::make_unique<Ui::AboutBramlet>())
    , mLogger(logger ? logger : HalvexCommon::LoggerFactory::instance().getLogger())
{
    ViewResources::ensureLoaded();
    mUi->setupUi(this);
    applyApplicationStyleSheet();
    // The form carries a catalogue id as the button's text. It is saved before the translation
    // overwrites it, because changeEvent needs the id to look the text up again.
    mCloseId = mUi->AB_PushButton_Close->text();
    mUi->AB_PushButton_Close->setText(UiText::lookup("AboutBramlet", mCloseId));
    mUi->AB_PushButton_Close->setAccessibleName(mUi->AB_PushButton_Close->text());
    mUi->AB_TextEdit->setAccessibleName(qobjectText("00131"));
    setAccessibleName(qobjectText("00131"));

    QFile page(templateResource());
    // If the resource does not open, mTemplate stays empty, and so does each page built from it:
    // there is no placeholder to fill and no closing body tag to insert the networks before.
    if (page.open(QIODevice::ReadOnly))
        mTemplate = QString::fromUtf8(page.readAll());
    else
        qCDebug(lcAbout).noquote() << "AboutWidget failed to open " + templateResource();

    // Both widgets are watched, so the keys in handleKeyPress work whichever of them has the
    // focus.
    mUi->AB_ScrollArea->installEventFilter(this);
    mUi->AB_PushButton_Close->installEventFilter(this);
    mUi->AB_PushButton_Close->setFocusPolicy(Qt::StrongFocus);
    mFocusDecoration.addButton(mUi->AB_PushButton_Close, mUi->AB_Frame_PushButton_Close);
}

// Defined here, where the Ui class is complete; the unique_ptr could not delete it from the
// header's forward declaration.
AboutWidget::~AboutWidget() = default;

QString AboutWidget::templateResource()
{
    return QStringLiteral(":/src/views/aboutTemplate.html");
}

void AboutWidget::applyApplicationStyleSheet()
{
    // In the main window the window's sheet applies; a copy here would be parsed and matched again.
    if (isWindow())
        setStyleSheet(StyleSheets::text(StyleSheets::Velto));
}

// Null is allowed and leads to the fallback texts. The page is not rebuilt here; the next show or
// change of data does that.
void AboutWidget::setAboutScreenManager(const QSharedPointer<AboutScreenManager>& manager)
{
    // Drops all connections from the old manager to this widget, so it no longer triggers
    // rebuilds. Setting the same manager twice also leaves a single connection.
    if (mManager)
        disconnect(mManager.data(), nullptr, this, nullptr);
    mManager = manager;
    if (mManager)
        connect(mManager.data(), &AboutScreenManager::newInformation, this, &AboutWidget::dataHasChanged);
}

// News that arrives while inactive can be dropped, because showEvent reads everything afresh.
void AboutWidget::dataHasChanged()
{
    if (mActive)
        updateText();
}

void AboutWidget::setActive()
{
    mActive = true;
}

void AboutWidget::clearActive()
{
    mActive = false;
}

// Connected by name from setupUi. Renaming the slot or the button breaks the link without a
// compile error.
void AboutWidget::on_AB_PushButton_Close_clicked()
{
    Q_EMIT sigCloseAbout();
}

// Builds the page in a fixed order: labels, speaker values, computer values, filling, networks,
// height. Nothing is carried over from the page before except the template.
void AboutWidget::updateText()
{
    using Filler = AboutPageFiller;
    const QString notAvailable = qobjectText("00146");
    // A placeholder in the template without an entry stays visible as raw text, so each name used
    // there needs an entry here or further down.
    AboutPageFiller::Entries entries = {
        {QStringLiteral("%SYSTEM_INFORMATION_TITLE"), Filler::label(qobjectText("00131"))},
        {QStringLiteral("%PC_APP_NAME"), Filler::label(TitleText::productTitle())},
        {QStringLiteral("%SOFTWARE_VERSION_LABEL"), Filler::rowLabel(qobjectText("00084"))},
        {QStringLiteral("%VELTO_SOFTWARE_VERSION"),
         Filler::value(QString::fromLatin1(AppInfo::buildVersion), {})},
        {QStringLiteral("%PRODUCT_ID_LABEL"), Filler::rowLabel(qobjectText("00081"))},
        {QStringLiteral("%SERIAL_NUMBER_LABEL"), Filler::rowLabel(qobjectText("00082"))},
        {QStringLiteral("%MAC_ADDRESS_LABEL"), Filler::rowLabel(qobjectText("00156"))},
        {QStringLiteral("%V2_LABEL"), Filler::rowLabel(qobjectText("01202"))},
        {QStringLiteral("%V2_VALUE"), Filler::value(moduleVersion(), notAvailable)},
        {QStringLiteral("%IP_ADDRESS_LABEL"), Filler::rowLabel(qobjectText("00070"))},
        {QStringLiteral("%NETWORK_LABEL"), Filler::rowLabel(qobjectText("00108"))},
        {QStringLiteral("%SIGNAL_STRENGTH_LABEL"), Filler::rowLabel(qobjectText("00132"))},
        {QStringLiteral("%RSSI_LABEL"), Filler::rowLabel(qobjectText("01203"))},
        {QStringLiteral("%CHANNEL_LABEL"), Filler::rowLabel(qobjectText("00135"))},
        {QStringLiteral("%COMPUTER_INFORMATION_LABEL"), Filler::label(qobjectText("00109"))},
    };
    AboutScreenManager* manager = mManager.data();
    QString text;
    // The fallback is chosen per value: a missing name leaves a blank, a missing network has its
    // own text, and the others read "not available".
    const auto speakerValue = [&](const char* placeholder, const std::optional<QString>& value,
                                  const QString& missing) {
        entries.insert(QLatin1String(placeholder), Filler::value(value, missing));
    };
    // Both branches fill the same ten placeholders; one added to the first belongs in the second
    // as well.
    if (manager) {
        speakerValue("%BRAMLET_NAME", manager->getDeviceName(), {});
        // A value still being fetched reads "Not available" rather than nothing.
        speakerValue("%BRAMLET_PRODUCT_ID", nonEmpty(manager->getProductId()), notAvailable);
        speakerValue("%BRAMLET_SERIAL_NUMBER", nonEmpty(manager->getSerialNumber()), notAvailable);
        speakerValue("%BRAMLET_MAC_ADDRESS", nonEmpty(manager->getMacAddress()), notAvailable);
        speakerValue("%BRAMLET_SOFTWARE_VERSION", nonEmpty(manager->getSoftwareVersion()), notAvailable);
        // From here on text is shared by the getters, so each result must be stored before the
        // next getter runs.
        bool held = manager->getIpAddress(text);
        speakerValue("%BRAMLET_IP_ADDRESS", known(held, text), notAvailable);
        held = manager->getSsid(text);
        speakerValue("%BRAMLET_SSID", known(held, text), qobjectText("00145"));
        held = manager->getSignalQuality(text);
        speakerValue("%SIGNAL_STRENGTH_DATA", known(held, percentText(text)), notAvailable);
        held = manager->getRssi(text);
        speakerValue("%RSSI_DATA", known(held, text), notAvailable);
        held = manager->getChannel(text);
        speakerValue("%CHANNEL_DATA", known(held, text), notAvailable);
    } else {
        speakerValue("%BRAMLET_NAME", QString(), {});
        for (const char* name : {"%BRAMLET_PRODUCT_ID", "%BRAMLET_SERIAL_NUMBER", "%BRAMLET_MAC_ADDRESS",
                                 "%BRAMLET_SOFTWARE_VERSION", "%BRAMLET_IP_ADDRESS", "%SIGNAL_STRENGTH_DATA",
                                 "%RSSI_DATA", "%CHANNEL_DATA"})
            speakerValue(name, std::nullopt, notAvailable);
        speakerValue("%BRAMLET_SSID", std::nullopt, qobjectText("00145"));
    }
    // The computer section: a missing reading or figure shows "Not available".
    const std::optional<HalvexCommon::SystemInfo> info = Filler::readSystemInfo(*mLogger);
    entries.insert(QStringLiteral("%OS_LABEL"), Filler::rowLabel(qobjectText("00136")));
    entries.insert(QStringLiteral("%TOTAL_MEMORY_LABEL"), Filler::rowLabel(qobjectText("00137")));
    entries.insert(QStringLiteral("%AVAILABLE_MEMORY_LABEL"), Filler::rowLabel(qobjectText("00138")));
    // Merges the three computer values into the map; a key already present would be overwritten.
    entries.insert(Filler::computerValues(info, notAvailable));

    // Filling comes before inserting, which keeps the speaker's list of networks out of the
    // placeholder search. In a page without a closing body tag the networks are left out.
    mPageHtml = Filler::insertBeforeBodyEnd(Filler::fill(mTemplate, entries), ssidListHtml());
    QTextEdit* view = mUi->AB_TextEdit;
    view->setHtml(mPageHtml);
    QTextDocument* document = view->document();
    // The width has to be set before the size is read, since the height depends on where lines
    // wrap. A height of 812.3 is rounded up to 813, so the last fraction of a line is not cut off.
    document->setTextWidth(view->viewport()->width());
    view->setFixedHeight(int(std::ceil(document->size().height())));
}

// An empty result, from no manager or from an empty list, leaves the page as it is when inserted.
QString AboutWidget::ssidListHtml()
{
    if (!mManager)
        return {};
    return AboutPageFiller::networkListHtml(mManager->getSsidList(), qobjectText("00143"),
                                            qobjectText("00144"));
}

// Each show starts at the top with the focus on Close, and rebuilds the page whether or not
// mActive is set.
void AboutWidget::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    mUi->AB_ScrollArea->verticalScrollBar()->setValue(mUi->AB_ScrollArea->verticalScrollBar()->minimum());
    QPushButton* close = mUi->AB_PushButton_Close;
    close->setFocus(Qt::OtherFocusReason);
    close->setDefault(true);
    close->setAutoDefault(true);
    // Comes after the focus and default changes, so that the refresh runs on the button's final
    // state.
    mFocusDecoration.refresh();
    updateText();
}

// Widget texts are renewed at once. The page itself waits for the next show when inactive, and the
// base class gets the event in either case.
void AboutWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        mUi->AB_PushButton_Close->setText(UiText::lookup("AboutBramlet", mCloseId));
        mUi->AB_PushButton_Close->setAccessibleName(mUi->AB_PushButton_Close->text());
        setAccessibleName(qobjectText("00131"));
        mUi->AB_TextEdit->setAccessibleName(qobjectText("00131"));
        if (mActive)
            updateText();
        applyApplicationStyleSheet();
    }
    QFrame::changeEvent(event);
}

// Keys come first, then the focus decoration, then the base class. The type is tested before the
// cast because only key events may be treated as QKeyEvent.
bool AboutWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && handleKeyPress(watched, static_cast<QKeyEvent*>(event)))
        return true;
    if (mFocusDecoration.handleEvent(watched, event))
        return true;
    return QFrame::eventFilter(watched, event);
}

bool AboutWidget::handleKeyPress(QObject* watched, QKeyEvent* event)
{
    if (watched != mUi->AB_ScrollArea && watched != mUi->AB_PushButton_Close)
        return false;
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Tab and Shift+Tab both lead to Close and are consumed, so the focus does not leave the
        // page by these keys.
        mUi->AB_PushButton_Close->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The simulated click ends in the same slot as a mouse click, so there is one way to
        // close.
        mUi->AB_PushButton_Close->animateClick();
        return true;
    default:
        // Other keys, such as the arrows, go on to the watched widget and can still scroll.
        return false;
    }
}
