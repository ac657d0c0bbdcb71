/*
 * Checks that message ids placed in a form are replaced by catalogue texts, each looked up in the
 * translation context that applies to its widget. The form is filled with ids, captured once and
 * applied twice, and one label gets a context of its own between capture and apply.
 */
#include "FormTexts.h"
#include "UiText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

// A form as uic leaves it: ids where texts go.
struct Form
{
    Form()
    {
        // Adding the widgets here makes them children of root, so root deletes them and capture()
        // needs only root to reach them.
        auto* layout = new QVBoxLayout(&root);
        instruction->setText(QStringLiteral("00019"));
        capsLock->setText(QStringLiteral("00106"));
        back->setText(QStringLiteral("00005"));
        name->setPlaceholderText(QStringLiteral("00024"));
        outside->setText(QStringLiteral("Kitchen"));
        for (QWidget* widget : std::initializer_list<QWidget*>{instruction, capsLock, back, name, outside})
            layout->addWidget(widget);
    }
    QWidget root;
    QLabel* instruction = new QLabel;
    QLabel* capsLock = new QLabel;
    QPushButton* back = new QPushButton;
    QLineEdit* name = new QLineEdit;
    QLabel* outside = new QLabel;
};

class FormTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The tests expect English texts; if this check fails, Qt Test runs none of them.
    void initTestCase() { QVERIFY(UiText::ensureEnglishInstalled()); }

    void idsBecomeTextsInTheirContext()
    {
        Form form;
        FormTexts texts("NetworkSetupWidget");
        texts.capture(&form.root);
        // Has to come before apply(), which looks up 00106 in the context set for this label.
        texts.setContext(form.capsLock, "QObject");
        texts.apply();
        QCOMPARE(form.instruction->text(), UiText::lookup("NetworkSetupWidget", QStringLiteral("00019")));
        QVERIFY(form.instruction->text().startsWith(QLatin1String("Select your network")));
        QCOMPARE(form.capsLock->text(), QStringLiteral("* Caps lock on"));
        QCOMPARE(form.back->text(), QStringLiteral("Back"));
        QCOMPARE(form.name->placeholderText(), UiText::lookup("NetworkSetupWidget", QStringLiteral("00024")));
        // Not an id: a text from outside stays as it is.
        QCOMPARE(form.outside->text(), QStringLiteral("Kitchen"));
        // The button shows "Back" by now, so the id can only come from what capture() remembered.
        QCOMPARE(texts.messageId(form.back), QStringLiteral("00005"));
        QCOMPARE(texts.messageId(form.name, "placeholderText"), QStringLiteral("00024"));
        QCOMPARE(texts.messageId(form.outside), QString());
        // Applied again (a language change), the ids are still known.
        texts.apply();
        QCOMPARE(form.back->text(), QStringLiteral("Back"));
    }
};

QTEST_MAIN(FormTextsTest)
#include "tst_formtexts.moc"
