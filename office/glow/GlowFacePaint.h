// The face painter of the glow button: the geometry of the face (corner radius, drop-down part,
// content rectangle, effective layout) and its background, plain or split at the drop-down
// part, drawn with GDI+ gradients. Hosting toolbars call it with their own inputs too.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"
#include "office/glow/GlowAppearance.h"
#include "office/glow/GlowTypes.h"
#include "platform/gdip/StringFormat.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"

class TBitmap;
class TCanvas;
class TCustomImageList;
class TIcon;
class TGDIPPicture;
class TFont;
class TGPGraphics;

// Width of the drop-down part for layout and arrow, and of the strip the split colours fill.
inline constexpr int kGlowDropDownPart = 14;
inline constexpr int kGlowDropDownStrip = 12;

struct TGlowFaceParams {
    TRect R;               // the rectangle to paint
    TGlowColorSet Colors;  // the face colours chosen for the state
    TButtonLayout Layout = blGlyphLeft;
    bool Rounded = true;
    bool DropDownButton = false;
    TDropDownPosition DropDownPosition = dpRight;
    bool DropDownSplit = true;
    bool DownState = false;  // drawn with the hot or down colours
    int DropDownHot = 0;     // 0 none, 1 the drop-down part, 2 the main part
    bool NoBackground = false;
    bool DownChecked = false;
    bool DroppedDown = false;
    bool TranspHover = false;
    // ---- border, focus ring and drop-down arrow ----
    TColor BorderColorFocused = clNone;
    TButtonPosition Position = bpStandalone;
    TDropDownDirection DropDownDirection = ddDown;
    bool HasBorder = true;
    bool NoBorderDefault = false;
    bool MouseEnter = false;  // the pointer is on the button
    bool FocusBorder = false;
    bool Enabled = true;
    bool IsOnGlassQAT = false;
    bool OnQuickAccessToolBar = false;  // the parent is a quick access toolbar
    // ---- caption and notes ----
    String Caption;
    String WideCaption;
    String Notes;                 // the lines as one text
    const TFont* Font = nullptr;  // coloured for the state; nullptr draws no caption
    const TFont* NotesFont = nullptr;
    TAntiAlias AntiAlias = aaClearType;
    StringTrimming Trimming = StringTrimmingNone;
    int Spacing = 2;
    int MarginHorz = 1;
    bool DefaultCaptionDrawing = true;
    bool WordWrap = true;
    bool ShowPrefix = true;
    bool OverlappedText = false;  // the caption over the whole face, a glyph bitmap under it
    // ---- glyph ----
    TBitmap* GlyphBitmap = nullptr;      // drawn first when at least 2 x 2
    TGDIPPicture* Picture = nullptr;     // drawn when not empty
    TIcon* Icon = nullptr;               // replaces the picture without a caption
    TCustomImageList* Images = nullptr;  // else its ImageIndex image
    TCustomImageList* DisabledImages = nullptr;
    int ImageIndex = -1;
    bool EnabledImage = true;  // draw the list image in the enabled look
    bool DefaultPicDrawing = true;
    // ---- glyph room and measuring ----
    int GlyphWidth = 0;  // 0 without a glyph
    int GlyphHeight = 0;
    bool ForcedGlyphSize = false;
    bool MeasureOnly = false;  // only the content size, nothing drawn
    TPoint MeasureLimit;       // the layout size when measuring; 0 means 4096
};

struct TGlowFaceGeometry {
    int Radius = 0;
    TRect DropDownPart;                  // empty without a drop-down part
    TRect Content;                       // R without the drop-down part
    TButtonLayout Layout = blGlyphLeft;  // notes force the adjusted left layout
    TPoint Size;                         // the content size the caption and glyph need
};

TGlowFaceGeometry GlowFaceGeometry(const TGlowFaceParams& Params);

// Draws the face on the canvas: background, border, focus ring, caption and notes, glyph, and
// the drop-down part's separator and arrow; returns the face geometry with the content size.
TGlowFaceGeometry DrawGlowButtonFace(TCanvas* Canvas, const TGlowFaceParams& Params);

// Whether the glyph bitmap is big enough to be drawn (a 1 x 1 one is a placeholder).
bool IsValidGlyphBitmap(const TBitmap* Bitmap);

// One half of the face: the rectangle solid in A (upper) or B (lower), then a linear gradient
// from A at the top to B, or for ggRadial a path gradient on the rectangle's ellipse centred on
// its top edge (upper half: B in the centre) or its bottom edge (lower half: A in the centre).
// A clNone end takes the other one.
void FillGDIPGradient(TGPGraphics& Graphics, const TRect& Rect, TColor A, TColor B,
                      TGDIPGradient Kind, bool Upper);
