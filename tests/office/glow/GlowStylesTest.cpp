// The glow button's component styles and colour tones: every property the 20 styles load,
// what they leave, and the flat scheme of the tones with the process-wide glow interval.
#include "gdiplus/AdvStyleIF.h"
#include "platform/graphics/Font.h"
#include "tests/office/glow/GlowForm.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor M = 0x0A0B0C;  // the marker a style leaves where it loads nothing
// The marker for the gradient kinds. It differs from the ggVertical that V expects, so a kind that
// a style does not write stays recognisable.
constexpr TGDIPGradient MG = ggDiagonalBackward;
constexpr TColor N = clNone;

// The first two colours are Color and ColorTo, and the last argument is BorderColor. Both gradient
// kinds are expected to be ggVertical, so a set built here also checks that the style wrote the
// kinds.
TGlowColorSet V(TColor c0, TColor c1, TColor c2, TColor c3, TColor border) {
    return {c0, c1, c2, c3, border, ggVertical, ggVertical};
}
// Colours and border loaded, gradient kinds left.
TGlowColorSet K(TColor c0, TColor c1, TColor c2, TColor c3, TColor border) {
    return {c0, c1, c2, c3, border, MG, MG};
}
// Serves twice: MarkedButton loads it into each set as the starting state, and the table names it
// as the expected result where a style must leave a whole set alone.
const TGlowColorSet kKept{M, M, M, M, M, MG, MG};

// The hot, down and checked sets below are shared by several rows of the table, since styles of
// one family differ mainly in their normal set.
const TGlowColorSet kO3Hot = V(0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0x99CEDB);
const TGlowColorSet kO3Down = V(0x76AFF1, 0x4190F3, 0x0E72F1, 0x4C9FFD, 0x45667B);
// The border is the marker: the styles using this set load the four checked colours but leave the
// checked border as it was. The next set has the same colours with the border loaded as well.
const TGlowColorSet kO3Checked = V(0xB5DBFB, 0x78C7FE, 0x9FEBFD, 0x56B4FE, M);
const TGlowColorSet kO3CheckedB = V(0xB5DBFB, 0x78C7FE, 0x9FEBFD, 0x56B4FE, 0x45667B);
const TGlowColorSet kO10Hot = V(0x8AE3FD, 0xD9F9FD, 0xD9F9FD, 0x8AE3FD, 0x58CAF1);
const TGlowColorSet kO10Down = V(0x6CD0FF, 0x7BEEFF, 0x7BEEFF, 0x6CD0FF, 0x308AC2);
const TGlowColorSet kO10Checked = V(0xD9F9FD, 0x6CD0FF, 0x6CD0FF, 0x6CD0FF, 0x308AC2);
// The flat sets load clNone as the second colour of each pair. That is a written value and not the
// marker, so a style that skipped those colours would fail the comparison.
const TGlowColorSet kO13Hot = V(0xFCF0E4, N, 0xFCF0E4, N, 0xEAB47E);
const TGlowColorSet kO13Down = V(0xFCE2C8, N, 0xFCE2C8, N, 0xE59D56);
const TGlowColorSet kO13Checked = V(0xFF9933, N, 0xFF9933, N, 0xFF9933);
const TGlowColorSet kO13Disabled = K(0xEEEEEE, N, 0xEEEEEE, N, 0xACACAC);

// One row holds the complete state expected after SetComponentStyle has run on a button from
// MarkedButton. A marker colour or kind in a row therefore means that the style must not write
// that member.
struct StyleCase {
    TAdvStyle style;
    TGlowColorSet normal, hot, down, checked, disabled;
    // MarkedButton starts this flag at true, so a row with false shows that the style wrote it.
    bool transpHover;
    bool rounded;
    TColor textColorChecked;
};

