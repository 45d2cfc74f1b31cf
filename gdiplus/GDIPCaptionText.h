// The caption text of the smooth panel and the smooth label: a whole text drawn in a layout
// rectangle through a brush picked by a gradient type (solid, linear in four directions,
// hatch, or the caption picture as a tiled texture). The other types draw no text.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"
#include "platform/core/String.h"

class TAdvGDIPPicture;
class TGPFont;
class TGPGraphics;
class TGPStringFormat;

struct TCaptionTextBrush {
    TAdvGradientType GradientType = gtVertical;
    ::HatchStyle HatchStyle = HatchStyleHorizontal;
    ARGB Color1 = 0;                     // start colour
    ARGB Color2 = 0;                     // end colour
    TAdvGDIPPicture* Picture = nullptr;  // for gtTexture
    // The gradient's box: from (X, Y), W wide and H high.
    REAL X = 0;
    REAL Y = 0;
    REAL W = 0;
    REAL H = 0;
};

// False when the type has no brush (the text is not drawn).
bool DrawCaptionText(TGPGraphics* Graphics, const String& Text, const TGPFont* Font,
                     const TGPRectF& LayoutRect, const TGPStringFormat* Format,
                     const TCaptionTextBrush& Brush);
