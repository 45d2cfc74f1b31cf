// The toolbar unit's colour arithmetic and its clearing of a glow button's appearance.
#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/ToolBarGradients.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks plain colour and rectangle helpers by comparing results with worked values, then watches
// how a button appearance is cleared. The arithmetic tests need no form or window: they call a
// function and compare its result. The clearing test is driven by a table of getter and setter
// pointers, which first fills the appearance, then lets a change handler read back how far the
// clearing has got at each notification. The table's order therefore has to match the order in
// which the clearing calls the setters.
TEST(ToolBarColors, BlendDarkenAndShadeFollowTheirTables) {
    struct Case {
        const char* name;
        TColor result;
        TColor expected;
    };
    const TColor light = TColor(0x00F0E0D0);
    // A TColor holds its bytes as blue, green, red, so 0x0000FF is pure red. The percentage is the
    // share of the first colour: half of 3 is 1.5 and gives 2, half of 1 is 0.5 and gives 0.
    // Darkening by -20 multiplies by 1.2, so 0x80 (128) becomes 153.6, rounded to 154 (0x9A),
    // while 0xF0 (240) would become 288 and stops at 255.
    const Case cases[] = {
        {"blend at 100 keeps a system colour as given",
         AdvToolBar::BlendColor(clBtnFace, light, 100), clBtnFace},
        {"blend above 100 too", AdvToolBar::BlendColor(clBtnFace, light, 150), clBtnFace},
        {"blend at 0 gives the second", AdvToolBar::BlendColor(light, clBtnFace, 0), clBtnFace},
        {"blend below 0 too", AdvToolBar::BlendColor(light, clBtnFace, -5), clBtnFace},
        {"1.5 rounds up to even", AdvToolBar::BlendColor(TColor(0x000003), TColor(0), 50),
         TColor(0x000002)},
        {"0.5 rounds down to even", AdvToolBar::BlendColor(TColor(0x000001), TColor(0), 50),
         TColor(0)},
        {"black stays black", AdvToolBar::ShadeColor(TColor(0), -10), TColor(0)},
        {"zero channels lift", AdvToolBar::ShadeColor(TColor(0x0000FF), 5), TColor(0x000505FF)},
        {"shade darkens", AdvToolBar::ShadeColor(TColor(0x646464), -10), TColor(0x5A5A5A)},
        {"darken by 0", AdvToolBar::DarkenColor(TColor(0x804020), 0), TColor(0x804020)},
        {"darken by 100", AdvToolBar::DarkenColor(TColor(0x804020), 100), TColor(0)},
        {"darken by -20 lightens", AdvToolBar::DarkenColor(TColor(0x808080), -20),
         TColor(0x9A9A9A)},
        {"darken by -20 clamps", AdvToolBar::DarkenColor(TColor(0x80F0F0), -20), TColor(0x9AFFFF)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, c.expected) << c.name;
    }
}

// A system colour has to be resolved to real channels before it is packed. In the plain case
// 0x00112233 has red 0x33, green 0x22 and blue 0x11, which read in ARGB order with full alpha give
// 0xFF332211.
TEST(ToolBarColors, ColorToARGBResolvesAndSwapsRedAndBlue) {
    const COLORREF face = ColorToRGB(clBtnFace);
    EXPECT_EQ(AdvToolBar::ColorToARGB(clBtnFace),
              MakeARGB(255, GetRValue(face), GetGValue(face), GetBValue(face)));
    EXPECT_EQ(AdvToolBar::ColorToARGB(TColor(0x00112233)), ARGB(0xFF332211));
}

// The spare room is 11 - 4 = 7, and halving it in whole numbers gives 3, so the odd pixel ends up
// at the right and bottom.
TEST(ToolBarColors, CenterRectCentresTheSize) {
    TRect r(0, 0, 11, 11);
    AdvToolBar::CenterRect(r, 4, 4);
    EXPECT_EQ(r, TRect(3, 3, 7, 7));
}

