// Pictures of the ribbon's buttons passed as bitmap file bytes through a memory stream, as the
// picture reads them.
#pragma once

#include "platform/graphics/Colors.h"

#include <functional>

class TBitmap;
class TCanvas;
class TGDIPPicture;
struct TRect;

namespace AdvToolBar {

// The picture of a bitmap resource.
void LoadPictureFromBitmapResource(TGDIPPicture& Picture, const char* ResourceName);
void LoadPictureFromBitmap(TGDIPPicture& Picture, const TBitmap& Bitmap);
// A bitmap Size pixels square, filled with the transparent clFuchsia, that Draw paints on.
using TGlyphDrawing = std::function<void(TCanvas& Canvas, const TRect& Rect)>;
void DrawGlyphBitmap(TBitmap& Bitmap, int Size, const TGlyphDrawing& Draw);

}  // namespace AdvToolBar
