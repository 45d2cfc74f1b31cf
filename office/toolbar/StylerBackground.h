// A styler's background picture over a dock panel or a ribbon: tiled from (1, 1), centred, or
// stretched inset by 2 pixels.
#pragma once

#include "platform/graphics/Geometry.h"

class TCanvas;

namespace AdvToolBar {

class TCustomAdvToolBarStyler;

// Nothing without a picture or with an empty one.
void DrawStylerBackGround(TCanvas& Canvas, const TCustomAdvToolBarStyler& Styler,
                          const TRect& Client);

}  // namespace AdvToolBar
