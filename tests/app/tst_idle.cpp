#include "AboutWidget.h"
#include "ApplicationStyle.h"
#include "BramletManager.h"
#include "BramletStatusModel.h"
#include "ByeModel.h"
#include "ConnectionManager.h"
#include "ConnectionStatusModel.h"
#include "DeviceNameModel.h"
#include "EchoModel.h"
#include "IpAddressModel.h"
#include "MacAddressModel.h"
#include "MainWindow.h"
#include "NetSetupModel.h"
#include "NetworkSetupScreenManager.h"
#include "ProductIdModel.h"
#include "ProtocolVersionModel.h"
#include "ProtocolVersionMonitor.h"
#include "RssiModel.h"
#include "ScreenBuilder.h"
#include "SerialNumberModel.h"
#include "SoftwareVersionModel.h"
#include "SsidListModel.h"
#include "SsidModel.h"
#include "StyleSheets.h"
#include "UdevSerialPortEnumerator.h"
#include "UpdateDeviceController.h"
#include "UpdateDeviceModel.h"
#include "UsbBramletStateMonitor.h"
#include "UsbSerialMonitor.h"
#include "VeltoBuilder.h"
#include "WifiProfileModel.h"

#define Q_TEST_QPIXMAPCACHE // Qt's own hook for the cache's use
#include <QAbstractAnimation>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMovie>
#include <QPixmapCache>
#include <QStateMachine>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The whole wizard with nothing plugged in, waiting: nothing may wake it, and nothing may be
// printed on the way there.
class TestIdle : public QObject
{
    Q_OBJECT

private:
    struct Line
    {
        QtMsgType type;
        QString category;
        QString text;
    };
    static inline QList<Line> sLines;
    static inline QtMessageHandler sPrevious = nullptr;

    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        sLines.append({type, QString::fromLatin1(context.category), text});
        // The offscreen platform complains at every opacity step; a desktop never sees those.
        if (!text.startsWith(QLatin1String("This plugin does not support")))
            sPrevious(type, context, text);
    }

    // Everything the program is made of that can hold a timer, an animation or a movie.
    QList<QObject*> roots()
    {
        QList<QObject*> result{static_cast<QObject*>(&mBuilder), mBuilder.screenBuilder()};
        ScreenBuilder* screens = mBuilder.screenBuilder();
        const ModelBuilder& models = mBuilder.modelBuilder();
        result << screens->screenMachine() << screens->dialogMachine()
               << models.getNetworkSetupScreenManager().data() << models.getUpdateDeviceController().data()
               << models.getProtocolVersionMonitor().data() << mBuilder.usbBramletStateMonitor();
        for (QAbstractAnimation* group : screens->animationGroups())
            result << group;
        const QWidgetList widgets = QApplication::allWidgets();
        for (QWidget* widget : widgets)
            result << widget;
        IoBuilder& io = mBuilder.ioBuilder();
        result << io.getBramletManager() << io.getConnectionManager() << io.getUsbSerialMonitor();
        const ModelBuilder& m = mBuilder.modelBuilder();
        result << m.getEchoModel().data() << m.getWifiProfileModel().data() << m.getDeviceNameModel().data()
               << m.getProductIdModel().data() << m.getSerialNumberModel().data()
               << m.getMacAddressModel().data() << m.getSoftwareVersionModel().data()
               << m.getProtocolVersionModel().data() << m.getBramletStatusModel().data()
               << m.getUpdateDeviceModel().data() << m.getConnectionStatusModel().data()
               << m.getSsidListModel().data() << m.getSsidModel().data() << m.getIpAddressModel().data()
               << m.getRssiModel().data() << m.getByeModel().data() << m.getNetSetupModel().data();
        result.removeAll(nullptr);
        return result;
    }

    static QString describe(const QObject* object)
    {
        QString text = QString::fromLatin1(object->metaObject()->className());
        if (!object->objectName().isEmpty())
            text += QLatin1Char('/') + object->objectName();
        if (const QObject* parent = object->parent())
            text += QStringLiteral(" in ") + describe(parent);
        return text;
    }

    // What would wake the program: named, so a failure says which.
    QStringList wakers()
    {
        QSet<QObject*> seen;
        QStringList found;
        for (QObject* root : roots()) {
            QList<QObject*> objects = root->findChildren<QObject*>();
            objects.prepend(root);
            for (QObject* object : std::as_const(objects)) {
                if (seen.contains(object))
                    continue;
                seen.insert(object);
                bool running = false;
                if (const auto* timer = qobject_cast<QTimer*>(object))
                    running = timer->isActive();
                else if (const auto* animation = qobject_cast<QAbstractAnimation*>(object))
                    running = animation->state() == QAbstractAnimation::Running;
                else if (const auto* movie = qobject_cast<QMovie*>(object))
                    running = movie->state() == QMovie::Running;
                if (running)
                    found << describe(object);
            }
        }
        found.sort();
        return found;
    }

    VeltoBuilder mBuilder;
    QTemporaryDir mSystem;

