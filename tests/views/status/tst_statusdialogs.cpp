/*
 * Checks the status dialogs for texts, icons, accessible names, keyboard handling and values set
 * by the build, and can save pictures of them. Data rows carry factories instead of widgets, so
 * each dialog is created inside the test function, after any translator it needs is installed.
 * Children are found by object names built from a dialog's prefix and a suffix such as
 * _Label_Message, which makes those names part of the contract. Translators act on the whole
 * application, so tests remove them again, and open dialogs follow a change only once the event
 * loop has run.
 */
#include "BramletNeedsReboot.h"
#include "BramletNoPower.h"
#include "BramletWithBadBCOVersionDiscovered.h"
#include "BuildConfig.h"
#include "ConfirmedConnectionWidget.h"
#include "ConnectionTimedOutWidget.h"
#include "ManyUsbConnections.h"
#include "ModalDialog.h"
#include "NoUsbConnection.h"
#include "PlugInBramlet.h"
#include "StyleSheets.h"
#include "UiText.h"
#include "VeltoProtocolVersionWidget.h"

#include "QuietPlatformWarnings.h"
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTranslator>

#include <QTest>

#include <functional>
#include <memory>

using Factory = std::function<StatusDialogWidget*()>;
// Test data columns store their values through Qt's meta-type system, which has to know the
// factory type.
Q_DECLARE_METATYPE(Factory)

class StatusDialogsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void init()
    {
        // Turns a failed string-based connection, otherwise just a line in the log, into a test
        // failure. The setting lasts only for the current test function, so it is made anew in
        // init().
        QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal|no such slot")));
    }

    void textsIconsAndNames_data();
    void textsIconsAndNames();
    void languageChangeWhileOpen();
    void returnClosesButEscapeDoesNot_data();
    void returnClosesButEscapeDoesNot();
    void productDataFromTheBuild_data();
    void productDataFromTheBuild();
    // Pictures of every dialog in four languages, for a person to look at (TAVRIN_PREVIEW_DIR).
    void preview();
};

using WidgetFactory = std::function<QWidget*()>;
Q_DECLARE_METATYPE(WidgetFactory)

// Addresses and the telephone number are build settings, put into the texts in every language.
void StatusDialogsTest::productDataFromTheBuild_data()
{
    QTest::addColumn<WidgetFactory>("make");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    // The expected value is read from the same constant the build supplies, so changing the
    // setting needs no change here.
    QTest::addRow("download page") << WidgetFactory([] { return new VeltoProtocolVersionWidget; })
                                   << "DP_Label_Message" << QString::fromUtf8(BuildConfig::downloadUrl);
    QTest::addRow("support telephone") << WidgetFactory([] { return new BramletWithBadBCOVersionDiscovered; })
                                       << "WB_Label_Message" << QString::fromUtf8(BuildConfig::supportPhone);
    QTest::addRow("registration page") << WidgetFactory([] { return new ConfirmedConnectionWidget; })
                                       << "CC_Label_Message" << QString::fromUtf8(BuildConfig::registerUrl);
}

void StatusDialogsTest::productDataFromTheBuild()
{
    QFETCH(WidgetFactory, make);
    QFETCH(QString, label);
    QFETCH(QString, value);
    for (const char* locale : {"en_US", "de_DE", "ja_JP"}) {
        QTranslator translator;
        QVERIFY(translator.load(UiText::cataloguePath(QString::fromLatin1(locale))));
        QCoreApplication::installTranslator(&translator);
        // Built after the translator is installed, so the text is composed in that language from
        // the start.
        const std::unique_ptr<QWidget> widget(make());
        const QString text = widget->findChild<QLabel*>(label)->text();
        // The text was copied beforehand, so removing the translator cannot alter what is checked.
        QCoreApplication::removeTranslator(&translator);
        // The label holds rich text, so the value is sought in escaped form: a value a&b must
        // appear as a&amp;b. A remaining %1 would mean that the value was never put into the
        // translated sentence.
        QVERIFY2(text.contains(value.toHtmlEscaped()) && !text.contains(QLatin1String("%1")),
                 qPrintable(text));
    }
}

