// The colours a tab is painted in, by its state: selected, hot, normal, disabled and focused
// tabs, the glow fades of hover and press, the tab group overrides, and when the active tab
// shows as selected.
#include "office/ribbon/TabFaceColors.h"

#include "office/stylers/GroupAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/toolbar/ToolBarColors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using AdvToolBar::BlendColor;
using AdvToolBar::TCustomTabAppearance;
using AdvToolBar::TGroupAppearance;
using AdvToolBar::TTabFaceState;
using AdvToolBar::TTabStripBackground;
using AdvToolBar::TTabWorkColors;

// The index order is fixed throughout: Color, ColorTo, ColorMirror, ColorMirrorTo. FillTabLook,
// the blends and the checks all rely on it.
struct FaceFour {
    TColor c[4];
};

// Every colour of the look distinct, so a wrong pick shows.
const FaceFour kFaceNormal{
    {TColor(0x000101), TColor(0x000102), TColor(0x000103), TColor(0x000104)}};
// The middle byte tells the set and the low byte the place in it, so a failure showing 0x000203
// points to the third hot colour, ColorMirror.
const FaceFour kFaceHot{{TColor(0x000201), TColor(0x000202), TColor(0x000203), TColor(0x000204)}};
const FaceFour kFaceSelected{
    {TColor(0x000301), TColor(0x000302), TColor(0x000303), TColor(0x000304)}};
const FaceFour kFaceDisabled{
    {TColor(0x000401), TColor(0x000402), TColor(0x000403), TColor(0x000404)}};
constexpr TColor kFaceBorder = TColor(0x000501);
constexpr TColor kFaceBorderHot = TColor(0x000502);
constexpr TColor kFaceBorderSelected = TColor(0x000503);
constexpr TColor kFaceBorderSelectedHot = TColor(0x000504);
constexpr TColor kFaceBorderDisabled = TColor(0x000505);
constexpr TColor kFaceBorderDown = TColor(0x000506);
constexpr TColor kFaceText = TColor(0x000601);
constexpr TColor kFaceTextHot = TColor(0x000602);
constexpr TColor kFaceTextSelected = TColor(0x000603);
constexpr TColor kFaceTextDisabled = TColor(0x000604);
constexpr TColor kFaceHighLight = TColor(0x000701);
constexpr TColor kFaceHighLightHot = TColor(0x000702);
constexpr TColor kFaceHighLightSelected = TColor(0x000703);
constexpr TColor kFaceHighLightSelectedHot = TColor(0x000704);
constexpr TColor kFaceHighLightDown = TColor(0x000705);
// The strip has two colours only; kFaceStripFour spreads them over the four places of a face.
const TTabStripBackground kFaceStrip{TColor(0x000801), TColor(0x000802)};
// Used only in the group test, where seeing one of these two in a face proves that the group's
// colour replaced the tab's own.
constexpr TColor kFaceGroupColor = TColor(0x000901);
constexpr TColor kFaceGroupBackground = TColor(0x000902);

// Writes the constants above into a look, pairing each writer with its place in the set. A new
// colour needs a constant of its own here, because two equal values would let a wrong pick pass.
void FillTabLook(TCustomTabAppearance& Tab) {
    Tab.SetColor(kFaceNormal.c[0]);
    Tab.SetColorTo(kFaceNormal.c[1]);
    Tab.SetColorMirror(kFaceNormal.c[2]);
    Tab.SetColorMirrorTo(kFaceNormal.c[3]);
    Tab.SetColorHot(kFaceHot.c[0]);
    Tab.SetColorHotTo(kFaceHot.c[1]);
    Tab.SetColorMirrorHot(kFaceHot.c[2]);
    Tab.SetColorMirrorHotTo(kFaceHot.c[3]);
    Tab.SetColorSelected(kFaceSelected.c[0]);
    Tab.SetColorSelectedTo(kFaceSelected.c[1]);
    Tab.SetColorMirrorSelected(kFaceSelected.c[2]);
    Tab.SetColorMirrorSelectedTo(kFaceSelected.c[3]);
    Tab.SetColorDisabled(kFaceDisabled.c[0]);
    Tab.SetColorDisabledTo(kFaceDisabled.c[1]);
    Tab.SetColorMirrorDisabled(kFaceDisabled.c[2]);
    Tab.SetColorMirrorDisabledTo(kFaceDisabled.c[3]);
    Tab.SetBorderColor(kFaceBorder);
    Tab.SetBorderColorHot(kFaceBorderHot);
    Tab.SetBorderColorSelected(kFaceBorderSelected);
    Tab.SetBorderColorSelectedHot(kFaceBorderSelectedHot);
    Tab.SetBorderColorDisabled(kFaceBorderDisabled);
    Tab.SetBorderColorDown(kFaceBorderDown);
    Tab.SetTextColor(kFaceText);
    Tab.SetTextColorHot(kFaceTextHot);
    Tab.SetTextColorSelected(kFaceTextSelected);
    Tab.SetTextColorDisabled(kFaceTextDisabled);
    Tab.SetHighLightColor(kFaceHighLight);
    Tab.SetHighLightColorHot(kFaceHighLightHot);
    Tab.SetHighLightColorSelected(kFaceHighLightSelected);
    Tab.SetHighLightColorSelectedHot(kFaceHighLightSelectedHot);
    Tab.SetHighLightColorDown(kFaceHighLightDown);
    // The three gradients differ from each other and from the ggVertical expected of a normal tab,
    // so the gradient also tells which state was chosen.
    Tab.SetGradientHot(ggRadial);
    Tab.SetGradientSelected(ggDiagonalForward);
    Tab.SetGradientDisabled(ggDiagonalBackward);
}

