// Images drawn through GDI+ by the toolbar unit's painters. Each image is saved, copied into
// movable global memory and read back through a COM stream on every call: a failed
// allocation raises "Could not allocate memory for image"; a stream that cannot be made or
// takes fewer bytes than were saved draws nothing.
#pragma once

#include "platform/graphics/Geometry.h"

class TCanvas;
class TCustomImageList;
class TGPGraphics;
class TGraphic;

namespace AdvToolBar {

// The graphic at P in its own size. Transparent keys out the colour of its top-left pixel,
// except in a PNG, which brings its own alpha. Graphics nil draws on an anti-aliased graphics
// made on Canvas; both nil, or no graphic, draw nothing.
void DrawGraphicGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TPoint P, TGraphic* Graphic,
                     bool Transparent);
// The list's image Index, in its enabled or disabled look, at P with its bottom-left pixel's
// colour keyed out. Nothing for no list, a negative index, or neither graphics nor canvas.
void DrawImageListImageGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TPoint P,
                            TCustomImageList* Images, int Index, bool Enabled);

}  // namespace AdvToolBar
