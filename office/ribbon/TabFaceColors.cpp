// The state rules of a tab's colours.
#include "office/ribbon/TabFaceColors.h"

#include "office/stylers/GroupAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/toolbar/ToolBarColors.h"

namespace AdvToolBar {

namespace {

// The helpers below fill this by position, so the order of the members must match their
// initializer lists: upper start, upper end, mirror start, mirror end.
struct TFaceFour {
    TColor Color;
    TColor ColorTo;
    TColor ColorMirror;
    TColor ColorMirrorTo;
};

// Only the first colour can be replaced by the caller. Work.HotFill brings in the group's
// override, while Tab.ColorHot() gives the appearance's own fill.
TFaceFour HotFour(const TCustomTabAppearance& Tab, TColor HotFill) {
    return {HotFill, Tab.ColorHotTo(), Tab.ColorMirrorHot(), Tab.ColorMirrorHotTo()};
}

TFaceFour NormalFour(const TCustomTabAppearance& Tab) {
    return {Tab.Color(), Tab.ColorTo(), Tab.ColorMirror(), Tab.ColorMirrorTo()};
}

// The strip has two colours only, so both mirror colours take Color; ColorTo serves the upper end
// alone.
TFaceFour BackgroundFour(const TTabStripBackground& Background) {
    return {Background.Color, Background.ColorTo, Background.Color, Background.Color};
}

// Percent of each From colour over the matching To colour.
TFaceFour BlendFour(const TFaceFour& From, const TFaceFour& To, int Percent) {
    return {BlendColor(From.Color, To.Color, Percent),
            BlendColor(From.ColorTo, To.ColorTo, Percent),
            BlendColor(From.ColorMirror, To.ColorMirror, Percent),
            BlendColor(From.ColorMirrorTo, To.ColorMirrorTo, Percent)};
}

void SetFour(TTabFace& Face, const TFaceFour& Four) {
    Face.Color = Four.Color;
    Face.ColorTo = Four.ColorTo;
    Face.ColorMirror = Four.ColorMirror;
    Face.ColorMirrorTo = Four.ColorMirrorTo;
}

TFaceFour FourOf(const TTabFace& Face) {
    return {Face.Color, Face.ColorTo, Face.ColorMirror, Face.ColorMirrorTo};
}

void SetHotGradients(TTabFace& Face, const TCustomTabAppearance& Tab) {
    Face.Gradient = Tab.GradientHot();
    Face.GradientMirror = Tab.GradientMirrorHot();
}

// The timer also runs for the push glow, which SelectedFace handles itself, so the glow state has
// to be tested along with it.
bool HoverGlowRuns(const TTabFaceState& State) {
    return State.TimerRunning && State.GlowState == gsHover;
}

// The steps build on each other: the resting selected colours come first, a running glow then
// blends or replaces them, and a press is applied last.
void SelectedFace(TTabFace& Face, const TCustomTabAppearance& Tab, const TTabWorkColors& Work,
                  const TTabFaceState& State) {
    SetFour(Face, {Tab.ColorSelected(), Tab.ColorSelectedTo(), Tab.ColorMirrorSelected(),
                   Tab.ColorMirrorSelectedTo()});
    Face.Gradient = Tab.GradientSelected();
    Face.GradientMirror = Tab.GradientMirrorSelected();
    Face.Text = Work.SelText;
    if (State.Hot) {
        Face.Border = Work.SelHotBorder;
        Face.HighLight = Tab.HighLightColorSelectedHot();
    } else {
        Face.Border = Work.SelBorder;
    }
    if (State.TimerRunning && State.GlowState == gsPush) {
        // FourOf reads the selected colours set above, so this must follow them. StepPush is the
        // share that stays selected: at 100 the face is plainly selected, at 30 it is 30 percent
        // selected and 70 percent hot.
        SetFour(Face, BlendFour(FourOf(Face), HotFour(Tab, Tab.ColorHot()), State.StepPush));
        Face.Border = BlendColor(Face.Border, Tab.BorderColorHot(), State.StepPush);
    } else if (HoverGlowRuns(State)) {
        // At StepHover 100 the border is the selected-hot one and at 0 the plain selected one; the
        // face colours do not take part in this fade.
        Face.Border =
            BlendColor(Tab.BorderColorSelectedHot(), Tab.BorderColorSelected(), State.StepHover);
    }
    // Comes after the glow so that the pressed border replaces a blended one. The fill and the
    // text stay as they are.
    if (State.Pressed) {
        Face.Border = Tab.BorderColorDown();
        Face.HighLight = Tab.HighLightColorDown();
    }
}

// A hot face, or one fading from hot towards the normal face or the strip.
void FadeFromHot(TTabFace& Face, const TCustomTabAppearance& Tab, const TTabWorkColors& Work,
                 const TTabStripBackground& Background, const TTabFaceState& State) {
    // StepHover is the share of hot colour left: 100 is fully hot, 25 is a quarter hot and three
    // quarters normal, 0 is the normal face.
    if (State.ShowNonSelectedTabs) {
        SetFour(Face, BlendFour(HotFour(Tab, Work.HotFill), NormalFour(Tab), State.StepHover));
        Face.Border = BlendColor(Tab.BorderColorHot(), Tab.BorderColor(), State.StepHover);
    } else {
        // Tabs without a resting face fade into the strip instead, border included, so that at 0
        // the tab merges with what lies behind it.
        SetFour(Face,
                BlendFour(HotFour(Tab, Work.HotFill), BackgroundFour(Background), State.StepHover));
        Face.Border = BlendColor(Tab.BorderColorHot(), Background.Color, State.StepHover);
    }
}

void HotFace(TTabFace& Face, const TCustomTabAppearance& Tab, const TTabWorkColors& Work,
             const TTabStripBackground& Background, const TTabFaceState& State) {
    SetFour(Face, HotFour(Tab, Work.HotFill));
    Face.Border = Work.HotBorder;
    SetHotGradients(Face, Tab);
    Face.Text = Work.HotText;
    Face.HighLight = Tab.HighLightColorHot();
    // The fade rewrites only the four face colours and the border; the gradients, text and
    // highlight set above stay hot throughout.
    if (HoverGlowRuns(State)) {
        FadeFromHot(Face, Tab, Work, Background, State);
    }
}

void NormalFace(TTabFace& Face, const TCustomTabAppearance& Tab, const TTabWorkColors& Work,
                const TTabStripBackground& Background, const TTabFaceState& State) {
    if (State.ShowNonSelectedTabs) {
        SetFour(Face, NormalFour(Tab));
        Face.Border = Tab.BorderColor();
        Face.Gradient = Tab.Gradient();
        Face.GradientMirror = Tab.GradientMirror();
        Face.Text = Tab.TextColor();
        // A tab that is no longer hot can still have its hover glow running, and then the resting
        // colours just set are replaced by the blend.
        if (HoverGlowRuns(State)) {
            FadeFromHot(Face, Tab, Work, Background, State);
        }
        return;
    }
    // At rest such a tab has no face, only text. Disabled text is chosen here because
    // TabFaceColors uses DisabledFace only when non-selected tabs are shown.
    Face.Paint = false;
    Face.Text = State.Enabled ? Tab.TextColor() : Tab.TextColorDisabled();
    // The hot gradients are set even though nothing is painted at rest, because the face that
    // appears during a fade is the hot one.
    SetHotGradients(Face, Tab);
    if (HoverGlowRuns(State)) {
        // The face has to be drawn again while it fades, or the glow would vanish at once when the
        // tab stops being hot.
        Face.Paint = true;
        FadeFromHot(Face, Tab, Work, Background, State);
    } else {
        Face.Border = clNone;
    }
}

// Sets no highlight, so the one TabFaceColors put in beforehand remains.
void DisabledFace(TTabFace& Face, const TCustomTabAppearance& Tab) {
    SetFour(Face, {Tab.ColorDisabled(), Tab.ColorDisabledTo(), Tab.ColorMirrorDisabled(),
                   Tab.ColorMirrorDisabledTo()});
    Face.Border = Tab.BorderColorDisabled();
    Face.Gradient = Tab.GradientDisabled();
    Face.GradientMirror = Tab.GradientMirrorDisabled();
    Face.Text = Tab.TextColorDisabled();
}

// Runs over a face that is already filled in and replaces its colours, border, gradients, text and
// highlight. The fill is the appearance's own hot colour, not the group's override in Work.
void FocusedFace(TTabFace& Face, const TCustomTabAppearance& Tab) {
    SetFour(Face, HotFour(Tab, Tab.ColorHot()));
    Face.Border = Tab.BorderColorSelectedHot();
    SetHotGradients(Face, Tab);
    Face.Text = Tab.TextColorHot();
    Face.HighLight = Tab.HighLightColorSelected();
    Face.Focus = true;
}

}  // namespace

// For example, with page 2 active in a collapsed ribbon, tab 2 shows as selected only while the
// floating ribbon is up, and not even then if a menu frame is shown.
bool TabShownSelected(int Index, int ActivePageIndex, bool MenuFrameShown, bool Expanded,
                      bool FloatingRibbonShown) {
    return !MenuFrameShown && Index == ActivePageIndex && (Expanded || FloatingRibbonShown);
}

TTabWorkColors TabWorkColors(const TCustomTabAppearance& Tab, TGroupStyle Style,
                             const TGroupAppearance* Group) {
    // Filled by position in the member order of TTabWorkColors: hot fill, hot border, selected
    // text, hot text, selected border, selected hot border. Reordering the struct would silently
    // swap colours, as they share one type.
    TTabWorkColors work{
        Tab.ColorHot(),     Tab.BorderColorHot(),      Tab.TextColorSelected(),
        Tab.TextColorHot(), Tab.BorderColorSelected(), Tab.BorderColorSelectedHot()};
    if (Group == nullptr) {
        return work;
    }
    // Styles other than these two keep the appearance's colours even inside a group.
    if (Style == gsWindows8) {
        work.SelBorder = Group->Color();
        work.SelHotBorder = Group->Color();
    } else if (Style == gsOffice2013) {
        work.SelText = Group->Color();
        work.HotText = Group->Color();
        work.HotFill = Group->Background();
        work.HotBorder = Group->Background();
    }
    return work;
}

// Picks one base face in the order disabled, selected, hot, normal, then lets focus override it.
TTabFace TabFaceColors(const TCustomTabAppearance& Tab, const TTabWorkColors& Work,
                       const TTabStripBackground& Background, const TTabFaceState& State) {
    TTabFace face;
    face.HighLight = Tab.HighLightColor();
    // A disabled tab gets the disabled face only when non-selected tabs are shown; otherwise it
    // goes through the same branches as an enabled one. Selected is tested before Hot because
    // SelectedFace deals with hovering itself.
    if (State.Enabled || !State.ShowNonSelectedTabs) {
        if (State.Selected) {
            SelectedFace(face, Tab, Work, State);
        } else if (State.Hot) {
            HotFace(face, Tab, Work, Background, State);
        } else {
            NormalFace(face, Tab, Work, Background, State);
        }
    } else {
        DisabledFace(face, Tab);
    }
    if (State.Focused) {
        FocusedFace(face, Tab);
    }
    return face;
}

}  // namespace AdvToolBar