// The exceptions are the rows to watch. tsCustom leaves all five sets and changes just the flags.
// tsTerminal leaves the gradient kinds and the normal border. Disabled is loaded by tsWindows8 and
// the three 2013 styles alone, and tsWindows8 leaves its border and kinds. Those same four styles
// are square and use white checked text.
const StyleCase kStyles[] = {
    {tsOffice2003Blue, V(0xEEDBC8, 0xF6DDC9, 0xEDD4C0, 0xF7E1D0, 0xE0B99B), kO3Hot, kO3Down,
     kO3Checked, kKept, false, true, clBlack},
    {tsOffice2003Silver, V(0xE6E9E2, 0xE6D8D8, 0xE6E9E2, 0xC8B2B3, 0x927476), kO3Hot, kO3Down,
     kO3Checked, kKept, false, true, clBlack},
    {tsOffice2003Olive, V(0xCFF0EA, 0xCFF0EA, 0xCFF0EA, 0x8CC0B1, 0x8CC0B1), kO3Hot, kO3Down,
     kO3Checked, kKept, false, true, clBlack},
    {tsOffice2003Classic, V(0xFFFFFF, 0xC9D1D5, 0xFFFFFF, 0xC9D1D5, 0x000000), kO3Hot, kO3Down,
     kO3Checked, kKept, false, true, clBlack},
    {tsOffice2007Luna, V(0xEEDBC8, 0xF6DDC9, 0xEDD4C0, 0xF7E1D0, 0xE0B99B), kO3Hot, kO3Down,
     kO3CheckedB, kKept, false, true, clBlack},
    {tsOffice2007Obsidian, V(0xDFDED6, 0xE4E2DB, 0xD7D5CE, 0xE7E5E0, 0xC0BCB2), kO3Hot, kO3Down,
     kO3CheckedB, kKept, false, true, clBlack},
    {tsWindowsXP, V(0xFFFFFF, 0xB9D8DC, 0xB9D8DC, 0xB9D8DC, 0xB9D8DC),
     V(0xEFD3C6, 0xEFD3C6, 0xEFD3C6, 0xEFD3C6, clHighlight),
     V(0xB59284, 0xB59284, 0xB59284, 0xB59284, clHighlight),
     V(0xB9D8DC, 0xB9D8DC, 0xB9D8DC, 0xB9D8DC, 0x000000), kKept, false, true, clBlack},
    {tsWhidbey, V(0xFFFFFF, 0xDFEDF0, 0xDFEDF0, 0xDFEDF0, 0x99A8AC), kO3Hot, kO3Down, kO3Checked,
     kKept, false, true, clBlack},
    {tsCustom, kKept, kKept, kKept, kKept, kKept, false, false, clBlack},
    {tsOffice2007Silver, V(0xF3F3F1, 0xF5F5F3, 0xEEEAE7, 0xF8F7F6, 0xCCCAC9), kO3Hot, kO3Down,
     kO3CheckedB, kKept, false, true, clBlack},
    {tsWindowsVista, V(0xFDF8F1, 0xFDF8F1, 0xFCEFD5, 0xFDF8F1, 0xFDDE99),
     V(N, 0xFFFAF0, 0xFFFAF0, 0xFFFAF0, 0xFCF2DA),
     V(0xFCEFD5, 0xFCEFD5, 0xFDF4E3, 0xFDF4E3, 0xFEDF9A),
     V(0xFCEFD5, 0xFAE9C6, 0xF7DAA2, 0xFBEDD3, 0xFEDF9A), kKept, false, true, clBlack},
    {tsWindows7, V(0xFCEBDC, 0xFCDBC1, 0xFCDBC1, 0xFCDBC1, 0xCEA27D),
     V(0xFDFBFA, 0xFDF3EB, 0xFDF3EB, 0xFDFBFA, 0xFBD6B8),
     V(0xFCEBDC, 0xFCDBC1, 0xFCDBC1, 0xFCEBDC, 0xCEA27D),
     V(0xFDFBFA, 0xFDF3EB, 0xFCEBDC, 0xFCEBDC, clHighlight), kKept, false, true, clBlack},
    {tsTerminal, K(clBtnFace, clBtnFace, clBtnFace, clBtnFace, M),
     K(0xC0C0C0, 0xC0C0C0, 0xC0C0C0, 0xC0C0C0, 0x808080),
     K(clHighlight, clHighlight, clHighlight, clHighlight, clHighlight),
     K(0x808080, 0x808080, 0x808080, 0x808080, 0x808080), kKept, false, true, clBlack},
    {tsOffice2010Blue, V(0xFDF6EF, 0xF0DAC7, 0xF0DAC7, 0xF0DAC7, 0xC7B29F), kO10Hot, kO10Down,
     kO10Checked, kKept, true, true, clBlack},
    {tsOffice2010Silver, V(0xFFFFFF, 0xEDE5E0, 0xEDE5E0, 0xEDE5E0, 0xD2CDC8), kO10Hot, kO10Down,
     kO10Checked, kKept, true, true, clBlack},
    {tsOffice2010Black, V(0xBFBFBF, 0x919191, 0x919191, 0x919191, 0x6D6D6D), kO10Hot, kO10Down,
     kO10Checked, kKept, true, true, clBlack},
    {tsWindows8, V(0xF7F6F5, N, 0xF7F6F5, N, 0xE4E3E2), V(0xF7EFE8, N, 0xF7EFE8, N, 0xF9CEA4),
     V(0xF7E0C9, N, 0xF7E0C9, N, 0xE4A262), V(0xDAA026, N, 0xDAA026, N, 0xDAA026),
     K(0xF7F7F7, N, 0xF7F7F7, N, M), false, false, clWhite},
    {tsOffice2013White, V(0xFFFFFF, N, 0xFFFFFF, N, 0xD4D4D4), kO13Hot, kO13Down, kO13Checked,
     kO13Disabled, true, false, clWhite},
    {tsOffice2013LightGray, V(0xF6F6F6, N, 0xF6F6F6, N, 0xC6C6C6), kO13Hot, kO13Down, kO13Checked,
     kO13Disabled, true, false, clWhite},
    {tsOffice2013Gray, V(0xE5E5E5, N, 0xE5E5E5, N, 0xABABAB), kO13Hot, kO13Down, kO13Checked,
     kO13Disabled, true, false, clWhite},
};

