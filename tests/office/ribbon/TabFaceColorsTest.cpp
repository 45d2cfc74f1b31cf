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
using AdvToolBar::TTabFace;
using AdvToolBar::TTabFaceState;
using AdvToolBar::TTabStripBackground;
using AdvToolBar::TTabWorkColors;

struct Four {
    TColor c[4];
};

// Every colour of the look distinct, so a wrong pick shows.
const Four kNormal{{TColor(0x000101), TColor(0x000102), TColor(0x000103), TColor(0x000104)}};
const Four kHot{{TColor(0x000201), TColor(0x000202), TColor(0x000203), TColor(0x000204)}};
const Four kSelected{{TColor(0x000301), TColor(0x000302), TColor(0x000303), TColor(0x000304)}};
const Four kDisabled{{TColor(0x000401), TColor(0x000402), TColor(0x000403), TColor(0x000404)}};
constexpr TColor kBorder = TColor(0x000501);
constexpr TColor kBorderHot = TColor(0x000502);
constexpr TColor kBorderSelected = TColor(0x000503);
constexpr TColor kBorderSelectedHot = TColor(0x000504);
constexpr TColor kBorderDisabled = TColor(0x000505);
constexpr TColor kBorderDown = TColor(0x000506);
constexpr TColor kText = TColor(0x000601);
constexpr TColor kTextHot = TColor(0x000602);
constexpr TColor kTextSelected = TColor(0x000603);
constexpr TColor kTextDisabled = TColor(0x000604);
constexpr TColor kHighLight = TColor(0x000701);
constexpr TColor kHighLightHot = TColor(0x000702);
constexpr TColor kHighLightSelected = TColor(0x000703);
constexpr TColor kHighLightSelectedHot = TColor(0x000704);
constexpr TColor kHighLightDown = TColor(0x000705);
const TTabStripBackground kStrip{TColor(0x000801), TColor(0x000802)};
constexpr TColor kGroupColor = TColor(0x000901);
constexpr TColor kGroupBackground = TColor(0x000902);

void FillLook(TCustomTabAppearance& Tab) {
    Tab.SetColor(kNormal.c[0]);
    Tab.SetColorTo(kNormal.c[1]);
    Tab.SetColorMirror(kNormal.c[2]);
    Tab.SetColorMirrorTo(kNormal.c[3]);
    Tab.SetColorHot(kHot.c[0]);
    Tab.SetColorHotTo(kHot.c[1]);
    Tab.SetColorMirrorHot(kHot.c[2]);
    Tab.SetColorMirrorHotTo(kHot.c[3]);
    Tab.SetColorSelected(kSelected.c[0]);
    Tab.SetColorSelectedTo(kSelected.c[1]);
    Tab.SetColorMirrorSelected(kSelected.c[2]);
    Tab.SetColorMirrorSelectedTo(kSelected.c[3]);
    Tab.SetColorDisabled(kDisabled.c[0]);
    Tab.SetColorDisabledTo(kDisabled.c[1]);
    Tab.SetColorMirrorDisabled(kDisabled.c[2]);
    Tab.SetColorMirrorDisabledTo(kDisabled.c[3]);
    Tab.SetBorderColor(kBorder);
    Tab.SetBorderColorHot(kBorderHot);
    Tab.SetBorderColorSelected(kBorderSelected);
    Tab.SetBorderColorSelectedHot(kBorderSelectedHot);
    Tab.SetBorderColorDisabled(kBorderDisabled);
    Tab.SetBorderColorDown(kBorderDown);
    Tab.SetTextColor(kText);
    Tab.SetTextColorHot(kTextHot);
    Tab.SetTextColorSelected(kTextSelected);
    Tab.SetTextColorDisabled(kTextDisabled);
    Tab.SetHighLightColor(kHighLight);
    Tab.SetHighLightColorHot(kHighLightHot);
    Tab.SetHighLightColorSelected(kHighLightSelected);
    Tab.SetHighLightColorSelectedHot(kHighLightSelectedHot);
    Tab.SetHighLightColorDown(kHighLightDown);
    Tab.SetGradientHot(ggRadial);
    Tab.SetGradientSelected(ggDiagonalForward);
    Tab.SetGradientDisabled(ggDiagonalBackward);
}

