// TGDIPPicture: the hint and button picture, raw image-file bytes drawn with GDI+, with its
// file name and the format told by the first bytes.
#pragma once

#include "gdiplus/GDIPPictureBase.h"

#include <cstdint>

class TGPGraphics;

enum TPictureFormat : std::uint8_t {
    pfBMP,
    pfGIF,
    pfJPG,
    pfPNG,
    pfICO,
    pfTiff,
    pfMetaFile,
    pfNone
};

TPictureFormat DetectPictureFormat(const void* Buffer, std::int64_t Size);

class TGDIPPicture : public TGDIPPictureBase {
public:
    TGDIPPicture() = default;

    // Bitmaps (with TransparentBitmap) are stretched through the platform bitmap.
    void Draw(TCanvas* ACanvas, const TRect& Rect) override;
    std::unique_ptr<TGraphic> CreateEmpty() const override {
        return std::make_unique<TGDIPPicture>();
    }
    // Stream-in of "Data": always loads, does not measure.
    void ReadData(TStream* Stream);

    void DrawImage(TGPGraphics* Graphics, int X, int Y);
    void DrawImageRect(TGPGraphics* Graphics, int X, int Y, int W, int H);
    const String& GetFileName() const { return fileName_; }
    TPictureFormat PictureFormat() const {
        return DetectPictureFormat(data_.Memory(), data_.MemorySize());
    }

    TColor BackgroundColor = clNone;
    bool TransparentBitmap = true;

protected:
    bool IsSameKind(TPersistent* Source) const override {
        return dynamic_cast<TGDIPPicture*>(Source) != nullptr;
    }
    void NoteFileName(const String& fileName) override { fileName_ = fileName; }
    void RefreshSizesFromFile(const String&) override { GetImageSizes(); }
    bool LoadsEmptyStream() const override { return true; }

private:
    String fileName_;
};
