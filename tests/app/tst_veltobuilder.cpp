#include "FakeSerialPortEnumerator.h"
#include "HalvexException.h"
#include "MainWindow.h"
#include "VeltoBuilder.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The builder inside a real event loop, as the entry point runs it.
class TestVeltoBuilder : public QObject
{
    Q_OBJECT

private:
    // The machine's own serial ports are none of the test's business.
    static void withoutHostPorts(VeltoBuilder& builder)
    {
        builder.ioBuilder().setSystemEnumeratorFactory(
            [] { return std::make_unique<FakeSerialPortEnumerator>(); });
    }

private Q_SLOTS:
    // The assembly hook throws before the once-per-process model build, so the order of the two
    // tests does not matter.
    void assemblyFailureEndsTheLoopWithOne()
    {
        VeltoBuilder builder;
        withoutHostPorts(builder);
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
        withoutHostPorts(builder);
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
