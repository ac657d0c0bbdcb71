/*
 * Shows the licence page in the user's language with a Back and an Agree button. The page is
 * loaded on the first show and not in the constructor; later shows and language changes go through
 * loadLicence(), which reads a page only when its resource name differs from the loaded one. Key
 * presses on the browser and the two buttons arrive in eventFilter(), which offers them to
 * handleNavigationKey() before the base class. Agree and Back leave as signals.
 */
#include "EulaWidget.h"

#include "HiDpiPixmap.h"
#include "ScreenBackground.h"
#include "TitleText.h"
#include "UiText.h"
#include "ViewResources.h"
#include "ui_EulaWidget.h"

#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScrollBar>

namespace {
const char* const kEulaContext = "EulaWidget";
const QLatin1String kEulaHeaderId("00004");
const QLatin1String kEulaBackId("00005");
const QLatin1String kAgreeId("00007");
const QLatin1String kBrowserNameId("00183");
const QLatin1String kBrowserDescriptionId("00184");
const QLatin1String kBackDescriptionId("00185");
const QLatin1String kAgreeDescriptionId("00186");
// Each catalogue names its own locale here, so the licence follows whatever catalogue is installed.
const QLatin1String kLicenceLocaleId("01201");
} // namespace

EulaWidget::EulaWidget(QWidget* parent)
    : ScreenWidget(parent)
    , mUi(std::make_unique<Ui::EulaWidget>())
{
    ViewResources::ensureLoaded();
    mUi->setupUi(this);
    HiDpiPixmap::showHeaderLogo(mUi->EU_Label_Logo);
    ScreenBackground::paintUnder(mUi->EU_Frame_Main);
    applyApplicationStyleSheet();

    QTextBrowser* browser = mUi->EU_TextBrowser_Message;
    // The browser is filtered too, although it is not in the focus ring, so that Tab and Enter
    // also work from the licence text.
    for (QWidget* control :
         std::initializer_list<QWidget*>{browser, mUi->EU_PushButton_Back, mUi->EU_PushButton_Agree}) {
        control->installEventFilter(this);
    }
    focusDecoration().addButton(mUi->EU_PushButton_Back, mUi->EU_Frame_PushButton_Back);
    focusDecoration().addButton(mUi->EU_PushButton_Agree, mUi->EU_Frame_PushButton_Agree);
    focusDecoration().setFocusRing({mUi->EU_PushButton_Back, mUi->EU_PushButton_Agree});

    retranslate();
}

// The page is loaded before the base class handles the event, so the text is in place by then.
void EulaWidget::showEvent(QShowEvent* event)
{
    loadLicence();
    ScreenWidget::showEvent(event);
}

void EulaWidget::loadLicence()
{
    const QString resource = licenceResource(UiText::lookup(kEulaContext, kLicenceLocaleId));
    // Compares resource names, not locales: two languages without a page of their own share the
    // default one, and switching between them keeps the text and the scroll position.
    if (resource == mLoadedLicence) {
        return;
    }
    // Recorded before the file is opened, so a page that can't be read is not tried again until
    // the name changes.
    mLoadedLicence = resource;
    // The page is Latin-1 with entities for anything else; a missing page leaves the view empty.
    QFile page(resource);
    if (page.open(QIODevice::ReadOnly)) {
        mUi->EU_TextBrowser_Message->setHtml(QString::fromLatin1(page.readAll()));
    } else {
        mUi->EU_TextBrowser_Message->clear();
    }
}

EulaWidget::~EulaWidget() = default;

QString EulaWidget::licenceResource()
{
    return QStringLiteral(":EULA/VeltoEula.htm");
}

// A locale such as "de_DE" gives ":EULA/VeltoEula_de_DE.htm" when that resource exists. Forms such
// as "de" or "de_de" fail the pattern, and they end at the default page just like a locale without
// a page.
QString EulaWidget::licenceResource(const QString& locale)
{
    // Static, so the pattern is built once and reused by later calls.
    static const QRegularExpression localeName(QStringLiteral("^[a-z]{2}_[A-Z]{2}$"));
    if (localeName.match(locale).hasMatch()) {
        const QString translated = QStringLiteral(":EULA/VeltoEula_%1.htm").arg(locale);
        if (QFile::exists(translated)) {
            return translated;
        }
    }
    return licenceResource();
}

