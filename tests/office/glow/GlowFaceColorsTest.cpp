// The face colours as one function of the button's state: the set by state, the glow mixing
// while the timer runs, the drop-down highlight, the group border rule, the overrides and the
// caption colour.
#include "office/glow/GlowFaceColors.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A set whose four colours and border tell the set (high byte) and the field (low byte).
TGlowColorSet Marked(int set, TGDIPGradient kind) {
    // The set number goes into the third byte and the field number into the lowest, so a wrong
    // colour shows both where it came from and which field it was: Marked(2, ...) gives 0x020001
    // to 0x020004 for the four colours and 0x020005 for the border.
    const TColor base = TColor(set << 16);
    return {base + 1, base + 2, base + 3, base + 4, base + 5, kind, kind};
}

// Holds an appearance in which the five sets differ in their marks, so that comparing a whole
// TGlowColorSet tells which set a state chose. The three special caption colours differ as well
// (0x20, 0x30, 0x40), and the tests pass 0x10 as the plain font colour, so the font result names
// its source in the same way.
class GlowFaceColorsTest : public ::testing::Test {
protected:
    GlowFaceColorsTest() {
        a.SetSet(GlowSet::Normal, Marked(1, ggVertical));
        a.SetSet(GlowSet::Hot, Marked(2, ggRadial));
        a.SetSet(GlowSet::Down, Marked(3, ggDiagonalForward));
        a.SetSet(GlowSet::Checked, Marked(4, ggDiagonalBackward));
        a.SetSet(GlowSet::Disabled, Marked(5, ggVertical));
        a.SetTextColorHot(0x20);
        a.SetTextColorDown(0x30);
        a.SetTextColorChecked(0x40);
    }
    const TGlowColorSet& S(GlowSet set) const { return a.Set(set); }
    // Four colours of A over B by Percent, the border too when WithBorder; kinds of Kinds.
    TGlowColorSet Mix(GlowSet A, GlowSet B, int Percent, GlowSet Kinds, bool WithBorder) const {
        // Starting from a copy of the Kinds set supplies both gradient kinds and, when WithBorder
        // is false, its unmixed border too.
        TGlowColorSet m = S(Kinds);
        // Percent is the share of A: 100 would give A alone and 0 would give B alone. The expected
        // colours go through BlendColor itself, whose arithmetic is checked by the table in the
        // Rules test below.
        m.Color = BlendColor(S(A).Color, S(B).Color, Percent);
        m.ColorTo = BlendColor(S(A).ColorTo, S(B).ColorTo, Percent);
        m.ColorMirror = BlendColor(S(A).ColorMirror, S(B).ColorMirror, Percent);
        m.ColorMirrorTo = BlendColor(S(A).ColorMirrorTo, S(B).ColorMirrorTo, Percent);
        if (WithBorder) {
            m.BorderColor = BlendColor(S(A).BorderColor, S(B).BorderColor, Percent);
        }
        return m;
    }

    TGlowButtonAppearance a;
};

