/*
 * Draws pictures and image-list entries by turning them into streams that GDI+ can decode.
 * PictureStream and DrawImageListGDIP both go through GlowImageStream, and a null stream makes the
 * drawing function return without drawing. Bitmaps handed to GDI+ then pass through
 * DrawKeyedBitmap. The saturated drawing and the glyph-bitmap copy use no stream at all.
 */
#include "office/glow/GlowPictures.h"

#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPImage.h"
#include "gdiplus/AdvGDIPImageAttributes.h"
#include "gdiplus/AdvGDIPStreams.h"
#include "gdiplus/GDIPicture.h"
#include "platform/core/MemoryStream.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/ImageList.h"

#include <algorithm>

namespace {

// The graphic's bytes in a stream over movable global memory, or nullptr when the stream
// could not be made or took fewer bytes than the graphic has.
IStreamPtr GlowImageStream(const TGraphic* Graphic, std::uint64_t Bytes) {
    IStreamPtr stream;
    GraphicToStream(Graphic, stream);
    std::uint64_t taken = 0;
    // Seeking by 0 from the current position moves nothing and only reports the position. It
    // serves as the byte count because writing leaves the position at the end of what was written.
    if (stream == nullptr || FAILED(stream->Seek(0, STREAM_SEEK_CUR, &taken)) || taken < Bytes) {
        return nullptr;
    }
    return stream;
}

// Draws Source (x, y, w, h) of the bitmap into Dest keyed on its bottom-left pixel.
void DrawKeyedBitmap(TGPGraphics& Graphics, TGPBitmap& Image, const TGPRectF& Dest, int W, int H) {
    ARGB key = 0;
    // GDI+ counts rows from the top, so the bottom row is height - 1. The low and high key are the
    // same colour, so only exact matches turn transparent, but they do so anywhere in the image
    // and not just at its edge.
    Image.GetPixel(0, INT(Image.GetHeight()) - 1, key);
    TGPImageAttributes attributes;
    attributes.SetColorKey(key, key);
    Graphics.DrawImage(&Image, Dest, 0, 0, REAL(W), REAL(H), UnitPixel, &attributes);
}

// With a size of 32, a maximum of 16 gives 16, while 0 and 64 both give 32.
int Limited(int Maximum, int Size) {
    return Maximum <= 0 || Maximum > Size ? Size : Maximum;
}

// The picture's bytes as a stream for GDI+, or none for no picture (or a copy that failed).
IStreamPtr PictureStream(TGDIPPicture* Picture) {
    if (Picture == nullptr || Picture->Empty()) {
        return nullptr;
    }
    return GlowImageStream(Picture, std::uint64_t(Picture->Data().MemorySize()));
}

}  // namespace

void DrawGDIPPicture(TGPGraphics& Graphics, TCanvas* Canvas, const TRect& Rect,
                     TGDIPPicture* Picture) {
    // This check also guards the bitmap branch, which then reads the picture through a copy of its
    // own.
    const IStreamPtr stream = PictureStream(Picture);
    if (stream == nullptr) {
        return;
    }
    if (Picture->PictureFormat() == pfBMP) {
        TBitmap bitmap;
        TMemoryStream bytes;
        Picture->SaveToStream(&bytes);
        // Saving leaves the position at the end, so without the rewind the load would find no
        // bytes to read.
        bytes.Seek(0, soBeginning);
        bitmap.LoadFromStream(&bytes);
        bitmap.SetTransparent(true);
        Canvas->StretchDraw(Rect, &bitmap);
        return;
    }
    TGPImage image(stream);
    Graphics.DrawImageRect(&image, Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
}

void DrawGDIPPictureAt(TGPGraphics& Graphics, TPoint At, TGDIPPicture* Picture, int MaxWidth,
                       int MaxHeight) {
    const IStreamPtr stream = PictureStream(Picture);
    if (stream == nullptr) {
        return;
    }
    if (Picture->PictureFormat() == pfBMP) {
        TGPBitmap image(stream);
        const int w = int(image.GetWidth());
        const int h = int(image.GetHeight());
        // Only the source is limited, not the destination: a 32 x 32 bitmap with MaxWidth 16 shows
        // its left 16 columns stretched to 32.
        DrawKeyedBitmap(Graphics, image, MakeGPRectF(REAL(At.X), REAL(At.Y), REAL(w), REAL(h)),
                        Limited(MaxWidth, w), Limited(MaxHeight, h));
        return;
    }
    TGPImage image(stream);
    // Each side is limited on its own, so proportions can change: a 64 x 32 image with maxima 16
    // and 0 is drawn 16 x 32.
    Graphics.DrawImageRect(&image, At.X, At.Y, Limited(MaxWidth, int(image.GetWidth())),
                           Limited(MaxHeight, int(image.GetHeight())));
}

void DrawImageListGDIP(TGPGraphics& Graphics, TPoint At, TCustomImageList* ImageList, bool Enabled,
                       int Index) {
    // The list is used at once, so it must not be null.
    const int w = ImageList->Width();
    const int h = ImageList->Height();
    TBitmap drawn;
    drawn.SetSize(w, h);
    ImageList->Draw(drawn.Canvas(), 0, 0, Index, Enabled);
    // This copy is saved only to learn how many bytes the stream must hold; the image itself is
    // read from the stream made next.
    TMemoryStream bytes;
    drawn.SaveToStream(&bytes);
    const IStreamPtr stream = GlowImageStream(&drawn, std::uint64_t(bytes.MemorySize()));
    if (stream == nullptr) {
        return;
    }
    TGPBitmap image(stream);
    DrawKeyedBitmap(Graphics, image, MakeGPRectF(REAL(At.X), REAL(At.Y), REAL(w), REAL(h)), w, h);
}

void DrawImageListSaturated(TCanvas* Canvas, TCustomImageList* ImageList, int Index, int X, int Y) {
    IMAGELISTDRAWPARAMS params;
    params.himl = ImageList;
    params.i = Index;
    params.hdcDst = Canvas->Handle();
    params.x = X;
    params.y = Y;
    params.fState = ILS_SATURATE;
    ImageList_DrawIndirect(&params);
}

void DrawPictureIntoGlyphBitmap(TBitmap* Bitmap, TGDIPPicture* Picture) {
    if (Bitmap == nullptr || Bitmap->Width() != 1 || Picture == nullptr || Picture->Empty()) {
        return;
    }
    // The size has to be set before drawing, or the one-pixel-wide bitmap would clip the picture.
    // Afterwards the width is the picture's, so a repeated call does nothing unless the picture is
    // itself one pixel wide.
    Bitmap->SetSize(Picture->Width(), Picture->Height());
    Bitmap->Canvas()->Draw(0, 0, Picture);
}