void StatusDialogsTest::textsIconsAndNames_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("hasIcon");
    QTest::addColumn<QStringList>("focusChain");
    // A row that gives no chain expects that nothing in the dialog takes the keyboard focus.
    const auto add = [](const char* name, Factory make, const char* prefix, bool icon,
                        QStringList chain = {}) {
        QTest::addRow("%s", name) << make << QString::fromLatin1(prefix) << icon << chain;
    };
    add(
        "NoUsbConnection", [] { return new NoUsbConnection; }, "NU", true);
    add(
        "PlugInBramlet", [] { return new PlugInBramlet; }, "PI", true);
    add(
        "ManyUsbConnections", [] { return new ManyUsbConnections; }, "MU", true);
    add(
        "BramletNoPower", [] { return new BramletNoPower; }, "NP", true);
    add(
        "BramletNeedsReboot", [] { return new BramletNeedsReboot; }, "NR", true);
    add("VeltoProtocolVersionWidget", [] { return new VeltoProtocolVersionWidget; }, "DP", true,
        {QStringLiteral("DP_Label_Message")});
    add("ConnectionTimedOutWidget", [] { return new ConnectionTimedOutWidget; }, "TO", false,
        {QStringLiteral("TO_PushButton_Close")});
    add("BramletWithBadBCOVersionDiscovered", [] { return new BramletWithBadBCOVersionDiscovered; }, "WB",
        false, {QStringLiteral("WB_PushButton_Quit")});
}

void StatusDialogsTest::textsIconsAndNames()
{
    QFETCH(Factory, make);
    QFETCH(QString, prefix);
    QFETCH(bool, hasIcon);
    QFETCH(QStringList, focusChain);
    QStackedWidget host;
    StatusDialogWidget* dialog = make();
    // The stack becomes the parent and deletes the dialog, also when a check returns early.
    host.addWidget(dialog);
    // Message ids are five digits, such as 00057. A label showing just that would be displaying
    // the id in place of its text.
    const QRegularExpression bareId(QStringLiteral("^\\d{5}$"));
    auto* message = dialog->findChild<QLabel*>(prefix + QStringLiteral("_Label_Message"));
    QVERIFY(message);
    QVERIFY(!message->text().isEmpty());
    QVERIFY2(!bareId.match(message->text()).hasMatch(), qPrintable(message->text()));
    QVERIFY(dialog->findChild<QLabel*>(prefix + QStringLiteral("_Label_Summary")));
    auto* icon = dialog->findChild<QLabel*>(prefix + QStringLiteral("_Label_Icon"));
    // Works both ways: a missing icon fails where one is expected, and an unexpected one fails in
    // the rows without.
    QCOMPARE(icon != nullptr, hasIcon);
    // Decoded only once the dialog shows.
    QVERIFY(!icon || icon->pixmap().isNull());
    QVERIFY(!dialog->accessibleName().isEmpty());
    QVERIFY(!dialog->accessibleDescription().isEmpty());

    // The keyboard walks the dialog's controls in this order, and every one has a name.
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    QCOMPARE(icon != nullptr && !icon->pixmap().isNull(), hasIcon);
    QStringList chain;
    // Starts from whatever has the focus after activation and ends when nothing has it or a name
    // repeats. The size limit lets one name too many be collected: with one expected name the body
    // runs at sizes 0 and 1, so a surplus control makes two entries and the comparison fails
    // instead of the loop going on.
    for (QWidget* focused = QApplication::focusWidget(); focused && chain.size() <= focusChain.size();) {
        if (chain.contains(focused->objectName())) {
            break;
        }
        chain << focused->objectName();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focused);
        QVERIFY(accessible && !accessible->text(QAccessible::Name).isEmpty());
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
    }
    // Of the rows above only DP_Label_Message matches. The two button rows end in _Close and
    // _Quit, and an empty chain fails the size test before first() is called on it.
    if (focusChain.size() == 1 && focusChain.first().endsWith(QLatin1String("_Label_Message"))) {
        // A link in running text is reached only by its own keyboard navigation.
        QVERIFY(message->textInteractionFlags().testFlag(Qt::LinksAccessibleByKeyboard));
        return;
    }
    QCOMPARE(chain, focusChain);
}

void StatusDialogsTest::languageChangeWhileOpen()
{
    NoUsbConnection dialog;
    dialog.show();
    auto* summary = dialog.findChild<QLabel*>(QStringLiteral("NU_Label_Summary"));
    QCOMPARE(summary->text(), QStringLiteral("Lost USB connection"));
    QTranslator german;
    QVERIFY(german.load(UiText::cataloguePath(QStringLiteral("de_DE"))));
    QCoreApplication::installTranslator(&german);
    // Open widgets get the language change through the event loop, so the new text has to be
    // waited for.
    QTRY_COMPARE(summary->text(), QStringLiteral("USB-Verbindung unterbrochen"));
    QCOMPARE(dialog.accessibleName(), summary->text());
    QVERIFY(
        dialog.findChild<QLabel*>(QStringLiteral("NU_Label_Message"))->text().startsWith(u"Um fortzufahren"));

    // A dialog built while a language is installed still knows its ids.
    PlugInBramlet builtInGerman;
    // The label already shows German here, so the id cannot have been derived from English text on
    // display.
    QCOMPARE(builtInGerman.messageId(builtInGerman.findChild<QLabel*>(QStringLiteral("PI_Label_Summary"))),
             QStringLiteral("00057"));
    QCOMPARE(builtInGerman.findChild<QLabel*>(QStringLiteral("PI_Label_Summary"))->text(), u"USB-Verbindung");

    // The bad-module texts have no translation and stay in English.
    BramletWithBadBCOVersionDiscovered badModule;
    QCOMPARE(badModule.findChild<QPushButton*>(QStringLiteral("WB_PushButton_Quit"))->text(), u"Continue");
    QCoreApplication::removeTranslator(&german);
    // The dialog opened before the switch has to return to its source text, which shows that it
    // kept the id and not just the last translation.
    QTRY_COMPARE(summary->text(), QStringLiteral("Lost USB connection"));
}

