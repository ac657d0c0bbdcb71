#include "FakeSerialPortEnumerator.h"
#include "FakeUsbDriverInstaller.h"
#include "GraphObject.h"
#include "IoBuilder.h"
#include "MainWindow.h"
#include "ModalDialog.h"
#include "ScreenBuilder.h"
#include "SelectLanguage.h"
#include "SpeakerRun.h"
#include "StigBlackboard.h"
#include "UsbSerialMonitor.h"
#include "VeltoBuilder.h"
#include "VirtualSpeakerProcess.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAnimationGroup>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPropertyAnimation>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTest>
#include <QTextDocumentFragment>
#include <QtStateMachine/QAbstractState>
#include <QtStateMachine/QStateMachine>

namespace {
constexpr int kStepTimeout = 30000;

const QStringList kLocales = {"da_DK", "de_DE", "en_US", "es_ES", "fi_FI", "fr_FR", "hu_HU", "it_IT",
                              "ja_JP", "ko_KR", "nl_NL", "pl_PL", "sv_SE", "th_TH", "zh_CN", "zh_TW"};

// The screens a person looks at in the preview pictures.
const QStringList kPreviewed = {"SelectLanguage", "AdvancedConfiguration", "SystemInformationDialog"};

bool isIn(ScreenBuilder* screens, const QString& name)
{
    QAbstractState* state = screens->state(name);
    return state && state->machine()->configuration().contains(state);
}

QString plainText(const QString& text, Qt::TextFormat format)
{
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    // Raw: the plain text would turn a no-break space into a space.
    return rich ? QTextDocumentFragment::fromHtml(text).toRawText() : text;
}

// The part of the widget that its ancestors leave visible, in window coordinates.
QRect visiblePart(const QWidget* widget)
{
    QRect visible(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        visible &= QRect(up->mapTo(up->window(), QPoint(0, 0)), up->size());
        if (up->isWindow())
            break;
    }
    return visible;
}

// The scroll area the widget lies in, if any, and whether it can scroll at all.
const QAbstractScrollArea* scrollAreaOf(const QWidget* widget)
{
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(up))
            return area;
    }
    return nullptr;
}

bool scrolls(const QAbstractScrollArea* area)
{
    return area && ((area->verticalScrollBar()->isVisible() && area->verticalScrollBar()->maximum() > 0) ||
                    (area->horizontalScrollBar()->isVisible() && area->horizontalScrollBar()->maximum() > 0));
}

// The screens lie stacked, all visible to Qt: only the one on top of each stack is seen.
bool isOnTop(const QWidget* widget)
{
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        const auto* stack = parent ? qobject_cast<const QStackedLayout*>(parent->layout()) : nullptr;
        if (stack && stack->currentWidget() != w)
            return false;
    }
    return true;
}

QString nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Where the keyboard is, when a person could not see or use it there.
QString focusFault(QWidget* window, QWidget* dialog)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window)
        return QStringLiteral("nothing in the window has the focus");
    const QString name = nameOf(focus);
    if (!focus->isVisible() || !focus->isEnabled() || !isOnTop(focus))
        return name + QStringLiteral(" has the focus unseen or disabled");
    if (qobject_cast<QScrollArea*>(focus))
        return name + QStringLiteral(" (a scroller) has the focus");
    if (dialog && dialog->isVisible() && focus != dialog && !dialog->isAncestorOf(focus))
        return name + QStringLiteral(" has the focus behind the dialog");
    return {};
}

