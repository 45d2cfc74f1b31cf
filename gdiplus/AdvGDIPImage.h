// TGPImage and TGPBitmap: decoded pictures, their size and formats, and saving them with an
// encoder.
#pragma once

#include "gdiplus/AdvGDIPBase.h"
#include "platform/core/ComStream.h"

#include <memory>

class TGPImage : public TGPWrapper<GpImage, GdipDisposeImage> {
public:
    explicit TGPImage(const String& filename, bool useEmbeddedColorManagement = false);
    // An undecodable stream leaves a null handle: width, height 0 and ifUndefined.
    explicit TGPImage(const IStreamPtr& stream, bool useEmbeddedColorManagement = false);
    TGPImage(GpImage* nativeImage, Status status);

    // 0 when the call fails.
    UINT GetWidth();
    UINT GetHeight();
    UINT Width() { return GetWidth(); }
    UINT Height() { return GetHeight(); }
    INT GetPixelFormat();
    INT GetPixelDepth();
    bool HasPalette();
    bool HasAlphaChannel();
    // The raw format as one of the known kinds; the status is not recorded.
    TGPImageFormat GetFormat();
    // A new image owning the thumbnail, with this image's status.
    std::unique_ptr<TGPImage> GetThumbnailImage(UINT thumbWidth, UINT thumbHeight,
                                                ImageAbort callback = nullptr,
                                                void* callbackData = nullptr);
    Status Save(const String& filename, const TGUID& clsidEncoder,
                const EncoderParameters* encoderParams = nullptr);
    Status Save(const IStreamPtr& stream, const TGUID& clsidEncoder,
                const EncoderParameters* encoderParams = nullptr);
    // Nil newImage: InvalidParameter without calling GDI+.
    Status SaveAdd(const TGPImage* newImage, const EncoderParameters* encoderParams);
    Status RotateFlip(RotateFlipType rotateFlipType);

protected:
    TGPImage() = default;
    GpBitmap* Bitmap() const { return static_cast<GpBitmap*>(NativeHandle()); }
};

class TGPBitmap : public TGPImage {
public:
    explicit TGPBitmap(const IStreamPtr& stream, bool useEmbeddedColorManagement = false);
    // GDI+ allocates the pixels (stride 0, no buffer).
    TGPBitmap(INT width, INT height, INT format = PixelFormat32bppARGB);
    // Owns the handle; status Ok.
    explicit TGPBitmap(GpBitmap* nativeBitmap);

    static std::unique_ptr<TGPBitmap> FromStream(const IStreamPtr& stream,
                                                 bool useEmbeddedColorManagement = false);
    Status GetHBITMAP(ARGB colorBackground, void*& hbmReturn);
    Status GetPixel(INT x, INT y, ARGB& color);
    Status SetPixel(INT x, INT y, ARGB color);
};