// A button whose every colour and kind is the marker, with the flags set the other way.
std::unique_ptr<TAdvGlowButton> MarkedButton() {
    // The button has no owner, so the returned pointer is what frees it.
    auto button = std::make_unique<TAdvGlowButton>(nullptr);
    TGlowButtonAppearance* a = button->Appearance();
    // The cast relies on the GlowSet values running from 0 to kGlowSetCount - 1 without gaps.
    for (int set = 0; set < kGlowSetCount; ++set) {
        a->SetSet(GlowSet(set), kKept);
    }
    // This grey is neither the black nor the white that the table expects, so a style that failed
    // to write the colour would be noticed.
    a->SetTextColorChecked(0x444444);
    a->SetTranspHover(true);
    return button;
}

TEST(GlowStyles, EveryStyleLoadsItsTableAndLeavesTheRest) {
    // A row lost from the table would otherwise go unnoticed, as the loop checks just the rows it
    // finds.
    ASSERT_EQ(std::size(kStyles), 20u);
    for (const StyleCase& c : kStyles) {
        // Adds the style's number to a failure message, since the expectations below are the same
        // lines for each row.
        SCOPED_TRACE(int(c.style));
        // A new button for each row keeps the values of one style from passing as the work of the
        // next.
        const auto button = MarkedButton();
        button->SetComponentStyle(c.style);
        const TGlowButtonAppearance& a = *button->Appearance();
        EXPECT_EQ(a.Set(GlowSet::Normal), c.normal);
        EXPECT_EQ(a.Set(GlowSet::Hot), c.hot);
        EXPECT_EQ(a.Set(GlowSet::Down), c.down);
        EXPECT_EQ(a.Set(GlowSet::Checked), c.checked);
        EXPECT_EQ(a.Set(GlowSet::Disabled), c.disabled);
        EXPECT_EQ(a.TranspHover(), c.transpHover);
        EXPECT_EQ(button->Rounded(), c.rounded);
        EXPECT_EQ(a.TextColorChecked(), c.textColorChecked);
        EXPECT_EQ(button->ComponentStyle(), c.style);
    }
}