// The seventeen colours the clearing sets, in its order.
struct ClearedColor {
    TColor (TGlowButtonAppearance::*get)() const;
    void (TGlowButtonAppearance::*set)(TColor);
};
const ClearedColor kClearedColors[] = {
    {&TGlowButtonAppearance::BorderColor, &TGlowButtonAppearance::SetBorderColor},
    {&TGlowButtonAppearance::BorderColorHot, &TGlowButtonAppearance::SetBorderColorHot},
    {&TGlowButtonAppearance::BorderColorDown, &TGlowButtonAppearance::SetBorderColorDown},
    {&TGlowButtonAppearance::Color, &TGlowButtonAppearance::SetColor},
    {&TGlowButtonAppearance::ColorTo, &TGlowButtonAppearance::SetColorTo},
    {&TGlowButtonAppearance::ColorDown, &TGlowButtonAppearance::SetColorDown},
    {&TGlowButtonAppearance::ColorDownTo, &TGlowButtonAppearance::SetColorDownTo},
    {&TGlowButtonAppearance::ColorHot, &TGlowButtonAppearance::SetColorHot},
    {&TGlowButtonAppearance::ColorHotTo, &TGlowButtonAppearance::SetColorHotTo},
    {&TGlowButtonAppearance::ColorMirror, &TGlowButtonAppearance::SetColorMirror},
    {&TGlowButtonAppearance::ColorMirrorTo, &TGlowButtonAppearance::SetColorMirrorTo},
    {&TGlowButtonAppearance::ColorMirrorHot, &TGlowButtonAppearance::SetColorMirrorHot},
    {&TGlowButtonAppearance::ColorMirrorHotTo, &TGlowButtonAppearance::SetColorMirrorHotTo},
    {&TGlowButtonAppearance::ColorMirrorDown, &TGlowButtonAppearance::SetColorMirrorDown},
    {&TGlowButtonAppearance::ColorMirrorDownTo, &TGlowButtonAppearance::SetColorMirrorDownTo},
    {&TGlowButtonAppearance::ColorDisabled, &TGlowButtonAppearance::SetColorDisabled},
    {&TGlowButtonAppearance::ColorDisabledTo, &TGlowButtonAppearance::SetColorDisabledTo},
};

TEST(ToolBarColors, ClearingAnAppearanceSetsSeventeenColoursInOrderThroughTheSetters) {
    TGlowButtonAppearance appearance;
    // Gives the colours distinct values from 0x010101 to 0x111111, none of them clNone, so that a
    // colour counts as clear only once the clearing has reached it.
    for (std::size_t i = 0; i < std::size(kClearedColors); ++i) {
        (appearance.*kClearedColors[i].set)(TColor(0x010101 * (i + 1)));
    }
    appearance.SetColorTo(clNone);  // already clear: no notification for it
    const TColor kept = TColor(0x00345678);
    appearance.SetColorChecked(kept);
    appearance.SetColorCheckedTo(kept);
    appearance.SetBorderColorChecked(kept);
    appearance.SetBorderColorDisabled(kept);
    appearance.SetBorderColorFocused(kept);

    // At each notification, how many colours of the order are clear from its start.
    std::vector<std::size_t> clearedPrefix;
    // Attached after the setup, so the setters called above leave no entries in the list.
    appearance.OnChange = [&](TObject*) {
        std::size_t n = 0;
        // Stops at the first colour still set, so a colour cleared out of turn would show up as a
        // wrong count.
        while (n < std::size(kClearedColors) && (appearance.*kClearedColors[n].get)() == clNone) {
            ++n;
        }
        clearedPrefix.push_back(n);
    };
    AdvToolBar::ClearGlowButtonAppearance(&appearance);

    // ColorTo is fifth in the table and already clear. When Color, the fourth, is cleared the
    // count goes from 3 straight to 5, and setting ColorTo again adds no entry, which leaves 16
    // notifications for 17 colours.
    const std::vector<std::size_t> expected{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    EXPECT_EQ(clearedPrefix, expected);
    EXPECT_EQ(appearance.ColorChecked(), kept);
    EXPECT_EQ(appearance.ColorCheckedTo(), kept);
    EXPECT_EQ(appearance.BorderColorChecked(), kept);
    EXPECT_EQ(appearance.BorderColorDisabled(), kept);
    EXPECT_EQ(appearance.BorderColorFocused(), kept);

    // A null appearance is accepted; getting past this call is the whole check.
    AdvToolBar::ClearGlowButtonAppearance(nullptr);
}

}  // namespace