void StatusDialogsTest::returnClosesButEscapeDoesNot_data()
{
    QTest::addColumn<bool>("timedOut");
    // Selects the dialog on top. Both are in the stack, so the signal of the hidden one can be
    // checked for silence.
    QTest::addRow("connection timed out") << true;
    QTest::addRow("bad module") << false;
}

void StatusDialogsTest::returnClosesButEscapeDoesNot()
{
    QFETCH(bool, timedOut);
    QWidget mainWindow;
    mainWindow.show();
    auto* window = new ModalDialog(QStringLiteral("DialogWidget"), &mainWindow);
    auto* stack = new QStackedWidget;
    window->setBodyWidget(stack);
    auto* connectionTimedOut = new ConnectionTimedOutWidget;
    auto* badModule = new BramletWithBadBCOVersionDiscovered;
    stack->addWidget(connectionTimedOut);
    stack->addWidget(badModule);
    // The cast is needed because the conditional operator finds no common type for pointers to two
    // sibling classes.
    stack->setCurrentWidget(timedOut ? static_cast<QWidget*>(connectionTimedOut) : badModule);
    QSignalSpy closed(connectionTimedOut, &ConnectionTimedOutWidget::sigConnectionTimedOut);
    QSignalSpy quit(badModule, &BramletWithBadBCOVersionDiscovered::sigQuitProgram);
    window->activate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Nothing has been clicked, so activation itself must have put the focus on the button. The
    // cast gives null for no focus or another kind of widget, and the check stops before it is
    // used.
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    QVERIFY(button);
    QCOMPARE(button->objectName(),
             timedOut ? QStringLiteral("TO_PushButton_Close") : QStringLiteral("WB_PushButton_Quit"));
    QVERIFY(button->isDefault());

    // Escape goes first because the window has to be still open to receive Return.
    QTest::keyClick(button, Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QTest::keyClick(button, Qt::Key_Return);
    // Exactly one signal, from the visible dialog: in the timed-out row closed reaches 1 and quit
    // stays 0, in the other row the reverse.
    QTRY_COMPARE(timedOut ? closed.size() : quit.size(), 1);
    QCOMPARE(timedOut ? quit.size() : closed.size(), 0);
}

void StatusDialogsTest::preview()
{
    const QString folder = qEnvironmentVariable("TAVRIN_PREVIEW_DIR");
    // An ordinary run has no folder set and reports the test as skipped, writing nothing.
    if (folder.isEmpty()) {
        QSKIP("TAVRIN_PREVIEW_DIR is not set");
    }
    StyleSheets::loadAll();
    for (const char* locale : {"en_US", "de_DE", "ja_JP", "th_TH"}) {
        QTranslator translator;
        QVERIFY(translator.load(UiText::cataloguePath(QString::fromLatin1(locale))));
        QCoreApplication::installTranslator(&translator);
        ModalDialog window(QStringLiteral("DialogWidget"));
        auto* stack = new QStackedWidget;
        window.setBodyWidget(stack);
        window.resize(window.sizeHint());
        const QList<StatusDialogWidget*> dialogs = {
            new NoUsbConnection,          new PlugInBramlet,
            new ManyUsbConnections,       new BramletNoPower,
            new BramletNeedsReboot,       new VeltoProtocolVersionWidget,
            new ConnectionTimedOutWidget, new BramletWithBadBCOVersionDiscovered};
        for (StatusDialogWidget* dialog : dialogs) {
            stack->addWidget(dialog);
        }
        window.show();
        for (StatusDialogWidget* dialog : dialogs) {
            stack->setCurrentWidget(dialog);
            // Gives the event loop time to handle the page change before the window is grabbed.
            QTest::qWait(20);
            const QString name =
                folder + QStringLiteral("/dialog-%1-%2.png").arg(QLatin1String(locale), dialog->objectName());
            // Saving fails if the folder does not exist, since it is not created here. The name
            // joins locale and object name, so two dialogs sharing an object name would overwrite
            // each other's picture.
            QVERIFY(window.grab().save(name));
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

QTEST_MAIN(StatusDialogsTest)
#include "tst_statusdialogs.moc"