// What does not fit among the window's visible widgets.
QStringList layoutFaults(QWidget* window)
{
    static const QRegularExpression splitName(QStringLiteral("Tavrin(®)?[ -]Air|Wi-Fi"));
    QStringList faults;
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->isVisible() || widget->size().isEmpty() || !isOnTop(widget))
            continue;
        const QString name = nameOf(widget);
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = plainText(label->text(), label->textFormat());
            if (!text.trimmed().isEmpty()) {
                if (label->wordWrap()) {
                    const int needed = label->heightForWidth(label->width());
                    if (needed > label->height() + 1)
                        faults << QStringLiteral("%1 needs %2 px of height, has %3")
                                      .arg(name)
                                      .arg(needed)
                                      .arg(label->height());
                } else if (label->sizeHint().width() > label->width() + 1) {
                    faults << QStringLiteral("%1 needs %2 px of width, has %3")
                                  .arg(name)
                                  .arg(label->sizeHint().width())
                                  .arg(label->width());
                }
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
            // Some buttons are a little lower than their hint by design; none below its text.
            if (!text.isEmpty() && button->height() < button->fontMetrics().height())
                faults << QStringLiteral("%1 is %2 px high, lower than its text")
                              .arg(name)
                              .arg(button->height());
        }
        if (splitName.match(text).hasMatch())
            faults << QStringLiteral("%1 may split \"%2\"").arg(name, splitName.match(text).captured());

        const bool control = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                             qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget);
        if (control && visiblePart(widget).size() != widget->size() && !scrolls(scrollAreaOf(widget)))
            faults << QStringLiteral("%1 is cut or hidden").arg(name);

        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
            const QScrollBar* bar = area->verticalScrollBar();
            const int row = area->fontMetrics().height() + 4;
            // A form scrolls only on a desktop smaller than the window; lists and texts may.
            const bool form = qobject_cast<QScrollArea*>(area) && area->findChild<QLineEdit*>();
            if (bar->isVisible() && bar->maximum() == 0)
                faults << QStringLiteral("%1 shows a scroll bar with nothing to scroll").arg(name);
            else if (form && bar->maximum() > 0)
                faults << QStringLiteral("%1 hides %2 px of its form").arg(name).arg(bar->maximum());
            else if (bar->isVisible() && bar->maximum() > 0 && bar->maximum() < row)
                faults << QStringLiteral("%1 scrolls for %2 px").arg(name).arg(bar->maximum());
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            const QRect viewport = view->viewport()->rect();
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                const QModelIndex index = view->model()->index(row, 0);
                const QRect rect = view->visualRect(index);
                if (rect.intersects(viewport) && !viewport.contains(rect))
                    faults << QStringLiteral("%1 cuts row %2").arg(name).arg(row);
                if (index == view->currentIndex() && !viewport.contains(rect))
                    faults << QStringLiteral("%1 hides its current row %2").arg(name).arg(row);
            }
        }
    }
    return faults;
}
} // namespace