Four Blend(const Four& From, const Four& To, int Percent) {
    return {{BlendColor(From.c[0], To.c[0], Percent), BlendColor(From.c[1], To.c[1], Percent),
             BlendColor(From.c[2], To.c[2], Percent), BlendColor(From.c[3], To.c[3], Percent)}};
}

const Four kStripFour{{kStrip.Color, kStrip.ColorTo, kStrip.Color, kStrip.Color}};

TTabFaceState Hover(TTabFaceState State, int Step) {
    State.TimerRunning = true;
    State.GlowState = gsHover;
    State.StepHover = Step;
    return State;
}

TTabFaceState Push(TTabFaceState State, int Step) {
    State.TimerRunning = true;
    State.GlowState = gsPush;
    State.StepPush = Step;
    return State;
}

TTabFaceState Selected(bool Hot = false) {
    TTabFaceState state;
    state.Selected = true;
    state.Hot = Hot;
    return state;
}

TTabFaceState Plain(bool Hot, bool ShowNonSelected, bool Enabled = true) {
    TTabFaceState state;
    state.Hot = Hot;
    state.ShowNonSelectedTabs = ShowNonSelected;
    state.Enabled = Enabled;
    return state;
}

struct FaceCase {
    std::string name;
    TTabFaceState state;
    bool paint;
    Four face;
    TColor border;
    TColor text;
    TColor highLight;
    TGDIPGradient gradient;
};

class TabFaceColors : public ::testing::Test {
protected:
    TabFaceColors() { FillLook(tab); }

    TTabFace Face(const TTabFaceState& State) const {
        return AdvToolBar::TabFaceColors(
            tab, AdvToolBar::TabWorkColors(tab, AdvToolBar::gsClassic, nullptr), kStrip, State);
    }

    TCustomTabAppearance tab;
};

TEST_F(TabFaceColors, FollowTheTabsState) {
    TTabFaceState pressed = Selected(true);
    pressed.Pressed = true;
    TTabFaceState pressedPush = Push(Selected(true), 30);
    pressedPush.Pressed = true;
    const TColor none = clNone;
    const std::vector<FaceCase> cases = {
        {"selected", Selected(), true, kSelected, kBorderSelected, kTextSelected, kHighLight,
         ggDiagonalForward},
        {"selected hot", Selected(true), true, kSelected, kBorderSelectedHot, kTextSelected,
         kHighLightSelectedHot, ggDiagonalForward},
        {"selected pressed", pressed, true, kSelected, kBorderDown, kTextSelected, kHighLightDown,
         ggDiagonalForward},
        {"selected push glow", Push(Selected(), 30), true, Blend(kSelected, kHot, 30),
         BlendColor(kBorderSelected, kBorderHot, 30), kTextSelected, kHighLight, ggDiagonalForward},
        {"selected hot push glow pressed", pressedPush, true, Blend(kSelected, kHot, 30),
         kBorderDown, kTextSelected, kHighLightDown, ggDiagonalForward},
        {"selected hover glow", Hover(Selected(true), 40), true, kSelected,
         BlendColor(kBorderSelectedHot, kBorderSelected, 40), kTextSelected, kHighLightSelectedHot,
         ggDiagonalForward},
        {"hot, unselected tabs shown", Plain(true, true), true, kHot, kBorderHot, kTextHot,
         kHighLightHot, ggRadial},
        {"hot fading to the normal face", Hover(Plain(true, true), 60), true,
         Blend(kHot, kNormal, 60), BlendColor(kBorderHot, kBorder, 60), kTextHot, kHighLightHot,
         ggRadial},
        {"hot fading to the strip", Hover(Plain(true, false), 60), true,
         Blend(kHot, kStripFour, 60), BlendColor(kBorderHot, kStrip.Color, 60), kTextHot,
         kHighLightHot, ggRadial},
        {"normal, unselected tabs shown", Plain(false, true), true, kNormal, kBorder, kText,
         kHighLight, ggVertical},
        {"normal fading from hot", Hover(Plain(false, true), 20), true, Blend(kHot, kNormal, 20),
         BlendColor(kBorderHot, kBorder, 20), kText, kHighLight, ggVertical},
        {"normal without a face", Plain(false, false), false, kNormal, none, kText, kHighLight,
         ggRadial},
        {"normal face fading out", Hover(Plain(false, false), 50), true,
         Blend(kHot, kStripFour, 50), BlendColor(kBorderHot, kStrip.Color, 50), kText, kHighLight,
         ggRadial},
        {"disabled, unselected tabs shown", Plain(false, true, false), true, kDisabled,
         kBorderDisabled, kTextDisabled, kHighLight, ggDiagonalBackward},
        {"disabled without a face", Plain(false, false, false), false, kNormal, none, kTextDisabled,
         kHighLight, ggRadial},
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TTabFace face = Face(c.state);
        EXPECT_EQ(face.Paint, c.paint);
        if (c.paint) {
            EXPECT_EQ(face.Color, c.face.c[0]);
            EXPECT_EQ(face.ColorTo, c.face.c[1]);
            EXPECT_EQ(face.ColorMirror, c.face.c[2]);
            EXPECT_EQ(face.ColorMirrorTo, c.face.c[3]);
        }
        EXPECT_EQ(face.Border, c.border);
        EXPECT_EQ(face.Text, c.text);
        EXPECT_EQ(face.HighLight, c.highLight);
        EXPECT_EQ(face.Gradient, c.gradient);
        EXPECT_FALSE(face.Focus);
    }
}

