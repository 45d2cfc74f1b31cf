// DrawHtmlText: the status bar's mini-HTML on a GDI canvas. Lays a markup text out line by
// line (a measuring pass, then a second pass over exactly what it took that draws or only hit
// tests), measures it, finds the anchor under a point and gives its plain text.
#pragma once

#include "platform/core/String.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"

#include <cstdint>

class TCanvas;
class TCustomImageList;

namespace PictureContainer {
class TPictureCacheList;
class TPictureContainer;
}  // namespace PictureContainer

struct THtmlCanvasParams {
    TCanvas* Canvas = nullptr;  // its font, brush and pen are the starting state
    String Text;
    TRect Rect;
    TCustomImageList* Images = nullptr;
    int X = 0;  // the mouse point for hit tests, in canvas coordinates
    int Y = 0;
    int FocusLink = -1;  // counted from 0
    int HoverLink = -1;  // counted from 1
    int ShadowOffset = 0;
    bool NoPaint = false;
    bool Calc = false;
    bool Print = false;
    bool Selected = false;
    bool Blink = false;
    bool HoverStyle = false;
    bool WordWrap = false;
    double ResFactor = 1.0;
    TColor URLColor = clBlue;
    TColor HoverColor = clNone;
    TColor HoverFontColor = clNone;
    TColor ShadowColor = clGray;
    PictureContainer::TPictureCacheList* PictureCache = nullptr;
    PictureContainer::TPictureContainer* PictureContainer = nullptr;
    int LineSpacing = 0;
    std::uint8_t RightToLeft = 0;  // a TBiDiMode value
};

struct THtmlCanvasResults {
    String AnchorVal;  // left as it was when no anchor is hit
    String StripVal;
    String FocusAnchor;
    int XSize = 0;
    int YSize = 0;
    int HyperLinks = 0;
    int MouseLink = -1;  // counted from 1
    TRect HoverRect;
};

// True when the point lies over an anchor; always false with Calc.
bool DrawHtmlText(const THtmlCanvasParams& Params, THtmlCanvasResults& Results);

// The colour notation of the canvas markup: "#RRGGBB", each pair 16 x high + low with a
// digit below "A" counting code - 48 and any other code - 55 (kept to a byte); a pair cut
// short counts 0.
TColor HtmlHexColor(const String& Text);
// The same names as the GDI+ renderer's; any other name is black.
TColor HtmlNamedColor(const String& Name);
