// Canvas lines of the toolbar unit's glyphs and underlines with the end pixel left out
// whichever way they run. The canvas fills the same pixels for a line and for its reverse
// (the start pixel of a line running left or up is lost, its end pixel drawn), so a line
// running left or up is drawn from one pixel past its end to one pixel past its start.
#pragma once

class TCanvas;

namespace AdvToolBar {

// The horizontal, vertical or diagonal line from (X1, Y1) up to, not including, (X2, Y2) in
// the canvas pen; the pen ends at (X2, Y2).
void DrawCanvasLine(TCanvas& Canvas, int X1, int Y1, int X2, int Y2);

}  // namespace AdvToolBar
