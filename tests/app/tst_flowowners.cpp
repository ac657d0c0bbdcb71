/*
 * Checks that no screen creates a join or update session of its own and that the screens use
 * exactly the ones they were given. It looks for sessions among the children of bare widgets, then
 * of the fully built screens, compares the pointers the screens return with those handed in, and
 * finally asks ModelBuilder for the sessions.
 */
#include "ConnectionProgressWidget.h"
#include "GraphObject.h"
#include "JoinSession.h"
#include "ManualNetworkSetupWidget.h"
#include "ModelBuilder.h"
#include "NetworkSetupWidget.h"
#include "ScreenBuilder.h"
#include "ScreenGraphInputs.h"
#include "UpdateProgressWidget.h"
#include "UpdateSession.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

// Each flow has one owner, the assembly: the screens show and drive the sessions handed to them.
class TestFlowOwners : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screensMakeNoSession()
    {
        // Built bare, with no session handed in; findChildren searches the whole subtree, so
        // nested widgets are covered too.
        const std::unique_ptr<QWidget> widgets[] = {
            std::make_unique<NetworkSetupWidget>(), std::make_unique<ManualNetworkSetupWidget>(),
            std::make_unique<ConnectionProgressWidget>(), std::make_unique<UpdateProgressWidget>()};
        for (const auto& widget : widgets) {
            QVERIFY2(widget->findChildren<JoinSession*>().isEmpty(), widget->metaObject()->className());
            QVERIFY2(widget->findChildren<UpdateSession*>().isEmpty(), widget->metaObject()->className());
        }
    }

    void allScreensDriveTheHandedSessions()
    {
        ScreenGraphInputs inputs;
        ScreenBuilder screens;
        inputs.handTo(screens);
        QVERIFY(screens.buildScreens());
        QVERIFY(screens.buildLaterScreens());
        const QWidgetList all = QApplication::allWidgets();
        // Guards against an empty pass: with few widgets built, the loop below would prove little.
        QVERIFY(all.size() > 100);
        for (QWidget* widget : all) {
            const QByteArray name = widget->objectName().toUtf8();
            // The loop visits every widget, so looking at direct children is enough, and the name
            // in a failure is that of the actual parent.
            QVERIFY2(widget->findChildren<JoinSession*>(Qt::FindDirectChildrenOnly).isEmpty(), name);
            QVERIFY2(widget->findChildren<UpdateSession*>(Qt::FindDirectChildrenOnly).isEmpty(), name);
        }
        QCOMPARE(graphObject<ConnectionProgressWidget>(screens, "ConnectionProgressWidget")->joinSession(),
                 inputs.joinSession.get());
        QCOMPARE(graphObject<ManualNetworkSetupWidget>(screens, "ManualNetworkSetupWidget")->joinSession(),
                 inputs.joinSession.get());
        QCOMPARE(graphObject<UpdateProgressWidget>(screens, "UpdateProgressWidget")->session(),
                 inputs.updateSession.get());
        // The screens go first, while the sessions they were handed still exist.
        screens.destroyScreens();
        inputs.release();
    }

    // Once per process, as in the application.
    void theAssemblyMakesOneOfEach()
    {
        ModelBuilder models;
        QVERIFY(models.buildModels());
        QVERIFY(models.getJoinSession());
        QVERIFY(models.getUpdateSession());
        // Without a parent, no screen or other QObject deletes the session through the object
        // tree.
        QVERIFY(!models.getJoinSession()->parent());
        QVERIFY(!models.getUpdateSession()->parent());
    }
};

QTEST_MAIN(TestFlowOwners)
#include "tst_flowowners.moc"