TEST(GlowStyles, CustomChangesOnlyTheThreeFlags) {
    TAdvGlowButton button(nullptr);
    // The snapshot is taken before the flags are disturbed. It provides the colour sets that the
    // style must leave as the constructor made them.
    TGlowButtonAppearance before;
    before.Assign(button.Appearance());
    before.SetTextColorChecked(clBlack);
    // Both flags are moved away from the values tsCustom writes, so that the checks at the end see
    // a real change.
    button.Appearance()->SetTextColorChecked(clRed);
    button.Appearance()->SetTranspHover(true);
    int changes = 0;
    // Attached after the preparation, so the two writes above are not counted.
    button.Appearance()->OnChange = [&changes](TObject*) { ++changes; };
    button.SetComponentStyle(tsCustom);
    // TranspHover also goes from true to false in this call but adds no notification, and Rounded
    // belongs to the button, not to the appearance.
    EXPECT_EQ(changes, 1) << "TextColorChecked only";
    for (int set = 0; set < kGlowSetCount; ++set) {
        EXPECT_EQ(button.Appearance()->Set(GlowSet(set)), before.Set(GlowSet(set)));
    }
    EXPECT_FALSE(button.Appearance()->TranspHover());
    EXPECT_EQ(button.Appearance()->TextColorChecked(), clBlack);
    EXPECT_FALSE(button.Rounded());
}

TEST(GlowStyles, TerminalKeepsTheKindsAndBorderOfTheStyleBefore) {
    TAdvGlowButton button(nullptr);
    // Supplies the border 0xCEA27D and two vertical kinds, which tsTerminal is then expected to
    // leave in place.
    button.SetComponentStyle(tsWindows7);
    // Changes one of the two kinds, so Gradient and GradientMirror differ and each can be seen to
    // survive by itself.
    button.Appearance()->SetGradient(ggDiagonalForward);
    button.SetComponentStyle(tsTerminal);
    const TGlowColorSet& normal = button.Appearance()->Set(GlowSet::Normal);
    EXPECT_EQ(normal.BorderColor, 0xCEA27D);
    EXPECT_EQ(normal.Gradient, ggDiagonalForward);
    EXPECT_EQ(normal.GradientMirror, ggVertical);
    // The fill shows that tsTerminal really was applied and that the values above were kept in
    // spite of it.
    EXPECT_EQ(normal.Color, clBtnFace);
}

TEST(GlowStyles, DisabledColoursOfTheFlatStylesSurviveALaterStyle) {
    for (TAdvStyle flat : {tsWindows8, tsOffice2013White, tsOffice2013Gray}) {
        TAdvGlowButton button(nullptr);
        button.SetComponentStyle(flat);
        // A copy is needed: the comparison comes after the next style has been applied, and a
        // reference into the appearance could then show the later state.
        const TGlowColorSet disabled = button.Appearance()->Set(GlowSet::Disabled);
        // This style does not load the Disabled set, so what the flat style wrote there stays.
        // Switching styles is therefore not a full reset of the appearance.
        button.SetComponentStyle(tsOffice2007Luna);
        EXPECT_EQ(button.Appearance()->Set(GlowSet::Disabled), disabled);
    }
}

TEST(GlowStyles, VistaLeavesTheUpperHotColourUnset) {
    TAdvGlowButton button(nullptr);
    button.SetComponentStyle(tsWindowsVista);
    // clNone is written by the style here, not left over: the table's row starts from the marker
    // and expects clNone too.
    EXPECT_EQ(button.Appearance()->ColorHot(), clNone);
    EXPECT_EQ(button.Appearance()->ColorHotTo(), 0xFFFAF0);
}

class GlowTones : public GlowForm {};

