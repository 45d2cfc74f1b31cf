// TAdvSmoothToggleButton's looks: the library styles and the colour tones.
#include "smooth/AdvSmoothToggleButton.h"

namespace {

// The face colours of one style, and also the form in which the current colours are handed in as
// the fallback.
struct TToggleStyleColors {
    TColor Color;
    TColor ColorDown;
    TColor ColorDisabled;
    bool Flat;  // Rounding 0 and SimpleLayout
};

// These tones are shared by several styles; changing one changes each style below that names it.
constexpr TColor kToggleOfficeDown = RGB(255, 217, 170);
constexpr TColor kToggleOffice2010Down = RGB(254, 216, 107);
constexpr TColor kToggleMetroDown = RGB(200, 226, 252);
constexpr TColor kToggleLightDisabled = RGB(242, 242, 242);
constexpr TColor kToggleBlueDisabled = RGB(173, 209, 255);
constexpr TColor kToggleGreyDisabled = RGB(124, 124, 148);

// tsCustom (and an unknown style) keeps the current colours.
TToggleStyleColors ToggleStyleColors(TAdvStyle style, const TToggleStyleColors& current) {
    switch (style) {
        case tsOffice2003Blue:
            return {RGB(141, 178, 227), kToggleOfficeDown, kToggleLightDisabled, false};
        case tsOffice2003Silver:
            return {RGB(118, 116, 146), kToggleOfficeDown, kToggleGreyDisabled, false};
        case tsOffice2003Olive:
            return {RGB(99, 122, 68), kToggleOfficeDown, kToggleGreyDisabled, false};
        case tsOffice2003Classic:
            return {RGB(213, 209, 201), kToggleOfficeDown, kToggleBlueDisabled, false};
        case tsOffice2007Luna:
            return {RGB(218, 234, 253), kToggleOfficeDown, kToggleBlueDisabled, false};
        case tsOffice2007Obsidian:
            return {RGB(109, 110, 110), kToggleOfficeDown, kToggleBlueDisabled, false};
        case tsWindowsXP:
            return {RGB(220, 216, 185), kToggleOfficeDown, kToggleBlueDisabled, false};
        case tsWhidbey:
            return {RGB(146, 143, 130), kToggleOfficeDown, kToggleBlueDisabled, false};
        case tsOffice2007Silver:
            return {RGB(213, 220, 231), kToggleOfficeDown, kToggleBlueDisabled, false};
        case tsWindowsVista:
            return {clWhite, RGB(215, 240, 253), kToggleBlueDisabled, false};
        case tsWindows7:
            return {clWhite, RGB(193, 219, 252), kToggleBlueDisabled, false};
        // The face and pressed colours are system colours, so this style follows the colour scheme
        // of the desktop instead of fixed values.
        case tsTerminal:
            return {clBtnFace, clHighlight, clWhite, false};
        case tsOffice2010Blue:
            return {RGB(199, 218, 240), kToggleOffice2010Down, kToggleLightDisabled, false};
        case tsOffice2010Silver:
            return {RGB(224, 229, 237), kToggleOffice2010Down, kToggleLightDisabled, false};
        case tsOffice2010Black:
            return {RGB(145, 145, 145), kToggleOffice2010Down, kToggleLightDisabled, false};
        // The flat styles start here: they lose the rounding and use the simple layout.
        case tsWindows8:
            return {RGB(245, 246, 247), RGB(201, 224, 247), RGB(247, 247, 247), true};
        case tsOffice2013White:
            return {clWhite, kToggleMetroDown, RGB(238, 238, 238), true};
        case tsOffice2013LightGray:
            return {RGB(246, 246, 246), kToggleMetroDown, RGB(238, 238, 238), true};
        case tsOffice2013Gray:
            return {RGB(229, 229, 229), kToggleMetroDown, RGB(238, 238, 238), true};
        case tsCustom:
        default:
            // The caller passes Flat as false, so a custom style keeps its three colours but still
            // gets a rounding of 8, the normal layout and the standard bevel.
            return current;
    }
}

}  // namespace

// Sets the face, its bevel and its shape. The borders, the arrow colour and the font are left as
// they are, so they carry over from whatever was set before.
void TAdvSmoothToggleButton::SetComponentStyle(TAdvStyle AStyle) {
    const TToggleStyleColors colors =
        ToggleStyleColors(AStyle, {color_, colorDown_, colorDisabled_, false});
    // The layout and the rounding belong together, so they are set as one update of the
    // appearance.
    appearance_->BeginUpdate();
    appearance_->SetSimpleLayout(colors.Flat);
    appearance_->SetRounding(colors.Flat ? 0 : 8);
    appearance_->EndUpdate();
    // A width of 2 selects the single filled shape in DrawBevel, not the four bars.
    bevelWidth_ = 2;
    color_ = colors.Color;
    colorDown_ = colors.ColorDown;
    colorDisabled_ = colors.ColorDisabled;
    // The bevel takes the face colours, so these lines must follow the three assignments above;
    // moved up, they would pick up the colours of the previous style.
    bevelColor_ = color_;
    bevelColorDown_ = colorDown_;
    bevelColorDisabled_ = colorDisabled_;
    Invalidate();
}

// Writes the fields directly and repaints once at the end. Both borders share the background's
// border colour, and the caption takes the selected text colour in the up state too, since the
// appearance has one font.
void TAdvSmoothToggleButton::SetColorTones(const TColorTones& ATones) {
    color_ = ATones.Foreground.BrushColor;
    colorDown_ = ATones.Selected.BrushColor;
    colorDisabled_ = ATones.Disabled.BrushColor;
    borderColor_ = ATones.Background.BorderColor;
    borderInnerColor_ = ATones.Background.BorderColor;
    dropDownArrowColor_ = ATones.Background.TextColor;
    appearance_->Font()->SetColor(ATones.Selected.TextColor);
    // Unlike SetComponentStyle this leaves the rounding alone, so corners rounded by an earlier
    // style stay rounded.
    appearance_->SetSimpleLayout(true);
    // Without a bevel the face reaches right up to the outer border, and the three bevel colours,
    // left unchanged here, do not show.
    bevelWidth_ = 0;
    Invalidate();
}
