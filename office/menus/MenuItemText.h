// The captions, notes lines and shortcut texts of owner-drawn items, drawn by the platform's
// text drawing or, with the styler's anti-aliasing, by GDI+.
#pragma once

#include "platform/core/String.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"
#include "platform/ui/MenuItem.h"

class TCanvas;

// DrawText's flags as the item text uses them.
inline constexpr unsigned kItemTextRight = 0x2;
inline constexpr unsigned kItemTextCentre = 0x1;
inline constexpr unsigned kItemTextSingleLine = 0x20;
inline constexpr unsigned kItemTextExpandTabs = 0x40;
inline constexpr unsigned kItemTextNoClip = 0x100;
inline constexpr unsigned kItemTextCalculate = 0x400;
inline constexpr unsigned kItemTextRightToLeft = 0x20000;

// Draws Text in R with the item's font and colours, or, with kItemTextCalculate, measures it
// into R (the GDI+ path and captions with notes leave R as it is).
void DrawMenuItemText(TMenuItem* Item, TCanvas* Canvas, String Text, unsigned Format,
                      TOwnerDrawState State, TRect& R);

// The colour of a disabled item's text: the button shadow, or, for a selected item where the
// highlight has the shadow's colour, the button highlight.
TColor DisabledItemTextColor(bool Selected);
