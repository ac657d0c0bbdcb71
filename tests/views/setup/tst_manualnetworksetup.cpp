/*
 * Exercises the manual setup screen as a user would, by typing, tabbing and choosing a security
 * type, and checks what becomes visible, enabled or focused. A new screen is shown and entered
 * before each test and destroyed after it. The input fields stay disabled until the speaker's name
 * arrives, so most tests start by delivering one. Two tests build their own widgets instead: the
 * footer links need a surrounding window, and the style sheet test needs a screen that has not
 * been shown yet.
 */
#include "AdvancedConfigurationWidget.h"
#include "HostileTexts.h"
#include "ManualNetworkSetupWidget.h"
#include "OutsideText.h"
#include "StyleSheets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>

// The manual setup screen on its own: what the user sees and can do before anything is sent.
class TestManualNetworkSetup : public QObject
{
    Q_OBJECT

    std::unique_ptr<ManualNetworkSetupWidget> mScreen;

    // Finds a control by type and object name. A missing one ends the whole program through
    // qFatal(), so callers can use the result without a null check.
    template <typename T> T* child(const char* name) const
    {
        T* found = mScreen->findChild<T*>(QString::fromLatin1(name));
        if (!found) {
            qFatal("no child %s", name);
        }
        return found;
    }
    // Plays the arrival of the speaker's name. The screen is handed a local copy, so the caller's
    // string stays as it was whatever the screen does with it.
    void nameArrives(const QString& name)
    {
        QString copy = name;
        mScreen->updateDeviceName(copy);
    }

private Q_SLOTS:
    void init()
    {
        // Qt prints this warning when a slot named for automatic connection finds no signal to
        // match. The rule is set before the screen is built, so a warning from the constructor
        // fails the test too.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
        mScreen = std::make_unique<ManualNetworkSetupWidget>();
        mScreen->resize(800, 460);
        mScreen->show();
        QVERIFY(QTest::qWaitForWindowExposed(mScreen.get()));
        // Entered after the window is exposed, so visibility and focus checks in the tests start
        // from a screen that is really on display.
        mScreen->stateEntered();
    }
    // Destroying the screen after each test keeps passwords, focus and security choices from
    // reaching the next one.
    void cleanup() { mScreen.reset(); }

    // Masked when the screen opens, shown only while the box is ticked, masked again on re-entry.
    void passwordOpensMasked()
    {
        auto* password = child<QLineEdit>("MN_LineEdit_Password");
        auto* show = child<QCheckBox>("MN_CheckBox_Show");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QVERIFY(!show->isChecked());
        show->click();
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        // Enters again without leaving first: entering alone must mask the password and clear the
        // tick.
        mScreen->stateEntered();
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QVERIFY(!show->isChecked());
    }

    void passwordGoesWhenTheScreenIsLeft()
    {
        auto* password = child<QLineEdit>("MN_LineEdit_Password");
        nameArrives(QStringLiteral("Kitchen"));
        QTest::keyClicks(child<QLineEdit>("MN_LineEdit_NetworkName"), "Hidden");
        // Index 5 is the WPA2/AES entry, as the row names of the credential test say. It is chosen
        // first because the password field is not visible for an open network.
        child<QComboBox>("MN_ComboBox_SecurityType")->setCurrentIndex(5);
        QTest::keyClicks(password, "kept-while-here");
        // Makes sure that the typing worked, as otherwise the empty field at the end would prove
        // nothing.
        QCOMPARE(password->text(), QStringLiteral("kept-while-here"));
        mScreen->stateExited();
        QVERIFY(password->text().isEmpty());
    }