// Uses the same BlendColor as the ribbon, so the cases check which two colours and which step go
// into a fade, not the blending arithmetic. The order of From and To matters.
FaceFour BlendFaceFour(const FaceFour& From, const FaceFour& To, int Percent) {
    return {{BlendColor(From.c[0], To.c[0], Percent), BlendColor(From.c[1], To.c[1], Percent),
             BlendColor(From.c[2], To.c[2], Percent), BlendColor(From.c[3], To.c[3], Percent)}};
}

// What a tab fades to when unselected tabs have no face. ColorTo appears only in the second place;
// both mirror places repeat the strip's first colour.
const FaceFour kFaceStripFour{
    {kFaceStrip.Color, kFaceStrip.ColorTo, kFaceStrip.Color, kFaceStrip.Color}};

// A running fade is described by the timer flag, the glow kind and the step of that kind together.
// The state is taken by value, so the caller's copy stays as it was and helpers can be nested, as
// in HoverGlow(PlainTab(true, true), 60).
TTabFaceState HoverGlow(TTabFaceState State, int Step) {
    State.TimerRunning = true;
    State.GlowState = gsHover;
    State.StepHover = Step;
    return State;
}

// The push fade counts in StepPush, separate from the hover step, which keeps its default here.
TTabFaceState PushGlow(TTabFaceState State, int Step) {
    State.TimerRunning = true;
    State.GlowState = gsPush;
    State.StepPush = Step;
    return State;
}

TTabFaceState SelectedTab(bool Hot = false) {
    TTabFaceState state;
    state.Selected = true;
    state.Hot = Hot;
    return state;
}

// An unselected tab. ShowNonSelected decides whether it has a face of its own when it is not hot,
// and therefore also what a hover fade ends in.
TTabFaceState PlainTab(bool Hot, bool ShowNonSelected, bool Enabled = true) {
    TTabFaceState state;
    state.Hot = Hot;
    state.ShowNonSelectedTabs = ShowNonSelected;
    state.Enabled = Enabled;
    return state;
}

struct TabFaceCase {
    std::string name;
    TTabFaceState state;
    // When false, the four fill colours are not compared and the row's face is ignored; border,
    // text, highlight and gradient are still checked.
    bool paint;
    FaceFour face;
    TColor border;
    TColor text;
    TColor highLight;
    TGDIPGradient gradient;
};

class TabFaceColors : public ::testing::Test {
protected:
    TabFaceColors() { FillTabLook(tab); }

    // Takes the two steps of the real lookup: TabWorkColors first settles the selected and hot
    // colours, here without a group, then TabFaceColors picks among them by state. The namespace
    // prefix is needed, because inside this fixture the bare name TabFaceColors means the fixture
    // class.
    AdvToolBar::TTabFace Face(const TTabFaceState& State) const {
        return AdvToolBar::TabFaceColors(
            tab, AdvToolBar::TabWorkColors(tab, AdvToolBar::gsClassic, nullptr), kFaceStrip, State);
    }

    TCustomTabAppearance tab;
};

