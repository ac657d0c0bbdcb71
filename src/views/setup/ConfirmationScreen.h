#pragma once

#include "ScreenWidget.h"

#include <QList>
#include <QPointer>

class QAbstractButton;
class QLabel;
class QScrollArea;
class SpeakerRun;
class SpeakerRunList;

namespace HalvexCommon {
class IPlatformSupport;
}

// What the two "your speaker is set up" screens share: texts kept as message ids and set again
// on every language change, the registration link opened in the browser (web addresses only),
// error dialogs off while shown, and a Tab ring through the buttons and the footer links.
class ConfirmationScreen : public ScreenWidget
{
    Q_OBJECT

public:
    ConfirmationScreen(const char* context, QWidget* parent = nullptr);

    // Not owned; without it the link opens nothing.
    void setPlatformSupport(HalvexCommon::IPlatformSupport* platformSupport)
    {
        mPlatformSupport = platformSupport;
    }
    // The speakers set up in this run, listed from the second one on; not owned.
    void setSpeakerRun(SpeakerRun* run);
    SpeakerRunList* runList() const { return mRunList; }
    // The swoosh frame's three footer links, in order.
    void setFooterLinks(const QList<QWidget*>& links);
    // Opens a web address; false (and nothing opened) for any other kind of link.
    bool openLink(const QString& address);

public Q_SLOTS:
    void activateWidget() override;
    void deactivateWidget() override;
    void disableErrorDialogs() override;

Q_SIGNALS:
    void sigClose();
    void sigNextDevice();

protected:
    // Call after setupUi(): the screen's labels and buttons (in Tab order), their frames.
    void setUpTexts(QLabel* summary, QLabel* message, const QList<QAbstractButton*>& buttons,
                    const QList<QWidget*>& buttonFrames);
    // Call after setupUi(): the list of this run's speakers, its scroller and its copy button.
    void setUpRunList(QLabel* title, QLabel* list, QScrollArea* scroller, QAbstractButton* copy);
    // The button that takes the focus when the screen is shown.
    virtual QAbstractButton* firstButton() const = 0;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void updateRing();

    const char* mContext;
    HalvexCommon::IPlatformSupport* mPlatformSupport = nullptr;
    QPointer<QLabel> mSummary;
    QPointer<QLabel> mMessage;
    QList<QPointer<QAbstractButton>> mButtons;
    QPointer<QScrollArea> mRunScroller;
    QPointer<QAbstractButton> mCopyRun;
    SpeakerRunList* mRunList = nullptr;
    QList<QPointer<QWidget>> mFooterLinks;
    QString mSummaryId;
    QString mMessageId;
    QStringList mButtonIds;
};
