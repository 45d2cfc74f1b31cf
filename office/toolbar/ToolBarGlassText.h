// Captions on glass through the visual-styles library: text with a glow around it, and the
// ribbon form's title drawn into a 32-bit bitmap (with the caption glow, the sheen and the
// quick access toolbar's frame) that is copied onto the window. Without the library, or
// without theme data for the window, nothing is drawn.
#pragma once

#include "office/toolbar/DuzUZUDIV.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Geometry.h"

class TWinControl;

namespace AdvToolBar {

// The options DrawThemeGlowText passes: a black text with a composited glow of 12 px.
inline constexpr winapi::DWORD kGlowTextOptions = 0x2801;  // text colour, composited, glow
inline constexpr int kGlowTextSize = 12;
// The title's text flags: end ellipsis, expanded tabs, centred on the line.
inline constexpr winapi::DWORD kGlassCaptionFlags = DT_END_ELLIPSIS | DT_EXPANDTABS | DT_VCENTER;

// Draws Length characters of Text (at most all of them; -1: all) in R with the active window
// caption's part and state.
void DrawThemeGlowText(HDC DC, const String& Text, int Length, const TRect& R,
                       DuzUZUDIV::HTHEME Theme, winapi::DWORD Flags);

// The title in R of the control's window, in the theme's caption font; the glow (GlowColor
// not clNone), the sheen and the frame around QATRect (given, like R, in the window's
// coordinates) go under it. Every handle it takes is given back, also when a memory context
// or bitmap cannot be had.
void DrawGlassCaptionText(TWinControl& Control, const String& Caption, const TRect& R,
                          bool ShowQATFrame, const TRect& QATRect, TColor GlowColor, bool Sheen);

}  // namespace AdvToolBar