TEST_F(GlowTones, FlatSchemeFromTheTones) {
    auto* button = Place(10, 10);
    // The digits tell where a value came from: the first is the group, counted from 0, and the
    // second is the member, counted from 1. So 0x000032 is the second member of the fourth group.
    // In the checks below the first member is mostly a fill, the second a border and the third a
    // text colour.
    const TColorTones tones{{0x000001, 0x000002, 0x000003},
                            {0x000011, 0x000012, 0x000013},
                            {0x000021, 0x000022, 0x000023},
                            {0x000031, 0x000032, 0x000033},
                            {0x000041, 0x000042, 0x000043}};
    button->SetColorTones(tones);
    const TGlowButtonAppearance& a = *button->Appearance();
    // Normal comes from the first group, Hot from the fourth, and both Down and Checked from the
    // third. No value checked here comes from the second group.
    EXPECT_EQ(a.Set(GlowSet::Normal), V(0x000001, N, 0x000001, N, 0x000002));
    const TGlowColorSet& hot = a.Set(GlowSet::Hot);
    EXPECT_EQ(hot.Color, 0x000031);
    EXPECT_EQ(hot.ColorTo, N);
    EXPECT_EQ(hot.ColorMirror, 0x000031);
    EXPECT_EQ(hot.ColorMirrorTo, N);
    EXPECT_EQ(hot.BorderColor, 0x000032);
    EXPECT_EQ(a.TextColorHot(), 0x000033);
    const TGlowColorSet& down = a.Set(GlowSet::Down);
    EXPECT_EQ(down.Color, 0x000021);
    EXPECT_EQ(down.ColorTo, N);
    EXPECT_EQ(down.ColorMirror, 0x000021);
    EXPECT_EQ(down.ColorMirrorTo, N);
    EXPECT_EQ(down.BorderColor, 0x000022);
    EXPECT_EQ(a.TextColorDown(), 0x000023);
    const TGlowColorSet& disabled = a.Set(GlowSet::Disabled);
    EXPECT_EQ(disabled.Color, 0x000001);
    // Unlike the other sets, Disabled repeats the normal fill in all four colours instead of
    // leaving the second of each pair at clNone.
    EXPECT_EQ(disabled.ColorTo, 0x000001);
    EXPECT_EQ(disabled.ColorMirror, 0x000001);
    EXPECT_EQ(disabled.ColorMirrorTo, 0x000001);
    // The disabled border is the third member of its group, where the other sets take the second.
    EXPECT_EQ(disabled.BorderColor, 0x000043);
    const TGlowColorSet& checked = a.Set(GlowSet::Checked);
    EXPECT_EQ(checked.Color, 0x000021);
    EXPECT_EQ(checked.ColorTo, N);
    // Checked shares its group with Down but loads Color alone. Down repeats the fill in
    // ColorMirror, while here it is clNone.
    EXPECT_EQ(checked.ColorMirror, N);
    EXPECT_EQ(checked.ColorMirrorTo, N);
    EXPECT_EQ(checked.BorderColor, 0x000022);
    EXPECT_FALSE(button->Rounded());
    // The normal text colour goes to the button's own font, whereas the hot and down text colours
    // above are kept in the appearance.
    EXPECT_EQ(button->Font()->Color(), 0x000003);
    String uiFont;
    DefaultUIFontName(uiFont);
    // Applying tones also changes the font's name to the default UI font.
    EXPECT_EQ(button->Font()->Name(), uiFont);
}

TEST_F(GlowTones, StopTheAnimationOfEveryButton) {
    auto* toned = Place(10, 10);
    auto* other = Place(10, 60);
    Show();
    // Tones are given to one button only. The interval they set to 0 is shared by the process, so
    // the other button has to stop glowing as well.
    toned->SetColorTones(MetroColorTones(true, 0x3399FF, clNone));
    EXPECT_EQ(GlowInterval, 0);
    EXPECT_EQ(GlowTimerInterval, 0) << "one variable";
    // Each button goes through entering, pressing, releasing and leaving, so a glow timer started
    // by one of these steps and still running would show at the end.
    for (auto* button : {toned, other}) {
        UiInput::MouseMove(button, 20, 20);
        UiInput::MousePress(button, mbLeft, 20, 20);
        UiInput::MouseRelease(button, mbLeft, 20, 20);
        UiInput::MouseMove(button, 20, 200);
        EXPECT_FALSE(button->GlowTimerRunning());
    }
}

}  // namespace