// Every screen and dialog in every language, at the window's size with the real fonts: every text
// fits, nothing is hidden unless it can be scrolled to, no name is broken over two lines, and the
// keyboard is on a control of what is shown.
class TestLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        mInstallers.make = [] {
            return new FakeUsbDriverInstaller;
        };
        // Not the product's name: that would be the user's text, not ours.
        mSpeaker.setArguments({QStringLiteral("--name"), QStringLiteral("Kitchen")});
        QVERIFY(mSpeaker.start());
        mBuilder.ioBuilder().setSystemEnumeratorFactory(
            [] { return std::make_unique<FakeSerialPortEnumerator>(); });
        mBuilder.setExplicitPorts({mSpeaker.linkPath()});
        QVERIFY(mBuilder.createVelto());
        mBuilder.ioBuilder().getUsbSerialMonitor()->setPollInterval(200);
        mBuilder.runVelto();
        ScreenBuilder* screens = mBuilder.screenBuilder();
        QVERIFY(QTest::qWaitFor([screens] { return isIn(screens, QStringLiteral("SelectLanguage")); },
                                kStepTimeout));
        QVERIFY(screens->buildLaterScreens());
        // Eight speakers already set up in this run, the next one to come: the network screen
        // offers the last network (the virtual speaker sees it) and the confirmations list them
        // all, more than fit under their text.
        SpeakerRun* run = mBuilder.speakerRun();
        QVERIFY(run);
        WifiProfile home;
        home.ssid = QStringLiteral("HomeNet");
        home.securityType = QStringLiteral("WPAPSK");
        home.cipher = QStringLiteral("AES");
        home.key = QString::fromUtf8("correct horse");
        for (int speaker = 1; speaker <= 8; ++speaker) {
            const QString serial = QStringLiteral("TA%1").arg(speaker, 10, 10, QLatin1Char('0'));
            run->noteSending(QStringLiteral("Living Room Speaker %1").arg(speaker), home);
            run->noteJoined();
            run->setCurrentDetails(serial, QStringLiteral("192.168.100.157"), QStringLiteral("2.4.118.4711"));
            run->nextSpeaker();
        }
        // The fades change no geometry: over at once.
        for (QAbstractAnimation* group : screens->animationGroups()) {
            for (QPropertyAnimation* animation : group->findChildren<QPropertyAnimation*>())
                animation->setDuration(0);
        }
    }
    void cleanupTestCase() { QVERIFY(mBuilder.destroyVelto()); }

    void everyScreenFits_data()
    {
        QTest::addColumn<QString>("locale");
        for (const QString& locale : kLocales)
            QTest::newRow(qPrintable(locale)) << locale;
    }
    void everyScreenFits()
    {
        QFETCH(QString, locale);
        ScreenBuilder* screens = mBuilder.screenBuilder();
        auto* language = graphObject<SelectLanguage>(*screens, "SelectLanguage");
        auto* board = graphObject<StigBlackboard>(*screens, "StigBlackboard");
        QVERIFY(language && board);
        const QList<SelectLanguage::LanguageRow>& table = language->languageTable();
        const auto row =
            std::find_if(table.cbegin(), table.cend(),
                         [&locale](const SelectLanguage::LanguageRow& r) { return r.locale == locale; });
        QVERIFY2(row != table.cend(), "no font for the language: run scripts/install-deps.sh");
        auto* list = language->findChild<QListWidget*>(QStringLiteral("SL_ListWidget_Language"));
        list->setCurrentRow(int(row - table.cbegin()));
        language->applySelectedLanguage();
        QTest::qWait(0);

        const QString previews = qEnvironmentVariable("TAVRIN_PREVIEW_DIR");
        QWidget* window = screens->mainWindow();
        QStringList faults;
        for (const StigBlackboard::Entry& entry : StigBlackboard::entries()) {
            if (!board->isEntryAvailable(entry.name))
                continue;
            board->chooseEntry(entry.name);
            // A few need what this machine may not have (a helper to install, for one).
            if (!QTest::qWaitFor([&] { return isIn(screens, entry.reachedState()); }, 500)) {
                qInfo("%s: not reached", qPrintable(entry.name));
                continue;
            }
            QTest::qWait(0);
            const QString focus = focusFault(window, screens->dialogWindow());
            if (!focus.isEmpty())
                faults << entry.name + QStringLiteral(": ") + focus;
            for (const QString& fault : layoutFaults(window))
                faults << entry.name + QStringLiteral(": ") + fault;
            if (!previews.isEmpty() && kPreviewed.contains(entry.name)) {
                QTest::qWait(300);
                window->grab().save(
                    QDir(previews).filePath(QStringLiteral("h6-%1-%2.png").arg(entry.name, locale)));
            }
        }
        for (const QString& fault : std::as_const(faults))
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }

private:
    // The speaker's port opens: no installer dialog.
    FakeUsbDriverInstallerFactory mInstallers;
    VirtualSpeakerProcess mSpeaker;
    VeltoBuilder mBuilder;
};

int main(int argc, char** argv)
{
    // The offscreen desktop has room for the window, as a person's has: no scroll bars around it.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString config = QDir::temp().filePath(QStringLiteral("desktop.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                       R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
        }
    }
    QApplication application(argc, argv);
    TestLayout test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_layout.moc"