void EulaWidget::retranslate()
{
    mUi->EU_Label_AppTitle->setText(TitleText::productTitle());
    mUi->EU_Label_Header->setText(UiText::lookup(kEulaContext, kEulaHeaderId));
    mUi->EU_PushButton_Back->setText(UiText::lookup(kEulaContext, kEulaBackId));
    mUi->EU_PushButton_Agree->setText(UiText::lookup(kEulaContext, kAgreeId));
    // The accessible names are read back from the buttons, so the texts above must be set first.
    mUi->EU_PushButton_Back->setAccessibleName(mUi->EU_PushButton_Back->text());
    mUi->EU_PushButton_Agree->setAccessibleName(mUi->EU_PushButton_Agree->text());
    mUi->EU_PushButton_Back->setAccessibleDescription(UiText::lookup(kEulaContext, kBackDescriptionId));
    mUi->EU_PushButton_Agree->setAccessibleDescription(UiText::lookup(kEulaContext, kAgreeDescriptionId));
    mUi->EU_TextBrowser_Message->setAccessibleName(UiText::lookup(kEulaContext, kBrowserNameId));
    mUi->EU_TextBrowser_Message->setAccessibleDescription(
        UiText::lookup(kEulaContext, kBrowserDescriptionId));
}

void EulaWidget::on_EU_PushButton_Back_clicked()
{
    Q_EMIT previous();
}

void EulaWidget::on_EU_PushButton_Agree_clicked()
{
    // Error dialogs go on before the screen machine leaves the licence.
    Q_EMIT sigEnableErrorDialogs();
    Q_EMIT acceptEula();
}

void EulaWidget::stateEntered()
{
    ScreenWidget::stateEntered();
}

void EulaWidget::stateExited()
{
    ScreenWidget::stateExited();
}

void EulaWidget::activateWidget()
{
    if (isActive()) {
        focusAgreeButton();
    }
}

// Nothing to undo: activateWidget() does no more than set the focus.
void EulaWidget::deactivateWidget() {}

void EulaWidget::focusAgreeButton()
{
    setTabOrder(mUi->EU_PushButton_Back, mUi->EU_PushButton_Agree);
    setTabOrder(mUi->EU_PushButton_Agree, mUi->EU_PushButton_Back);
    mUi->EU_PushButton_Agree->setFocus(Qt::OtherFocusReason);
}

// The base class gets every event, after the local handling.
void EulaWidget::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        retranslate();
        applyApplicationStyleSheet();
        // A page not shown yet is read when the screen shows.
        if (!mLoadedLicence.isEmpty()) {
            loadLicence();
        }
        break;
    // This event comes for disabling as well as enabling, hence the isEnabled() test. Qt takes the
    // focus from a disabled widget, so it has to be given back afterwards.
    case QEvent::EnabledChange:
        // Only the screen on show takes the focus back.
        if (isEnabled() && isActive()) {
            focusAgreeButton();
        }
        break;
    default:
        break;
    }
    ScreenWidget::changeEvent(event);
}

// Returns true when the key is used up; false lets the event go on to the base filter.
bool EulaWidget::handleNavigationKey(QObject* watched, QKeyEvent* event)
{
    QPushButton* back = mUi->EU_PushButton_Back;
    QPushButton* agree = mUi->EU_PushButton_Agree;
    // Tried before Tab and Enter, and only from the buttons. In the licence text itself, the
    // reading keys are left to the browser.
    if ((watched == back || watched == agree) && scrollLicence(event->key())) {
        return true;
    }
    // Qt reports Shift+Tab as Key_Backtab, so both directions count as Tab here.
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!tab && !enter) {
        return false;
    }
    // With two buttons, forward and backward lead to the same one; only the reason passed to
    // setFocus() differs.
    const Qt::FocusReason reason =
        event->key() == Qt::Key_Backtab ? Qt::BacktabFocusReason : Qt::TabFocusReason;
    if (watched == back) {
        if (tab) {
            agree->setFocus(reason);
        } else {
            // animateClick() shows the button pressed and emits clicked a moment later, so the
            // slot runs after this filter has returned.
            back->animateClick();
        }
        return true;
    }
    if (watched == agree) {
        if (tab) {
            back->setFocus(reason);
        } else {
            agree->animateClick();
        }
        return true;
    }
    // From the licence text, Tab in either direction goes to Agree, and Enter presses Agree.
    if (watched == mUi->EU_TextBrowser_Message) {
        if (tab) {
            agree->setFocus(reason);
        } else {
            agree->animateClick();
        }
        return true;
    }
    return false;
}

// True means that the key is a reading key, not that the text moved: Up at the very top is still
// used up and doesn't reach the button.
bool EulaWidget::scrollLicence(int key)
{
    // The ring holds only the buttons: from them, the reading keys scroll the licence.
    QScrollBar* bar = mUi->EU_TextBrowser_Message->verticalScrollBar();
    switch (key) {
    case Qt::Key_Up:
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case Qt::Key_Down:
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    case Qt::Key_PageUp:
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
    case Qt::Key_PageDown:
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
    case Qt::Key_Home:
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        return true;
    case Qt::Key_End:
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        return true;
    default:
        return false;
    }
}

bool EulaWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The type test must stay first: it makes the cast to QKeyEvent valid, and the && keeps other
    // events from reaching it.
    if (event->type() == QEvent::KeyPress && handleNavigationKey(watched, static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return ScreenWidget::eventFilter(watched, event);
}
