#include "StyleSheets.h"

#include "ViewResources.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace {
constexpr std::array<const char*, StyleSheets::SheetCount> kFileNames = {
    "veltoStyleSheet.qss",
    "inFocusFrameStyleSheet.qss",
    "noFocusFrameStyleSheet.qss",
    "fillScrollAreaStylesheet.qss",
    "clearScrollAreaStylesheet.qss",
    "darkenLineEditStyleSheet.qss",
    "lightenLineEditStyleSheet.qss",
    "enabledButtonFrameStyleSheet.qss",
    "disabledButtonFrameStyleSheet.qss",
    "inFocusButtonFrameStyleSheet.qss",
    "noFocusButtonFrameStyleSheet.qss",
    "inFocusSwooshButtonStyleSheet.qss",
    "noFocusSwooshButtonStyleSheet.qss",
    "setDefaultButtonStyleSheet.qss",
    "clearDefaultButtonStyleSheet.qss",
    "nsComboBox.qss",
};
const QLatin1String kFontPlaceholder("%FONT%");
} // namespace

std::array<QString, StyleSheets::SheetCount>& StyleSheets::texts()
{
    static std::array<QString, SheetCount> sheets;
    return sheets;
}

QString StyleSheets::fileName(Sheet sheet)
{
    return QString::fromLatin1(kFileNames.at(sheet));
}

QString StyleSheets::resourcePath(Sheet sheet)
{
    return QStringLiteral(":/stylesheets/") + fileName(sheet);
}

const QString& StyleSheets::text(Sheet sheet)
{
    return texts().at(sheet);
}

void StyleSheets::setText(Sheet sheet, const QString& text)
{
    texts().at(sheet) = text;
}

void StyleSheets::loadAll()
{
    ViewResources::ensureLoaded();
    loadFrom(QStringLiteral(":/stylesheets"));
}

void StyleSheets::loadFrom(const QString& folder)
{
    const QString family = defaultFontFamily();
    for (int i = 0; i < SheetCount; ++i) {
        const auto sheet = static_cast<Sheet>(i);
        QFile file(folder + u'/' + fileName(sheet));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        setText(sheet, withFontFamily(QString::fromUtf8(file.readAll()), family));
    }
}

QString StyleSheets::withFontFamily(QString sheetText, const QString& family)
{
    return sheetText.replace(kFontPlaceholder, family);
}

QString StyleSheets::defaultFontFamily()
{
    const QStringList families = QFontDatabase::families();
    for (const QString& candidate : {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")}) {
        if (families.contains(candidate)) {
            return candidate;
        }
    }
    return QGuiApplication::font().family();
}
