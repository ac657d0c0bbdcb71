#pragma once

#include "VeltoModel.h"

#include <QString>

// The developer window's echo test: one text sent, the speaker's echo announced.
class EchoModel : public VeltoModel
{
    Q_OBJECT

public:
    explicit EchoModel(QObject* parent = nullptr);

    // Sent once; a failed send is not repeated.
    virtual void sendEcho(const QString& text);
    QString lastSent() const { return mEchoText; }

    void echoResponse(BramletResponseStatus status, const QString& echoedString) override;

Q_SIGNALS:
    void echo(QString& echoedString);

private:
    QString mEchoText;
};
