// The glyphs of caption buttons (close, restore, maximize, minimize) drawn with canvas lines
// in R, which leave out their end pixel. Centered glyphs sit one third of the way into R; the
// others hug R's top edge (restore and maximize at its right, minimize at its left).
#pragma once

#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"

class TCanvas;

namespace AdvToolBar {

// A cross Size pixels across, drawn with a pen PenWidth wide.
void DrawCloseGlyph(TCanvas& Canvas, const TRect& R, TColor Color, int Size, int PenWidth);
// Two overlapping windows.
void DrawRestoreGlyph(TCanvas& Canvas, const TRect& R, TColor Color, bool Centered);
// One window with a thick title bar.
void DrawMaximizeGlyph(TCanvas& Canvas, const TRect& R, TColor Color, bool Centered);
// A thick bar: across when Centered, else upright.
void DrawMinimizeGlyph(TCanvas& Canvas, const TRect& R, TColor Color, bool Centered);

}  // namespace AdvToolBar
