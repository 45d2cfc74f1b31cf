// TBitmap: a picture in memory with a canvas to draw on it, BMP streaming, and colour-key
// transparency (tmAuto: the bottom-left pixel's colour; tmFixed: TransparentColor).
#pragma once

#include "platform/graphics/Colors.h"
#include "platform/graphics/Graphic.h"

#include <QtGui/QImage>

#include <memory>

class TCanvas;

enum TPixelFormat {
    pfDevice,
    pf1bit,
    pf4bit,
    pf8bit,
    pf15bit,
    pf16bit,
    pf24bit,
    pf32bit,
    pfCustom
};
enum TTransparentMode { tmAuto, tmFixed };

class TBitmap : public TGraphic {
public:
    TBitmap();
    TBitmap(int width, int height);
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    TCanvas* Canvas();

    bool Empty() const override { return image_.isNull(); }
    // A bitmap with one side 0 has no pixels but keeps the other side (set width, then height).
    int Width() const override { return image_.isNull() ? emptySize_.cx : image_.width(); }
    int Height() const override { return image_.isNull() ? emptySize_.cy : image_.height(); }
    void SetWidth(int value) override { SetSize(value, Height()); }
    void SetHeight(int value) override { SetSize(Width(), value); }
    // Keeps the pixels that still fit; new pixels are white.
    void SetSize(int width, int height);

    // A loaded file's depth; the pixels are kept as 32-bit colours whatever the format.
    TPixelFormat PixelFormat() const { return pixelFormat_; }
    void SetPixelFormat(TPixelFormat value);

    TTransparentMode TransparentMode() const { return transparentMode_; }
    void SetTransparentMode(TTransparentMode value);
    // tmAuto: the bottom-left pixel's colour (clNone for an empty bitmap).
    TColor TransparentColor() const;
    // Also switches to tmFixed.
    void SetTransparentColor(TColor value);

    void LoadFromBytes(const QByteArray& data) override;
    // BMP file bytes in the depth of PixelFormat (24 bits for pfDevice and the 15- and
    // 16-bit formats; 8 bits for pf4bit).
    QByteArray SaveToBytes() const override;
    // Reads one BMP file: the length its header gives, when the stream holds that much.
    void LoadFromStream(TStream* stream) override;
    // A bitmap resource by name: nothing when there is none.
    void LoadFromResourceName(const String& name);
    // A bitmap resource by number: raises EResNotFound when there is none.
    void LoadFromResourceID(int id);

    void Assign(TPersistent* Source) override;
    void Draw(TCanvas* canvas, const TRect& r) override;
    QImage ToImage() const override;
    std::unique_ptr<TGraphic> CreateEmpty() const override { return std::make_unique<TBitmap>(); }
    // Replaces the pixels (converted to the bitmap's pixel format).
    void SetImage(const QImage& image);

private:
    friend class TBitmapCanvas;
    // Ends the canvas's painting so that the image can be changed or shared.
    void ReleaseCanvas() const;
    QImage::Format ImageFormat() const;
    // The image with the transparent colour's pixels made fully transparent.
    const QImage& MaskedImage() const;

    QImage image_;
    TSize emptySize_;  // the size set while image_ is null
    TPixelFormat pixelFormat_ = pfDevice;
    TTransparentMode transparentMode_ = tmAuto;
    TColor transparentColor_ = clDefault;
    std::unique_ptr<TCanvas> canvas_;
    mutable QImage masked_;
    mutable qint64 maskedKey_ = 0;
    mutable TColor maskedColor_ = clNone;
};