// Each row changes a fresh TGlowFaceInput through its state function, and the result is compared
// with the set, the DownState flag and the caption colour the row expects. Rows without
// GlowTimerRunning expect a pure set; the fading rows expect a mix of two.
TEST_F(GlowFaceColorsTest, SetByStateAndMixing) {
    struct Case {
        const char* name;
        std::function<void(TGlowFaceInput&)> state;
        std::function<TGlowColorSet()> expected;
        // Not the same as being pressed: hot and hot-focused faces have it set, while a grouped or
        // checked button that is down does not.
        bool downState;
        TColor font;
    };
    // The Down set with a single field replaced: colours 0x030001 to 0x030004, but border 0x010005
    // from Normal.
    const auto downWithNormalBorder = [&] {
        TGlowColorSet s = S(GlowSet::Down);
        s.BorderColor = S(GlowSet::Normal).BorderColor;
        return s;
    };
    const Case cases[] = {
        {"at rest", [](TGlowFaceInput&) {}, [&] { return S(GlowSet::Normal); }, false, 0x10},
        {"hot", [](TGlowFaceInput& in) { in.Hot = true; }, [&] { return S(GlowSet::Hot); }, true,
         0x20},
        {"pressed", [](TGlowFaceInput& in) { in.State = absDown; },
         [&] { return S(GlowSet::Down); }, true, 0x30},
        {"grouped down", [](TGlowFaceInput& in) { in.State = absExclusive; },
         [&] { return S(GlowSet::Checked); }, false, 0x10},
        {"checked",
         [](TGlowFaceInput& in) {
             // The style decides here: absDown alone gives the Down set and caption 0x30, but with
             // bsCheck it gives the Checked set and 0x40. A grouped button in absExclusive shares
             // the Checked set yet keeps the plain caption colour.
             in.Style = bsCheck;
             in.State = absDown;
         },
         [&] { return S(GlowSet::Checked); }, false, 0x40},
        {"disabled", [](TGlowFaceInput& in) { in.Enabled = false; },
         [&] { return S(GlowSet::Disabled); }, false, 0x10},
        {"disabled and hot without ShowDisabled",
         [](TGlowFaceInput& in) {
             // With ShowDisabled off, the disabled state no longer picks the set, so Hot decides
             // the colours and the caption as it would on an enabled button.
             in.Enabled = false;
             in.ShowDisabled = false;
             in.Hot = true;
         },
         [&] { return S(GlowSet::Hot); }, true, 0x20},
        {"hover fading at 40",
         [](TGlowFaceInput& in) {
             // StepHover is the share of Hot over Normal, so 40 means 40 % Hot and 60 % Normal,
             // border included.
             in.Hot = true;
             in.GlowTimerRunning = true;
             in.StepHover = 40;
         },
         [&] { return Mix(GlowSet::Hot, GlowSet::Normal, 40, GlowSet::Hot, true); }, true, 0x20},
        {"fading out at 60",
         [](TGlowFaceInput& in) {
             // Without Hot the mix is still Hot over Normal by StepHover, but the gradient kinds,
             // DownState and caption colour are already those of the resting face.
             in.GlowTimerRunning = true;
             in.StepHover = 60;
         },
         [&] { return Mix(GlowSet::Hot, GlowSet::Normal, 60, GlowSet::Normal, true); }, false,
         0x10},
        {"press fading at 30",
         [](TGlowFaceInput& in) {
             // A press starts from the hot look, so StepPush mixes Down over Hot, not over Normal.
             in.State = absDown;
             in.Down = true;
             in.GlowTimerRunning = true;
             in.StepPush = 30;
         },
         [&] { return Mix(GlowSet::Down, GlowSet::Hot, 30, GlowSet::Down, true); }, true, 0x30},
        {"grouped down under the pointer fading",
         [](TGlowFaceInput& in) {
             // Here StepPush is the share of Checked over Down: 70 gives 70 % Checked. The border
             // is not mixed and stays that of Checked.
             in.State = absExclusive;
             in.GroupIndex = 1;
             in.MouseInControl = true;
             in.GlowTimerRunning = true;
             in.StepPush = 70;
         },
         [&] { return Mix(GlowSet::Checked, GlowSet::Down, 70, GlowSet::Checked, false); }, false,
         0x10},
        {"checked and pressed inside",
         [](TGlowFaceInput& in) {
             // With the pointer inside, StepPush weighs the Checked set, so 20 leaves the face 80
             // % Down.
             in.Style = bsCheck;
             in.State = absDown;
             in.Down = true;
             in.MouseInControl = true;
             in.GlowTimerRunning = true;
             in.StepPush = 20;
         },
         [&] { return Mix(GlowSet::Checked, GlowSet::Down, 20, GlowSet::Checked, false); }, false,
         0x40},
        {"checked and pressed outside",
         [](TGlowFaceInput& in) {
             // Only MouseInControl differs from the row above, and it swaps the two sets: 20 is
             // now the share of Down, and the face is 80 % Checked. Kinds and border come from
             // Checked in both rows.
             in.Style = bsCheck;
             in.State = absDown;
             in.Down = true;
             in.GlowTimerRunning = true;
             in.StepPush = 20;
         },
         [&] { return Mix(GlowSet::Down, GlowSet::Checked, 20, GlowSet::Checked, false); }, false,
         0x40},
        {"kept down is not mixed",
         [](TGlowFaceInput& in) {
             // Same input as the press fading at 30 apart from KeepDown, which turns the mixing
             // off although the timer runs.
             in.State = absDown;
             in.Down = true;
             in.KeepDown = true;
             in.GlowTimerRunning = true;
             in.StepPush = 30;
         },
         [&] { return S(GlowSet::Down); }, true, 0x30},
        {"focused with the hot focus look",
         [](TGlowFaceInput& in) {
             // Focus with ftHot borrows the Hot colours and DownState but not the hot caption
             // colour, which stays 0x10 because Hot itself is not set.
             in.Focused = true;
             in.FocusType = ftHot;
         },
         [&] { return S(GlowSet::Hot); }, true, 0x10},
        {"grouped and held under an Office 2003 style keeps the normal border",
         [](TGlowFaceInput& in) {
             in.State = absDown;
             in.Down = true;
             in.Position = bpLeft;
             in.ComponentStyle = tsOffice2003Olive;
         },
         downWithNormalBorder, true, 0x30},
        {"the classic style too, in the middle of its group",
         [](TGlowFaceInput& in) {
             in.State = absDown;
             in.Down = true;
             in.Position = bpMiddle;
             in.ComponentStyle = tsOffice2003Classic;
         },
         downWithNormalBorder, true, 0x30},
        {"but not under Office 2007",
         [](TGlowFaceInput& in) {
             // Repeats the held bpLeft button of the Office 2003 row with another style, so the
             // border exception is shown to depend on ComponentStyle and not on the position
             // alone.
             in.State = absDown;
             in.Down = true;
             in.Position = bpLeft;
             in.ComponentStyle = tsOffice2007Luna;
         },
         [&] { return S(GlowSet::Down); }, true, 0x30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGlowFaceInput in;
        // Set before the row's function runs, so 0x10 in the result means that no state colour
        // replaced the caller's font colour.
        in.FontColor = 0x10;
        c.state(in);
        const TGlowFaceColors face = GlowFaceColors(a, in);
        EXPECT_EQ(face.Set, c.expected());
        EXPECT_EQ(face.DownState, c.downState);
        EXPECT_EQ(face.FontColor, c.font);
    }
}

TEST_F(GlowFaceColorsTest, UnsetMirrorTakesTheUpperColour) {
    // The fallback is Color (0x010001), not the neighbouring ColorTo (0x010002); the marks keep
    // the two apart.
    TGlowColorSet normal = S(GlowSet::Normal);
    normal.ColorMirror = clNone;
    a.SetSet(GlowSet::Normal, normal);
    EXPECT_EQ(GlowFaceColors(a, {}).Set.ColorMirror, normal.Color);
}

// InButton chooses between 1 and 2, but only for a button with a drop-down part and only while the
// pointer is in the control or the mouse is down. Otherwise the answer is 0, even with InButton
// set, as the last two rows show.
TEST_F(GlowFaceColorsTest, DropDownHotTellsThePartUnderThePointer) {
    struct Case {
        bool dropDown, inControl, mouseDown, inButton;
        int expected;
    };
    const Case cases[] = {
        {true, true, false, true, 1},  {true, true, false, false, 2}, {true, false, true, false, 2},
        {true, false, false, true, 0}, {false, true, false, true, 0},
    };
    for (const Case& c : cases) {
        TGlowFaceInput in;
        in.DropDownButton = c.dropDown;
        in.MouseInControl = c.inControl;
        in.MouseDown = c.mouseDown;
        in.InButton = c.inButton;
        EXPECT_EQ(GlowFaceColors(a, in).DropDownHot, c.expected);
    }
}

// The percentage is the share of the first colour and is limited to 0 to 100, so 140 acts as 100
// and -5 as 0. An unset colour gives way to the other whatever the percentage, and two unset
// colours stay unset. Channels mix separately: 0xC8 over 0x64 at 40 is 200 * 0.4 + 100 * 0.6 =
// 140, or 0x8C.
TEST(GlowBlendColor, Rules) {
    struct Case {
        TColor c1, c2;
        int percent;
        TColor expected;
    };
    const Case cases[] = {
        {0x0000FF, 0x00FF00, 100, 0x0000FF}, {0x0000FF, 0x00FF00, 140, 0x0000FF},
        {0x0000FF, 0x00FF00, 0, 0x00FF00},   {0x0000FF, 0x00FF00, -5, 0x00FF00},
        {clNone, 0x00FF00, 50, 0x00FF00},    {0x0000FF, clNone, 50, 0x0000FF},
        {clNone, clNone, 100, clNone},       {0x0000C8, 0x000064, 40, 0x00008C},
        {clBtnFace, clWhite, 50, 0xF8F8F8},  // system colours resolved; 247.5 ties to 248
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BlendColor(c.c1, c.c2, c.percent), c.expected)
            << c.c1 << " " << c.c2 << " " << c.percent;
    }
}

}  // namespace
