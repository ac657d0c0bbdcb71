/*
 * Keeps message ids apart from the texts made from them, so that the texts can be rebuilt in
 * another language. captureTexts() takes the ids from a form that is already set up; retranslate()
 * then fills the labels, the button and the accessible texts, and runs again on a language change
 * or a new message argument. It is virtual, so a derived dialog can add texts of its own. The icon
 * follows another path: setIcon() notes it, and showEvent() loads it if that is still needed.
 */
#include "StatusDialogWidget.h"

#include "HiDpiPixmap.h"
#include "UiText.h"
#include "ViewResources.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextDocumentFragment>

namespace {
const QLatin1String kLinkColor("#53aef4");
}

StatusDialogWidget::StatusDialogWidget(const char* context, QWidget* parent)
    : ScreenWidget(parent)
    , mContext(context)
{
    ViewResources::ensureLoaded();
}

void StatusDialogWidget::captureTexts(QLabel* summary, QLabel* message, QAbstractButton* button)
{
    mSummary = summary;
    mMessage = message;
    mButton = button;
    // The ids must be read before retranslate() overwrites them; a second call would take
    // translated texts for ids.
    mSummaryId = summary ? summary->text() : QString();
    mMessageId = message ? message->text() : QString();
    mButtonId = button ? button->text() : QString();
    if (button) {
        button->installEventFilter(this);
        button->setFocusPolicy(Qt::StrongFocus);
        focusDecoration().setFocusRing({button});
        // Only a QPushButton can be a default button; other button types just get the focus.
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            push->setDefault(true);
            push->setAutoDefault(true);
        }
    }
    applyApplicationStyleSheet();
    retranslate();
}

QString StatusDialogWidget::messageId(const QObject* textHolder) const
{
    // The null test keeps a null argument from matching a pointer that is itself null.
    if (textHolder && textHolder == mSummary) {
        return mSummaryId;
    }
    if (textHolder && textHolder == mMessage) {
        return mMessageId;
    }
    if (textHolder && textHolder == mButton) {
        return mButtonId;
    }
    return {};
}

void StatusDialogWidget::setIcon(QLabel* iconLabel, const QString& resourcePath)
{
    mIconLabel = iconLabel;
    mIconPath = resourcePath;
    if (isVisible())
        iconLabel->setPixmap(HiDpiPixmap::load(resourcePath, devicePixelRatioF()));
}

QString StatusDialogWidget::text(const QString& id) const
{
    return id.isEmpty() ? QString() : UiText::lookup(mContext, id);
}

void StatusDialogWidget::retranslate()
{
    const QString summary = text(mSummaryId);
    QString message = text(mMessageId);
    // A text without the marker is left as it is; "Call %1" with the argument "123" becomes "Call
    // 123".
    if (!mMessageArgument.isEmpty() && message.contains(QLatin1String("%1"))) {
        message = message.arg(mMessageArgument);
    }
    if (mSummary) {
        mSummary->setText(summary);
        mSummary->setVisible(!summary.isEmpty());
    }
    if (mMessage) {
        // Links in running text take the product's light blue, readable on the black face (the
        // style sheet cannot colour them, and it resets the label's palette).
        QString shown = message;
        // Turns "<a href=..." into "<a style="color: #53aef4;" href=...". The change is made on a
        // copy, so the accessible description comes from the plain message.
        shown.replace(QLatin1String("<a "), QLatin1String("<a style=\"color: %1;\" ").arg(kLinkColor));
        mMessage->setText(shown);
    }
    const QString name = summary.isEmpty() ? text(mAccessibleNameId) : summary;
    // Texts may hold markup, so tags are stripped before assistive tools read them.
    setAccessibleName(QTextDocumentFragment::fromHtml(name).toPlainText().trimmed());
    setAccessibleDescription(QTextDocumentFragment::fromHtml(message).toPlainText().trimmed());
    if (mButton) {
        mButton->setText(text(mButtonId));
        mButton->setAccessibleName(mButton->text());
        mButton->setAccessibleDescription(text(mButtonDescriptionId));
    }
}

void StatusDialogWidget::setMessageArgument(const QString& argument)
{
    mMessageArgument = argument;
    retranslate();
}

void StatusDialogWidget::showEvent(QShowEvent* event)
{
    // A pixmap already set is kept, so showing the dialog again does not load the file again.
    if (mIconLabel && mIconLabel->pixmap().isNull())
        mIconLabel->setPixmap(HiDpiPixmap::load(mIconPath, devicePixelRatioF()));
    ScreenWidget::showEvent(event);
    if (mButton) {
        mButton->setFocus(Qt::OtherFocusReason);
        focusDecoration().refresh();
    }
}

void StatusDialogWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Starts from the stored ids, so repeated changes never translate a translated text.
        retranslate();
        applyApplicationStyleSheet();
    }
    ScreenWidget::changeEvent(event);
}
