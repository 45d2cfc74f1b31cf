// TGlowButtonAppearance: the defaults with their derived down, checked and disabled sets, the
// channel shading, and assignment through the setters.
#include "office/glow/GlowAppearance.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The tests compare an appearance object's values with literal tables, then check how they travel
// through Assign and the setters. Literal colours are written blue first, while this helper takes
// red first, so shading cases can be read channel by channel. The assignment tests count OnChange
// calls on the target: a value that differs fires once and an equal one stays silent, so the count
// shows how many values really changed. They attach the handler before assigning and reset the
// counter between rounds.
constexpr TColor Rgb(int r, int g, int b) {
    return TColor(RGB(r, g, b));
}

// One state and the seven values expected for it: two colours for the main part, two for the
// mirror part, the border, and a gradient for each part.
struct SetCase {
    GlowSet set;
    TGlowColorSet expected;
};

TEST(GlowAppearance, DefaultsOfEveryState) {
    const TGlowButtonAppearance a;
    // Checked repeats the four face colours of Down but keeps the hot border and has a vertical
    // mirror gradient. The disabled face matches the normal one darkened by 5 percent: 255 gives
    // 242 (0xF2) and 192 gives 182 (0xB6).
    const SetCase cases[] = {
        {GlowSet::Normal,
         {0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0xFFFFFF, 0xC0C0C0, ggVertical, ggVertical}},
        {GlowSet::Hot, {0xF5F0E1, 0xF9D2B2, 0xF5C8AD, 0xFFF8F4, 0xFF0000, ggRadial, ggRadial}},
        // the hot colours 10 % darker in red and green: 225 gives 202 (ties to even)
        {GlowSet::Down, {0xF5D8CA, 0xF9BDA0, 0xF5B49C, 0xFFDFDC, 0x800000, ggRadial, ggRadial}},
        {GlowSet::Checked,
         {0xF5D8CA, 0xF9BDA0, 0xF5B49C, 0xFFDFDC, 0xFF0000, ggRadial, ggVertical}},
        {GlowSet::Disabled, {0xF2F2F2, 0xF2F2F2, 0xB6B6B6, 0xF2F2F2, 0x808080, ggRadial, ggRadial}},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(int(c.set));
        EXPECT_EQ(a.Set(c.set), c.expected);
    }
    EXPECT_EQ(a.ColorDown(), 0xF5D8CA);
    EXPECT_EQ(a.BorderColorFocused(), 0xE4AD89);
    EXPECT_EQ(a.TextColorHot(), clBlack);
    EXPECT_EQ(a.TextColorDown(), clBlack);
    EXPECT_EQ(a.TextColorChecked(), clBlack);
    EXPECT_TRUE(a.SystemFont());
    EXPECT_FALSE(a.TranspHover());
    EXPECT_FALSE(a.NoBorderDefault());
}

TEST(GlowAppearance, ShadeColorRGBChannels) {
    struct Case {
        TColor colour;
        int r, g, b;
        TColor expected;
    };
    // The three numbers are percentages per channel. A negative one scales the channel down, so
    // 100 at -10 gives 90. For a channel of 0 the percentage itself becomes the value, cut to 8
    // bits: 300 turns into 44.
    const Case cases[] = {
        {Rgb(225, 240, 245), -10, -10, 0, Rgb(202, 216, 245)},   // 202.5 ties to 202
        {Rgb(235, 100, 10), -10, -10, -10, Rgb(212, 90, 9)},     // 211.5 ties to 212
        {Rgb(0, 0, 0), 5, 0, -5, Rgb(5, 0, 0)},                  // a 0 channel becomes p >= 0
        {Rgb(200, 100, 50), 20, 0, 30, Rgb(200, 100, 50)},       // no brightening
        {Rgb(0, 10, 0), 300, -100, -20, Rgb(300 & 0xFF, 0, 0)},  // 8 bits
        {clWhite, -5, -5, -5, Rgb(242, 242, 242)},
        {clBtnFace, -10, -10, -10, Rgb(216, 216, 216)},  // system colours resolved first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(ShadeColorRGB(c.colour, c.r, c.g, c.b), c.expected);
    }
    // One percentage serves all three channels: 255 gives 229.5, which ties to the even 230, or
    // 0xE6.
    EXPECT_EQ(ShadeColor(clWhite, -10), 0xE6E6E6);
}

// Every published property of a appearance changed from its default.
void ChangeEverything(TGlowButtonAppearance& a) {
    // The counter goes up after each use, so no two colours are equal and a value copied into the
    // wrong property shows up in the comparison. The diagonal gradients occur in none of the
    // defaults.
    TColor next = 0x010203;
    for (int set = 0; set < kGlowSetCount; ++set) {
        TGlowColorSet s;
        s.Color = next++;
        s.ColorTo = next++;
        s.ColorMirror = next++;
        s.ColorMirrorTo = next++;
        s.BorderColor = next++;
        s.Gradient = ggDiagonalForward;
        s.GradientMirror = ggDiagonalBackward;
        a.SetSet(GlowSet(set), s);
    }
    a.SetBorderColorFocused(next++);
    a.SetTextColorHot(next++);
    a.SetTextColorDown(next++);
    a.SetTextColorChecked(next++);
    a.SetSystemFont(false);
    a.SetTranspHover(true);
    a.SetNoBorderDefault(true);
}

TEST(GlowAppearance, AssignCopiesEveryValueWithOneChangePerChangedValue) {
    TGlowButtonAppearance source;
    ChangeEverything(source);
    TGlowButtonAppearance target;
    int changes = 0;
    // Attached only now, so that nothing from constructing the target is counted.
    target.OnChange = [&changes](TObject*) { ++changes; };
    target.Assign(&source);
    for (int set = 0; set < kGlowSetCount; ++set) {
        EXPECT_EQ(target.Set(GlowSet(set)), source.Set(GlowSet(set)));
    }
    EXPECT_EQ(target.BorderColorFocused(), source.BorderColorFocused());
    EXPECT_EQ(target.TextColorHot(), source.TextColorHot());
    EXPECT_EQ(target.TextColorDown(), source.TextColorDown());
    EXPECT_EQ(target.TextColorChecked(), source.TextColorChecked());
    EXPECT_FALSE(target.SystemFont());
    EXPECT_TRUE(target.TranspHover());
    EXPECT_TRUE(target.NoBorderDefault());
    // 40 published values, every one different from the default.
    EXPECT_EQ(changes, 40);

    // The target already equals the source after the first round, so a second Assign has nothing
    // to change.
    changes = 0;
    target.Assign(&source);
    EXPECT_EQ(changes, 0) << "equal values fire nothing";
}

TEST(GlowAppearance, AssignFiresOnlyForTheValuesThatDiffer) {
    TGlowButtonAppearance source;
    source.SetColorHot(0x123456);
    // The default here is radial, so this really is a difference. Together with the hot colour it
    // accounts for the two notifications.
    source.SetGradientMirrorDisabled(ggVertical);
    TGlowButtonAppearance target;
    int changes = 0;
    target.OnChange = [&changes](TObject*) { ++changes; };
    target.Assign(&source);
    EXPECT_EQ(changes, 2);
    target.SetColorHot(0x123456);
    EXPECT_EQ(changes, 2) << "a setter given the current value fires nothing";
}

TEST(GlowAppearance, AssignFromAnotherClassFails) {
    TGlowButtonAppearance target;
    TPersistent other;
    // A plain TPersistent has no appearance values to give, so Assign reports the mismatch by an
    // exception instead of leaving the target quietly unchanged.
    EXPECT_THROW(target.Assign(&other), EConvertError);
}

}  // namespace
