/*
 * Drives a network setup screen the way a user would, with clicks and key presses, and checks both
 * what it displays and what it sends. A fake manager stands in for the speaker side: a test
 * changes its fields, calls dataHasChanged() or re-enters the screen to have them read, and then
 * looks at what the fake recorded. A helper struct wires manager, join session and widget together
 * and enters the screen, so a test starts on a visible, filled screen. Table-driven tests build a
 * new one for each row, which keeps choices and typed text from leaking between rows. State that
 * outlives a screen, such as the message handler, logging rules and Caps Lock state, is put back
 * by the test that changed it.
 */
#include "CapsLockIndicator.h"
#include "HostileTexts.h"
#include "JoinSession.h"
#include "ManualNetworkSetupWidget.h"
#include "NetworkSetupScreenManager.h"
#include "NetworkSetupWidget.h"
#include "OutsideText.h"
#include "QuietPlatformWarnings.h"
#include "SpeakerRun.h"
#include "TypeText.h"
#include "UiText.h"
#include "VeltoComboBox.h"
#include "WifiCredentialRules.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QToolTip>

#include <malloc.h>

// Answers the screen from fixed data and records what the screen sends.
class FakeManager : public NetworkSetupScreenManager
{
public:
    QString name = QStringLiteral("Kitchen");
    QList<BramletAccessPointInfo> list;
    // Tests flip this and then call dataHasChanged(), because the fake itself sends no
    // notification when its fields change.
    bool haveData = true;
    int stops = 0;
    // Sent names and profiles are kept in lists rather than as a last value, so a test can also
    // notice a request that went out twice or not at all.
    QStringList sentNames;
    QList<WifiProfile> sentProfiles;

    QString getDeviceName() override { return name; }
    QList<BramletAccessPointInfo> getSsidList() override { return list; }
    bool haveNetworkData() override { return haveData; }
    void startFetching() override {}
    void stopFetching() override { ++stops; }
    void setDeviceName(const QString& deviceName) override { sentNames << deviceName; }
    void setWifiProfile(const WifiProfile& profile) override { sentProfiles << profile; }
    // Answers true for any access point, so no entry of a test's list is treated as out of this
    // speaker's reach.
    bool isSeenByThisSpeaker(const BramletAccessPointInfo&) const override { return true; }
};

namespace {
// Bytes handed out by malloc and not yet freed.
size_t heapInUse()
{
    // The figure covers the whole process, so it means something only as the difference between
    // two readings taken in the same state.
    return mallinfo2().uordblks;
}

// Builds a list entry the way a scan would report it. ssidBytes stays unset here; a test whose raw
// bytes cannot be recovered from the text sets it afterwards.
BramletAccessPointInfo point(const QString& ssid, const char* security, int quality = 80)
{
    BramletAccessPointInfo info;
    info.ssid = ssid;
    info.securityType = QString::fromLatin1(security);
    // qstrcmp() returns 0 on equality, so "WPAPSK" gets the cipher "AES", while "NONE" and "WEP"
    // get an empty one.
    info.cipher = QString::fromLatin1(qstrcmp(security, "WPAPSK") == 0 ? "AES" : "");
    info.quality = quality;
    return info;
}

// Global because qInstallMessageHandler() takes a plain function pointer, which cannot carry a
// list of its own. It keeps its content between tests, so a user must clear it first.
QStringList gCaptured;
void capture(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    // The category pointer may be null and is then taken as empty text. Category and message are
    // joined, so a search covers both.
    gCaptured << QString::fromLatin1(context.category ? context.category : "") + u' ' + message;
}
} // namespace

// The screen, shown and active, with a manager that knows three networks.
struct Screen
{
    // The order matters: the list is filled and manager and session are attached before
    // stateEntered(), so the first fill already sees the three networks. A test that changes the
    // manager later must call dataHasChanged() or leave and re-enter the screen.
    Screen()
    {
        manager->list = {point(QStringLiteral("Home WPA"), "WPAPSK"), point(QStringLiteral("Cafe"), "NONE"),
                         point(QStringLiteral("Old WEP"), "WEP", 20)};
        widget.setScreenManager(manager);
        session.setScreenManager(manager.data());
        widget.setJoinSession(&session);
        widget.resize(742, 550);
        widget.show();
        widget.activateWindow();
        widget.stateEntered();
    }
    // Looks a widget up by object name and type. findChild() returns null when either does not
    // match, and the callers use the result directly, so the names in this file must follow those
    // set on the screen.
    template <typename T> T* child(const char* name)
    {
        return widget.findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* name() { return child<QLineEdit>("NS_LineEdit_DeviceName"); }
    QLineEdit* password() { return child<QLineEdit>("NS_LineEdit_Password"); }
    QPushButton* connect() { return child<QPushButton>("NS_PushButton_3"); }
    QLabel* hint() { return child<QLabel>("NS_Label_CredentialHint"); }
    // Searches by the accessible text, because the visible text may be shortened or have
    // characters replaced. An unknown name gives index -1, which leaves the combo box without a
    // selection.
    void select(const QString& ssid)
    {
        widget.networkList()->setCurrentIndex(widget.networkList()->findData(ssid, Qt::AccessibleTextRole));
    }
    // Replaces the content through key events instead of setText(), because only user edits emit
    // textEdited(). Selecting all and pressing Backspace clears the field first, so an empty text
    // leaves it empty.
    void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        typeText(edit, text);
    }

