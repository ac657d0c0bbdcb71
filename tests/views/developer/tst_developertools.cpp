/*
 * Drives the developer window, the message view and the echo screen as live widgets and compares
 * the signals, texts and lines that come out. Most tests build their own widget, so little carries
 * over between them; what does carry over is the pipe trap, the overridden user id and the message
 * handler. The first two are put back by the tests that use them. The developer window and the
 * message view have no child controls until they are shown, so a test must activate or show them
 * before it looks a control up by object name.
 */
#include "EchoModel.h"
#include "EchoWidget.h"
#include "HostileTexts.h"
#include "LocalUser.h"
#include "QuietPlatformWarnings.h"
#include "StigBlackboard.h"
#include "VeltoMessagesWidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMetaMethod>
#include <QModelIndex>
#include <QPushButton>
#include <QRegularExpression>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// Records the names of the developer window's signals in the order they are emitted.
class SignalRecorder : public QObject
{
    Q_OBJECT
public:
    // Starting at methodOffset() leaves out inherited signals such as destroyed(), so the recorded
    // names come from the board's own class. Connecting through the meta object picks up a newly
    // added signal without a change here; a new signal emitted during a jump therefore shows up in
    // the expected lists.
    explicit SignalRecorder(StigBlackboard* board)
    {
        const QMetaObject* meta = board->metaObject();
        // The slot is looked up by its normalised signature. Renaming record() or giving it a
        // parameter makes indexOfSlot() return -1, and no connection would be made.
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("record()"));
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal) {
                connect(board, meta->method(i), this, slot);
            }
        }
    }
    QStringList names;
public Q_SLOTS:
    // One slot serves the different signals: sender() and senderSignalIndex() tell which one
    // fired. Both are valid only while the slot runs from a direct connection, so this must not
    // become a queued one.
    void record()
    {
        names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
    }
};

// Keeps what the echo screen asks to send.
class FakeEchoModel : public EchoModel
{
public:
    // Stores the text and answers nothing, so a test has to feed the reply to the screen itself.
    void sendEcho(const QString& text) override { sent << text; }
    QStringList sent;
};

class TestDeveloperTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests, so the message filter is in place before the first window is
    // raised.
    void initTestCase() { quietPlatformWarnings(); }

    void selectorListsTheTwentySevenEntries()
    {
        // The order counts as well as the names, because the lists are compared element by
        // element.
        const QStringList expected = {"AdminNeeded",
                                      "AdvancedConfiguration",
                                      "ConnectionConfirmed",
                                      "ConnectionConfirmedNoUpdate",
                                      "Echo",
                                      "EULA",
                                      "NetworkSetup",
                                      "ManualSetup",
                                      "SelectLanguage",
                                      "ConnectionProgressDialog",
                                      "ConnectionTimedOutDialog",
                                      "DriverInstallationFailedDialog",
                                      "DriverInstalledNeedRebootDialog",
                                      "InstallingDriverDialog",
                                      "ManyUSBConnectionsDialog",
                                      "NoDialog",
                                      "NoUSBConnectionDialog",
                                      "PlugInBramletDialog",
                                      "ProtocolVersionErrorDialog",
                                      "SystemInformationDialog",
                                      "UpdateNotNeededDialog",
                                      "UpdateProgressDialog",
                                      "UpdateSuccessfulDialog",
                                      "UpdateUnsuccessfulDialog",
                                      "BramletNoPowerDialog",
                                      "BramletNeedsRebootDialog",
                                      "BadBCOVersionDiscoveredDialog"};
        StigBlackboard board;
        // Its controls are made when it first shows.
        QVERIFY(!board.findChild<QComboBox*>());
        // Creates the combo box that the check above found missing; the lookup below would return
        // null without it.
        board.activateStig();
        auto* combo = board.findChild<QComboBox*>(QStringLiteral("comboBox"));
        QVERIFY(combo);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i) {
            shown << combo->itemText(i);
        }
        QCOMPARE(shown, expected);
        // Checks the static list apart from the combo box, which was filled from a live window.
        QCOMPARE(StigBlackboard::entries().size(), 27);
        // Nothing to gain from a larger window; a compositor gets no way to maximise it.
        board.layout()->activate();
        // The layout is activated first because a pending one may not have set the size limits
        // yet. Equal minimum and maximum sizes mean a fixed window.
        QCOMPARE(board.minimumSize(), board.maximumSize());
    }

    // Each row gives the entry text, the signals in exact order and the state of the dialogs flag
    // afterwards. The order is the point: a screen is shown before dialogs go off, while a dialog
    // needs them on before it is shown.
    void choosingAnEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("dialogsEnabled");
        QTest::addRow("screen: shown, then dialogs off")
            << "EULA" << QStringList{"aboutToJump", "showEula", "disableDialogs"} << false;
        QTest::addRow("dialog: dialogs on, then shown")
            << "NoUSBConnectionDialog" << QStringList{"aboutToJump", "enableDialogs", "showNoUsbConnection"}
            << true;
        QTest::addRow("connection progress leaves the link alone")
            << "ConnectionProgressDialog"
            << QStringList{"aboutToJump", "enableDialogs", "disableConnectionToDevice",
                           "showConnectionProgress"}
            << true;
        QTest::addRow("driver dialog: installer first, then forced")
            << "InstallingDriverDialog"
            << QStringList{"aboutToJump", "enableDialogs", "showInstallerDialogs", "showInstallingDriver"}
            << true;
        // No signal is expected here, not even aboutToJump, and the flag keeps the value a new
        // board starts with, which is true.
        QTest::addRow("unknown text does nothing") << "Nowhere" << QStringList{} << true;
    }
    void choosingAnEntry()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, expected);
        QFETCH(bool, dialogsEnabled);
        StigBlackboard board;
        // Attached after the board is built, so the list starts with what chooseEntry() emits.
        SignalRecorder recorder(&board);
        // Called on a board that was never activated: the jump has to work without the combo box
        // existing.
        board.chooseEntry(entry);
        QCOMPARE(recorder.names, expected);
        QCOMPARE(board.dialogsEnabled(), dialogsEnabled);
    }

    // An empty "sent" list means the signal must not fire at all. The rows also catch a field that
    // quietly alters input: if 100 were cut to two characters, 10 would be sent, and if the minus
    // of -5 were dropped, 5 would be sent.
    void proxyTimeoutAcceptsOnlyOneTo99Seconds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariantList>("sent");
        QTest::addRow("15") << "15" << QVariantList{15u};
        QTest::addRow("1") << "1" << QVariantList{1u};
        QTest::addRow("99") << "99" << QVariantList{99u};
        QTest::addRow("0") << "0" << QVariantList{};
        QTest::addRow("empty") << "" << QVariantList{};
        QTest::addRow("abc") << "abc" << QVariantList{};
        QTest::addRow("100") << "100" << QVariantList{};
        QTest::addRow("-5") << "-5" << QVariantList{};
    }
    void proxyTimeoutAcceptsOnlyOneTo99Seconds()
    {
        QFETCH(QString, typed);
        QFETCH(QVariantList, sent);
        StigBlackboard board;
        board.activateStig();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        auto* field = board.findChild<QLineEdit*>(QStringLiteral("ProxyTimeout"));
        QVERIFY(field);
        // Taken before typing, since a refused entry must bring this text back.
        const QString before = field->text();
        QSignalSpy spy(&board, &StigBlackboard::sigNewProxyTimeout);
        field->setFocus();
        field->selectAll();
        // Clears the old value with a real key press. The "empty" row depends on it, because
        // keyClicks() then types nothing and Return is pressed on a blank field.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        QVariantList got;
        // Gathers the argument of every emission, so a value sent twice fails too: 15 would give
        // two items against the one expected.
        for (const QList<QVariant>& call : spy) {
            got << call.first();
        }
        QCOMPARE(got, sent);
        // The field shows the time-out in force.
        QCOMPARE(field->text(), sent.isEmpty() ? before : typed);
    }

    // Leaving the field applies it as Return does.
    void proxyTimeoutAppliesOnFocusOut()
    {
        StigBlackboard board;
        board.activateStig();
        // Focus events reach a widget only in an active window, so being exposed is not enough for
        // this test.
        QVERIFY(QTest::qWaitForWindowActive(&board));
        auto* field = board.findChild<QLineEdit*>(QStringLiteral("ProxyTimeout"));
        QSignalSpy spy(&board, &StigBlackboard::sigNewProxyTimeout);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QStringLiteral("25"));
        // Moving the focus to another control in the same window is what makes the field lose it;
        // Return is never pressed.
        board.findChild<QSpinBox*>(QStringLiteral("spinBox"))->setFocus();
        // Waits for the focus change to take effect before reading the value.
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toUInt(), 25u);
    }

    void spinBoxOnlyFillsTheField()
    {
        StigBlackboard board;
        board.activateStig();
        auto* spinBox = board.findChild<QSpinBox*>(QStringLiteral("spinBox"));
        QSignalSpy spy(&board, &StigBlackboard::sigNewProxyTimeout);
        QCOMPARE(spinBox->minimum(), 1);
        QCOMPARE(spinBox->maximum(), 99);
        // setValue() does not emit editingFinished(), so the signal is raised by hand below to
        // imitate a user who is done with the spin box.
        spinBox->setValue(42);
        Q_EMIT spinBox->editingFinished();
        QCOMPARE(board.findChild<QLineEdit*>(QStringLiteral("ProxyTimeout"))->text(), QStringLiteral("42"));
        // Copying 42 into the field must not send it; that is left to Return or focus loss in the
        // field itself.
        QCOMPARE(spy.size(), 0);
    }

    void messageViewKeepsTheNewest1000Lines()
    {
        VeltoMessagesWidget view;
        // The loop runs one past the limit: m0 to m1000 are 1001 messages, so m0 has to go. The
        // newest comes first, which puts m1000 at the front and m1 at the end.
        for (int i = 0; i <= VeltoMessagesWidget::kMaxLines; ++i) {
            QString message = QStringLiteral("m%1").arg(i);
            view.addVeltoMessage(message);
        }
        const QStringList lines = view.lines();
        QCOMPARE(lines.size(), 1000);
        // Anchored at both ends, so a line is exactly a time with milliseconds, one space and the
        // message.
        static const QRegularExpression stamp(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} m1000$"));
        QVERIFY2(stamp.match(lines.first()).hasMatch(), qPrintable(lines.first()));
        QVERIFY(lines.last().endsWith(QLatin1String(" m1")));
        // Received while its controls did not exist yet: listed once it shows.
        QVERIFY(!view.findChild<QAbstractItemView*>());
        // Builds the list view, whose model must then hold the lines received earlier.
        view.activateVeltoMessages();
        auto* list = view.findChild<QAbstractItemView*>(QStringLiteral("listView"));
        QVERIFY(list);
        QCOMPARE(list->model()->rowCount(), 1000);
    }

    // A crowded scan is one long line a rescan: the view holds the newest within a bound of
    // characters too, not a thousand of them.
    void messageViewKeepsLongLinesWithinItsBound()
    {
        VeltoMessagesWidget view;
        // The fragment is 45 characters long, so 500 copies make 22,500 per line and 400 lines
        // make about nine million. Since 400 is below the line limit, only the character limit can
        // drop lines here.
        const QString scan = QStringLiteral("<ssid>Neighbour</ssid><s>wpa2aes</s><q>50</q>").repeated(500);
        for (int i = 0; i < 400; ++i) {
            // The leading number tells the otherwise equal lines apart, so the check below can
            // find 399 right behind the newest line.
            QString message = QString::number(i) + scan;
            view.addVeltoMessage(message);
        }
        QString small = QStringLiteral("GetStatus");
        view.addVeltoMessage(small);
        const QStringList lines = view.lines();
        qsizetype characters = 0;
        for (const QString& line : lines)
            characters += line.size();
        QVERIFY2(characters <= VeltoMessagesWidget::kMaxCharacters, qPrintable(QString::number(characters)));
        // A lower limit on what survives, so that trimming cannot pass by throwing nearly
        // everything away.
        QVERIFY(lines.size() > 50);
        QVERIFY(lines.first().endsWith(QLatin1String(" GetStatus")));
        QVERIFY(lines.at(1).contains(QLatin1String(" 399<ssid>")));
        // One line longer than the whole bound is still shown, alone.
        QString huge(VeltoMessagesWidget::kMaxCharacters + 10, u'x');
        // The newest line stays even though it exceeds the bound by itself; the older ones are
        // dropped for it. The next short message then pushes it out, because both together are
        // still over the bound, and again one line is left.
        view.addVeltoMessage(huge);
        QCOMPARE(view.lines().size(), 1);
        view.addVeltoMessage(small);
        QCOMPARE(view.lines().size(), 1);
        QVERIFY(view.lines().first().endsWith(QLatin1String(" GetStatus")));
    }

    // Looks at the kept lines, so the key has to be masked there and not just when painted. The
    // second check makes sure the value was replaced by a mask and not simply lost.
    void messageViewMasksSecretsTheSpeakerSends()
    {
        VeltoMessagesWidget view;
        QString line = QStringLiteral("<methodCall><name>SetKey</name><val>CanaryKey42</val></methodCall>");
        view.addVeltoMessage(line);
        QVERIFY(!view.lines().first().contains(QLatin1String("CanaryKey42")));
        QVERIFY(view.lines().first().contains(QLatin1String("******")));
    }

    // Speaker lines are listed as they came, hovered or not, and load nothing.
    void messageViewShowsSpeakerTextLiterally_data() { addHostileTextRows(); }
    void messageViewShowsSpeakerTextLiterally()
    {
        QFETCH(QString, text);
        // The trap is one object shared by the rows, so an opening seen in an earlier row must be
        // forgotten first.
        FifoTrap::instance().reset();
        VeltoMessagesWidget view;
        QString line =
            QStringLiteral("<methodResp><name>GetDevName</name><val>%1</val></methodResp>").arg(text);
        view.addVeltoMessage(line);
        QVERIFY(view.lines().first().endsWith(line));
        view.show();
        auto* list = view.findChild<QAbstractItemView*>(QStringLiteral("listView"));
        const QModelIndex first = list->model()->index(0, 0);
        // Qt shows a tool tip as rich text when it looks like markup, so a tip with an image tag
        // in it could load the image.
        QVERIFY(list->model()->data(first, Qt::ToolTipRole).toString().isEmpty() ||
                !list->model()->data(first, Qt::ToolTipRole).toString().contains(QLatin1String("<img")));
        // Sent straight to the viewport, where item views handle tool tips, at a point near the
        // top left where the first row lies.
        QHelpEvent hover(QEvent::ToolTip, QPoint(4, 4), list->viewport()->mapToGlobal(QPoint(4, 4)));
        QCoreApplication::sendEvent(list->viewport(), &hover);
        // Renders the view at once, so anything that painting would load is requested before the
        // trap is read.
        view.grab();
        QCoreApplication::processEvents();
        QVERIFY2(!FifoTrap::instance().wasOpened(), "an image was loaded from a speaker line");
    }

    void echoScreenSendsOnceAndShowsTheAnswer()
    {
        EchoWidget screen;
        auto model = QSharedPointer<FakeEchoModel>::create();
        screen.setEchoModel(model);
        screen.show();
        QApplication::setActiveWindow(&screen);
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        auto* input = screen.findChild<QLineEdit*>(QStringLiteral("echoInputText"));
        auto* output = screen.findChild<QLineEdit*>(QStringLiteral("echoOutputText"));
        // Planted so that the empty output after sending proves that a new request clears the
        // previous answer.
        output->setText(QStringLiteral("old answer"));
        input->setFocus();
        QTest::keyClicks(input, QStringLiteral("ping"));
        QTest::keyClick(input, Qt::Key_Return);
        // Comparing the whole list catches a text sent twice by one key press.
        QCOMPARE(model->sent, QStringList{QStringLiteral("ping")});
        QVERIFY(output->text().isEmpty());
        QString answer = QStringLiteral("ping");
        // Plays the part of the arriving answer, which the fake model does not give.
        screen.echoText(answer);
        QCOMPARE(output->text(), answer);
        QTest::mouseClick(screen.findChild<QPushButton*>(QStringLiteral("echoClearButton")), Qt::LeftButton);
        QVERIFY(input->text().isEmpty() && output->text().isEmpty());
    }

    void savingAnUnwritablePlaceFails()
    {
        VeltoMessagesWidget view;
        QString error;
        // The folder does not exist, so the save fails even for root, whom file permissions would
        // not stop.
        QVERIFY(!view.saveTo(QStringLiteral("/nonexistent-folder/messages.txt"), &error));
        QVERIFY(!error.isEmpty());
    }

    void savingThroughAnotherUsersLinkIsRefused()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The target is not created, so the link dangles and any write through it shows up as a
        // new file.
        const QString target = folder.filePath(QStringLiteral("theirs.txt"));
        const QString link = folder.filePath(QStringLiteral("velto-messages.txt"));
        QVERIFY(QFile::link(target, link));
        // The link belongs to someone else: as root it is given away, otherwise this user is another.
        if (::geteuid() == 0)
            QCOMPARE(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);
        else
            LocalUser::setIdForTesting(4242);
        VeltoMessagesWidget view;
        QString error;
        const bool saved = view.saveTo(link, &error);
        // Comes before the checks because a failing QVERIFY returns at once and would leave the
        // changed id to later tests. The second half also needs the real id.
        LocalUser::resetForTesting();
        QVERIFY(!saved);
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(target));
        // The refused save must not have swapped the link for a plain file either.
        QVERIFY(QFileInfo(link).isSymLink());
        // This user's own link is followed as before.
        QVERIFY(QFile::remove(link));
        // Made anew so that it belongs to the running user; under root the earlier link had been
        // given away.
        QVERIFY(QFile::link(target, link));
        QVERIFY(view.saveTo(link, &error));
        QVERIFY(QFile::exists(target));
    }
};

// Creates the QApplication that the widgets need and runs the private slots as tests. The moc
// include after it is required because classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(TestDeveloperTools)
#include "tst_developertools.moc"
