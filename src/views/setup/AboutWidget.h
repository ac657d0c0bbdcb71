#pragma once

#include "FocusDecoration.h"

#include <QFrame>
#include <QSharedPointer>
#include <QString>

#include <memory>

class AboutScreenManager;
class QKeyEvent;
namespace HalvexCommon {
class ILogger;
struct SystemInfo;
} // namespace HalvexCommon
namespace Ui {
class AboutBramlet;
}

// The system-information page: the program, the speaker and the computer, and the networks the
// speaker sees, built from the page template. Every value is escaped on its way in.
class AboutWidget : public QFrame
{
    Q_OBJECT

public:
    // logger: the application log when null.
    explicit AboutWidget(QWidget* parent = nullptr, HalvexCommon::ILogger* logger = nullptr);
    ~AboutWidget() override;

    static QString templateResource();

    virtual QSharedPointer<AboutScreenManager> getAboutScreenManager() const { return mManager; }
    virtual void setAboutScreenManager(const QSharedPointer<AboutScreenManager>& manager);
    bool isActive() const { return mActive; }
    // The page as last built (HTML).
    QString pageHtml() const { return mPageHtml; }

public Q_SLOTS:
    void dataHasChanged();
    void setActive();
    void clearActive();

Q_SIGNALS:
    void sigCloseAbout();

protected:
    virtual bool handleKeyPress(QObject* watched, QKeyEvent* event);
    virtual void updateText();
    virtual QString ssidListHtml();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private Q_SLOTS:
    void on_AB_PushButton_Close_clicked();

private:
    void applyApplicationStyleSheet();

    std::unique_ptr<Ui::AboutBramlet> mUi;
    QSharedPointer<AboutScreenManager> mManager;
    QString mTemplate;
    QString mCloseId;
    bool mActive = false;
    QString mPageHtml;
    HalvexCommon::ILogger* mLogger;
    FocusDecoration mFocusDecoration;
};
