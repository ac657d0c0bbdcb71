#pragma once

#include <QString>
#include <exception>

namespace HalvexCommon {

// The program's one exception type: a category ("internal-error", ...) and a message.
class HalvexException : public std::exception
{
public:
    HalvexException(QString category, QString message);

    const QString& category() const { return mCategory; }
    const QString& message() const { return mMessage; }
    const char* what() const noexcept override;

private:
    QString mCategory;
    QString mMessage;
    QByteArray mWhat;
};

} // namespace HalvexCommon
