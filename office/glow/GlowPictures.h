// The glow button's pictures and list images through GDI+: each is saved, copied into movable
// global memory and read back through a stream (a failed allocation raises "Could not
// allocate memory for image"; a stream short of bytes draws nothing). A bitmap is drawn with
// its bottom-left pixel as transparent colour.
#pragma once

#include "platform/graphics/Geometry.h"

class TBitmap;
class TCanvas;
class TCustomImageList;
class TGDIPPicture;
class TGPGraphics;

// Into Rect: a bitmap stretched through the canvas with automatic transparency, any other
// format through GDI+.
void DrawGDIPPicture(TGPGraphics& Graphics, TCanvas* Canvas, const TRect& Rect,
                     TGDIPPicture* Picture);
// At a point: a bitmap's source limited to MaxWidth x MaxHeight and stretched to the image's
// own size, any other format scaled into the limited size. A maximum of 0 or less, or beyond
// the image, means the image's size.
void DrawGDIPPictureAt(TGPGraphics& Graphics, TPoint At, TGDIPPicture* Picture, int MaxWidth,
                       int MaxHeight);
// The list image, in the enabled or disabled look, at its own size.
void DrawImageListGDIP(TGPGraphics& Graphics, TPoint At, TCustomImageList* ImageList, bool Enabled,
                       int Index);
// The list image in the list's saturated (greyed) look.
void DrawImageListSaturated(TCanvas* Canvas, TCustomImageList* ImageList, int Index, int X, int Y);
// A glyph bitmap the hook left at width 1 takes the picture's size and pixels; any other
// bitmap, and an empty or absent picture, leave it as it is.
void DrawPictureIntoGlyphBitmap(TBitmap* Bitmap, TGDIPPicture* Picture);
