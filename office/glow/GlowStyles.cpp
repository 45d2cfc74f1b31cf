/*
 * Fills a button appearance with the colours of a named style or of a set of colour tones.
 * LoadGlowStyle looks up the style's record in a table and passes its sets one by one to LoadSet,
 * which writes them over the appearance's current sets. Whatever a record leaves out therefore
 * keeps its earlier value, and the result can depend on the style loaded before.
 * LoadGlowColorTones bypasses the table and writes all five sets directly. The remaining two
 * functions deal with corner shape and share no state with the loading.
 */
#include "office/glow/GlowStyles.h"

#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowAppearance.h"

#include <array>
#include <optional>

namespace {

// What a style writes of one state: the four colours, the border when it names one, and the
// two gradient kinds (vertical) unless it names none.
struct GlowSetLoad {
    // In the order Color, ColorTo, ColorMirror, ColorMirrorTo, which LoadSet relies on by index. A
    // TColor holds blue, green and red from high to low byte, so 0x59DAFF has red FF and blue 59.
    std::array<TColor, 4> Colors{};
    // Without a value the appearance keeps the border it already has.
    std::optional<TColor> Border;
    bool SetsKinds = true;
};

// A style's colours per state, in the order they are loaded.
struct GlowStyleLoad {
    // A state without a value is skipped on loading and stays as the appearance had it; the Office
    // 2003, 2007 and 2010 records do this for Disabled.
    std::optional<GlowSetLoad> Normal, Hot, Down, Checked, Disabled;
    // The shared hot, down and checked sets go in before the normal colours.
    bool SharedFirst = false;
    // Replaces the black that LoadGlowStyle sets first; without a value the text stays black.
    std::optional<TColor> TextColorChecked;
};

constexpr TColor kNone = clNone;

// Shared hot, down and checked sets of the Office 2003, 2010 and 2013 styles.
const GlowSetLoad kO3Hot{{0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF}, 0x99CEDB};
const GlowSetLoad kO3Down{{0x76AFF1, 0x4190F3, 0x0E72F1, 0x4C9FFD}, 0x45667B};
// Names no border, so the earlier one stays: loading an Office 2003 style after an Office 2010 one
// leaves the checked border at 0x308AC2. The bordered variant below has the same four colours but
// sets the border too.
const GlowSetLoad kO3Checked{{0xB5DBFB, 0x78C7FE, 0x9FEBFD, 0x56B4FE}, std::nullopt};
const GlowSetLoad kO3CheckedBordered{{0xB5DBFB, 0x78C7FE, 0x9FEBFD, 0x56B4FE}, 0x45667B};
const GlowSetLoad kO10Hot{{0x8AE3FD, 0xD9F9FD, 0xD9F9FD, 0x8AE3FD}, 0x58CAF1};
const GlowSetLoad kO10Down{{0x6CD0FF, 0x7BEEFF, 0x7BEEFF, 0x6CD0FF}, 0x308AC2};
const GlowSetLoad kO10Checked{{0xD9F9FD, 0x6CD0FF, 0x6CD0FF, 0x6CD0FF}, 0x308AC2};
// Each clNone end takes the colour of its partner when the face is filled, so these sets paint
// flat halves.
const GlowSetLoad kO13Hot{{0xFCF0E4, kNone, 0xFCF0E4, kNone}, 0xEAB47E};
const GlowSetLoad kO13Down{{0xFCE2C8, kNone, 0xFCE2C8, kNone}, 0xE59D56};
const GlowSetLoad kO13Checked{{0xFF9933, kNone, 0xFF9933, kNone}, 0xFF9933};
const GlowSetLoad kO13Disabled{{0xEEEEEE, kNone, 0xEEEEEE, kNone}, 0xACACAC, false};

// Four equal colours make both gradients solid whatever their kind. Passing no border or a false
// SetsKinds leaves that part of the appearance untouched.
GlowSetLoad Flat(TColor Color, std::optional<TColor> Border, bool SetsKinds = true) {
    return {{Color, Color, Color, Color}, Border, SetsKinds};
}

// A style with sets of its own.
GlowStyleLoad OwnSets(GlowSetLoad Normal, GlowSetLoad Hot, GlowSetLoad Down, GlowSetLoad Checked,
                      std::optional<GlowSetLoad> Disabled = std::nullopt,
                      std::optional<TColor> TextColorChecked = std::nullopt) {
    return {Normal, Hot, Down, Checked, Disabled, false, TextColorChecked};
}

// Each set is read, changed and written on its own, so SharedFirst decides the sequence of the
// SetSet calls and not the colours written.
GlowStyleLoad Office2003(GlowSetLoad Normal, bool SharedFirst) {
    return {Normal, kO3Hot, kO3Down, kO3Checked, std::nullopt, SharedFirst, std::nullopt};
}
GlowStyleLoad Office2007(GlowSetLoad Normal) {
    return {Normal, kO3Hot, kO3Down, kO3CheckedBordered, std::nullopt, false, std::nullopt};
}
GlowStyleLoad Office2010(GlowSetLoad Normal) {
    return {Normal, kO10Hot, kO10Down, kO10Checked, std::nullopt, false, std::nullopt};
}
GlowStyleLoad Office2013(GlowSetLoad Normal) {
    return {Normal, kO13Hot, kO13Down, kO13Checked, kO13Disabled, false, clWhite};
}

// Indexed by TAdvStyle.
const std::array<GlowStyleLoad, 20>& GlowStyleLoads() {
    // Built on the first call and kept. A record's position is its style's enum value, so a record
    // inserted or moved here must have the same change in TAdvStyle. Too few records would still
    // compile and leave empty ones at the end, which load no colours.
    static const std::array<GlowStyleLoad, 20> loads{
        Office2003({{0xEEDBC8, 0xF6DDC9, 0xEDD4C0, 0xF7E1D0}, 0xE0B99B}, true),
        Office2003({{0xE6E9E2, 0xE6D8D8, 0xE6E9E2, 0xC8B2B3}, 0x927476}, true),
        Office2003({{0xCFF0EA, 0xCFF0EA, 0xCFF0EA, 0x8CC0B1}, 0x8CC0B1}, true),
        Office2003({{0xFFFFFF, 0xC9D1D5, 0xFFFFFF, 0xC9D1D5}, 0x000000}, false),
        Office2007({{0xEEDBC8, 0xF6DDC9, 0xEDD4C0, 0xF7E1D0}, 0xE0B99B}),
        Office2007({{0xDFDED6, 0xE4E2DB, 0xD7D5CE, 0xE7E5E0}, 0xC0BCB2}),
        // Windows XP
        OwnSets(GlowSetLoad{{0xFFFFFF, 0xB9D8DC, 0xB9D8DC, 0xB9D8DC}, 0xB9D8DC},
                Flat(0xEFD3C6, clHighlight), Flat(0xB59284, clHighlight), Flat(0xB9D8DC, 0x000000)),
        Office2003({{0xFFFFFF, 0xDFEDF0, 0xDFEDF0, 0xDFEDF0}, 0x99A8AC}, true),
        GlowStyleLoad{},  // custom: no colours
        Office2007({{0xF3F3F1, 0xF5F5F3, 0xEEEAE7, 0xF8F7F6}, 0xCCCAC9}),
        // Windows Vista
        OwnSets(GlowSetLoad{{0xFDF8F1, 0xFDF8F1, 0xFCEFD5, 0xFDF8F1}, 0xFDDE99},
                GlowSetLoad{{kNone, 0xFFFAF0, 0xFFFAF0, 0xFFFAF0}, 0xFCF2DA},
                GlowSetLoad{{0xFCEFD5, 0xFCEFD5, 0xFDF4E3, 0xFDF4E3}, 0xFEDF9A},
                GlowSetLoad{{0xFCEFD5, 0xFAE9C6, 0xF7DAA2, 0xFBEDD3}, 0xFEDF9A}),
        // Windows 7
        OwnSets(GlowSetLoad{{0xFCEBDC, 0xFCDBC1, 0xFCDBC1, 0xFCDBC1}, 0xCEA27D},
                GlowSetLoad{{0xFDFBFA, 0xFDF3EB, 0xFDF3EB, 0xFDFBFA}, 0xFBD6B8},
                GlowSetLoad{{0xFCEBDC, 0xFCDBC1, 0xFCDBC1, 0xFCEBDC}, 0xCEA27D},
                GlowSetLoad{{0xFDFBFA, 0xFDF3EB, 0xFCEBDC, 0xFCEBDC}, clHighlight}),
        // Terminal: no gradient kinds, no normal border
        OwnSets(Flat(clBtnFace, std::nullopt, false), Flat(0xC0C0C0, 0x808080, false),
                Flat(clHighlight, clHighlight, false), Flat(0x808080, 0x808080, false)),
        Office2010({{0xFDF6EF, 0xF0DAC7, 0xF0DAC7, 0xF0DAC7}, 0xC7B29F}),
        Office2010({{0xFFFFFF, 0xEDE5E0, 0xEDE5E0, 0xEDE5E0}, 0xD2CDC8}),
        Office2010({{0xBFBFBF, 0x919191, 0x919191, 0x919191}, 0x6D6D6D}),
        // Windows 8
        OwnSets(GlowSetLoad{{0xF7F6F5, kNone, 0xF7F6F5, kNone}, 0xE4E3E2},
                GlowSetLoad{{0xF7EFE8, kNone, 0xF7EFE8, kNone}, 0xF9CEA4},
                GlowSetLoad{{0xF7E0C9, kNone, 0xF7E0C9, kNone}, 0xE4A262},
                GlowSetLoad{{0xDAA026, kNone, 0xDAA026, kNone}, 0xDAA026},
                GlowSetLoad{{0xF7F7F7, kNone, 0xF7F7F7, kNone}, std::nullopt, false}, clWhite),
        Office2013({{0xFFFFFF, kNone, 0xFFFFFF, kNone}, 0xD4D4D4}),
        Office2013({{0xF6F6F6, kNone, 0xF6F6F6, kNone}, 0xC6C6C6}),
        Office2013({{0xE5E5E5, kNone, 0xE5E5E5, kNone}, 0xABABAB}),
    };
    return loads;
}

void LoadSet(TGlowButtonAppearance& Appearance, GlowSet Which,
             const std::optional<GlowSetLoad>& Load) {
    if (!Load) {
        return;
    }
    // Starts from a copy of the current set, so fields the load does not name survive when the
    // whole set is written back.
    TGlowColorSet set = Appearance.Set(Which);
    set.Color = Load->Colors[0];
    set.ColorTo = Load->Colors[1];
    set.ColorMirror = Load->Colors[2];
    set.ColorMirrorTo = Load->Colors[3];
    set.BorderColor = Load->Border.value_or(set.BorderColor);
    if (Load->SetsKinds) {
        set.Gradient = ggVertical;
        set.GradientMirror = ggVertical;
    }
    Appearance.SetSet(Which, set);
}

}  // namespace

