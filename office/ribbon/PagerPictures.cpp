/*
 * Turns bitmaps, from a resource or in memory, into pictures by writing them to a memory stream
 * and letting the picture read that stream. A separate helper prepares a square, filled bitmap and
 * hands its canvas to a drawing callback.
 */
#include "office/ribbon/PagerPictures.h"

#include "gdiplus/GDIPicture.h"
#include "platform/core/MemoryStream.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

namespace AdvToolBar {

void LoadPictureFromBitmapResource(TGDIPPicture& Picture, const char* ResourceName) {
    TBitmap bitmap;
    bitmap.LoadFromResourceName(QString::fromLatin1(ResourceName));
    LoadPictureFromBitmap(Picture, bitmap);
}

void LoadPictureFromBitmap(TGDIPPicture& Picture, const TBitmap& Bitmap) {
    TMemoryStream stream;
    Bitmap.SaveToStream(&stream);
    // Saving leaves the position at the end of the data, so without this rewind the picture would
    // start reading there.
    stream.SetPosition(0);
    Picture.LoadFromStream(&stream);
}

void DrawGlyphBitmap(TBitmap& Bitmap, int Size, const TGlyphDrawing& Draw) {
    Bitmap.SetSize(Size, Size);
    Bitmap.SetTransparent(true);
    TCanvas& canvas = *Bitmap.Canvas();
    const TRect rect(0, 0, Size, Size);
    canvas.Brush()->SetColor(clFuchsia);
    canvas.Pen()->SetColor(clFuchsia);
    canvas.Pen()->SetWidth(1);
    canvas.FillRect(rect);
    Draw(canvas, rect);
}

}  // namespace AdvToolBar
