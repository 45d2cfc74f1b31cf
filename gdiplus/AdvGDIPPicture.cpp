/*
 * Paints a picture through GDI+ by decoding its stored bytes anew for each call. Both GDIPDraw
 * forms end in DrawInto, which also refreshes the pixel facts and the measured size before it
 * draws. FillRect and FillPath share FillWithTexture, which tiles the image instead of scaling it.
 * When decoding gives nothing, these calls return without drawing.
 */
#include "gdiplus/AdvGDIPPicture.h"

#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPImageAttributes.h"
#include "gdiplus/AdvGDIPImageSize.h"

void TAdvGDIPPicture::Draw(TCanvas* ACanvas, const TRect& Rect) {
    DrawOnCanvas(ACanvas, Rect, true, false);
}

// A null or empty stream leaves the present picture and its sizes untouched.
void TAdvGDIPPicture::ReadData(TStream* Stream) {
    if (Stream != nullptr && Stream->Size() > 0) {
        TakeBytes(*Stream);
        isEmpty_ = false;
        GetImageSizes();
    }
}

// Turns edges into a size: Left 10 and Right 110 give X 10 and width 100. This form neither tests
// nor sets drawing_.
void TAdvGDIPPicture::GDIPDraw(TGPGraphics* Graphics, const TRect& Rect) {
    DrawInto(Graphics,
             MakeGPRectF(REAL(Rect.Left), REAL(Rect.Top), REAL(Rect.Right - Rect.Left),
                         REAL(Rect.Bottom - Rect.Top)),
             false);
}

void TAdvGDIPPicture::GDIPDraw(TGPGraphics* Graphics, const TGPRectF& Rect) {
    if (drawing_) {
        return;
    }
    drawing_ = true;
    // Clears the flag on every way out, an exception included; a flag left set would make each
    // later call return at once.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } const reset{drawing_};
    DrawInto(Graphics, Rect, true);
}

// With roundDest set, dest goes on as REALs; without it the values are cut to INT, which loses
// nothing for the TRect caller. The colour-key branch uses dest as it is and ignores roundDest.
void TAdvGDIPPicture::DrawInto(TGPGraphics* Graphics, const TGPRectF& dest, bool roundDest) {
    std::optional<TDecodedPicture> decoded = Decode();
    if (!decoded) {
        return;
    }
    TGPImage& image = *decoded->Image;
    hasAlpha_ = image.HasAlphaChannel();
    hasPalette_ = image.HasPalette();
    pixelDepth_ = image.GetPixelDepth();
    pixelFormat_ = image.GetPixelFormat();
    MeasureImage(image);
    if (image.GetFormat() == ifBMP && Transparent()) {
        ARGB key = AlphaColorToARGB(255, TransparentColor);
        if (TransparentMode == tmAuto) {
            // The bottom-left pixel's colour, as the platform bitmap picks it.
            TGPBitmap bitmap(decoded->Stream);
            bitmap.GetPixel(0, height_ - 1, key);
        }
        TGPImageAttributes attributes;
        // The low and high key are equal, so just that one exact colour turns transparent, not a
        // range of similar ones.
        attributes.SetColorKey(key, key, ColorAdjustTypeDefault);
        Graphics->DrawImage(&image, dest, 0, 0, REAL(width_), REAL(height_), UnitPixel,
                            &attributes);
    } else if (roundDest) {
        Graphics->DrawImageRect(&image, dest);
    } else {
        Graphics->DrawImageRect(&image, INT(dest.X), INT(dest.Y), INT(dest.Width),
                                INT(dest.Height));
    }
}

// Path wins when given; R is dereferenced only without one, so a caller must supply one of the
// two.
void TAdvGDIPPicture::FillWithTexture(TGPGraphics* graphics, const TGPRectF* R,
                                      TGPGraphicsPath* Path) {
    std::optional<TDecodedPicture> decoded = Decode();
    if (!decoded) {
        return;
    }
    const TGPTextureBrush brush(decoded->Image.get(), WrapModeTile);
    if (Path != nullptr) {
        graphics->FillPath(&brush, Path);
    } else {
        graphics->FillRectangle(&brush, *R);
    }
}

void TAdvGDIPPicture::FillRect(TGPGraphics* graphics, const TGPRectF& R) {
    FillWithTexture(graphics, &R, nullptr);
}

void TAdvGDIPPicture::FillPath(TGPGraphics* graphics, TGPGraphicsPath* Path) {
    // Without this test a null path would reach the rectangle branch, where R is null too.
    if (Path != nullptr) {
        FillWithTexture(graphics, nullptr, Path);
    }
}

// Needs picture data to be present, though the size comes from the named file. Both fields are
// overwritten even when the reader gives 0 by 0, and the result is then false.
bool TAdvGDIPPicture::GetImageSizesFromFileName(const String& FileName) {
    if (isEmpty_ || data_.MemorySize() == 0) {
        return false;
    }
    const TImageSize size = ReadImageSizeByExtension(FileName);
    width_ = size.Width;
    height_ = size.Height;
    return size.Width != 0 || size.Height != 0;
}
