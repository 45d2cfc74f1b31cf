// The toolbar unit's caption routines: they pick GDI+ or GDI text, shorten what does not fit,
// draw ribbon captions on glass as filled text paths or through a keyed bitmap, and write
// rotated captions with their accelerator underline. Each one that measures gives back the
// text's bounding rectangle, so callers lay out with the same routine they paint with.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Geometry.h"
#include "platform/ui/Edit.h"

class TCanvas;
class TFont;

namespace AdvToolBar {

// GDI+ scales text by the screen's resolution: 120, 144 and 192 DPI scale by their ratio to
// 96, any other value draws at 1.
REAL GlassTextScale(int Dpi);

// The canvas font is a scalable outline face the screen has; false for no canvas.
bool IsOutlineScreenFont(TCanvas* Canvas);

// Only Font's name goes to the canvas. GDI text (aaNone, or a face that is not an outline
// screen font) measures one line and draws with DrawText and Format; GDI+ text shortens a
// caption wider than R when Ellipsis or not WordWrap (adding "..." with Ellipsis). TextRect
// has the unshortened caption's size; an empty caption gives (0, 0, 0, 0) and draws nothing.
void DrawCaptionText(TCanvas* Canvas, TAlignment Alignment, unsigned Format, const TRect& R,
                     const String& Caption, const TFont& Font, bool Enabled, bool Draw,
                     TAntiAlias AntiAlias, bool Ellipsis, bool WordWrap, TRect& TextRect);

// The ribbon's caption: Caption, else WideCaption. aaNone measures with DrawText, broken at
// every word. On glass it is drawn through a bitmap keyed by its top-left colour (ViaBitmap)
// or as a text path scaled to the screen's resolution; elsewhere as plain text. Draw false
// only measures.
void DrawRibbonText(TCanvas* Canvas, TAlignment Alignment, const TRect& R, const String& Caption,
                    const String& WideCaption, const TFont& Font, bool Enabled, bool Draw,
                    TAntiAlias AntiAlias, bool ViaBitmap, TColor BackColor, bool Glass,
                    TRect& TextRect);

// The ribbon form's title: measured as DrawRibbonText does; on glass a bold text path over
// its shadow one pixel down (only Caption is drawn there), elsewhere plain GDI+ text.
void DrawRibbonCaptionText(HDC DC, TAlignment Alignment, const TRect& R, const String& Caption,
                           const String& WideCaption, const TFont& Font, bool Enabled, bool Draw,
                           TAntiAlias AntiAlias, TColor ShadowColor, bool Glass, TRect& TextRect);

// The width DrawRibbonCaptionText measures for the text; 0 for no canvas.
int RibbonCaptionTextWidth(TCanvas* Canvas, const String& Caption, const String& WideCaption,
                           const TFont& Font, TAntiAlias AntiAlias);

// Writes Text at P in the canvas's rotated font, its "&" markers removed, and underlines the
// accelerator along the bottom edge of its character cell: left of P for text reading
// downward, right of P for text reading upward (the font turned by 90 or -270 degrees).
void DrawVerticalText(TCanvas* Canvas, const String& Text, TPoint P);

}  // namespace AdvToolBar