TEST_F(TabFaceColors, FollowTheTabsState) {
    TTabFaceState pressed = SelectedTab(true);
    pressed.Pressed = true;
    // Combines a press with a running push fade, to show which of the two decides each colour.
    TTabFaceState pressedPush = PushGlow(SelectedTab(true), 30);
    pressedPush.Pressed = true;
    // The border expected of a tab without a face, in the two rows whose paint flag is false.
    const TColor none = clNone;
    // The fades differ by state. A push glow at 30 blends a selected tab's fill and border from
    // selected towards hot, but once the tab is pressed the border is the plain down colour while
    // the fill still blends. A hover glow on a selected tab moves only the border. On an
    // unselected tab it runs from the hot face to the normal one, or to the strip when unselected
    // tabs are not shown. Text and highlight are never blended; they follow the state alone.
    const std::vector<TabFaceCase> cases = {
        {"selected", SelectedTab(), true, kFaceSelected, kFaceBorderSelected, kFaceTextSelected,
         kFaceHighLight, ggDiagonalForward},
        {"selected hot", SelectedTab(true), true, kFaceSelected, kFaceBorderSelectedHot,
         kFaceTextSelected, kFaceHighLightSelectedHot, ggDiagonalForward},
        {"selected pressed", pressed, true, kFaceSelected, kFaceBorderDown, kFaceTextSelected,
         kFaceHighLightDown, ggDiagonalForward},
        {"selected push glow", PushGlow(SelectedTab(), 30), true,
         BlendFaceFour(kFaceSelected, kFaceHot, 30),
         BlendColor(kFaceBorderSelected, kFaceBorderHot, 30), kFaceTextSelected, kFaceHighLight,
         ggDiagonalForward},
        {"selected hot push glow pressed", pressedPush, true,
         BlendFaceFour(kFaceSelected, kFaceHot, 30), kFaceBorderDown, kFaceTextSelected,
         kFaceHighLightDown, ggDiagonalForward},
        {"selected hover glow", HoverGlow(SelectedTab(true), 40), true, kFaceSelected,
         BlendColor(kFaceBorderSelectedHot, kFaceBorderSelected, 40), kFaceTextSelected,
         kFaceHighLightSelectedHot, ggDiagonalForward},
        {"hot, unselected tabs shown", PlainTab(true, true), true, kFaceHot, kFaceBorderHot,
         kFaceTextHot, kFaceHighLightHot, ggRadial},
        {"hot fading to the normal face", HoverGlow(PlainTab(true, true), 60), true,
         BlendFaceFour(kFaceHot, kFaceNormal, 60), BlendColor(kFaceBorderHot, kFaceBorder, 60),
         kFaceTextHot, kFaceHighLightHot, ggRadial},
        {"hot fading to the strip", HoverGlow(PlainTab(true, false), 60), true,
         BlendFaceFour(kFaceHot, kFaceStripFour, 60),
         BlendColor(kFaceBorderHot, kFaceStrip.Color, 60), kFaceTextHot, kFaceHighLightHot,
         ggRadial},
        {"normal, unselected tabs shown", PlainTab(false, true), true, kFaceNormal, kFaceBorder,
         kFaceText, kFaceHighLight, ggVertical},
        {"normal fading from hot", HoverGlow(PlainTab(false, true), 20), true,
         BlendFaceFour(kFaceHot, kFaceNormal, 20), BlendColor(kFaceBorderHot, kFaceBorder, 20),
         kFaceText, kFaceHighLight, ggVertical},
        {"normal without a face", PlainTab(false, false), false, kFaceNormal, none, kFaceText,
         kFaceHighLight, ggRadial},
        {"normal face fading out", HoverGlow(PlainTab(false, false), 50), true,
         BlendFaceFour(kFaceHot, kFaceStripFour, 50),
         BlendColor(kFaceBorderHot, kFaceStrip.Color, 50), kFaceText, kFaceHighLight, ggRadial},
        {"disabled, unselected tabs shown", PlainTab(false, true, false), true, kFaceDisabled,
         kFaceBorderDisabled, kFaceTextDisabled, kFaceHighLight, ggDiagonalBackward},
        {"disabled without a face", PlainTab(false, false, false), false, kFaceNormal, none,
         kFaceTextDisabled, kFaceHighLight, ggRadial},
    };
    for (const TabFaceCase& c : cases) {
        // Adds the row's name to each failure inside the loop body.
        SCOPED_TRACE(c.name);
        const AdvToolBar::TTabFace face = Face(c.state);
        EXPECT_EQ(face.Paint, c.paint);
        if (c.paint) {
            EXPECT_EQ(face.Color, c.face.c[0]);
            EXPECT_EQ(face.ColorTo, c.face.c[1]);
            EXPECT_EQ(face.ColorMirror, c.face.c[2]);
            EXPECT_EQ(face.ColorMirrorTo, c.face.c[3]);
        }
        // Checked even without a face, since the text colour still depends on the state: a
        // disabled tab without a face expects the disabled text colour.
        EXPECT_EQ(face.Border, c.border);
        EXPECT_EQ(face.Text, c.text);
        EXPECT_EQ(face.HighLight, c.highLight);
        EXPECT_EQ(face.Gradient, c.gradient);
        // None of the rows sets Focused; the next test covers it.
        EXPECT_FALSE(face.Focus);
    }
}

