// The colours of a glow button's face as one function of the button's state: the colour set
// by state, the glow mixing while the animation runs, the drop-down part's highlight, the
// group border rule, the disabled and focused overrides and the caption colour.
#pragma once

#include "gdiplus/AdvStyleIF.h"
#include "office/glow/GlowAppearance.h"
#include "office/glow/GlowTypes.h"

// Everything the face's colours depend on.
struct TGlowFaceInput {
    TAdvButtonState State = absUp;
    TAdvButtonStyle Style = bsButton;
    TButtonPosition Position = bpStandalone;
    TFocusType FocusType = ftBorder;
    TAdvStyle ComponentStyle = tsCustom;
    int GroupIndex = 0;
    int StepHover = 0;
    int StepPush = 0;
    TColor FontColor = clBlack;  // the button font's own colour
    bool Enabled = true;
    bool ShowDisabled = true;
    bool DownChecked = false;  // the Down property
    bool Down = false;         // the face is pressed
    bool KeepDown = false;
    bool Hot = false;
    bool MouseInControl = false;
    bool MouseDown = false;
    bool InButton = false;  // the pointer is over the drop-down part
    bool DropDownButton = false;
    bool Transparent = false;
    bool Focused = false;
    bool GlowTimerRunning = false;
};

struct TGlowFaceColors {
    TGlowColorSet Set;       // four colours, border and the two kinds
    bool DownState = false;  // drawn with the hot or down colours
    // 0 pointer neither over nor pressing, 1 over the drop-down part, 2 over the main part.
    int DropDownHot = 0;
    TColor FontColor = clBlack;
};

TGlowFaceColors GlowFaceColors(const TGlowButtonAppearance& Appearance,
                               const TGlowFaceInput& Input);

// Percent of C1 over C2 per channel (system colours resolved): C1 at 100 or more, C2 at 0 or
// less or when C1 is clNone, C1 when C2 is clNone.
TColor BlendColor(TColor C1, TColor C2, int Percent);