    // Members are destroyed in reverse order: the widget goes first, then the session it points
    // to, and the manager last. Moving these lines would leave the widget or the session with a
    // pointer to something already gone.
    QSharedPointer<FakeManager> manager = QSharedPointer<FakeManager>::create();
    JoinSession session;
    NetworkSetupWidget widget;
};

class NetworkSetupWidgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once, before the first test function.
    void initTestCase() { quietPlatformWarnings(); }

    // Rows sit on both sides of the limits for each security type. An empty hintId means that no
    // hint may be visible, so a row can expect Connect to be disabled without any explanation, as
    // with the empty name.
    void connectRuleAndHint_data()
    {
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("hintId");
        const QString accented = QString(40, QChar(0x00E9)); // 40 characters, 80 bytes
        QTest::addRow("open network needs no password") << "Cafe"
                                                        << "Kitchen"
                                                        << "" << true << "";
        QTest::addRow("empty name") << "Cafe"
                                    << ""
                                    << "" << false << "";
        // One character short of the minimum: 7 characters are refused with a hint, and the 8 of
        // the next row are accepted.
        QTest::addRow("WPA 7 characters") << "Home WPA"
                                          << "Kitchen"
                                          << "1234567" << false << "00300";
        QTest::addRow("WPA 8 characters") << "Home WPA"
                                          << "Kitchen"
                                          << "12345678" << true << "";
        QTest::addRow("WPA 63 characters") << "Home WPA"
                                           << "Kitchen" << QString(63, u'x') << true << "";
        // At 64 characters the content decides: 64 times "a" is valid hex and passes, 64 times "x"
        // is not and is refused, although 63 times "x" passed as text.
        QTest::addRow("WPA 64 hex digits") << "Home WPA"
                                           << "Kitchen" << QString(64, u'a') << true << "";
        QTest::addRow("WPA 64 not hex") << "Home WPA"
                                        << "Kitchen" << QString(64, u'x') << false << "00301";
        // The length is counted in UTF-8 bytes, not characters: 40 letters of 2 bytes make 80 and
        // are refused, while the 20 of the next row make 40 and pass.
        QTest::addRow("WPA 40 accented letters are 80 bytes") << "Home WPA"
                                                              << "Kitchen" << accented << false << "00301";
        QTest::addRow("WPA 20 accented letters") << "Home WPA"
                                                 << "Kitchen" << accented.left(20) << true << "";
        // A WEP key is either text of 5 or 13 characters or hex of 10 or 26 digits. Thirteen
        // digits therefore pass as text, ten pass as hex, and eleven match neither form.
        QTest::addRow("WEP 5-character text") << "Old WEP"
                                              << "Kitchen"
                                              << "abcde" << true << "";
        QTest::addRow("WEP 13 digits") << "Old WEP"
                                       << "Kitchen"
                                       << "1234567890123" << true << "";
        QTest::addRow("WEP 10 hex digits") << "Old WEP"
                                           << "Kitchen"
                                           << "0123456789" << true << "";
        QTest::addRow("WEP 11 hex digits") << "Old WEP"
                                           << "Kitchen"
                                           << "0123456789a" << false << "00302";
    }
    void connectRuleAndHint()
    {
        QFETCH(QString, ssid);
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, enabled);
        QFETCH(QString, hintId);
        Screen screen;
        screen.select(ssid);
        screen.type(screen.name(), name);
        if (!password.isEmpty()) {
            screen.type(screen.password(), password);
        }
        QCOMPARE(screen.connect()->isEnabled(), enabled);
        // isVisible() is true only when all parents are shown too, so this check relies on the
        // screen having been shown.
        QCOMPARE(screen.hint()->isVisible(), !hintId.isEmpty());
        if (!hintId.isEmpty()) {
            QCOMPARE(screen.hint()->text(), UiText::lookup("NetworkSetupWidget", hintId));
        }
    }

    void pastedLineBreakIsExplained()
    {
        Screen screen;
        // A line feed sent as a key would act as Return, so the text is set directly. setText()
        // does not emit textEdited(), hence the signal is emitted by hand to make the screen treat
        // it as a user's edit.
        screen.password()->setText(QStringLiteral("secret\npassword"));
        Q_EMIT screen.password()->textEdited(screen.password()->text());
        QVERIFY(!screen.connect()->isEnabled());
        QCOMPARE(screen.hint()->text(), UiText::lookup("NetworkSetupWidget", QStringLiteral("00303")));
    }

    void connectSendsTheKeyAsTheSpeakerNeedsIt_data()
    {
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("sentKey");
        // Ten hex digits are marked as hex by the prefix "0x". The five digits of the next row are
        // a text key and go out exactly as typed.
        QTest::addRow("WEP 10 hex digits get 0x") << "Old WEP"
                                                  << "0123456789"
                                                  << "0x0123456789";
        QTest::addRow("WEP 5 digits are text") << "Old WEP"
                                               << "12345"
                                               << "12345";
        // Characters with a meaning in markup, quoting, escaping and format strings, plus a space
        // and a non-ASCII letter, must arrive unchanged.
        QTest::addRow("WPA as typed")
            << "Home WPA" << QStringLiteral("<>&\"' \\%\u00e9") << QStringLiteral("<>&\"' \\%\u00e9");
        QTest::addRow("open network sends no key") << "Cafe"
                                                   << ""
                                                   << "";
    }
    void connectSendsTheKeyAsTheSpeakerNeedsIt()
    {
        QFETCH(QString, ssid);
        QFETCH(QString, password);
        QFETCH(QString, sentKey);
        Screen screen;
        screen.select(ssid);
        if (!password.isEmpty()) {
            screen.type(screen.password(), password);
        }
        QVERIFY(screen.connect()->isEnabled());
        screen.connect()->click();
        // One click sends the speaker name and the profile, each exactly once. The name was not
        // touched here, so it is the one the manager supplied.
        QCOMPARE(screen.manager->sentNames, QStringList{QStringLiteral("Kitchen")});
        QCOMPARE(screen.manager->sentProfiles.size(), 1);
        QCOMPARE(screen.manager->sentProfiles.first().ssid, ssid);
        QCOMPARE(screen.manager->sentProfiles.first().key, sentKey);
    }

    void wepKeyThatCannotBecomeValidIsRefused()
    {
        Screen screen;
        screen.select(QStringLiteral("Old WEP"));
        // The field refuses a character as soon as no valid key could result. With 27 times "a"
        // the text is still hex, whose longest form is 26 digits, so the last one is dropped.
        screen.type(screen.password(), QString(27, u'a'));
        QCOMPARE(screen.password()->text(), QString(26, u'a'));
        // The "g" rules out hex, which leaves text of at most 13 characters: "a" to "m" are kept
        // and "n" is refused.
        screen.type(screen.password(), QStringLiteral("abcdefghijklmn"));
        QCOMPARE(screen.password()->text(), QStringLiteral("abcdefghijklm"));
    }

    // A hidden network (no name) is reached through "Other…"; the screen never chooses it.
    void hiddenNetworkIsNeverPreselected_data()
    {
        // An empty "chosen" stands for the last entry of the list, the one that leads to manual
        // setup.
        QTest::addColumn<QList<BramletAccessPointInfo>>("list");
        QTest::addColumn<QString>("chosen");
        const BramletAccessPointInfo hidden = point(QString(), "WPAPSK", 95);
        const BramletAccessPointInfo home = point(QStringLiteral("Home WPA"), "WPAPSK", 60);
        const BramletAccessPointInfo cafe = point(QStringLiteral("Cafe"), "NONE", 30);
        // The hidden network has quality 95 against 60 and 30, so a choice by strength or by
        // position alone would pick it. The strongest network with a name is expected instead.
        QTest::addRow("hidden and strongest, listed first") << QList{hidden, home, cafe} << "Home WPA";
        QTest::addRow("hidden listed second") << QList{home, hidden, cafe} << "Home WPA";
        QTest::addRow("only hidden networks: Other") << QList{hidden, point(QString(), "NONE", 40)} << "";
    }
    void hiddenNetworkIsNeverPreselected()
    {
        QFETCH(QList<BramletAccessPointInfo>, list);
        QFETCH(QString, chosen);
        Screen screen;
        // The constructor has already entered the screen with its own three networks. Leaving
        // first makes the next stateEntered() a new visit, so the preselection is worked out from
        // this list.
        screen.widget.stateExited();
        screen.manager->list = list;
        // The first fill of a new visit, then a later one, as the speaker's answers arrive.
        screen.widget.stateEntered();
        screen.widget.dataHasChanged();
        VeltoComboBox* networks = screen.widget.networkList();
        if (chosen.isEmpty()) {
            QCOMPARE(networks->currentIndex(), networks->count() - 1);
            return;
        }
        QCOMPARE(networks->currentData(Qt::AccessibleTextRole).toString(), chosen);
        screen.type(screen.password(), QStringLiteral("right-passphrase"));
        QVERIFY(screen.connect()->isEnabled());
    }

    // The previous speaker's name is shown as it stands on the offer: an "&" is no mnemonic.
    void sameAsLastShowsThePreviousNameAsItStands()
    {
        // Created before the screen, so it is destroyed after the widget that holds a pointer to
        // it.
        SpeakerRun run;
        run.noteSending(QStringLiteral("Tom & Jerry"),
                        WifiCredentialRules::makeProfile(QStringLiteral("Home WPA"), QStringLiteral("WPAPSK"),
                                                         QStringLiteral("AES"),
                                                         QStringLiteral("right-passphrase")));
        // The offer is tested after a full round: a profile was sent, the speaker joined, and the
        // run moved on to the next speaker.
        run.noteJoined();
        run.nextSpeaker();
        Screen screen;
        screen.widget.setSpeakerRun(&run);
        // The run was attached after the constructor had entered the screen, so the screen is
        // entered once more to take it into account.
        screen.widget.stateExited();
        screen.widget.stateEntered();
        screen.widget.dataHasChanged();
        QVERIFY(screen.widget.isSameAsLastOffered());
        auto* offer = screen.child<QPushButton>("NS_PushButton_SameAsLast");
        // Button text reads "&" as a mnemonic marker and draws "&&" as a single one, so the
        // ampersand has to be doubled here. The accessible name is not read that way and keeps the
        // single "&".
        QVERIFY2(offer->text().contains(QStringLiteral("Tom && Jerry")), qPrintable(offer->text()));
        QVERIFY(QKeySequence::mnemonic(offer->text()).isEmpty());
        QVERIFY(offer->accessibleName().contains(QStringLiteral("Tom & Jerry")));
    }

    void otherEntryDisablesConnectAndOpensManualSetup()
    {
        Screen screen;
        QSignalSpy manual(&screen.widget, &NetworkSetupWidget::activateManualSetup);
        VeltoComboBox* list = screen.widget.networkList();
        QCOMPARE(list->itemText(list->count() - 1), UiText::lookup("QObject", QStringLiteral("00092")));
        QVERIFY(screen.connect()->isEnabled() == false); // WPA without password
        screen.select(QStringLiteral("Cafe"));
        QVERIFY(screen.connect()->isEnabled());
        list->setFocus();
        // Moving onto the last entry with the keyboard must not open manual setup by itself, or
        // arrow-key users could not pass over it. It takes Return to open it.
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(list->currentIndex(), list->count() - 1);
        QVERIFY(!screen.connect()->isEnabled());
        QVERIFY(manual.isEmpty());
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(manual.size(), 1);
        // Going to manual setup also ends the fetching of this screen, and nothing may have been
        // sent on the way.
        QVERIFY(screen.manager->stops > 0);
        QVERIFY(screen.manager->sentProfiles.isEmpty());
    }

    void longNamesAreShortenedOnWholeCharacters_data()
    {
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<bool>("sendable"); // at most 32 bytes
        // 32 letters of one byte are exactly the longest name that can be sent, yet too wide to be
        // shown whole.
        QTest::addRow("32 wide letters") << QString(32, u'W') << true;
        QString combining;
        for (int i = 0; i < 40; ++i) {
            // One visible character made of two UTF-16 units and three UTF-8 bytes. Forty of them
            // take 120 bytes, well over 32.
            combining += QStringLiteral("e\u0301");
        }
        QTest::addRow("combining accents") << combining << false;
        // Each emoji takes two UTF-16 units and four UTF-8 bytes, so a cut at an odd position
        // would split a surrogate pair.
        QTest::addRow("emoji") << QString::fromUtf8("\xF0\x9F\x8E\xB5").repeated(40) << false;
    }
    void longNamesAreShortenedOnWholeCharacters()
    {
        QFETCH(QString, ssid);
        QFETCH(bool, sendable);
        Screen screen;
        screen.manager->list.prepend(point(ssid, "NONE"));
        screen.widget.dataHasChanged();
        VeltoComboBox* list = screen.widget.networkList();
        const QString shown = list->itemText(0);
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(list->fontMetrics().horizontalAdvance(shown) <= NetworkSetupWidget::kSsidTextWidth);
        // The ellipsis is a single UTF-16 unit, so dropping one leaves the part of the name that
        // was kept.
        const QString kept = shown.chopped(1);
        QVERIFY(ssid.startsWith(kept));
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, ssid);
        QVERIFY(graphemes.toNextBoundary() >= 0);
        // The position is counted in UTF-16 units of the full name. For the accented row, keeping
        // 3 units would cut between the second "e" and its accent, which is no grapheme boundary;
        // 2 or 4 would be.
        graphemes.setPosition(kept.size());
        QVERIFY2(graphemes.isAtBoundary(), "cut inside a character");
        if (!sendable) {
            return;
        }
        // The whole name is what goes to the speaker.
        list->setCurrentIndex(0);
        screen.connect()->click();
        // value(0) returns an empty profile when nothing was sent, so that case shows up as a
        // failed comparison instead of an out-of-range access.
        QCOMPARE(screen.manager->sentProfiles.value(0).ssid, ssid);
    }

    // Whatever an access point calls itself is shown as text in the list, its tool tip and the
    // speaker-name field, loads nothing, and goes back to the speaker in the bytes it came in.
    void namesFromTheAirAreText_data() { addHostileTextRows(); }
    void namesFromTheAirAreText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // The trap is shared by all rows, so it is reset before the screen is built and then
        // reports only what this row opened.
        FifoTrap::instance().reset();
        Screen screen;
        BramletAccessPointInfo hostile = point(text, "NONE");
        // Raw bytes are filled in only when the text cannot reproduce them, as with a name that is
        // not valid UTF-8. An empty ssidBytes thus means that the UTF-8 form of the text is the
        // name.
        if (bytes != text.toUtf8())
            hostile.ssidBytes = bytes;
        screen.manager->list.prepend(hostile);
        screen.manager->name = text;
        // Narrow enough for the name to need a tool tip.
        screen.name()->setFixedWidth(24);
        screen.widget.dataHasChanged();

        VeltoComboBox* list = screen.widget.networkList();
        // The name is shortened first and then turned into a label, so the expected value has to
        // be built in the same order.
        QCOMPARE(list->itemText(0),
                 OutsideText::label(NetworkSetupWidget::elideSsid(text, QFontMetrics(list->font()))));
        QCOMPARE(list->itemData(0, Qt::AccessibleTextRole).toString(), OutsideText::accessible(text));
        // The tool tip is rich text, so it is rendered before comparing. Had the name's own markup
        // taken effect, its tags would be missing from the plain text.
        QTextDocument tip;
        tip.setHtml(list->itemData(0, Qt::ToolTipRole).toString());
        QCOMPARE(tip.toPlainText(), OutsideText::visible(text));

        // Hovering the entry in the open list, as the view does it.
        QAbstractItemView* view = list->view();
        QHelpEvent hover(QEvent::ToolTip, QPoint(4, 4), view->viewport()->mapToGlobal(QPoint(4, 4)));
        QStyleOptionViewItem option;
        option.initFrom(view);
        // The delegate is called directly, which avoids opening the popup and waiting for the
        // hover delay. It returns true when it handled the event.
        QVERIFY(view->itemDelegate()->helpEvent(&hover, view, option, list->model()->index(0, 0)));
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), OutsideText::toolTip(text));
        QToolTip::hideText();

        // Hovering the speaker-name field.
        QVERIFY(!screen.name()->toolTip().isEmpty());
        QHelpEvent nameHover(QEvent::ToolTip, QPoint(4, 4), screen.name()->mapToGlobal(QPoint(4, 4)));
        QCoreApplication::sendEvent(screen.name(), &nameHover);
        QVERIFY(QToolTip::isVisible());
        tip.setHtml(QToolTip::text());
        // Compared with the content of the field rather than with the raw name, since a line edit
        // need not hold the name exactly as it was given.
        QCOMPARE(tip.toPlainText(), OutsideText::visible(screen.name()->text()));
        QToolTip::hideText();
        // Lets pending events run first, so a load they would start is noticed by the check that
        // follows.
        QCoreApplication::processEvents();
        QVERIFY2(!FifoTrap::instance().wasOpened(), "an image was loaded from a network name");

        // A name with too many bytes is still listed, but must not be sent; the row ends here.
        if (bytes.size() > WifiCredentialRules::maxSsidBytes) {
            QVERIFY(!screen.connect()->isEnabled());
            return;
        }
        list->setCurrentIndex(0);
        screen.connect()->click();
        QCOMPARE(screen.manager->sentProfiles.size(), 1);
        QCOMPARE(screen.manager->sentProfiles.first().ssid, text);
        const WifiProfile sent = screen.manager->sentProfiles.first();
        // Applies the same rule as above in reverse: without separate bytes, the UTF-8 form of the
        // text is what counts.
        QCOMPARE(sent.ssidBytes.isEmpty() ? sent.ssid.toUtf8() : sent.ssidBytes, bytes);
    }

    // Latin-1 names that read alike as text (both get U+FFFD) stay two entries and each keeps
    // its own bytes.
    void namesThatDifferOnlyInBytesStayApart()
    {
        Screen screen;
        BramletAccessPointInfo first = point(QString::fromUtf8("Caf\xE9"), "NONE");
        first.ssidBytes = "Caf\xE9";
        BramletAccessPointInfo second = point(QString::fromUtf8("Caf\xE8"), "NONE");
        second.ssidBytes = "Caf\xE8";
        // Confirms the premise: with equal texts, only the bytes can tell the two entries apart.
        QCOMPARE(first.ssid, second.ssid);
        screen.manager->list = {first, second};
        screen.widget.dataHasChanged();
        VeltoComboBox* list = screen.widget.networkList();
        QCOMPARE(list->count(), 3); // and "Other..."
        list->setCurrentIndex(1);
        screen.connect()->click();
        QCOMPARE(screen.manager->sentProfiles.value(0).ssidBytes, QByteArray("Caf\xE8"));
        // A refresh keeps the choice by bytes, not by the text both share.
        screen.widget.dataHasChanged();
        QCOMPARE(list->currentIndex(), 1);
    }

    // A name that a request cannot carry back unchanged is refused on screen, not altered.
    void nameThatCannotGoBackIsRefusedVisibly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Valid UTF-8, so this row travels as text alone. The stray 0xE9 in the next row makes the
        // text lossy and takes the path through ssidBytes.
        QTest::addRow("line feed") << QByteArray("Guest\nNet");
        QTest::addRow("carriage return") << QByteArray("Guest\rNet\xE9");
        // The length is given because the constructor would otherwise stop at the NUL: 5 + 1 + 3 =
        // 9 bytes.
        QTest::addRow("NUL") << QByteArray("Guest\0Net", 9);
    }
    void nameThatCannotGoBackIsRefusedVisibly()
    {
        QFETCH(QByteArray, bytes);
        Screen screen;
        BramletAccessPointInfo odd = point(QString::fromUtf8(bytes), "NONE");
        if (bytes != odd.ssid.toUtf8())
            odd.ssidBytes = bytes;
        screen.manager->list.prepend(odd);
        screen.widget.dataHasChanged();
        screen.widget.networkList()->setCurrentIndex(0);
        QVERIFY(!screen.connect()->isEnabled());
        QVERIFY(screen.hint()->isVisible());
        QCOMPARE(screen.hint()->text(), UiText::lookup("NetworkSetupWidget", QStringLiteral("00700")));
        // The reason is repeated as the list's accessible description, so that a screen reader
        // user gets it as well.
        QCOMPARE(screen.widget.networkList()->accessibleDescription(), screen.hint()->text());
        screen.connect()->click();
        QVERIFY(screen.manager->sentProfiles.isEmpty());
        // Another network clears the refusal.
        screen.select(QStringLiteral("Cafe"));
        QVERIFY(screen.connect()->isEnabled());
        QVERIFY(!screen.hint()->isVisible());
    }

    // Without X11's indicator (Wayland, offscreen) both password screens learn Caps Lock from the
    // keys typed, and what one learnt holds on the other.
    void capsLockFromTheKeysWithoutX11_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("manual");
        for (const char* platform : {"wayland", "offscreen"}) {
            QTest::addRow("%s, network screen", platform) << platform << false;
            QTest::addRow("%s, manual screen", platform) << platform << true;
        }
    }
    void capsLockFromTheKeysWithoutX11()
    {
        QFETCH(QString, platform);
        QFETCH(bool, manual);
        // The Caps Lock state is static and shared by all screens. It is reset and the platform
        // name set before a screen exists; the guard undoes both even when a failed check returns
        // early.
        CapsLockIndicator::reset();
        CapsLockIndicator::setPlatformName(platform);
        const auto restore = qScopeGuard([] {
            CapsLockIndicator::setPlatformName(QString());
            CapsLockIndicator::reset();
        });
        Screen screen;
        ManualNetworkSetupWidget manualScreen;
        QLineEdit* password = screen.password();
        QLabel* label = screen.child<QLabel>("NS_Label_CapsLock");
        screen.select(QStringLiteral("Home WPA"));
        if (manual) {
            manualScreen.show();
            manualScreen.stateEntered();
            QString name = QStringLiteral("Kitchen");
            manualScreen.updateDeviceName(name);
            manualScreen.findChild<QComboBox*>(QStringLiteral("MN_ComboBox_SecurityType"))
                ->setCurrentIndex(5);
            password = manualScreen.findChild<QLineEdit*>(QStringLiteral("MN_LineEdit_Password"));
            label = manualScreen.findChild<QLabel*>(QStringLiteral("MN_Label_CapsLock"));
        }
        QVERIFY(password->isVisible());
        QVERIFY(!label->isVisible());
        // A capital letter without the Shift modifier implies that Caps Lock is on, and the small
        // "b" further down implies that it is off.
        QTest::keyClick(password, 'A');
        QVERIFY(label->isVisible());
        QTest::keyClick(password, 'b');
        QVERIFY(!label->isVisible());
        // A key the field does not take travels on to the screen: it still counts once.
        QTest::keyClick(password, Qt::Key_CapsLock);
        // The state was off after "b", so a single toggle turns it on. Were the key counted by
        // both the field and the screen, it would be off again.
        QVERIFY(label->isVisible());
    }

    void keyboardAloneReachesConnect()
    {
        Screen screen;
        // Focus arrives with window activation, which may take a few turns of the event loop, so
        // this waits instead of checking once.
        QTRY_VERIFY(screen.name()->hasFocus());
        // Typed without selecting first, so the text is added to the name in place and gives
        // "Kitchen 2".
        QTest::keyClicks(screen.name(), QStringLiteral(" 2"));
        QTest::keyClick(screen.name(), Qt::Key_Tab);
        QVERIFY(screen.widget.networkList()->hasFocus());
        QTest::keyClick(screen.widget.networkList(), Qt::Key_Tab);
        QVERIFY(screen.password()->hasFocus());
        QTest::keyClicks(screen.password(), QStringLiteral("short"));
        // Five characters are below the WPA minimum of 8, so Return must send nothing. With
        // "-enough" added the passphrase has 12.
        QTest::keyClick(screen.password(), Qt::Key_Return);
        QVERIFY(screen.manager->sentProfiles.isEmpty());
        QTest::keyClicks(screen.password(), QStringLiteral("-enough"));
        QTest::keyClick(screen.password(), Qt::Key_Tab);
        QVERIFY(screen.widget.findChild<QCheckBox*>(QStringLiteral("NS_CheckBox_Show"))->hasFocus());
        // Sent to whatever has the focus, because the two stops between the check box and Connect
        // do not matter here.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(screen.connect()->hasFocus());
        QTest::keyClick(screen.connect(), Qt::Key_Return);
        QTRY_COMPARE(screen.manager->sentProfiles.size(), 1);
        QCOMPARE(screen.manager->sentNames, QStringList{QStringLiteral("Kitchen 2")});
        QCOMPARE(screen.manager->sentProfiles.first().key, QStringLiteral("short-enough"));
    }

    void factoryNameLeavesTheFieldEmpty()
    {
        Screen screen;
        screen.manager->name = QStringLiteral("Halvex Tavrin Air");
        // The name changed after the constructor had entered the screen, so a new visit is started
        // to have it read again.
        screen.widget.stateExited();
        screen.widget.stateEntered();
        QVERIFY(screen.name()->text().isEmpty());
        QVERIFY(!screen.connect()->isEnabled());
    }

    void busyOverlayUntilTheDataIsThere()
    {
        Screen screen;
        // The spies are created after the screen has been entered, so signals from that first fill
        // are not counted.
        QSignalSpy busy(&screen.widget, &NetworkSetupWidget::busyFetchingData);
        QSignalSpy done(&screen.widget, &NetworkSetupWidget::cancelBusyFetchingData);
        screen.manager->haveData = false;
        screen.widget.dataHasChanged();
        QCOMPARE(busy.size(), 1);
        screen.manager->haveData = true;
        screen.widget.dataHasChanged();
        QCOMPARE(done.size(), 1);
    }

    // Masked when the screen opens and again after Clear; only ticking the box shows the text.
    void passwordOpensMasked()
    {
        Screen screen;
        auto* show = screen.child<QCheckBox>("NS_CheckBox_Show");
        QCOMPARE(screen.password()->echoMode(), QLineEdit::Password);
        QVERIFY(!show->isChecked());
        screen.type(screen.password(), QStringLiteral("behind-your-back"));
        QCOMPARE(screen.password()->displayText().contains(QStringLiteral("behind")), false);
        show->click();
        QCOMPARE(screen.password()->echoMode(), QLineEdit::Normal);
        QCOMPARE(screen.password()->displayText(), QStringLiteral("behind-your-back"));
        screen.child<QPushButton>("NS_PushButton_2")->click();
        QCOMPARE(screen.password()->echoMode(), QLineEdit::Password);
        QVERIFY(!show->isChecked());
        // Ticked again so that the text is visible when stateEntered() runs; entering must mask it
        // even without a stateExited() before.
        show->click();
        screen.widget.stateEntered();
        QCOMPARE(screen.password()->echoMode(), QLineEdit::Password);
        QVERIFY(!show->isChecked());
    }

    // What the user typed stays while the screen is shown, and goes with it.
    void passwordGoesWhenTheScreenIsLeft()
    {
        Screen screen;
        screen.type(screen.password(), QStringLiteral("kept-while-here"));
        QCOMPARE(screen.password()->text(), QStringLiteral("kept-while-here"));
        screen.widget.stateExited();
        QVERIFY(screen.password()->text().isEmpty());
    }

    void secretsStayOutOfLogsAndToolTips()
    {
        const QString canary = QStringLiteral("Canary-7f3e-passphrase");
        // Turns on debug and info output for all categories, so messages that are normally
        // filtered out are searched as well.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true\n*.info=true"));
        gCaptured.clear();
        const QtMessageHandler previous = qInstallMessageHandler(capture);
        {
            Screen screen;
            screen.type(screen.password(), canary);
            // Masked as the screen opens: no tool tip shows it.
            QCOMPARE(screen.password()->echoMode(), QLineEdit::Password);
            QVERIFY(screen.password()->toolTip().isEmpty());
            screen.connect()->click();
            // Shows that the passphrase really went through the whole path; without this, silence
            // in the log would mean little.
            QCOMPARE(screen.manager->sentProfiles.value(0).key, canary);
        }
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY2(!gCaptured.join(u'\n').contains(canary), "the passphrase reached a diagnostic");
    }

    // Every rescan refills the list; nothing may stay behind from the one before.
    void rescansOfALargeListLeaveNothingBehind()
    {
        Screen screen;
        // Names, order of quality and security differ between rounds, so entries cannot simply be
        // reused. For i = 4 and round 9 the entry is "Neighbour 4 & <2>", WPAPSK, quality 13.
        const auto rescan = [&screen](int round) {
            screen.manager->list.clear();
            for (int i = 0; i < 300; ++i)
                screen.manager->list.append(point(QStringLiteral("Neighbour %1 & <%2>").arg(i).arg(round % 7),
                                                  i % 3 ? "WPAPSK" : "NONE", (i + round) % 100));
            screen.widget.dataHasChanged();
            QCoreApplication::processEvents();
        };
        // Adds all widgets of the application to the children of the screen, because a popup or
        // tool tip left behind may be a top-level window. Child widgets are counted twice, which
        // does not matter when two counts are compared.
        const auto objects = [&screen] {
            return screen.widget.findChildren<QObject*>().size() + QApplication::allWidgets().size();
        };
        // Caches (fonts, glyphs, icons) fill in the first rounds.
        for (int round = 0; round < 100; ++round)
            rescan(round);
        // Objects passed to deleteLater() exist until this event is delivered, and processEvents()
        // alone does not guarantee that. It is forced before both measurements so that they are
        // taken in the same state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qsizetype objectsBefore = objects();
        const size_t heapBefore = heapInUse();
        for (int round = 100; round < 300; ++round)
            rescan(round);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // 300 networks plus the entry for manual setup.
        QCOMPARE(screen.widget.networkList()->count(), 301);
        QCOMPARE(screen.widget.networkList()->model()->rowCount(), 301);
        QCOMPARE(objects(), objectsBefore);
        // A list's worth of items is about 100 KB; 200 rescans that each kept one would be 20 MB.
        const qint64 growth = qint64(heapInUse()) - qint64(heapBefore);
        // Allows for noise in the allocator: spread over 200 rescans, 256 KB is about 1.3 KB each,
        // far less than one list.
        QVERIFY2(growth < 256 * 1024, qPrintable(QString::number(growth)));
    }

    void controlCharactersInANameAreShownAndSentBack()
    {
        Screen screen;
        BramletAccessPointInfo bell = point(QStringLiteral(u"Bell\u0007\u0085"), "NONE", 99);
        screen.manager->list.prepend(bell);
        screen.widget.dataHasChanged();
        // Control characters have no visible form, so the list spells them out by code point:
        // U+0007 becomes "<U+0007>".
        QCOMPARE(screen.widget.networkList()->itemText(0), QStringLiteral("Bell<U+0007><U+0085>"));
        screen.select(OutsideText::accessible(bell.ssid));
        QCOMPARE(screen.widget.networkList()->currentIndex(), 0);
        screen.connect()->click();
        // The replacement is for display only: the profile carries the real control characters,
        // not their spelled-out form.
        QCOMPARE(screen.manager->sentProfiles.value(0).ssid, bell.ssid);
    }
};

// Supplies main() with a QApplication, which widgets need. The include after it is required
// because a class with Q_OBJECT is defined in a source file rather than a header.
QTEST_MAIN(NetworkSetupWidgetTest)
#include "tst_networksetupwidget.moc"
