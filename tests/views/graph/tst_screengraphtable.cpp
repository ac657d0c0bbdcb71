/*
 * Reads the screen navigation table and checks its sender and signal names through Qt's
 * meta-objects alone. signalOf() turns a row into a QMetaMethod, and signalProblem() gives the
 * reason when it cannot, or an empty string when the row is sound. Real rows must all pass;
 * hand-made rows then show that a bad name is reported and a good one is not.
 */
#include "EulaWidget.h"
#include "ScreenGraphTable.h"
#include "SelectLanguage.h"

#include <QMetaMethod>
#include <QTest>

// The navigation table's rows against the classes of their senders: a row whose signal its
// sender's class does not have is refused, by its sender and signal, before any screen is built.
class TestScreenGraphTable : public QObject
{
    Q_OBJECT

private:
    // Joins the row's names into one line, so that a failure in the loop over the table tells
    // which row it was.
    static QString describe(const ScreenGraphRow& row)
    {
        return QStringList{row.machine, row.from, row.sender, row.signal, row.to}.join(QStringLiteral(" | "));
    }

private Q_SLOTS:
    void everyRowNamesASignalOfItsSenderClass()
    {
        const QList<ScreenGraphRow> rows = ScreenGraphTable::rows();
        // With an empty table the loop below would check nothing and the test would pass.
        QVERIFY(!rows.isEmpty());
        for (const ScreenGraphRow& row : rows) {
            const QString problem = ScreenGraphTable::signalProblem(row);
            QVERIFY2(problem.isEmpty(), qPrintable(describe(row) + QStringLiteral(": ") + problem));
            // The transition is made with the signature as the row spells it.
            QCOMPARE(QString::fromLatin1(ScreenGraphTable::signalOf(row).methodSignature()), row.signal);
        }
    }

    // The language state and the language screen share a name; the row's class is the screen's.
    void senderClassTellsTheScreenFromItsState()
    {
        // Compares addresses: a QObject class has one static meta-object, so equal pointers mean
        // the same class. An unknown name gives null.
        QCOMPARE(ScreenGraphTable::senderClass(QStringLiteral("SelectLanguage")),
                 &SelectLanguage::staticMetaObject);
        QCOMPARE(ScreenGraphTable::senderClass(QStringLiteral("NoSuchSender")), nullptr);
    }

    void misspeltSignalFailsByName_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("signal");
        // The names that the problem text must contain. A row with an unknown sender expects just
        // the sender, as there is no class in which to look for the signal.
        QTest::addColumn<QStringList>("named");
        QTest::addRow("misspelt") << "SelectLanguage"
                                  << "languageSelectd()"
                                  << QStringList{"SelectLanguage", "languageSelectd()"};
        QTest::addRow("another class's signal")
            << "EulaWidget"
            << "languageSelected()" << QStringList{"EulaWidget", "languageSelected()"};
        // A signature needs its parentheses, even for a signal without arguments.
        QTest::addRow("arguments left out")
            << "EulaWidget"
            << "sigEnableErrorDialogs" << QStringList{"EulaWidget", "sigEnableErrorDialogs"};
        // deleteLater() does exist in every QObject class, but as a slot, so finding a method of
        // that name is not enough.
        QTest::addRow("a slot") << "SelectLanguage"
                                << "deleteLater()" << QStringList{"SelectLanguage", "deleteLater()"};
        QTest::addRow("unknown sender") << "SelectLanguag"
                                        << "languageSelected()" << QStringList{"SelectLanguag"};
    }
    void misspeltSignalFailsByName()
    {
        QFETCH(QString, sender);
        QFETCH(QString, signal);
        QFETCH(QStringList, named);
        // For the unknown sender the last field is null, and both signalOf() and signalProblem()
        // have to cope with that.
        const ScreenGraphRow row{QString::fromLatin1(ScreenGraphTable::kScreenMachine),
                                 QStringLiteral("SelectLanguage"),
                                 sender,
                                 signal,
                                 QStringLiteral("AdminNeededState"),
                                 {},
                                 ScreenGraphTable::senderClass(sender)};
        QVERIFY(!ScreenGraphTable::signalOf(row).isValid());
        const QString problem = ScreenGraphTable::signalProblem(row);
        for (const QString& name : std::as_const(named))
            QVERIFY2(problem.contains(name), qPrintable(problem));
    }

    // The same row spelt right passes: the refusal above is for the name alone.
    void rightlySpeltSignalPasses()
    {
        const ScreenGraphRow row{QString::fromLatin1(ScreenGraphTable::kScreenMachine),
                                 QStringLiteral("EULA"),
                                 QStringLiteral("EulaWidget"),
                                 QStringLiteral("acceptEula()"),
                                 QStringLiteral("Swoosh"),
                                 {},
                                 ScreenGraphTable::senderClass(QStringLiteral("EulaWidget"))};
        QCOMPARE(ScreenGraphTable::signalProblem(row), QString());
        // An empty problem text alone could hide a wrong match, so the method found is also
        // compared with the signal taken from the class itself.
        QCOMPARE(ScreenGraphTable::signalOf(row), QMetaMethod::fromSignal(&EulaWidget::acceptEula));
    }
};

// Creates no GUI application, which is enough because the tests read meta-objects and build no
// widget.
QTEST_GUILESS_MAIN(TestScreenGraphTable)
#include "tst_screengraphtable.moc"
