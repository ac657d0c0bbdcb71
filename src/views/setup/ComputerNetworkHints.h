#pragma once

#include "ComputerNetworkAdvice.h"
#include "IComputerNetworkSource.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class ComputerNetworkModel;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class VeltoComboBox;

// The network screen's use of this computer's own Wi-Fi network: preselects it in the speaker's
// list once per visit and marks it, says in one line why the speaker may not see it, and offers
// to take the saved password from this computer. The screen keeps its controls; this object only
// sets their state. Without a known computer network every control it is given stays hidden.
class ComputerNetworkHints : public QObject
{
    Q_OBJECT

public:
    struct Controls
    {
        VeltoComboBox* list = nullptr;
        QLabel* networkLine = nullptr;  // under the list
        QAbstractButton* useSecret = nullptr;
        QLabel* secretLine = nullptr;   // under the button
        QLineEdit* password = nullptr;
        QCheckBox* showPassword = nullptr;
    };

    ComputerNetworkHints(const Controls& controls, QObject* parent);

    void setModel(const QSharedPointer<ComputerNetworkModel>& model);
    // A new visit of the screen: asks the computer again and may preselect once more.
    void activate();
    // After the screen has refilled its list or changed the choice; `listComplete` once the
    // speaker has answered with its list.
    void update(bool listComplete);
    void retranslate();
    ComputerNetworkAdvice advice() const { return mAdvice; }

Q_SIGNALS:
    // The password field now holds this computer's password (the screen re-checks Connect).
    void passwordFilled();
    // The name to offer on the manual screen for a hidden network.
    void otherNetworkName(const QString& name);

private Q_SLOTS:
    void useSecretClicked();
    void secretDelivered(const QString& passphrase);
    void secretWithheld();

private:
    bool currentIsComputers() const;
    void markList();
    void showNetworkLine();

    Controls mControls;
    QSharedPointer<ComputerNetworkModel> mModel;
    ComputerNetworkAdvice mAdvice;
    bool mPreselected = false;
    bool mListComplete = false;
    bool mSecretAsked = false;
    QString mListDescription; // what this object last put there
};
