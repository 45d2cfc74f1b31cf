// TAdvGDIPPicture: the picture of the fill model, the picture container and the smooth
// label. Raw image-file bytes decoded by GDI+ on every use; draws scaled, with a colour key
// for transparent bitmaps, or as a tiled texture.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"
#include "gdiplus/GDIPPictureBase.h"
#include "platform/graphics/Bitmap.h"

class TGPGraphics;
class TGPGraphicsPath;

class TAdvGDIPPicture : public TGDIPPictureBase {
public:
    TAdvGDIPPicture() = default;

    // Bitmaps through the platform bitmap at their own size, anything else scaled into Rect.
    void Draw(TCanvas* ACanvas, const TRect& Rect) override;
    std::unique_ptr<TGraphic> CreateEmpty() const override {
        return std::make_unique<TAdvGDIPPicture>();
    }
    // Stream-in of "Data": a non-empty stream becomes the bytes and is measured.
    void ReadData(TStream* Stream);

    void GDIPDraw(TGPGraphics* Graphics, const TRect& Rect);
    // Does nothing while a draw of this form is already running (a paint that re-enters).
    void GDIPDraw(TGPGraphics* Graphics, const TGPRectF& Rect);
    // Tiled from the graphics' origin.
    void FillRect(TGPGraphics* graphics, const TGPRectF& R);
    void FillPath(TGPGraphics* graphics, TGPGraphicsPath* Path);
    // The size from the named file's header, by its extension, without decoding.
    bool GetImageSizesFromFileName(const String& FileName);

    TTransparentMode TransparentMode = tmAuto;
    TColor TransparentColor = clWhite;
    String ID;
    int PixelDepth() const { return pixelDepth_; }
    bool HasAlpha() const { return hasAlpha_; }
    bool HasPalette() const { return hasPalette_; }
    int PixelFormat() const { return pixelFormat_; }

protected:
    bool IsSameKind(TPersistent* Source) const override {
        return dynamic_cast<TAdvGDIPPicture*>(Source) != nullptr;
    }
    void RefreshSizesFromFile(const String& fileName) override {
        GetImageSizesFromFileName(fileName);
    }
    bool LoadsEmptyStream() const override { return false; }

private:
    void DrawInto(TGPGraphics* Graphics, const TGPRectF& dest, bool roundDest);
    void FillWithTexture(TGPGraphics* graphics, const TGPRectF* R, TGPGraphicsPath* Path);

    bool drawing_ = false;
    int pixelDepth_ = 0;
    bool hasAlpha_ = false;
    bool hasPalette_ = false;
    int pixelFormat_ = 0;
};
