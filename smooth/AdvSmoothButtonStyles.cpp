// TAdvSmoothButton's looks: the library styles, colour tones and the theme file.
#include "platform/core/IniFile.h"
#include "smooth/AdvSmoothButton.h"

namespace {

// Sets the button's colours and shape from a library style, from colour tones or from a theme
// file. A style is looked up in a table as one of these records, and SetComponentStyle spreads it
// over color_, colorDown_ and the appearance's rounding and layout. Colour tones and the theme
// file bypass the table and write color_ directly, leaving colorDown_ as the last style set it.
// Each of these ways ends by reporting the change so that the face is drawn again.
struct TButtonStyleColors {
    TColor Color;
    TColor ColorDown;  // clNone: darkened from Color when pressed
    bool Flat;         // Rounding 0 and SimpleLayout
};

// A style needs a row here to have a look of its own. The flat styles name their pressed colour,
// the others leave it at clNone.
TButtonStyleColors ButtonStyleColors(TAdvStyle style, TColor current) {
    switch (style) {
        case tsOffice2003Blue:
            return {RGB(141, 178, 227), clNone, false};
        case tsOffice2003Silver:
            return {RGB(118, 116, 146), clNone, false};
        case tsOffice2003Olive:
            return {RGB(99, 122, 68), clNone, false};
        case tsOffice2003Classic:
            return {RGB(213, 209, 201), clNone, false};
        case tsOffice2007Luna:
            return {RGB(218, 234, 253), clNone, false};
        case tsOffice2007Obsidian:
            return {RGB(109, 110, 110), clNone, false};
        case tsWindowsXP:
            return {RGB(220, 216, 185), clNone, false};
        case tsWhidbey:
            return {RGB(146, 143, 130), clNone, false};
        case tsOffice2007Silver:
            return {RGB(213, 220, 231), clNone, false};
        case tsWindowsVista:
            return {RGB(241, 248, 253), clNone, false};
        case tsWindows7:
            return {RGB(220, 235, 252), clNone, false};
        case tsTerminal:
            return {clBtnFace, clNone, false};
        case tsOffice2010Blue:
            return {RGB(199, 218, 240), clNone, false};
        case tsOffice2010Silver:
            return {RGB(224, 229, 237), clNone, false};
        case tsOffice2010Black:
            return {RGB(145, 145, 145), clNone, false};
        case tsWindows8:
            return {RGB(245, 246, 247), RGB(201, 224, 247), true};
        case tsOffice2013White:
            return {clWhite, RGB(200, 226, 252), true};
        case tsOffice2013LightGray:
            return {RGB(246, 246, 246), RGB(200, 226, 252), true};
        case tsOffice2013Gray:
            return {RGB(229, 229, 229), RGB(200, 226, 252), true};
        // A custom or unlisted style gets the current colour back, so applying it leaves the face
        // colour as it was.
        case tsCustom:
        default:
            return {current, clNone, false};
    }
}

}  // namespace

// Replaces the whole look, so nothing of the previous style lingers. After tsWindows8 (pressed
// colour 201, 224, 247, rounding 0, simple layout), tsOffice2007Luna puts the pressed colour back
// to clNone, the rounding to 8 and the simple layout to off. tsCustom does the same and keeps only
// the face colour.
void TAdvSmoothButton::SetComponentStyle(TAdvStyle AStyle) {
    const TButtonStyleColors colors = ButtonStyleColors(AStyle, color_);
    colorDown_ = colors.ColorDown;
    appearance_->SetRounding(colors.Flat ? 0 : 8);
    appearance_->SetSimpleLayout(colors.Flat);
    SetColor(colors.Color);
    // Covers colorDown_ too, which was written straight to its field above.
    Changed();
}

// The rounding is not touched here: a button that had 8 keeps 8, although the simple layout is
// switched on.
void TAdvSmoothButton::SetColorTones(const TColorTones& ATones) {
    color_ = ATones.Foreground.BrushColor;
    appearance_->Font()->SetColor(ATones.Selected.TextColor);
    String name;
    DefaultUIFontName(name);
    appearance_->Font()->SetName(name);
    appearance_->SetSimpleLayout(true);
    ChangedNow();
}

void TAdvSmoothButton::SaveToTheme(const String& FileName) {
    TIniFile ini(FileName);
    // The face colour is the one value stored, under the section named by GetThemeId;
    // LoadFromTheme must use the same section and key.
    ini.WriteInteger(GetThemeId(), QStringLiteral("Color"), int(color_));
    Changed();
}

void TAdvSmoothButton::LoadFromTheme(const String& FileName) {
    const TIniFile ini(FileName);
    // The current colour is the default, so a file without the entry leaves the button's colour
    // unchanged.
    color_ = TColor(ini.ReadInteger(GetThemeId(), QStringLiteral("Color"), int(color_)));
    Changed();
}
