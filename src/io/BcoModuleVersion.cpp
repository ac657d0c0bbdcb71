#include "BcoModuleVersion.h"

namespace {
QString& moduleVersion()
{
    static QString text = QStringLiteral("----");
    return text;
}
} // namespace

QString BcoModuleVersion::text()
{
    return moduleVersion();
}

void BcoModuleVersion::setText(const QString& text)
{
    moduleVersion() = text;
}