TEST_F(TabFaceColors, TheFocusedPagersActiveTabTakesTheHotColoursAndTheSelectedHighlight) {
    for (const bool hot : {false, true}) {
        TTabFaceState state = Selected(hot);
        state.Focused = true;
        const TTabFace face = Face(state);
        EXPECT_TRUE(face.Focus);
        EXPECT_EQ(face.Color, kHot.c[0]);
        EXPECT_EQ(face.ColorMirrorTo, kHot.c[3]);
        EXPECT_EQ(face.Border, kBorderSelectedHot);
        EXPECT_EQ(face.Text, kTextHot);
        EXPECT_EQ(face.HighLight, kHighLightSelected);
    }
}

TEST_F(TabFaceColors, GroupStylesOverrideTheSelectedAndHotColours) {
    TGroupAppearance group;
    group.SetColor(kGroupColor);
    group.SetBackground(kGroupBackground);
    struct GroupCase {
        AdvToolBar::TGroupStyle style;
        TColor selBorder;
        TColor selText;
        TColor hotFill;
        TColor hotText;
    };
    const GroupCase cases[] = {
        {AdvToolBar::gsWindows8, kGroupColor, kTextSelected, kHot.c[0], kTextHot},
        {AdvToolBar::gsOffice2013, kBorderSelected, kGroupColor, kGroupBackground, kGroupColor},
        {AdvToolBar::gsClassic, kBorderSelected, kTextSelected, kHot.c[0], kTextHot},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(int(c.style));
        const TTabWorkColors work = AdvToolBar::TabWorkColors(tab, c.style, &group);
        const TTabFace selected = AdvToolBar::TabFaceColors(tab, work, kStrip, Selected());
        EXPECT_EQ(selected.Border, c.selBorder);
        EXPECT_EQ(selected.Text, c.selText);
        const TTabFace hot = AdvToolBar::TabFaceColors(tab, work, kStrip, Plain(true, true));
        EXPECT_EQ(hot.Color, c.hotFill);
        EXPECT_EQ(hot.Text, c.hotText);
    }
    // Outside a group nothing is overridden.
    const TTabWorkColors plain = AdvToolBar::TabWorkColors(tab, AdvToolBar::gsOffice2013, nullptr);
    EXPECT_EQ(plain.SelText, kTextSelected);
    EXPECT_EQ(plain.HotFill, kHot.c[0]);
}

TEST(TabShownSelected, OnlyTheActiveTabOfAnOpenRibbonWithoutMenuFrame) {
    struct Case {
        int index;
        bool menuFrame;
        bool expanded;
        bool floating;
        bool selected;
    };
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