    // The rows sit on the edges of the key rules. For WPA2, 7 characters are too few and 63 are
    // fine, while 64 are accepted only as hex digits. For WEP, 13 characters or 26 hex digits fit,
    // and 12 do not.
    void connectFollowsTheCredentialRules_data()
    {
        QTest::addColumn<int>("security");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("enabled");
        QTest::addRow("none: no password needed") << 0 << "" << true;
        QTest::addRow("WPA2/AES, 7 characters") << 5 << "1234567" << false;
        QTest::addRow("WPA2/AES, 63 characters") << 5 << QString(63, u'x') << true;
        // Same length as the next row; the difference is that x is not a hex digit and a is.
        QTest::addRow("WPA2/AES, 64 characters, not hex") << 5 << QString(64, u'x') << false;
        QTest::addRow("WPA2/AES, 64 hex digits") << 5 << QString(64, u'a') << true;
        QTest::addRow("WEP, 13 characters") << 1 << "abcdefghijklm" << true;
        QTest::addRow("WEP, 26 hex digits") << 1 << QString(26, u'F') << true;
        QTest::addRow("WEP, 12 hex digits") << 1 << QString(12, u'0') << false;
    }
    void connectFollowsTheCredentialRules()
    {
        QFETCH(int, security);
        QFETCH(QString, password);
        QFETCH(bool, enabled);
        nameArrives(QStringLiteral("Kitchen"));
        QTest::keyClicks(child<QLineEdit>("MN_LineEdit_NetworkName"), "Hidden");
        child<QComboBox>("MN_ComboBox_SecurityType")->setCurrentIndex(security);
        // Only an open network, index 0, does without the password field.
        QCOMPARE(child<QWidget>("MN_LineEdit_Password")->isVisible(), security != 0);
        if (!password.isEmpty()) {
            QTest::keyClicks(child<QLineEdit>("MN_LineEdit_Password"), password);
        }
        QCOMPARE(child<QPushButton>("MN_PushButton_Connect")->isEnabled(), enabled);
    }

