/*
 * Builds the application's objects with a fake serial port enumerator, flattens the transitions of
 * the screen and dialog state machines into text rows, and compares them with a recorded list. The
 * rows are copied out as strings and sorted while the builder still holds the machines; the tree
 * is destroyed before the comparison. On a mismatch the differing rows are logged and the full
 * list is written to the temporary folder before the assertions end the test.
 */
#include "FakeSerialPortEnumerator.h"
#include "ScreenBuilder.h"
#include "TransitionAnimation.h"
#include "VeltoBuilder.h"

#include <QAbstractAnimation>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QSet>
#include <QTest>
#include <QtStateMachine/QSignalTransition>
#include <QtStateMachine/QState>
#include <QtStateMachine/QStateMachine>

#include <algorithm>

// The screen graph as the application assembles it, read back from its two machines, against the
// rows recorded in data/: any change to the wizard's navigation shows here as a changed row.
class TestScreenGraphRows : public QObject
{
    Q_OBJECT

private:
    // A null object, such as the target of a targetless transition, gives a dash; an unnamed one
    // gives its class name in angle brackets.
    static QString nameOf(const QObject* object)
    {
        if (!object)
            return QStringLiteral("-");
        return object->objectName().isEmpty()
                   ? QStringLiteral("<%1>").arg(QString::fromLatin1(object->metaObject()->className()))
                   : object->objectName();
    }

    // One line a transition: machine | from | sender | signal | to | animation.
    static QStringList rowsOf(const QString& machineName, QStateMachine* machine)
    {
        QStringList rows;
        // findChildren() searches recursively, so nested states get rows too, while transitions()
        // lists just those starting at the state itself.
        for (QState* from : machine->findChildren<QState*>()) {
            for (QAbstractTransition* abstract : from->transitions()) {
                // Null for a transition not driven by a signal: its class then fills the sender
                // column and the signal column gets a dash. SIGNAL() puts a digit before the
                // signature, which mid(1) drops: 2clicked() becomes clicked().
                auto* transition = qobject_cast<QSignalTransition*>(abstract);
                QStringList animations;
                for (QAbstractAnimation* animation : TransitionAnimation::attached(abstract))
                    animations << nameOf(animation);
                const QStringList row = {
                    machineName,
                    nameOf(from),
                    transition ? nameOf(transition->senderObject())
                               : QStringLiteral("<%1>").arg(abstract->metaObject()->className()),
                    transition ? QString::fromLatin1(transition->signal().mid(1)) : QStringLiteral("-"),
                    nameOf(abstract->targetState()),
                    animations.isEmpty() ? QStringLiteral("-") : animations.join(u'+'),
                };
                rows << row.join(QStringLiteral(" | "));
            }
        }
        return rows;
    }

private Q_SLOTS:
    void rowsAreTheRecordedOnes()
    {
        QFile file(QFINDTESTDATA("data/screengraph-rows.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList expected;
        // The recorded rows are not sorted here, so the file must already be in the order
        // std::sort gives QStrings, by code unit with capitals before small letters.
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (!line.isEmpty() && !line.startsWith(u'#'))
                expected << line;
        }

        VeltoBuilder builder;
        builder.ioBuilder().setSystemEnumeratorFactory(
            [] { return std::make_unique<FakeSerialPortEnumerator>(); });
        QVERIFY(builder.createVelto());
        ScreenBuilder* screens = builder.screenBuilder();
        QVERIFY(screens->wireDeveloperJumps());
        QStringList actual = rowsOf(QStringLiteral("screen"), screens->screenMachine()) +
                             rowsOf(QStringLiteral("dialog"), screens->dialogMachine());
        std::sort(actual.begin(), actual.end());
        QVERIFY(builder.destroyVelto());

        if (actual != expected) {
            // Sets ignore order and duplicates, so a row that is merely doubled or misplaced fails
            // the test without being listed; the written file shows it.
            const QSet<QString> was(expected.cbegin(), expected.cend());
            const QSet<QString> is(actual.cbegin(), actual.cend());
            for (const QString& row : was - is)
                qWarning("missing: %s", qPrintable(row));
            for (const QString& row : is - was)
                qWarning("new:     %s", qPrintable(row));
            QFile out(QDir::temp().filePath(QStringLiteral("screengraph-rows.txt")));
            if (out.open(QIODevice::WriteOnly | QIODevice::Text))
                out.write((actual.join(u'\n') + u'\n').toUtf8());
            qWarning("the rows as built are in %s", qPrintable(out.fileName()));
        }
        QCOMPARE(actual.size(), expected.size());
        QCOMPARE(actual, expected);
    }
};

QTEST_MAIN(TestScreenGraphRows)
#include "tst_screengraphrows.moc"
