/*
 * Builds the what() text once, at construction, so the pointer it returns stays valid as long as
 * the exception lives.
 */
#include "HalvexException.h"

namespace HalvexCommon {

// mWhat is built from the members, as the parameters are already moved from by then; it must stay
// declared after both.
HalvexException::HalvexException(QString category, QString message)
    : mCategory(std::move(category))
    , mMessage(std::move(message))
    , mWhat((mCategory + QStringLiteral(": ") + mMessage).toUtf8())
{}

const char* HalvexException::what() const noexcept
{
    return mWhat.constData();
}

} // namespace HalvexCommon