TEST_F(TabFaceColors, TheFocusedPagersActiveTabTakesTheHotColoursAndTheSelectedHighlight) {
    // Both runs expect the same colours, so focus decides the face whether or not the tab is hot.
    for (const bool hot : {false, true}) {
        TTabFaceState state = SelectedTab(hot);
        state.Focused = true;
        const AdvToolBar::TTabFace face = Face(state);
        EXPECT_TRUE(face.Focus);
        EXPECT_EQ(face.Color, kFaceHot.c[0]);
        EXPECT_EQ(face.ColorMirrorTo, kFaceHot.c[3]);
        // The border is the selected hot one even in the run where the tab is not hot.
        EXPECT_EQ(face.Border, kFaceBorderSelectedHot);
        EXPECT_EQ(face.Text, kFaceTextHot);
        // Focus is the only case in these tests that yields this highlight; a selected tab without
        // it expects kFaceHighLight.
        EXPECT_EQ(face.HighLight, kFaceHighLightSelected);
    }
}

TEST_F(TabFaceColors, GroupStylesOverrideTheSelectedAndHotColours) {
    TGroupAppearance group;
    group.SetColor(kFaceGroupColor);
    group.SetBackground(kFaceGroupBackground);
    struct GroupCase {
        AdvToolBar::TGroupStyle style;
        TColor selBorder;
        TColor selText;
        TColor hotFill;
        TColor hotText;
    };
    // Windows 8 style changes only the selected border, to the group's Color. Office 2013 style
    // leaves that border alone but gives selected and hot text the group's Color and the hot fill
    // its Background. The classic row receives the same group and still expects the tab's own
    // colours.
    const GroupCase cases[] = {
        {AdvToolBar::gsWindows8, kFaceGroupColor, kFaceTextSelected, kFaceHot.c[0], kFaceTextHot},
        {AdvToolBar::gsOffice2013, kFaceBorderSelected, kFaceGroupColor, kFaceGroupBackground,
         kFaceGroupColor},
        {AdvToolBar::gsClassic, kFaceBorderSelected, kFaceTextSelected, kFaceHot.c[0],
         kFaceTextHot},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(int(c.style));
        // One set of work colours serves both faces below, because the overrides are settled
        // before the tab's state is looked at.
        const TTabWorkColors work = AdvToolBar::TabWorkColors(tab, c.style, &group);
        const AdvToolBar::TTabFace selected =
            AdvToolBar::TabFaceColors(tab, work, kFaceStrip, SelectedTab());
        EXPECT_EQ(selected.Border, c.selBorder);
        EXPECT_EQ(selected.Text, c.selText);
        const AdvToolBar::TTabFace hot =
            AdvToolBar::TabFaceColors(tab, work, kFaceStrip, PlainTab(true, true));
        EXPECT_EQ(hot.Color, c.hotFill);
        EXPECT_EQ(hot.Text, c.hotText);
    }
    // Outside a group nothing is overridden.
    const TTabWorkColors plain = AdvToolBar::TabWorkColors(tab, AdvToolBar::gsOffice2013, nullptr);
    // With a null group even the style that overrides the most falls back to the tab's own
    // colours.
    EXPECT_EQ(plain.SelText, kFaceTextSelected);
    EXPECT_EQ(plain.HotFill, kFaceHot.c[0]);
}

TEST(TabShownSelected, OnlyTheActiveTabOfAnOpenRibbonWithoutMenuFrame) {
    struct Case {
        int index;
        bool menuFrame;
        bool expanded;
        bool floating;
        bool selected;
    };
    // The active index passed below is 1. The rows show in turn an open ribbon, an inactive tab, a
    // menu frame that hides the selection despite the open ribbon, a collapsed ribbon, and a
    // collapsed one that floats and so shows the selection again.
    const Case cases[] = {
        {1, false, true, false, true}, {0, false, true, false, false},
        {1, true, true, false, false}, {1, false, false, false, false},
        {1, false, false, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdvToolBar::TabShownSelected(c.index, 1, c.menuFrame, c.expanded, c.floating),
                  c.selected)
            << c.index << c.menuFrame << c.expanded << c.floating;
    }
}

}  // namespace
