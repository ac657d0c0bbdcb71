#pragma once

#include <QString>

#include <array>

// The sixteen process-wide style-sheet texts, set once at start-up and read by every screen.
class StyleSheets
{
public:
    enum Sheet
    {
        Velto,
        InFocusFrame,
        NoFocusFrame,
        FillScrollArea,
        ClearScrollArea,
        DarkenLineEdit,
        LightenLineEdit,
        EnabledButtonFrame,
        DisabledButtonFrame,
        InFocusButtonFrame,
        NoFocusButtonFrame,
        InFocusSwooshButton,
        NoFocusSwooshButton,
        SetDefaultButton,
        ClearDefaultButton,
        NsComboBox,
        SheetCount
    };

    // The resource path, e.g. ":/stylesheets/veltoStyleSheet.qss".
    static QString resourcePath(Sheet sheet);
    static QString fileName(Sheet sheet);

    static const QString& text(Sheet sheet);
    static void setText(Sheet sheet, const QString& text);

    // Loads every sheet from ":/stylesheets" in the fixed order; a sheet whose file does not
    // open keeps its previous text. The font placeholder is filled with defaultFontFamily().
    static void loadAll();
    static void loadFrom(const QString& folder);

    // The sheets name their font family "%FONT%"; the language screen fills it per script.
    static QString withFontFamily(QString sheetText, const QString& family);
    static QString defaultFontFamily();

private:
    static std::array<QString, SheetCount>& texts();
};
