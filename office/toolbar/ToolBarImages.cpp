#include "office/toolbar/ToolBarImages.h"

#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPImage.h"
#include "gdiplus/AdvGDIPImageAttributes.h"
#include "gdiplus/AdvGDIPStreams.h"
#include "office/toolbar/ToolBarShapes.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"

namespace AdvToolBar {

namespace {

// The graphic's saved bytes in a COM stream over global memory (raising when the memory
// cannot be had), or nil when the stream could not be made or took fewer bytes than the
// block holds.
IStreamPtr ToolBarImageStream(const TGraphic& Graphic) {
    IStreamPtr stream;
    GraphicToStream(&Graphic, stream);
    if (stream == nullptr) {
        return nullptr;
    }
    STATSTG stat;
    std::uint64_t written = 0;
    if (FAILED(stream->Stat(&stat, STATFLAG_NONAME)) ||
        FAILED(stream->Seek(0, STREAM_SEEK_CUR, &written)) || written != stat.cbSize) {
        return nullptr;
    }
    return stream;
}

// The image drawn at P in its own size with the colour of its bottom-left pixel
// (KeyFromBottom) or top-left pixel keyed out.
void DrawColorKeyedImage(TGPGraphics& Graphics, const IStreamPtr& Stream, TGPImage& Image, TPoint P,
                         bool KeyFromBottom) {
    const INT width = INT(Image.GetWidth());
    const INT height = INT(Image.GetHeight());
    TGPBitmap bitmap(Stream);
    ARGB key = 0;
    bitmap.GetPixel(0, KeyFromBottom ? height - 1 : 0, key);
    TGPImageAttributes attributes;
    attributes.SetColorKey(key, key);
    Graphics.DrawImage(&Image, MakeGPRectF(REAL(P.X), REAL(P.Y), REAL(width), REAL(height)), 0, 0,
                       REAL(width), REAL(height), UnitPixel, &attributes);
}

}  // namespace

void DrawGraphicGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TPoint P, TGraphic* Graphic,
                     bool Transparent) {
    if (Graphic == nullptr) {
        return;
    }
    WithGraphics(Graphics, Canvas, [&](TGPGraphics& graphics) {
        const IStreamPtr stream = ToolBarImageStream(*Graphic);
        if (stream == nullptr) {
            return;
        }
        TGPImage image(stream);
        if (!Transparent || image.GetFormat() == ifPNG) {
            graphics.DrawImage(&image, INT(P.X), INT(P.Y));
        } else {
            DrawColorKeyedImage(graphics, stream, image, P, false);
        }
    });
}

void DrawImageListImageGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TPoint P,
                            TCustomImageList* Images, int Index, bool Enabled) {
    if (Images == nullptr || Index < 0) {
        return;
    }
    WithGraphics(Graphics, Canvas, [&](TGPGraphics& graphics) {
        TBitmap drawn;
        drawn.SetSize(Images->Width(), Images->Height());
        Images->Draw(drawn.Canvas(), 0, 0, Index, Enabled);
        const IStreamPtr stream = ToolBarImageStream(drawn);
        if (stream == nullptr) {
            return;
        }
        TGPImage image(stream);
        DrawColorKeyedImage(graphics, stream, image, P, true);
    });
}

}  // namespace AdvToolBar
