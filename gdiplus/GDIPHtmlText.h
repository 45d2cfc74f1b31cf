// DrawHtmlTextGDIP: lays out and paints a small HTML-like markup on a TGPGraphics (styled
// runs, line breaks, paragraphs, lists, rules, images, anchors), measures it, finds the anchor
// under a point and gives the markup's plain text. It keeps no state between calls.
#pragma once

#include "gdiplus/GDIPHtmlHelpers.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Geometry.h"

class TCustomImageList;
class TGDIPPictureContainer;
class TGPGraphics;

// The call's parameters, named as the callers know them.
struct THtmlGDIPParams {
    TGPGraphics* Graphics = nullptr;
    const TFont* AFont = nullptr;  // copied, never changed
    String HTMLText;
    TRect Rect;  // lines start 1 pixel right of its left edge
    TCustomImageList* Images = nullptr;
    int HitX = 0;
    int HitY = 0;
    int FocusAnchor = -1;
    int HotAnchor = -1;
    int ShadowOffset = 0;
    bool HitTest = false;
    bool MeasureOnly = false;
    bool Printing = false;
    bool Selected = false;
    bool BlinkOn = false;
    bool HotOnly = false;
    bool WordWrap = true;
    double Scale = 1.0;
    TColor URLColor = clBlue;
    TColor HotBrushColor = clNone;
    TColor HotFontColor = clNone;
    TColor ShadowColor = clGray;
    TGDIPPictureContainer* PictureContainer = nullptr;
    int LineSpacing = 0;
};

// What the call writes back.
struct THtmlGDIPResults {
    String HitAnchor;
    String PlainText;
    String HitTitle;
    int Width = 0;   // widest line + 2
    int Height = 0;  // the lines' heights + 2
    int AnchorCount = 0;
    int HotIndex = -1;
    TRect HotRect;
};

// The working font of a run: what the measurer and the drawing need of it.
struct THtmlRunFont {
    String Name;
    int Size = 8;
    TFontStyles Style;
    TColor Color = clBlack;
    friend bool operator==(const THtmlRunFont&, const THtmlRunFont&) = default;
};

// Measures one line of text in a font; the GDI+ one by default, a fake in tests.
class THtmlTextMeasurer {
public:
    virtual ~THtmlTextMeasurer() = default;
    // Width and height of Text on one line; Prefixes: "&&" shows one "&".
    virtual TSize Measure(const String& Text, const THtmlRunFont& Font, bool Prefixes) = 0;
};

// True when the hit test found an anchor (text or image) under (HitX, HitY).
bool DrawHtmlTextGDIP(const THtmlGDIPParams& Params, THtmlGDIPResults& Results);
// The same with the text measured by Measurer.
bool DrawHtmlTextGDIP(const THtmlGDIPParams& Params, THtmlGDIPResults& Results,
                      THtmlTextMeasurer& Measurer);
