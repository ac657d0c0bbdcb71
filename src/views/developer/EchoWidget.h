#pragma once

#include "ScreenWidget.h"

#include <QSharedPointer>
#include <QString>

#include <memory>

class EchoModel;

namespace Ui {
class EchoWidget;
}

// The developer's line test: the text entered is sent to the speaker once, and what the speaker
// echoes is shown below it.
class EchoWidget : public ScreenWidget
{
    Q_OBJECT

public:
    explicit EchoWidget(QWidget* parent = nullptr);
    ~EchoWidget() override;

    void setEchoModel(const QSharedPointer<EchoModel>& echoModel) { mEchoModel = echoModel; }

public Q_SLOTS:
    void activateWidget() override;
    void echoText(QString& echoString);

protected:
    void changeEvent(QEvent* event) override;

private Q_SLOTS:
    void on_echoInputText_editingFinished();
    void on_echoClearButton_clicked();

private:
    void retranslate();

    std::unique_ptr<Ui::EchoWidget> mUi;
    QSharedPointer<EchoModel> mEchoModel;
};
