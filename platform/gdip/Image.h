// Images and bitmaps: pixels kept as premultiplied 32-bit ARGB, with the pixel format and raw
// format they were made with. Every image here is a bitmap. Graphics on an image share one
// painter (and one device context) for as long as any of them lives.
#pragma once

#include "platform/core/ComStream.h"
#include "platform/gdip/ImageFormats.h"

#include <QtGui/QImage>

#include <memory>

struct ImageData {
    QImage pixels;  // Format_ARGB32_Premultiplied
};

struct ImageSurface;

struct GpImage {
    virtual ~GpImage() = default;
    std::shared_ptr<ImageData> data = std::make_shared<ImageData>();
    int pixelFormat = PixelFormat32bppARGB;
    GUID rawFormat = ImageFormatMemoryBMP;
    std::weak_ptr<ImageSurface> surface;

    const QImage& Pixels() const { return data->pixels; }
    // A graphics draws on the image: its pixels cannot be replaced meanwhile.
    bool Busy() const { return !surface.expired(); }
};

struct GpBitmap : GpImage {};

// A new bitmap with pixels of its own: pixels shared with another image are copied (clones,
// textures), pixels handed over alone are taken as they are.
GpBitmap* NewBitmap(QImage pixels, int pixelFormat, const GUID& rawFormat);

Status GdipLoadImageFromStream(IStream* stream, GpImage** image);
Status GdipLoadImageFromStreamICM(IStream* stream, GpImage** image);
Status GdipLoadImageFromFile(const WCHAR* filename, GpImage** image);
Status GdipLoadImageFromFileICM(const WCHAR* filename, GpImage** image);
Status GdipCreateBitmapFromStream(IStream* stream, GpBitmap** bitmap);
Status GdipCreateBitmapFromStreamICM(IStream* stream, GpBitmap** bitmap);
Status GdipCreateBitmapFromFile(const WCHAR* filename, GpBitmap** bitmap);
// Stride 0 and no buffer: a new transparent bitmap; with a buffer, its rows are copied.
Status GdipCreateBitmapFromScan0(INT width, INT height, INT stride, int format, BYTE* scan0,
                                 GpBitmap** bitmap);
Status GdipCloneImage(GpImage* image, GpImage** clone);
Status GdipDisposeImage(GpImage* image);
Status GdipGetImageWidth(GpImage* image, UINT* width);
Status GdipGetImageHeight(GpImage* image, UINT* height);
Status GdipGetImagePixelFormat(GpImage* image, int* format);
Status GdipGetImageRawFormat(GpImage* image, GUID* format);
// A scaled copy; 0 for a side means 120 pixels.
Status GdipGetImageThumbnail(GpImage* image, UINT thumbWidth, UINT thumbHeight,
                             GpImage** thumbImage, GetThumbnailImageAbort callback,
                             void* callbackData);
Status GdipImageRotateFlip(GpImage* image, RotateFlipType rotateFlipType);
// Colours read unpremultiplied.
Status GdipBitmapGetPixel(GpBitmap* bitmap, INT x, INT y, ARGB* color);
Status GdipBitmapSetPixel(GpBitmap* bitmap, INT x, INT y, ARGB color);
// Not built: nothing here needs a GDI bitmap or a multi-frame file.
Status GdipCreateHBITMAPFromBitmap(GpBitmap* bitmap, void** hbmReturn, ARGB background);
Status GdipSaveAddImage(GpImage* image, GpImage* newImage, const EncoderParameters* params);
Status GdipGetImageGraphicsContext(GpImage* image, GpGraphics** graphics);
