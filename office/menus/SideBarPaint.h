// Painting the side bar of a popup: its gradient and picture, the picture over it, the rotated
// caption with its shadow and highlight, its border and the splitter towards the items.
#pragma once

#include "platform/graphics/Geometry.h"

class TCanvas;
class TSideBar;

// The band the side bar takes of the popup's item area MR (top-left at 0, 0).
TRect SideBarRect(const TSideBar& Bar, const TRect& MR);
// Where the caption's text box starts in the band SR of height SR.Height(), for a caption
// whose unrotated extent is Length x Height.
TPoint SideBarCaptionOrigin(TSideBar& Bar, const TRect& SR, int Length, int Height);

// The whole side bar in the item area MR.
void DrawSideBar(TCanvas* Canvas, const TRect& MR, TSideBar& Bar);
// The part of the side bar beside an item at R. A popup window here keeps no pixels between
// paints, so an item repainted alone (a hover) repaints the bar beside it.
void DrawSideBarBeside(TCanvas* Canvas, const TRect& MR, const TRect& R, TSideBar& Bar);
void DrawMenuSideBar(TCanvas* Canvas, const TRect& SR, TSideBar& Bar);
void DrawSideBarBorder(TCanvas* Canvas, const TRect& SR, const TSideBar& Bar);
void DrawSideBarSplitter(TCanvas* Canvas, const TRect& SR, const TSideBar& Bar);
