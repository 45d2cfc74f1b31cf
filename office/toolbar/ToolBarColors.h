// Colour arithmetic of the toolbar unit's painters. Blending, darkening and shading are the
// library's own routines, shared with the status bar, the style interfaces and the glow
// button; the toolbar unit names them here so its painters find them in one place.
#pragma once

#include "edits/AdvOfficeStatusDraw.h"
#include "gdiplus/AdvGDIPTypes.h"
#include "gdiplus/AdvStyleIF.h"
#include "office/glow/GlowAppearance.h"
#include "platform/graphics/Colors.h"

namespace AdvToolBar {

// Percent of Color1 over Color2 per channel; 100 or more gives Color1 and 0 or less Color2,
// both exactly as given.
using AdvOfficeStatusBar::BlendColor;
// Each channel times (100 - Percent) / 100, kept within 0..255: the ribbon's page shadow
// passes negative percents to lighten.
using ::DarkenColor;
// A zero channel becomes max(Percent, 0), any other round(c * min(100 + Percent, 100) / 100).
using ::ShadeColor;

// The resolved colour, opaque, in GDI+ order.
inline ARGB ColorToARGB(TColor Color) {
    return ColorToOpaqueARGB(Color);
}

// Sets the seventeen face and border colours of the normal, hot, down, mirror and disabled
// states to clNone through the setters, before a ribbon applies its colour tones; the checked
// colours and the disabled and focus borders stay. Nil does nothing.
void ClearGlowButtonAppearance(TGlowButtonAppearance* Appearance);

}  // namespace AdvToolBar
