// The gradient button face of toolbar option buttons, tabs and similar captioned faces: an
// upper and a lower half, each a solid colour under a radial or linear GDI+ gradient, a
// square or rounded border, the focus outlines, a caption with a glyph beside it and a 14 px
// drop-down part. The drop-down part's geometry and marks are shared with the Vista face.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"
#include "office/glow/GlowTypes.h"
#include "office/toolbar/ToolBarTypes.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"

class TCanvas;
class TCustomImageList;
class TFont;
class TGDIPPicture;

namespace AdvToolBar {

// The width (at the right) or height (at the bottom) of a face's drop-down part.
inline constexpr int kDropDownPart = 14;
// The focus outline and its dotted inner ring.
inline constexpr TColor kFocusColor = TColor(0x00E4AD89);
inline constexpr TColor kFocusDotColor = TColor(0x00808080);

// R's last 14 px at the right, or at the bottom.
TRect DropDownPartOf(const TRect& R, bool DropDownBottom);
// R without its drop-down part, or R itself without one.
TRect ContentRectOf(const TRect& R, bool DropDown, bool DropDownBottom);
// Where a glyph of GlyphSize goes centred in the content rectangle C; beside a drop-down part
// the centring gives up 8 px more on that side. Offsets below 0 are taken as 0.
TPoint CentredGlyphPoint(const TRect& C, TPoint GlyphSize, bool DropDown, bool DropDownBottom);
// Where the drop-down arrow's top-left pixel goes in the part.
TPoint DropDownArrowPoint(const TRect& DropDownPart);
// The line between the part and the rest of the face, in the pen's colour.
void DrawDropDownSplitLine(TCanvas& Canvas, const TRect& DropDownPart, bool DropDownBottom);

// A flat face (ColorTo and ColorMirror both clNone) is one solid fill and a border: it shows
// no caption, glyph or drop-down part. Other faces leave the canvas brush bsClear.
void DrawGradientButton(TCanvas& Canvas, const TRect& R, TColor Color, TColor ColorTo,
                        TColor ColorMirror, TColor ColorMirrorTo, TColor BorderColor,
                        TGDIPGradient Gradient, TGDIPGradient GradientMirror, const String& Caption,
                        const TFont& Font, TCustomImageList* Images, int ImageIndex,
                        bool ImageEnabled, TGlyphPosition GlyphPosition, bool DropDown,
                        bool DropDownSplit, bool Enabled, bool Focused, bool DropDownBottom,
                        TGDIPPicture* Picture, TAntiAlias AntiAlias, bool Rounded);

// The caption-only face: no glyph and no drop-down part.
void DrawGradientButtonText(TCanvas& Canvas, const TRect& R, TColor Color, TColor ColorTo,
                            TColor ColorMirror, TColor ColorMirrorTo, TColor BorderColor,
                            TGDIPGradient Gradient, TGDIPGradient GradientMirror,
                            const String& Caption, const TFont& Font, bool Enabled, bool Focused,
                            TAntiAlias AntiAlias, bool Rounded);

}  // namespace AdvToolBar
