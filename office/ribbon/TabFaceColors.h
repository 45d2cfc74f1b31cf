// The colours a page tab is painted in, as a function of its state: the face (upper and
// mirror gradients), the border, the text and the highlight, and whether a face is drawn at
// all. Kept apart from the drawing so that the state rules can be checked on their own.
#pragma once

#include "office/glow/GlowTypes.h"
#include "office/toolbar/ToolBarTypes.h"
#include "platform/graphics/Colors.h"

namespace AdvToolBar {

class TCustomTabAppearance;
class TGroupAppearance;

// The colours a tab's state starts from: the tab appearance's, with the overrides of its tab
// group's style.
struct TTabWorkColors {
    TColor HotFill = clNone;
    TColor HotBorder = clNone;
    TColor SelText = clNone;
    TColor HotText = clNone;
    TColor SelBorder = clNone;
    TColor SelHotBorder = clNone;
};

// Group is the tab's group appearance, or none outside a group. gsWindows8 borders the
// selected tab in the group colour, gsOffice2013 writes the hot and selected text in it and
// fills the hot tab with the group background.
TTabWorkColors TabWorkColors(const TCustomTabAppearance& Tab, TGroupStyle Style,
                             const TGroupAppearance* Group);

// Whether the tab shows as the selected one: the active tab, unless a menu frame hides the
// selection or the ribbon is collapsed without its floating ribbon showing.
bool TabShownSelected(int Index, int ActivePageIndex, bool MenuFrameShown, bool Expanded,
                      bool FloatingRibbonShown);

struct TTabFaceState {
    // The active tab while the ribbon is expanded or its floating ribbon shows.
    bool Selected = false;
    bool Hot = false;
    bool Pressed = false;
    bool Enabled = true;
    bool ShowNonSelectedTabs = false;
    // The pager holds the focus and this is the active tab.
    bool Focused = false;
    // The tab's glow timer runs in GlowState at the two glow levels (percent).
    bool TimerRunning = false;
    TGlowState GlowState = gsNone;
    int StepHover = 0;
    int StepPush = 0;
};

// What a tab without a face fades towards: the strip background.
struct TTabStripBackground {
    TColor Color = clNone;
    // The background's ColorTo when set, else its Color.
    TColor ColorTo = clNone;
};

struct TTabFace {
    TColor Color = clNone;
    TColor ColorTo = clNone;
    TColor ColorMirror = clNone;
    TColor ColorMirrorTo = clNone;
    TColor Border = clNone;
    TColor Text = clNone;
    TGDIPGradient Gradient = ggVertical;
    TGDIPGradient GradientMirror = ggVertical;
    TColor HighLight = clNone;
    // A face is drawn; without one only the text shows.
    bool Paint = true;
    // The focused pager's active tab: the 3D line is drawn softer.
    bool Focus = false;
};

TTabFace TabFaceColors(const TCustomTabAppearance& Tab, const TTabWorkColors& Work,
                       const TTabStripBackground& Background, const TTabFaceState& State);

}  // namespace AdvToolBar