void LoadGlowStyle(TGlowButtonAppearance& Appearance, TAdvStyle Style) {
    // Set for every style, so changing from one of these six to any other switches it off again.
    Appearance.SetTranspHover(Style == tsOffice2010Blue || Style == tsOffice2010Silver ||
                              Style == tsOffice2010Black || Style == tsOffice2013White ||
                              Style == tsOffice2013LightGray || Style == tsOffice2013Gray);
    // Reset before the record is applied: going from an Office 2013 style, whose checked text is
    // white, to an Office 2007 one would otherwise keep the white.
    Appearance.SetTextColorChecked(clBlack);
    // The lookup throws std::out_of_range for a value past the table, and by then the two settings
    // above have already changed. The custom style finds an empty record, so beyond those two
    // settings nothing in the appearance is altered.
    const GlowStyleLoad& load = GlowStyleLoads().at(Style);
    if (!load.SharedFirst) {
        LoadSet(Appearance, GlowSet::Normal, load.Normal);
    }
    LoadSet(Appearance, GlowSet::Hot, load.Hot);
    LoadSet(Appearance, GlowSet::Down, load.Down);
    LoadSet(Appearance, GlowSet::Checked, load.Checked);
    if (load.SharedFirst) {
        LoadSet(Appearance, GlowSet::Normal, load.Normal);
    }
    LoadSet(Appearance, GlowSet::Disabled, load.Disabled);
    if (load.TextColorChecked) {
        Appearance.SetTextColorChecked(*load.TextColorChecked);
    }
}

