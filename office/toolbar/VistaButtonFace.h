// The Vista-style button face of the ribbon's scroll buttons, the quick access toolbar and the
// ribbon form: two gradient halves (or four, split at the drop-down part), a border shaped by
// the button's place in a segmented group, focus outlines, a caption and glyph in one of eight
// layouts, and the drop-down part with its highlighted arrow. Its outlines and half fills are
// public: the toolbar's own painters use them too.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"
#include "office/glow/GlowTypes.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"

class TCanvas;
class TCustomImageList;
class TFont;
class TGDIPPicture;
class TGPGraphics;
class TGraphic;

namespace AdvToolBar {

// One half (or part) of a Vista face: R solid in FromColor, then, when both colours are set,
// a path gradient on an ellipse centred on R's top (Upper: ToColor in the centre) or bottom
// edge (FromColor in the centre), or a linear gradient from FromColor to ToColor over R.
void FillVistaHalf(TGPGraphics& Graphics, const TRect& R, TColor FromColor, TColor ToColor,
                   TGDIPGradient Kind, bool Upper);
// A vertical FillVistaHalf on Graphics, else on an anti-aliased graphics made on Canvas;
// nothing when neither is given.
void FillVerticalGradientGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TColor FromColor,
                              TColor ToColor, const TRect& R);

// 1 px outlines of the box (X, Y, W, H) with corners of radius Rd.
void DrawRoundRectOutline(TGPGraphics& Graphics, TColor Color, int X, int Y, int W, int H, int Rd);
void DrawRoundRectOutlineDotted(TGPGraphics& Graphics, TColor Color, int X, int Y, int W, int H,
                                int Rd);
// A group's first button: rounded at the left, its right edge a shade darker.
void DrawLeftSegmentBorder(TGPGraphics& Graphics, TColor Color, int X, int Y, int W, int H, int Rd);
// A group's inner button: the left edge in the border's shade when Hot, else a light line
// 2 px shorter at each end.
void DrawMiddleSegmentBorder(TGPGraphics& Graphics, TColor Color, int X, int Y, int W, int H,
                             bool Hot);
// A group's last button: rounded at the right, its left edge as a middle button's.
void DrawRightSegmentBorder(TGPGraphics& Graphics, TColor Color, int X, int Y, int W, int H, int Rd,
                            bool Hot);

// The drop-down arrow, 5 px across, pointing down (its top-left pixel at P) or right, with its
// highlight pixels beside it.
void DrawVistaArrow(TCanvas& Canvas, TPoint P, TColor Color, TColor Highlight, bool Down);

// What a Vista face is painted from, in the order the toolbar unit has always passed it.
struct TVistaButtonFace {
    TCanvas* Canvas = nullptr;
    TRect R;
    TColor Color = clNone;  // upper half from and to, lower half from and to
    TColor ColorTo = clNone;
    TColor ColorMirror = clNone;
    TColor ColorMirrorTo = clNone;
    TColor BorderColor = clNone;  // border and split line
    TGDIPGradient Gradient = ggVertical;
    TGDIPGradient GradientMirror = ggVertical;
    String Caption;  // drawn when not empty, else WideCaption
    String WideCaption;
    bool ShowCaption = true;
    const TFont* Font = nullptr;  // needed with a caption
    TCustomImageList* Images = nullptr;
    int ImageIndex = -1;
    bool ImageEnabled = true;
    // 0 glyph left of a centred caption, 1 above, 2 right, 3 below; 4 to 7 the same with the
    // caption pushed to the left, right, top or bottom edge (4 left, 5 right, 6 top, 7 bottom).
    int Layout = 0;
    bool DropDown = false;
    bool DropDownSplit = false;
    bool Enabled = true;
    bool Focused = false;
    bool DropDownBottom = false;
    TGDIPPicture* Picture = nullptr;
    TAntiAlias AntiAlias = aaClearType;
    bool ShowImage = true;
    TGraphic* Glyph = nullptr;  // takes precedence over Picture and Images
    int SplitState = 0;         // 2: the drop-down part drawn darker; else the main part
    bool Transparent = false;   // no background and no border
    bool Hot = false;
    TButtonPosition ButtonPosition = bpStandalone;
    bool SplitVisible = true;
    bool ShowBorder = true;
    bool CaptionOverImage = false;
    bool WordWrap = false;
    bool MeasureOnly = false;  // only Size is worked out
    bool Rounded = true;
    bool ArrowDown = true;
    int Spacing = 0;   // added to the glyph's width and to Size
    int Trimming = 0;  // GDI+ StringTrimming of the caption
    TPoint Size;       // out: the content size, glyph and caption
};

// Paints the face (unless MeasureOnly) and sets Face.Size; the canvas brush is left bsClear.
void DrawVistaButtonFace(TVistaButtonFace& Face);

}  // namespace AdvToolBar