    // An enabled Connect keeps the plain face while another button has the focus's filled one.
    void onlyTheFocusedButtonLooksFocused()
    {
        nameArrives(QStringLiteral("Kitchen"));
        QTest::keyClicks(child<QLineEdit>("MN_LineEdit_NetworkName"), "Hidden");
        child<QComboBox>("MN_ComboBox_SecurityType")->setCurrentIndex(0);
        auto* connectButton = child<QPushButton>("MN_PushButton_Connect");
        auto* cancel = child<QPushButton>("MN_PushButton_Cancel");
        QVERIFY(connectButton->isEnabled());
        cancel->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), cancel);
        // Typing makes the screen judge Connect again while Cancel has the focus. Key events sent
        // by QTest go straight to the named field and do not move the focus, so Cancel must keep
        // the focused look.
        QTest::keyClicks(child<QLineEdit>("MN_LineEdit_NetworkName"), "x");
        QCOMPARE(cancel->styleSheet(), StyleSheets::text(StyleSheets::SetDefaultButton));
        QCOMPARE(connectButton->styleSheet(), StyleSheets::text(StyleSheets::ClearDefaultButton));
    }

    void wepInputStopsAtAnImpossibleKey()
    {
        nameArrives(QStringLiteral("Kitchen"));
        child<QComboBox>("MN_ComboBox_SecurityType")->setCurrentIndex(1);
        QLineEdit* password = child<QLineEdit>("MN_LineEdit_Password");
        // Sixteen letters are typed and thirteen stay. The text contains letters beyond f, so it
        // cannot become a 26-digit hex key, and a 14th character would fit no WEP key.
        QTest::keyClicks(password, "abcdefghijklmnop");
        QCOMPARE(password->text(), QStringLiteral("abcdefghijklm"));
    }

    void factoryNameLeavesTheFieldEmpty()
    {
        // A factory name counts as an arrival, so the network field opens, but it is not taken
        // over as the speaker's own name. With that field empty, Connect stays disabled.
        nameArrives(QStringLiteral("Halvex Tavrin Air"));
        QVERIFY(child<QLineEdit>("MN_LineEdit_DeviceName")->text().isEmpty());
        QVERIFY(child<QLineEdit>("MN_LineEdit_NetworkName")->isEnabled());
        QVERIFY(!child<QPushButton>("MN_PushButton_Connect")->isEnabled());
    }

    void fieldsWaitForTheSpeakersName()
    {
        // Checked before any name has been delivered: entering the screen alone does not open the
        // field.
        QVERIFY(!child<QLineEdit>("MN_LineEdit_NetworkName")->isEnabled());
        nameArrives(QStringLiteral("Kitchen"));
        QVERIFY(child<QLineEdit>("MN_LineEdit_NetworkName")->isEnabled());
        QCOMPARE(child<QLineEdit>("MN_LineEdit_DeviceName")->text(), QStringLiteral("Kitchen"));
    }

    // The speaker's name, too long for its field, is hovered: the tool tip shows it as text.
    void speakerNameToolTipIsText_data() { addHostileTextRows(); }
    void speakerNameToolTipIsText()
    {
        QFETCH(QString, text);
        // The trap is shared by all rows, so it is reset first; otherwise an opening in an earlier
        // row would count against this one.
        FifoTrap::instance().reset();
        QLineEdit* field = child<QLineEdit>("MN_LineEdit_DeviceName");
        // The field is narrowed before the name arrives, so even a short name is too long for it
        // and a tool tip is set.
        field->setFixedWidth(24);
        nameArrives(text);
        QVERIFY(!field->toolTip().isEmpty());
        // A help event sent by hand replaces the wait for the hover delay and needs no real mouse.
        QHelpEvent hover(QEvent::ToolTip, QPoint(4, 4), field->mapToGlobal(QPoint(4, 4)));
        QCoreApplication::sendEvent(field, &hover);
        QVERIFY(QToolTip::isVisible());
        QTextDocument shown;
        // The tip is read as HTML, and its plain text must equal the visible form of the name.
        // Markup in the name that had been interpreted would be missing from that text.
        shown.setHtml(QToolTip::text());
        QCOMPARE(shown.toPlainText(), OutsideText::visible(field->text()));
        QToolTip::hideText();
        // Events still waiting are handled before the trap is read, so an image load that was
        // merely queued would be noticed as well.
        QCoreApplication::processEvents();
        QVERIFY2(!FifoTrap::instance().wasOpened(), "an image was loaded from the speaker's name");
    }

    void keyboardFromSpeakerName()
    {
        nameArrives(QStringLiteral("Kitchen"));
        QLineEdit* speakerName = child<QLineEdit>("MN_LineEdit_DeviceName");
        speakerName->setFocus();
        QTest::keyClick(speakerName, Qt::Key_Tab);
        // From the speaker's name Tab goes straight to Cancel and not to the network name,
        // although that field is enabled by now.
        QCOMPARE(QApplication::focusWidget(), child<QWidget>("MN_PushButton_Cancel"));
        QSignalSpy cancel(mScreen.get(), &ManualNetworkSetupWidget::cancel);
        QTest::keyClick(child<QPushButton>("MN_PushButton_Cancel"), Qt::Key_Return);
        // The spy is checked with retries, since the signal may follow the key press with a delay.
        QTRY_COMPARE(cancel.size(), 1);
    }

    void capsLockIsShown()
    {
        nameArrives(QStringLiteral("Kitchen"));
        // A type with a password is needed, because the test types into the password field.
        child<QComboBox>("MN_ComboBox_SecurityType")->setCurrentIndex(5);
        QLineEdit* password = child<QLineEdit>("MN_LineEdit_Password");
        // A capital letter typed without Shift means Caps Lock is on.
        QTest::keyClick(password, 'A');
        QVERIFY(child<QLabel>("MN_Label_CapsLock")->isVisible());
        // A small letter without Shift contradicts Caps Lock, so the hint has to go away again.
        QTest::keyClick(password, 'b');
        QVERIFY(!child<QLabel>("MN_Label_CapsLock")->isVisible());
    }

    // The window's footer links are part of the Tab ring of both data-entry screens.
    void footerLinksAreInTheTabRing_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QString>("first");
        QTest::addRow("manual setup") << false << "MN_LineEdit_NetworkName";
        // The address fields wait for the speaker's values; Cancel is the first control to take focus.
        QTest::addRow("advanced configuration") << true << "AC_PushButton_Cancel";
    }
    void footerLinksAreInTheTabRing()
    {
        QFETCH(bool, advanced);
        QFETCH(QString, first);
        // Closes the screen made by init(), so it does not compete with the new window for
        // activation and focus.
        mScreen.reset();
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        ScreenWidget* screen = nullptr;
        if (advanced) {
            screen = new AdvancedConfigurationWidget(&window);
        } else {
            screen = new ManualNetworkSetupWidget(&window);
        }
        layout->addWidget(screen);
        QList<QWidget*> links;
        for (const char* name : {"Website", "Troubleshoot", "Support"}) {
            auto* link = new QPushButton(QString::fromLatin1(name), &window);
            // StrongFocus takes the focus by Tab as well as by click; without Tab focus the links
            // could not be stops in the ring.
            link->setFocusPolicy(Qt::StrongFocus);
            layout->addWidget(link);
            links << link;
        }
        if (advanced) {
            // setFooterLinks() is called on the concrete class, so the common pointer is cast
            // back. The links are handed over before the window is shown and the screen entered.
            static_cast<AdvancedConfigurationWidget*>(screen)->setFooterLinks(links);
        } else {
            static_cast<ManualNetworkSetupWidget*>(screen)->setFooterLinks(links);
        }
        window.show();
        // Waits for an active window, not just an exposed one, because focusWidget() follows the
        // active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        screen->stateEntered();
        screen->activateWidget();
        // Without a name the network field would stay disabled and could not be the first stop.
        // The advanced screen gets no values and starts at Cancel.
        if (!advanced) {
            QString name = QStringLiteral("Kitchen");
            static_cast<ManualNetworkSetupWidget*>(screen)->updateDeviceName(name);
        }
        // From the last link Tab comes back to the first control that takes focus, Backtab leaves again.
        auto* firstControl = screen->findChild<QWidget*>(first);
        // Starting from the last link, one Tab forward and one Backtab back test the seam of the
        // ring in both directions.
        links.constLast()->setFocus();
        QTRY_VERIFY(links.constLast()->hasFocus());
        QTest::keyClick(links.constLast(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), firstControl);
        QTest::keyClick(firstControl, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), links.constLast());
    }

    // Focus given to the scroll area (a closing popup does that) goes back to the field that had it.
    void scrollAreaGivesFocusBack()
    {
        nameArrives(QStringLiteral("Kitchen"));
        // Waits until the screen has placed its first focus, so that a late change cannot take it
        // from the combo box afterwards.
        QTRY_VERIFY(QApplication::focusWidget());
        auto* security = child<QComboBox>("MN_ComboBox_SecurityType");
        security->setFocus();
        QTRY_VERIFY(security->hasFocus());
        child<QScrollArea>("MN_ScrollArea_Input")->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), security);
    }

    // A sheet set on a widget outside the window styles its subtree there and again inside: the
    // screen's own sheets wait until it first shows, the last one asked for winning.
    void ownSheetsWaitUntilTheScreenShows()
    {
        // A separate screen is needed, because the one from init() has already been shown and
        // would apply its sheets at once.
        ManualNetworkSetupWidget waiting;
        auto* input = waiting.findChild<QWidget*>(QStringLiteral("MN_Frame_Input"));
        auto* connectFrame = waiting.findChild<QWidget*>(QStringLiteral("MN_Frame_PushButton_Connect"));
        auto* security = waiting.findChild<QComboBox*>(QStringLiteral("MN_ComboBox_SecurityType"));
        auto* cancel = waiting.findChild<QPushButton*>(QStringLiteral("MN_PushButton_Cancel"));
        QVERIFY(input && connectFrame && security && cancel);
        // Two looks are asked for before the first show: the last entry wants the filled area,
        // index 0 the cleared one. After show() only the cleared one may be set.
        security->setCurrentIndex(security->count() - 1);
        security->setCurrentIndex(0); // an open network: no password area
        for (const QWidget* widget :
             {input, connectFrame, static_cast<QWidget*>(security), static_cast<QWidget*>(cancel)})
            QCOMPARE(widget->styleSheet(), QString());

        // The checks follow without any waiting, so the held-back sheets have to be applied within
        // show() itself.
        waiting.show();
        QCOMPARE(input->styleSheet(), StyleSheets::text(StyleSheets::ClearScrollArea));
        QCOMPARE(connectFrame->styleSheet(), StyleSheets::text(StyleSheets::DisabledButtonFrame));
        QCOMPARE(security->styleSheet(), StyleSheets::text(StyleSheets::NsComboBox));
        // The focus look's too.
        QCOMPARE(cancel->styleSheet(), StyleSheets::text(StyleSheets::ClearDefaultButton));
        // Once shown, at once.
        security->setCurrentIndex(security->count() - 1);
        QCOMPARE(input->styleSheet(), StyleSheets::text(StyleSheets::FillScrollArea));
    }
};

QTEST_MAIN(TestManualNetworkSetup)
#include "tst_manualnetworksetup.moc"
