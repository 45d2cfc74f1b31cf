/*
 * Loads pictures from files or streams through GDI+, reports their size and pixel format, and
 * saves or changes them. The constructors fill the native handle that the methods then work on,
 * and most results go through RecordStatus. TGPBitmap keeps its handle in the same TGPImage base
 * and casts it back for the pixel calls, so the inherited queries and saving work for both.
 */
#include "gdiplus/AdvGDIPImage.h"

#include <utility>

namespace {

// GetFormat searches this table by GUID; a format without a row here is reported as ifUndefined.
const std::pair<GUID, TGPImageFormat> kRawFormats[] = {
    {ImageFormatMemoryBMP, ifMemoryBMP},
    {ImageFormatBMP, ifBMP},
    {ImageFormatEMF, ifEMF},
    {ImageFormatWMF, ifWMF},
    {ImageFormatJPEG, ifJPEG},
    {ImageFormatPNG, ifPNG},
    {ImageFormatGIF, ifGIF},
    {ImageFormatTIFF, ifTIFF},
    {ImageFormatEXIF, ifEXIF},
    {ImageFormatIcon, ifIcon},
};

}  // namespace

// GDI+ keeps the file locked until the image is destroyed, so it cannot be overwritten or deleted
// before then.
TGPImage::TGPImage(const String& filename, bool useEmbeddedColorManagement) {
    CreateNative([&](GpImage** i) {
        return useEmbeddedColorManagement ? GdipLoadImageFromFileICM(WideText(filename), i)
                                          : GdipLoadImageFromFile(WideText(filename), i);
    });
}

// GDI+ may come back to the stream after loading, so its data must stay available as long as the
// image.
TGPImage::TGPImage(const IStreamPtr& stream, bool useEmbeddedColorManagement) {
    CreateNative([&](GpImage** i) {
        return useEmbeddedColorManagement ? GdipLoadImageFromStreamICM(stream.get(), i)
                                          : GdipLoadImageFromStream(stream.get(), i);
    });
}

TGPImage::TGPImage(GpImage* nativeImage, Status status) : TGPWrapper(nativeImage, status) {}

UINT TGPImage::GetWidth() {
    UINT width = 0;
    return RecordStatus(GdipGetImageWidth(NativeHandle(), &width)) == Ok ? width : 0;
}

UINT TGPImage::GetHeight() {
    UINT height = 0;
    return RecordStatus(GdipGetImageHeight(NativeHandle(), &height)) == Ok ? height : 0;
}

INT TGPImage::GetPixelFormat() {
    // Stays 0 if the call fails, which makes the depth 0 and both flag tests below false.
    int format = 0;
    RecordStatus(GdipGetImagePixelFormat(NativeHandle(), &format));
    return format;
}

INT TGPImage::GetPixelDepth() {
    // Bits 8 to 15 of a GDI+ pixel format hold the bits per pixel: PixelFormat32bppARGB is
    // 0x26200A, which shifts to 0x2620 and masks to 0x20, or 32.
    return (GetPixelFormat() >> 8) & 0xFF;
}

bool TGPImage::HasPalette() {
    // This is the flag for indexed formats; the palette itself is not looked at.
    return (GetPixelFormat() & 0x10000) != 0;
}

bool TGPImage::HasAlphaChannel() {
    return (GetPixelFormat() & 0x40000) != 0;
}

TGPImageFormat TGPImage::GetFormat() {
    GUID raw;
    if (GdipGetImageRawFormat(NativeHandle(), &raw) == Ok) {
        for (const auto& [guid, format] : kRawFormats) {
            if (guid == raw) {
                return format;
            }
        }
    }
    return ifUndefined;
}

// The returned pointer is never null, even on failure; check the status or size of the new image.
// Width and height both 0 let GDI+ choose the size.
std::unique_ptr<TGPImage> TGPImage::GetThumbnailImage(UINT thumbWidth, UINT thumbHeight,
                                                      ImageAbort callback, void* callbackData) {
    GpImage* thumbnail = nullptr;
    RecordStatus(GdipGetImageThumbnail(NativeHandle(), thumbWidth, thumbHeight, &thumbnail,
                                       callback, callbackData));
    return std::make_unique<TGPImage>(thumbnail, LastResult());
}

// GDI+ does not allow saving to the file the image was loaded from.
Status TGPImage::Save(const String& filename, const TGUID& clsidEncoder,
                      const EncoderParameters* encoderParams) {
    return RecordStatus(
        GdipSaveImageToFile(NativeHandle(), WideText(filename), &clsidEncoder, encoderParams));
}

Status TGPImage::Save(const IStreamPtr& stream, const TGUID& clsidEncoder,
                      const EncoderParameters* encoderParams) {
    return RecordStatus(
        GdipSaveImageToStream(NativeHandle(), stream.get(), &clsidEncoder, encoderParams));
}

// Adds a frame to a file or stream already begun by Save with the multi-frame encoder parameter.
Status TGPImage::SaveAdd(const TGPImage* newImage, const EncoderParameters* encoderParams) {
    if (newImage == nullptr) {
        return RecordStatus(InvalidParameter);
    }
    return RecordStatus(GdipSaveAddImage(NativeHandle(), newImage->NativeHandle(), encoderParams));
}

// Changes this image in place. A quarter turn swaps width and height, so sizes read earlier are
// out of date.
Status TGPImage::RotateFlip(RotateFlipType rotateFlipType) {
    return RecordStatus(GdipImageRotateFlip(NativeHandle(), rotateFlipType));
}

TGPBitmap::TGPBitmap(const IStreamPtr& stream, bool useEmbeddedColorManagement) {
    // The bitmap functions write a GpBitmap pointer, and a GpBitmap** does not convert to
    // GpImage**, hence the explicit type.
    CreateNative<GpBitmap>([&](GpBitmap** b) {
        return useEmbeddedColorManagement ? GdipCreateBitmapFromStreamICM(stream.get(), b)
                                          : GdipCreateBitmapFromStream(stream.get(), b);
    });
}

TGPBitmap::TGPBitmap(INT width, INT height, INT format) {
    CreateNative<GpBitmap>([&](GpBitmap** b) {
        return GdipCreateBitmapFromScan0(width, height, 0, format, nullptr, b);
    });
}

TGPBitmap::TGPBitmap(GpBitmap* nativeBitmap) : TGPImage(nativeBitmap, Ok) {}

std::unique_ptr<TGPBitmap> TGPBitmap::FromStream(const IStreamPtr& stream,
                                                 bool useEmbeddedColorManagement) {
    return std::make_unique<TGPBitmap>(stream, useEmbeddedColorManagement);
}

// On success the caller owns the GDI bitmap and must free it with DeleteObject. The background
// colour shows through where the picture is transparent.
Status TGPBitmap::GetHBITMAP(ARGB colorBackground, void*& hbmReturn) {
    return RecordStatus(GdipCreateHBITMAPFromBitmap(Bitmap(), &hbmReturn, colorBackground));
}

// Coordinates outside the bitmap give InvalidParameter; test the status before using the colour,
// which is not preset here.
Status TGPBitmap::GetPixel(INT x, INT y, ARGB& color) {
    return RecordStatus(GdipBitmapGetPixel(Bitmap(), x, y, &color));
}

Status TGPBitmap::SetPixel(INT x, INT y, ARGB color) {
    return RecordStatus(GdipBitmapSetPixel(Bitmap(), x, y, color));
}
