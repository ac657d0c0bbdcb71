#include "HalvexException.h"
#include "MainWindow.h"
#include "VeltoBuilder.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// The builder inside a real event loop, as the entry point runs it.
class TestVeltoBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs first: a failing assembly never reaches the once-per-process model build.
    void assemblyFailureEndsTheLoopWithOne()
    {
        VeltoBuilder builder;
        builder.setAssemblyHook([] { throw HalvexCommon::HalvexException("internal-error", "no memory"); });
        QSignalSpy initialized(&builder, &VeltoBuilder::sigVeltoInitialized);
        bool result = true;
        QTimer::singleShot(0, &builder, [&] { result = builder.createVelto(); });
        QCOMPARE(QApplication::exec(), 1);
        QVERIFY(!result);
        QCOMPARE(initialized.size(), 0);
        QVERIFY(builder.destroyVelto());
    }

    void quitFromTheMenuEndsTheLoop()
    {
        VeltoBuilder builder;
        QSignalSpy initialized(&builder, &VeltoBuilder::sigVeltoInitialized);
        QTimer::singleShot(0, &builder, [&] {
            QVERIFY(builder.createVelto());
            builder.runVelto();
            QVERIFY(builder.mainWindow()->isVisible());
            builder.mainWindow()->quitAction()->trigger();
        });
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(initialized.size(), 1);
        QVERIFY(builder.destroyVelto());
        QVERIFY(!builder.mainWindow());
    }
};

QTEST_MAIN(TestVeltoBuilder)
#include "tst_veltobuilder.moc"
