// Windows 8 and the three Office 2013 schemes: flat toolbar and glow colours; the ribbon takes
// its colours from the tones handed to the first registered pager.
#include "office/glow/GlowAppearance.h"
#include "office/stylers/AppColor.h"
#include "office/stylers/OfficeTones.h"
#include "office/stylers/StylerPresets.h"
#include "office/stylers/ToolBarAppearances.h"

namespace AdvToolBar {

namespace {

// The flat background of the docks and toolbars.
TColor MetroBackgroundOf(TToolBarStyle Style) {
    // Windows 8 takes the default. The same four values open the background tones in
    // MetroTabTonesOf, so a change to one table belongs in the other too.
    switch (Style) {
        case bsOffice2013White:
            return 0xFFFFFF;
        case bsOffice2013LightGray:
            return 0xFAFAFA;
        case bsOffice2013Gray:
            return 0xF3F3F3;
        default:
            return 0xF7F6F5;
    }
}

// Both ends get the same colour, so the gradient shows as one flat area whatever its direction and
// steps.
void WriteFlatGradient(TGradientBackground& Gradient, TColor Color, TGradientDirection Direction,
                       int Steps) {
    Gradient.SetColor(Color);
    Gradient.SetColorTo(Color);
    Gradient.SetDirection(Direction);
    Gradient.SetSteps(Steps);
}

// The dock and the toolbar share one colour and differ only in direction and step count.
void WriteFlatBackgrounds(TAdvToolBarOfficeStyler& Styler, TColor Color) {
    WriteFlatGradient(*Styler.DockColor(), Color, gdHorizontal, 128);
    WriteFlatGradient(*Styler.Color(), Color, gdVertical, 64);
}

// Each state's colour goes to both of its ends, which keeps the handle flat: Windows 8 passes
// 0xECECEB, 0xF7EFE8 and 0xF7E0C9 for normal, hot and down.
void WriteRightHandle(TAdvToolBarOfficeStyler& Styler, TColor Normal, TColor Hot, TColor Down) {
    Styler.SetRightHandleColor(Normal);
    Styler.SetRightHandleColorTo(Normal);
    Styler.SetRightHandleColorHot(Hot);
    Styler.SetRightHandleColorHotTo(Hot);
    Styler.SetRightHandleColorDown(Down);
    Styler.SetRightHandleColorDownTo(Down);
}

// A state drawn in one flat colour with its border.
TGlowColorSet FlatGlowSet(TColor Color, TColor Border) {
    // Only the first colour and the border are real; the three clNone entries leave the state
    // without a second or mirrored colour.
    return TGlowColorSet{Color, clNone, clNone, clNone, Border, ggVertical, ggVertical};
}

// The hover and selection colours of the glow buttons.
struct TMetroAccents {
    TColor hover;
    TColor hoverBorder;
    TColor selected;
    TColor selectedBorder;
};

// Shared by the glow buttons and, when a pager is registered, by the AppColor accents, so both
// show the same hover and selection.
constexpr TMetroAccents kWindows8Accents{0xF7EFE8, 0xF9CEA4, 0xF7E0C9, 0xE4A262};

// The normal border equals the background, so a button at rest shows no outline. Down and Checked
// get the same pair: with the Windows 8 accents both are 0xF7E0C9 bordered by 0xE4A262.
void WriteFlatGlow(TGlowButtonAppearance& Glow, TColor Background, const TMetroAccents& Accents) {
    Glow.SetSet(GlowSet::Normal, FlatGlowSet(Background, Background));
    Glow.SetSet(GlowSet::Hot, FlatGlowSet(Accents.hover, Accents.hoverBorder));
    Glow.SetSet(GlowSet::Down, FlatGlowSet(Accents.selected, Accents.selectedBorder));
    Glow.SetSet(GlowSet::Checked, FlatGlowSet(Accents.selected, Accents.selectedBorder));
}

// Reads back the normal colours from the appearance, so it has to run after WriteFlatGlow has
// replaced them; before it, the disabled state would take the previous scheme's colours.
void CopyNormalGlowToDisabled(TGlowButtonAppearance& Glow) {
    Glow.SetColorDisabled(Glow.Color());
    Glow.SetColorDisabledTo(Glow.ColorTo());
    Glow.SetColorMirrorDisabled(Glow.ColorMirror());
    Glow.SetColorMirrorDisabledTo(Glow.ColorMirrorTo());
    Glow.SetBorderColorDisabled(Glow.BorderColor());
}

struct TMetroTabTones {
    TColorTone background;
    TColorTone selected;
    TColorTone hover;
};

// In the three Office 2013 rows the hover tone repeats the background's first value, so hovering
// changes only the last one: for white, 0x666666 becomes 0x000000. Windows 8 also lightens the
// first value, from 0xF7F6F5 to 0xFFFDFD.
TMetroTabTones MetroTabTonesOf(TToolBarStyle Style) {
    switch (Style) {
        case bsOffice2013White:
            return {{0xFFFFFF, 0xC0C0C0, 0x666666},
                    {0xC0C0C0, 0xC0C0C0, 0xFF0000},
                    {0xFFFFFF, 0xFFFFFF, 0x000000}};
        case bsOffice2013LightGray:
            return {{0xFAFAFA, 0xC0C0C0, 0x000000},
                    {0xC0C0C0, 0xC0C0C0, 0xFF0000},
                    {0xFAFAFA, 0xFAFAFA, 0xFF0000}};
        case bsOffice2013Gray:
            return {{0xF3F3F3, 0xC0C0C0, 0x000000},
                    {0xC0C0C0, 0xC0C0C0, 0xFF0000},
                    {0xF3F3F3, 0xF3F3F3, 0xFF0000}};
        default:
            return {{0xF7F6F5, 0xDCDBDA, 0x000000},
                    {0xC0C0C0, 0xC0C0C0, 0x000000},
                    {0xFFFDFD, 0xECECEB, 0x000000}};
    }
}

// Not the same table as MetroBackgroundOf: for light gray the pager gets 0xF1F1F1 while the docks
// get 0xFAFAFA. White and Windows 8 share the default.
TColor MetroPagerBackgroundOf(TToolBarStyle Style) {
    switch (Style) {
        case bsOffice2013LightGray:
            return 0xF1F1F1;
        case bsOffice2013Gray:
            return 0xDEDEDE;
        default:
            return 0xFFFFFF;
    }
}

// Windows 8 replaces all four accents with fixed ones. Office 2013 keeps the hover and selected
// colours already in AppColor and sets each border to its fill, which makes the borders disappear
// into it.
void WriteAppAccents(TAppColor& App, TToolBarStyle Style) {
    if (Style == bsWindows8) {
        App.SetHoverColor(kWindows8Accents.hover);
        App.SetHoverBorderColor(kWindows8Accents.hoverBorder);
        App.SetSelectedColor(kWindows8Accents.selected);
        App.SetSelectedBorderColor(kWindows8Accents.selectedBorder);
    } else {
        App.SetHoverBorderColor(App.HoverColor());
        App.SetSelectedBorderColor(App.SelectedColor());
    }
}

// Starts the buttons, pager and tab from the same light tones, then overrides the pager's
// background brush and three of the tab's tones for the style.
void HandTonesToPager(TAdvToolBarOfficeStyler& Styler, IPagerStylerClient& Pager,
                      TToolBarStyle Style) {
    const TColorTones light = MetroColorTones(true, 0xFFFFFF, 0xFFFFFF);
    TOfficeTones tones;
    tones.Buttons = light;
    tones.Pager = light;
    tones.Pager.Background.BrushColor = MetroPagerBackgroundOf(Style);
    tones.Tab = light;
    const TMetroTabTones tab = MetroTabTonesOf(Style);
    tones.Tab.Background = tab.background;
    tones.Tab.Selected = tab.selected;
    tones.Tab.Hover = tab.hover;
    tones.App = Styler.AppColor();
    // Done before SetOfficeTones, so the pager receives the tones once the styler's AppColor
    // already holds this style's accents.
    WriteAppAccents(*Styler.AppColor(), Style);
    Pager.SetOfficeTones(tones, Style == bsWindows8 ? gsWindows8 : gsOffice2013);
}

// Without a ribbon the Office 2013 toolbars take stronger greys.
void WriteOffice2013WithoutPager(TAdvToolBarOfficeStyler& Styler, TToolBarStyle Style) {
    const bool white = Style == bsOffice2013White;
    // Overwrites what WriteMetroPreset wrote just before. Only gray really changes, from 0xF3F3F3
    // to 0xC0C0C0; white and light gray get the same background again.
    WriteFlatBackgrounds(Styler, white                            ? 0xFFFFFF
                                 : Style == bsOffice2013LightGray ? 0xFAFAFA
                                                                  : 0xC0C0C0);
    WriteRightHandle(Styler, white ? 0xC0C0C0 : 0x808080, white ? 0x808080 : 0x707070, 0x808080);
    Styler.SetBorderColor(white ? 0xC0C0C0 : 0x808080);
}

}  // namespace

// Writes the flat backgrounds, handle, button borders and glow for every metro style, and only
// then branches on the pager: with one, the ribbon tones are handed over; without one, Office 2013
// gets its stronger greys and Windows 8 needs nothing more.
void WriteMetroPreset(TAdvToolBarOfficeStyler& Styler, TToolBarStyle Style) {
    IPagerStylerClient* const pager = Styler.FindPager();
    const TColor background = MetroBackgroundOf(Style);
    const bool office2013 = IsOffice2013Style(Style);
    WriteFlatBackgrounds(Styler, background);
    if (office2013) {
        WriteRightHandle(Styler, 0xC0C0C0, 0xC0C0C0, 0xA0A0A0);
        Styler.ButtonAppearance()->SetBorderColor(clNone);
        Styler.ButtonAppearance()->SetBorderHotColor(clNone);
        Styler.ButtonAppearance()->SetBorderDownColor(clNone);
    } else {
        WriteRightHandle(Styler, 0xECECEB, 0xF7EFE8, 0xF7E0C9);
    }
    Styler.SetRoundEdges(false);
    TGlowButtonAppearance& glow = *Styler.GlowButtonAppearance();
    if (office2013) {
        // Read before the tones below change them.
        const TAppColor& app = *Styler.AppColor();
        // The accents are matched by position: hover, hover border, selected, selected border.
        // They are copied here, so the border changes made later by WriteAppAccents do not reach
        // the glow buttons in this run.
        WriteFlatGlow(glow, background,
                      {app.HoverColor(), app.HoverBorderColor(), app.SelectedColor(),
                       app.SelectedBorderColor()});
    } else {
        WriteFlatGlow(glow, background, kWindows8Accents);
        CopyNormalGlowToDisabled(glow);
    }
    if (pager != nullptr) {
        HandTonesToPager(Styler, *pager, Style);
    } else if (office2013) {
        // Has to follow the common writes above, since it replaces their backgrounds and handle
        // colours.
        WriteOffice2013WithoutPager(Styler, Style);
    }
    // The library style is stored last, once the colours are in place. SetStyle returns straight
    // after this function, so nothing later sets it for metro styles.
    TOfficeStylerPresets::StoreAdvStyle(Styler, LibraryStyleOf(Style));
}

}  // namespace AdvToolBar