private Q_SLOTS:
    void initTestCase()
    {
        sPrevious = qInstallMessageHandler(record);
        QApplication::setStyle(ApplicationStyle::create());
        // The real enumerator, on a machine of its own with no udev and no ports.
        QVERIFY(QDir(mSystem.path()).mkpath(QStringLiteral("sys")) &&
                QDir(mSystem.path()).mkpath(QStringLiteral("dev")));
        mBuilder.ioBuilder().setSystemEnumeratorFactory([this] {
            auto enumerator = std::make_unique<HalvexCommon::UdevSerialPortEnumerator>();
            enumerator->setSystemPaths(mSystem.filePath(QStringLiteral("sys")),
                                       mSystem.filePath(QStringLiteral("dev")),
                                       mSystem.filePath(QStringLiteral("udev-control")));
            return enumerator;
        });
        QVERIFY(mBuilder.createVelto());
        mBuilder.runVelto();
        QTRY_VERIFY(mBuilder.mainWindow() && mBuilder.mainWindow()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(wakers(), QStringList(), 20000);
        // Settled, not between two steps: still nothing after the loop has run a while.
        QTest::qWait(1000);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(sPrevious);
        QVERIFY(mBuilder.destroyVelto());
    }

    // The screens after the language screen, and most dialogs, are built when it is left.
    void onlyTheLanguageScreenIsBuiltAtStart()
    {
        QVERIFY(!mBuilder.screenBuilder()->hasLaterScreens());
        QStringList later;
        const QWidgetList widgets = QApplication::allWidgets();
        for (const QWidget* widget : widgets) {
            if (widget->objectName().contains(QLatin1String("Eula")) ||
                widget->objectName().contains(QLatin1String("NetworkSetup")) ||
                widget->objectName() == QLatin1String("AboutBramlet"))
                later << widget->objectName();
        }
        QCOMPARE(later, QStringList());
    }

    void nothingRunsWhileNothingIsPluggedIn()
    {
        QCOMPARE(wakers(), QStringList());
        QVERIFY(!mBuilder.ioBuilder().getUsbSerialMonitor()->isPolling());
    }

    // Qt's pixmap cache trims itself 30 s after its first entry, and that would wake the wizard.
    void pixmapCacheStaysEmpty()
    {
        QVERIFY(QTest::qWaitForWindowExposed(mBuilder.mainWindow()));
        QVERIFY(!mBuilder.mainWindow()->grab().isNull());
        QCOMPARE(QPixmapCache::totalUsed(), 0);
    }

    void startUpPrintsNothing()
    {
        QStringList printed;
        for (const Line& line : std::as_const(sLines)) {
            // The offscreen platform's own complaints are not ours, and a desktop never sees them.
            if (line.category.startsWith(QLatin1String("qt.qpa")) ||
                line.text.startsWith(QLatin1String("This plugin does not support")))
                continue;
            printed << line.category + QStringLiteral(": ") + line.text;
        }
        QCOMPARE(printed, QStringList());
    }

    // The window's sheet styles everything in it; every further copy is parsed and matched again.
    // Screens not yet shown hold none either, or they would bring it along.
    void oneApplicationSheetPerWindow()
    {
        const QString& sheet = StyleSheets::text(StyleSheets::Velto);
        QVERIFY(!sheet.isEmpty());
        QStringList copies;
        const QWidgetList widgets = QApplication::allWidgets();
        for (const QWidget* widget : widgets) {
            if (widget == mBuilder.mainWindow())
                continue;
            if (widget->styleSheet() == sheet)
                copies << QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                              widget->objectName();
        }
        QVERIFY2(copies.isEmpty(), qPrintable(copies.join(QStringLiteral(", "))));
        QCOMPARE(mBuilder.mainWindow()->styleSheet(), sheet);
    }

    // The window styles and lays out everything in it at once: the setup and dialog screens join
    // it only when first shown.
    void laterScreensWaitOutsideTheWindow()
    {
        ScreenBuilder* screens = mBuilder.screenBuilder();
        const MainWindow* window = mBuilder.mainWindow();
        for (const char* name : {"NetworkSetupWidget", "ManualNetworkSetupWidget",
                                 "ConfirmedConnectionWidget", "ConnectionProgressWidget", "AboutBramlet"}) {
            const auto* screen = screens->object<QWidget>(QString::fromLatin1(name));
            QVERIFY2(screen, name);
            QVERIFY2(!window->isAncestorOf(screen), qPrintable(describe(screen)));
        }
        // Built on that first request, and handed their models as they were.
        QVERIFY(screens->hasLaterScreens());
        QVERIFY(screens->aboutWidget()->getAboutScreenManager());
    }

    // Qt reads a picture of unnamed format only after loading every image plugin on the system to
    // ask each about it: a megabyte and more for formats nothing here uses.
    void onlyTheImagePluginsInUseAreLoaded()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QStringList plugins;
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
            if (path.contains(QLatin1String("/imageformats/")))
                plugins << QFileInfo(path).fileName();
        }
        plugins.removeDuplicates();
        plugins.removeAll(QStringLiteral("libqsvg.so")); // the background
        plugins.removeAll(QStringLiteral("libqgif.so")); // the progress movies
        QCOMPARE(plugins, QStringList());
    }

    // Qt finds where Thai text may break with libthai, which reads a 0.8 MB dictionary; the
    // language list shows "ไทย" without it.
    void thaiBreakDictionaryWaitsForThai()
    {
        QVERIFY(QTest::qWaitForWindowExposed(mBuilder.mainWindow()));
        QVERIFY(!mBuilder.mainWindow()->grab().isNull());
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("/libthai"));
    }
};

QTEST_MAIN(TestIdle)
#include "tst_idle.moc"
