#pragma once

#include "StatusDialogWidget.h"

#include <QStringList>

#include <memory>

namespace Ui {
class PortAccessProblemWidget;
}

// The speaker is plugged in but its serial port cannot be opened: says why (as the port
// diagnosis found it) and what to do. It goes by itself as soon as the port opens. When the port
// refuses this user it offers the way in this computer has: "Allow access" where the helper is
// installed, the source tree's command otherwise.
class PortAccessProblemWidget : public StatusDialogWidget
{
    Q_OBJECT

public:
    explicit PortAccessProblemWidget(QWidget* parent = nullptr);
    ~PortAccessProblemWidget() override;

    bool isBlocked() const { return mBlocked; }
    int cause() const { return mCause; }
    // The message as shown.
    QString messageText() const;
    bool offersAllowAccess() const;
    // The command shown, empty when none is.
    QString shownCommand() const;

public Q_SLOTS:
    // cause: an IPortAccessDiagnoser::Cause; holders: the programs holding the port.
    void portAccessBlocked(const QString& portName, int cause, const QStringList& holders);
    void portAccessCleared();
    // Says again that the port is blocked, if it is (when the dialog machine asks for the present
    // situation).
    void reannounce();

Q_SIGNALS:
    void sigPortAccessBlocked();
    void sigPortAccessCleared();
    void sigAllowAccess();

protected:
    void retranslate() override;
    void showEvent(QShowEvent* event) override;

private Q_SLOTS:
    void on_PA_PushButton_AllowAccess_clicked();

private:
    std::unique_ptr<Ui::PortAccessProblemWidget> mUi;
    bool mBlocked = false;
    int mCause = 0;
    QStringList mHolders;
    enum class Offer
    {
        None,
        AllowAccess,
        Command,
    };
    Offer mOffer = Offer::None;
};