bool GlowStyleIsSquare(TAdvStyle Style) {
    // Relies on the enum's order: any style added after tsWindows8 counts as square too, unless
    // this test is changed.
    return Style == tsCustom || Style >= tsWindows8;
}

void LoadGlowColorTones(TGlowButtonAppearance& Appearance, const TColorTones& Tones) {
    // Copies the current set, so the gradient kinds stay as they were. With clNone as the second
    // colour of each pair, both halves paint in the one given colour.
    const auto flat = [](const TGlowColorSet& Current, TColor Color, TColor Border) {
        TGlowColorSet set = Current;
        set.Color = Color;
        set.ColorTo = clNone;
        set.ColorMirror = Color;
        set.ColorMirrorTo = clNone;
        set.BorderColor = Border;
        return set;
    };
    Appearance.SetSet(GlowSet::Normal,
                      flat(Appearance.Set(GlowSet::Normal), Tones.Background.BrushColor,
                           Tones.Background.BorderColor));
    Appearance.SetSet(GlowSet::Hot, flat(Appearance.Set(GlowSet::Hot), Tones.Hover.BrushColor,
                                         Tones.Hover.BorderColor));
    // Only the hot and down text colours come from the tones; the other text colours are not
    // touched here.
    Appearance.SetTextColorHot(Tones.Hover.TextColor);
    Appearance.SetTextColorDown(Tones.Selected.TextColor);
    Appearance.SetSet(GlowSet::Down, flat(Appearance.Set(GlowSet::Down), Tones.Selected.BrushColor,
                                          Tones.Selected.BorderColor));
    // Here all four colours are the normal background, with no clNone ends, so a disabled button
    // differs from a normal one by its border, which takes the disabled text colour.
    TGlowColorSet disabled = Appearance.Set(GlowSet::Disabled);
    disabled.Color = disabled.ColorTo = Tones.Background.BrushColor;
    disabled.ColorMirror = disabled.ColorMirrorTo = Tones.Background.BrushColor;
    disabled.BorderColor = Tones.Disabled.TextColor;
    Appearance.SetSet(GlowSet::Disabled, disabled);
    TGlowColorSet checked = flat(Appearance.Set(GlowSet::Checked), Tones.Selected.BrushColor,
                                 Tones.Selected.BorderColor);
    // The checked set starts with the same colours as the down set, but its mirror pair ends up as
    // clNone at both ends, leaving Color as its only face colour.
    checked.ColorMirror = clNone;
    Appearance.SetSet(GlowSet::Checked, checked);
}

void RoundGlowButtonsOn(const TWinControl& Parent) {
    // Visits direct children only, so buttons inside a nested panel are not reached. The cast also
    // accepts classes derived from the button and gives null for other controls, which are
    // skipped.
    for (int i = 0; i < Parent.ControlCount(); ++i) {
        if (auto* const button = dynamic_cast<TAdvCustomGlowButton*>(Parent.Controls(i))) {
            button->SetRounded(true);
        }
    }
}
