#pragma once

#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

namespace Ui {
class StigBlackboard;
}

// The developer window: jumps either state machine straight to any screen or dialog, switches
// the error dialogs on and off, sets the speaker's answer time-out and opens the message view.
// Its controls are made when it first shows: most runs never open it.
class StigBlackboard : public QDialog
{
    Q_OBJECT

public:
    using Signal = void (StigBlackboard::*)();

    // What choosing an entry does before and around its show signal.
    enum class Kind
    {
        Screen,             // show, then dialogs off
        Dialog,             // dialogs on, then show
        ConnectionProgress, // dialogs on, the link left alone, then show
        DriverDialog,       // dialogs on, the installer dialogs, then force the chosen one
    };
    // One entry of the screen list. The screen graph builds its jumps from this table.
    struct Entry
    {
        QString name;
        Kind kind;
        Signal show;
        QString targetState; // where show leads
        Signal force = nullptr;
        QString forcedState; // driver entries: the inner state that force leads to
        QString reachedState() const { return forcedState.isEmpty() ? targetState : forcedState; }
        bool isScreen() const { return kind == Kind::Screen; }
    };
    static const QList<Entry>& entries();

    static constexpr int kMinProxyTimeoutSeconds = 1;
    static constexpr int kMaxProxyTimeoutSeconds = 99;

    // The developer windows' look on top of the application sheet they inherit.
    static QString windowStyleSheet();

    explicit StigBlackboard(QWidget* parent = nullptr);
    ~StigBlackboard() override;

    // Entries whose screen is not part of this build are shown, greyed out.
    void setEntryAvailable(const QString& name, bool available);
    bool isEntryAvailable(const QString& name) const;
    bool dialogsEnabled() const { return mDialogsEnabled; }

    void setVisible(bool visible) override;

public Q_SLOTS:
    void activateStig();
    void chooseEntry(const QString& name);

Q_SIGNALS:
    void showNetworkSetup();
    void showAdvancedConfiguration();
    void showManualSetup();
    void showConnectionProgress();
    void showConnectionTimedOut();
    void showConnectionConfirmed();
    void showConnectionConfirmedNoUpdate();
    void showBramletNoPower();
    void showNoUsbConnection();
    void showPlugInBramlet();
    void showManyUsbConnections();
    void showBramletNeedsReboot();
    void showNoDialog();
    void showEcho();
    void showVeltoMessages();
    void showAdminNeeded();
    void showDriverInstalledNeedReboot();
    void showInstallingDriver();
    void showDriverInstallationFailed();
    void showSelectLanguage();
    void showEula();
    void showInstallerDialogs();
    void showSystemInformation();
    void showProtocolVersionError();
    void showUpdateProgress();
    void showUpdateSuccessful();
    void showUpdateUnsuccessful();
    void showUpdateNotNeeded();
    void showBramletWithBadBCOVersionDiscovered();
    void disableConnectionToDevice();
    // Seconds, 1 to 99.
    void sigNewProxyTimeout(uint timeout);
    void disableDialogs();
    void enableDialogs();
    // Before any of the jumps above: the screen graph wires them only once the window is used.
    void aboutToJump();

protected:
    void changeEvent(QEvent* event) override;

private Q_SLOTS:
    void on_spinBox_editingFinished();
    void on_comboBox_activated(int index);
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_ProxyTimeout_editingFinished();

private:
    void ensureControls();
    void switchDialogs(bool on);
    void retranslate();

    std::unique_ptr<Ui::StigBlackboard> mUi;
    bool mDialogsEnabled = true;
    int mProxyTimeoutSeconds = 0;
    QSet<QString> mUnavailable;
};
