/*
 * Checks that a step reaching 100 percent stays on screen for the hold interval before the next
 * step replaces it. feed() turns short words into calls on UpdateProgressPhases, ShownLog turns
 * the resulting signals back into the same words, and the tests compare the lists. The log has to
 * be connected before feeding, and the tests run the event loop through the QTRY_ macros and
 * qWait() so that held steps can appear.
 */
#include "UpdateProgressPhases.h"

#include <QTest>

namespace {

// What the screen is told, as "L80", "I10", "checking", "updated".
struct ShownLog
{
    // The lambdas point to this object and have no context object to end the connections, so it
    // must outlive the last signal; a copy would record nothing new.
    explicit ShownLog(UpdateProgressPhases& phases)
    {
        QObject::connect(&phases, &UpdateProgressPhases::sigShowChecking, [this] { log << "checking"; });
        QObject::connect(&phases, &UpdateProgressPhases::sigShowPercent,
                         [this](UpdateProgressPhases::Phase phase, uint percent) {
                             log << (phase == UpdateProgressPhases::Loading ? QLatin1Char('L')
                                                                            : QLatin1Char('I')) +
                                        QString::number(percent);
                         });
        QObject::connect(&phases, &UpdateProgressPhases::sigUpdated, [this] { log << "updated"; });
    }
    QStringList log;
};

// Feeds "L80", "I10", "checking", "updated", "stop" to the phases.
void feed(UpdateProgressPhases& phases, const QStringList& inputs)
{
    // "L80" becomes onUpdateLoading(80). A word that matches nothing reaches the last branch,
    // where toUInt() gives 0 for text that is no number, so a misspelt input is sent as installing
    // 0.
    for (const QString& input : inputs) {
        if (input == QLatin1String("checking"))
            phases.onUpdateChecking();
        else if (input == QLatin1String("updated"))
            phases.onUpdateUpdated();
        else if (input == QLatin1String("stop"))
            phases.stop();
        else if (input.startsWith(QLatin1Char('L')))
            phases.onUpdateLoading(input.mid(1).toUInt());
        else
            phases.onUpdateInstalling(input.mid(1).toUInt());
    }
}

} // namespace

class TestUpdateProgressPhases : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void holdsEachHundred_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("shownAtOnce");
        QTest::addColumn<QStringList>("shownAfterHold");

        // I10 and I30 both arrive while L100 is held. The later one replaces the earlier, so I10
        // is never shown.
        QTest::newRow("loading 100 held, then installing with its latest percent")
            << QStringList{"checking", "L80", "L100", "I10", "I30"} << QStringList{"checking", "L80", "L100"}
            << QStringList{"checking", "L80", "L100", "I30"};
        QTest::newRow("installing 100 held, then updated once")
            << QStringList{"I50", "I100", "updated"} << QStringList{"I50", "I100"}
            << QStringList{"I50", "I100", "updated"};
        // The repeat is shown at once, but I20 must follow once, not once per L100.
        QTest::newRow("a repeated loading 100 never doubles the next step")
            << QStringList{"L100", "L100", "I20"} << QStringList{"L100", "L100"}
            << QStringList{"L100", "L100", "I20"};
        QTest::newRow("stop drops the held phase")
            << QStringList{"L100", "I20", "stop"} << QStringList{"L100"} << QStringList{"L100"};
        QTest::newRow("updated without a held phase: at once")
            << QStringList{"I99", "updated"} << QStringList{"I99", "updated"}
            << QStringList{"I99", "updated"};
    }

    void holdsEachHundred()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, shownAtOnce);
        QFETCH(QStringList, shownAfterHold);
        UpdateProgressPhases phases;
        QCOMPARE(phases.holdInterval(), 2000);
        phases.setHoldInterval(100);
        ShownLog shown(phases);
        feed(phases, inputs);
        // No event loop has run since feed(), so this sees the direct output and nothing a timer
        // could deliver.
        QCOMPARE(shown.log, shownAtOnce);
        QTRY_VERIFY(!phases.isHolding());
        // Long enough for a doubled connection to show itself.
        QTest::qWait(300);
        QCOMPARE(shown.log, shownAfterHold);
    }

    void aSecondRunHoldsAgain()
    {
        UpdateProgressPhases phases;
        phases.setHoldInterval(50);
        ShownLog shown(phases);
        for (int run = 0; run < 2; ++run) {
            // All three go in at once: I100 waits behind L100, is then shown and held itself, and
            // updated follows, which makes two holds of 50 ms in a run.
            feed(phases, {"L100", "I100", "updated"});
            QTRY_COMPARE(shown.log.count(QStringLiteral("updated")), run + 1);
        }
        QTest::qWait(200);
        QCOMPARE(shown.log, (QStringList{"L100", "I100", "updated", "L100", "I100", "updated"}));
    }
};

QTEST_GUILESS_MAIN(TestUpdateProgressPhases)
#include "tst_UpdateProgressPhases.moc"
