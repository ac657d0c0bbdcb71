#pragma once

#include <QObject>
#include <QString>

// One desktop notification at a time; a later one replaces an earlier one still shown. Without a
// notification service nothing is shown and nothing is reported.
class IDesktopNotifier : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Our own texts only, never text from outside (a service may read the body as markup);
    // `actionLabel` names the default action.
    virtual void notify(const QString& summary, const QString& body, const QString& actionLabel) = 0;

Q_SIGNALS:
    // The user chose one of our notifications.
    void activated();
};
