/*
 * Shared behaviour for screens made of a summary, a rich-text message and some buttons, optionally
 * with a speaker run list. setUpTexts() comes first: it takes the message ids out of the widgets,
 * and retranslate() then looks the ids up whenever the language changes. Each setup step that adds
 * controls rebuilds the Tab ring. Activation hooks the footer links to this screen's event filter
 * and sets the focus; deactivation unhooks them.
 */
#include "ConfirmationScreen.h"

#include "BuildConfig.h"
#include "IPlatformSupport.h"
#include "SpeakerRunList.h"
#include "UiText.h"
#include "ViewResources.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QScrollArea>
#include <QTextDocumentFragment>
#include <QUrl>

namespace {
Q_LOGGING_CATEGORY(lcConfirmation, "tavrin.views.confirmation", QtWarningMsg)
const QLatin1String kConfirmationScreenTitleId("00041");
const QLatin1String kLinkColor("#53aef4");

// Every link colour the translation wrote becomes ours. Searched by hand: a regular expression
// would bring the expression library in while the screens are built.
QString withLinkColor(QString message)
{
    // The whole attribute up to its closing quote is replaced, so
    // style="color:red;font-weight:bold" keeps only our colour. An attribute without a closing
    // quote ends the search, and the rest stays as it was.
    const QLatin1String start("style=\"color:");
    const QString ours = QStringLiteral("style=\"color:%1;\"").arg(kLinkColor);
    for (qsizetype from = message.indexOf(start); from >= 0; from = message.indexOf(start, from)) {
        const qsizetype end = message.indexOf(u'"', from + start.size());
        if (end < 0)
            break;
        message.replace(from, end + 1 - from, ours);
        // The replacement begins with the searched text itself; without this step the loop would
        // find it again and never end.
        from += ours.size();
    }
    return message;
}
} // namespace

ConfirmationScreen::ConfirmationScreen(const char* context, QWidget* parent)
    : ScreenWidget(parent)
    , mContext(context)
{
    ViewResources::ensureLoaded();
}

void ConfirmationScreen::setUpTexts(QLabel* summary, QLabel* message, const QList<QAbstractButton*>& buttons,
                                    const QList<QWidget*>& buttonFrames)
{
    mSummary = summary;
    mMessage = message;
    // At this point the labels still hold message ids as their text. They must be saved before
    // retranslate() overwrites them, and a second call would take translated text for ids.
    mSummaryId = summary->text();
    mMessageId = message->text();
    connect(message, &QLabel::linkActivated, this, [this](const QString& link) { openLink(link); });
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QAbstractButton* button = buttons.at(i);
        mButtons.append(button);
        mButtonIds.append(button->text());
        button->installEventFilter(this);
        // value() gives a null frame for a button beyond the end of the frame list, where at()
        // would fail.
        focusDecoration().addButton(button, buttonFrames.value(i));
    }
    updateRing();
    applyApplicationStyleSheet();
    retranslate();
}

void ConfirmationScreen::setUpRunList(QLabel* title, QLabel* list, QScrollArea* scroller,
                                      QAbstractButton* copy)
{
    mRunList = new SpeakerRunList(title, list, scroller, copy, this);
    mRunScroller = scroller;
    mCopyRun = copy;
    scroller->installEventFilter(this);
    copy->installEventFilter(this);
    updateRing();
}

void ConfirmationScreen::setSpeakerRun(SpeakerRun* run)
{
    // A run passed in before setUpRunList() is dropped, not remembered, so the list must be set up
    // first.
    if (mRunList)
        mRunList->setSpeakerRun(run);
}

void ConfirmationScreen::setFooterLinks(const QList<QWidget*>& links)
{
    mFooterLinks.clear();
    for (QWidget* link : links) {
        mFooterLinks.append(link);
    }
    updateRing();
}

// The last footer link leads and the others close the ring. Links A, B, C give C, list, copy,
// buttons, A, B; as the ring wraps round, Tab still goes from B to C.
void ConfirmationScreen::updateRing()
{
    QList<QWidget*> ring;
    if (!mFooterLinks.isEmpty()) {
        ring << mFooterLinks.constLast();
    }
    // The list is a stop only while it has something to scroll.
    if (mRunScroller) {
        ring << mRunScroller;
    }
    if (mCopyRun) {
        ring << mCopyRun;
    }
    for (const QPointer<QAbstractButton>& button : std::as_const(mButtons)) {
        ring << button;
    }
    for (qsizetype i = 0; i + 1 < mFooterLinks.size(); ++i) {
        ring << mFooterLinks.at(i);
    }
    focusDecoration().setFocusRing(ring);
}

bool ConfirmationScreen::openLink(const QString& address)
{
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCWarning(lcConfirmation) << "Not a web address; not opened:" << address;
        return false;
    }
    if (!mPlatformSupport) {
        qCWarning(lcConfirmation) << "No platform support to open" << address;
        return false;
    }
    mPlatformSupport->openWithDefaultHandler(url.toString());
    // True means the address was handed over, not that a browser opened it.
    return true;
}

void ConfirmationScreen::retranslate()
{
    mSummary->setText(UiText::lookup(mContext, mSummaryId));
    // Links take the product's light blue, readable on the dark face.
    QString message = UiText::lookup(mContext, mMessageId);
    // QString::arg() logs a warning when there is no place marker, and not every message has one.
    // The address is escaped because it lands in HTML, where "&" must be written "&amp;".
    if (message.contains(QLatin1String("%1"))) {
        message = message.arg(QString::fromUtf8(BuildConfig::registerUrl).toHtmlEscaped());
    }
    message = withLinkColor(message);
    mMessage->setText(message);
    for (qsizetype i = 0; i < mButtons.size(); ++i) {
        // A destroyed button leaves a null pointer in its place, which keeps the positions in
        // mButtons and mButtonIds in step.
        if (mButtons.at(i)) {
            mButtons.at(i)->setText(UiText::lookup(mContext, mButtonIds.at(i)));
            mButtons.at(i)->setAccessibleName(mButtons.at(i)->text());
        }
    }
    setAccessibleName(mSummary->text());
    // Reduced to plain text so that screen readers don't read out the tags.
    setAccessibleDescription(QTextDocumentFragment::fromHtml(message).toPlainText().trimmed());
}

void ConfirmationScreen::activateWidget()
{
    if (!isActive()) {
        return;
    }
    Q_EMIT sigDisableErrorDialogs();
    // The links belong to the window, not to this screen, so the filter is on them only between
    // activation and deactivation.
    for (const QPointer<QWidget>& link : std::as_const(mFooterLinks)) {
        if (link) {
            link->installEventFilter(this);
        }
    }
    if (QAbstractButton* button = firstButton()) {
        button->setFocus(Qt::OtherFocusReason);
    }
    focusDecoration().refresh();
    Q_EMIT updateScreenTitle(kConfirmationScreenTitleId);
}

void ConfirmationScreen::deactivateWidget()
{
    for (const QPointer<QWidget>& link : std::as_const(mFooterLinks)) {
        if (link) {
            link->removeEventFilter(this);
        }
    }
}

void ConfirmationScreen::disableErrorDialogs()
{
    if (isActive()) {
        Q_EMIT sigDisableErrorDialogs();
    }
}

void ConfirmationScreen::changeEvent(QEvent* event)
{
    // A language change can arrive before setUpTexts(), when there are no labels for retranslate()
    // to write to.
    if (event->type() == QEvent::LanguageChange && mSummary) {
        retranslate();
        if (mRunList)
            mRunList->retranslate();
        applyApplicationStyleSheet();
    }
    ScreenWidget::changeEvent(event);
}
