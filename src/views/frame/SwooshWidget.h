#pragma once

#include <QFrame>

class IWebLanguageSource;
class QLabel;

namespace HalvexCommon {
class IPlatformSupport;
}
class QPushButton;

// The common page frame of the setup screens: logo and application title, the current screen's
// title, the body that holds the setup screens ("SW_Frame_Body"), and three footer links.
class SwooshWidget : public QFrame
{
    Q_OBJECT

public:
    // Neither is owned. platformSupport opens the footer links (none open without it);
    // languageSource gives the troubleshooting page's language (the default language while null).
    SwooshWidget(HalvexCommon::IPlatformSupport* platformSupport, IWebLanguageSource* languageSource,
                 QWidget* parent = nullptr);

    void setLanguageSource(IWebLanguageSource* source) { mLanguageSource = source; }

    QPushButton* websiteButton() const { return mWebsiteButton; }
    QPushButton* troubleshootButton() const { return mTroubleshootButton; }
    QPushButton* supportButton() const { return mSupportButton; }
    QWidget* body() const { return mBody; }
    QString titleId() const { return mTitleId; }

    // The address link 2 opens for the given web language code.
    static QString troubleshootAddress(const QString& webLanguageCode);

    // The first footer link to gain focus in the process keeps its plain look (the focus it gets
    // then comes from the screen being shown, not from the user).
    static void resetFirstFocus();

public Q_SLOTS:
    // title is a message id in context "QObject".
    void setTitle(QString title);

Q_SIGNALS:
    void troubleshootingRequest(); // declared for the screen graph; never emitted
    void activateAbout();          // declared for the screen graph; never emitted

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private Q_SLOTS:
    void on_SW_PushButton_1_clicked();
    void on_SW_PushButton_2_clicked();
    void on_SW_PushButton_3_clicked();

private:
    void retranslate();
    void openLink(const QString& address);

    QLabel* mAppTitle;
    QLabel* mScreenTitle;
    QFrame* mBody;
    QPushButton* mWebsiteButton;
    QPushButton* mTroubleshootButton;
    QPushButton* mSupportButton;
    QString mTitleId;
    HalvexCommon::IPlatformSupport* mPlatformSupport;
    IWebLanguageSource* mLanguageSource;
};
