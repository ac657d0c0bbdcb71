#pragma once

#include "ScreenWidget.h"

#include <QList>
#include <QPointer>

class QAbstractButton;
class QLabel;

// Base of the speaker status dialogs. The form leaves message ids in its labels and button (as
// untranslated texts, so they read back as ids whatever is installed already); the dialog keeps them and sets
// the texts again from the catalogue on every language change, in the context that names the dialog's class.
// The dialog's accessible name and description follow the summary and the message.
class StatusDialogWidget : public ScreenWidget
{
    Q_OBJECT

public:
    explicit StatusDialogWidget(const char* context, QWidget* parent = nullptr);

    // The stored message id of a text the form set (empty for a label without text).
    QString messageId(const QObject* textHolder) const;

protected:
    // Call after setupUi(): keeps the ids now in the labels and button and shows their texts.
    void captureTexts(QLabel* summary, QLabel* message, QAbstractButton* button = nullptr);
    // Decoded when the dialog first shows: most dialogs never do.
    void setIcon(QLabel* iconLabel, const QString& resourcePath);
    // The accessible name used when the summary is empty (a message id in the dialog's context).
    void setAccessibleNameId(const char* messageId) { mAccessibleNameId = QString::fromLatin1(messageId); }
    void setButtonDescriptionId(const char* messageId)
    {
        mButtonDescriptionId = QString::fromLatin1(messageId);
    }
    // Replaces %1 in the message, e.g. with a build setting such as an address.
    void setMessageArgument(const QString& argument);
    // The one button of a dialog that has one takes focus and answers Return when shown.
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    virtual void retranslate();

    const char* context() const { return mContext; }

private:
    QString text(const QString& id) const;

    const char* mContext;
    QPointer<QLabel> mSummary;
    QPointer<QLabel> mMessage;
    QPointer<QAbstractButton> mButton;
    QPointer<QLabel> mIconLabel;
    QString mIconPath;
    QString mSummaryId;
    QString mMessageId;
    QString mButtonId;
    QString mAccessibleNameId;
    QString mButtonDescriptionId;
    QString mMessageArgument;
};
