/*
 * Makes bitmaps from streams, files, raw rows and other images, and reads or edits their pixels.
 * Encoded input is read whole into memory, then decoded; each of these ways of making a bitmap
 * ends in NewBitmap, which gives it pixels of its own. Pixels are held premultiplied, so
 * single-pixel calls convert on the way in and out. A graphics made on an image keeps a shared
 * surface alive, and while that lives the image reports itself busy and refuses to be rotated or
 * flipped.
 */
#include "platform/gdip/Image.h"

#include "platform/gdip/Check.h"
#include "platform/gdip/Graphics.h"
#include "platform/gdip/ImageCodecs.h"
#include "platform/gdip/ImageSurface.h"

#include <QtCore/QFile>

#include <utility>

namespace {

// A GpBitmap pointer converts to either handle type, so one template serves the GpImage and
// GpBitmap calls. The result is written only after decoding succeeds.
template <typename Handle>
Status Decoded(const QByteArray& bytes, Handle** result) {
    DecodedImage decoded;
    if (const Status s = DecodeImage(bytes, decoded); s != Ok) {
        return s;
    }
    *result = NewBitmap(std::move(decoded.pixels), decoded.pixelFormat, decoded.rawFormat);
    return Ok;
}

template <typename Handle>
Status FromStream(IStream* stream, Handle** result) {
    GDIP_CHECK(stream, result);
    std::vector<unsigned char> bytes;
    if (!ReadWholeStream(*stream, bytes)) {
        return Win32Error;
    }
    // QByteArray copies the bytes, and the temporary lives until Decoded returns.
    return Decoded(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())),
                   result);
}

template <typename Handle>
Status FromFile(const WCHAR* filename, Handle** result) {
    GDIP_CHECK(filename, result);
    QFile file(QString::fromUtf16(filename));
    if (!file.open(QIODevice::ReadOnly)) {
        // A failed open is told apart by existence: a file that is there but cannot be opened is
        // AccessDenied.
        return file.exists() ? AccessDenied : FileNotFound;
    }
    return Decoded(file.readAll(), result);
}

// Must list exactly the formats FromRows maps. One added only here would be read as 24-bit BGR,
// the last branch there.
bool KnownFormat(int format) {
    return format == PixelFormat32bppARGB || format == PixelFormat32bppPARGB ||
           format == PixelFormat32bppRGB || format == PixelFormat24bppRGB;
}

// The caller's rows as premultiplied ARGB.
QImage FromRows(INT width, INT height, INT stride, int format, const BYTE* scan0) {
    const QImage::Format layout = format == PixelFormat32bppARGB ? QImage::Format_ARGB32
                                  : format == PixelFormat32bppPARGB
                                      ? QImage::Format_ARGB32_Premultiplied
                                  : format == PixelFormat32bppRGB ? QImage::Format_RGB32
                                                                  : QImage::Format_BGR888;
    // The QImage only wraps the caller's rows. Conversion makes a new buffer, except for rows
    // already premultiplied, which still point at the caller's memory until NewBitmap detaches
    // them.
    return QImage(scan0, width, height, stride, layout)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

// The caller owns the result and frees it with GdipDisposeImage.
GpBitmap* NewBitmap(QImage pixels, int pixelFormat, const GUID& rawFormat) {
    auto* bitmap = new GpBitmap;
    bitmap->data->pixels = std::move(pixels);
    // Copies if the pixels are shared or wrap a read-only buffer. Without it a clone would share
    // its source's pixels, and a bitmap made from premultiplied rows would depend on the caller's
    // buffer.
    bitmap->data->pixels.detach();
    bitmap->pixelFormat = pixelFormat;
    bitmap->rawFormat = rawFormat;
    return bitmap;
}

Status GdipLoadImageFromStream(IStream* stream, GpImage** image) {
    return FromStream(stream, image);
}

// Reads exactly as the plain form does; the ICM variants below do likewise.
Status GdipLoadImageFromStreamICM(IStream* stream, GpImage** image) {
    return FromStream(stream, image);
}

Status GdipLoadImageFromFile(const WCHAR* filename, GpImage** image) {
    return FromFile(filename, image);
}

Status GdipLoadImageFromFileICM(const WCHAR* filename, GpImage** image) {
    return FromFile(filename, image);
}

Status GdipCreateBitmapFromStream(IStream* stream, GpBitmap** bitmap) {
    return FromStream(stream, bitmap);
}

Status GdipCreateBitmapFromStreamICM(IStream* stream, GpBitmap** bitmap) {
    return FromStream(stream, bitmap);
}

Status GdipCreateBitmapFromFile(const WCHAR* filename, GpBitmap** bitmap) {
    return FromFile(filename, bitmap);
}

Status GdipCreateBitmapFromScan0(INT width, INT height, INT stride, int format, BYTE* scan0,
                                 GpBitmap** bitmap) {
    GDIP_CHECK(bitmap);
    // A zero stride is refused only with a buffer, as the stride is not used without one.
    if (width <= 0 || height <= 0 || !KnownFormat(format) || (scan0 != nullptr && stride == 0)) {
        return InvalidParameter;
    }
    QImage pixels =
        scan0 ? FromRows(width, height, stride, format, scan0) : NewPixels(width, height);
    if (pixels.isNull()) {
        return OutOfMemory;
    }
    *bitmap = NewBitmap(std::move(pixels), format, ImageFormatMemoryBMP);
    return Ok;
}

// The clone takes pixels and formats but not the surface, so a clone of a busy image is not busy
// itself.
Status GdipCloneImage(GpImage* image, GpImage** clone) {
    GDIP_CHECK(image, clone);
    *clone = NewBitmap(image->Pixels(), image->pixelFormat, image->rawFormat);
    return Ok;
}

Status GdipDisposeImage(GpImage* image) {
    GDIP_CHECK(image);
    // The pixels sit in a shared ImageData and go with its last owner, which need not be this
    // image.
    delete image;
    return Ok;
}

Status GdipGetImageWidth(GpImage* image, UINT* width) {
    GDIP_CHECK(image, width);
    *width = UINT(image->Pixels().width());
    return Ok;
}

Status GdipGetImageHeight(GpImage* image, UINT* height) {
    GDIP_CHECK(image, height);
    *height = UINT(image->Pixels().height());
    return Ok;
}

Status GdipGetImagePixelFormat(GpImage* image, int* format) {
    GDIP_CHECK(image, format);
    *format = image->pixelFormat;
    return Ok;
}

Status GdipGetImageRawFormat(GpImage* image, GUID* format) {
    GDIP_CHECK(image, format);
    *format = image->rawFormat;
    return Ok;
}

Status GdipGetImageThumbnail(GpImage* image, UINT thumbWidth, UINT thumbHeight,
                             GpImage** thumbImage, GetThumbnailImageAbort, void*) {
    GDIP_CHECK(image, thumbImage);
    constexpr UINT kDefaultSide = 120;
    // The sides default separately and the proportions are not kept: 0 x 60 gives 120 x 60. The
    // abort callback is ignored.
    const UINT width = thumbWidth ? thumbWidth : kDefaultSide;
    const UINT height = thumbHeight ? thumbHeight : kDefaultSide;
    // A trial allocation, dropped at once, that turns away sizes no image can be made for before
    // scaling starts.
    if (NewPixels(INT(width), INT(height)).isNull()) {
        return OutOfMemory;
    }
    *thumbImage = NewBitmap(Scaled(image->Pixels(), INT(width), INT(height)), PixelFormat32bppPARGB,
                            ImageFormatMemoryBMP);
    return Ok;
}

Status GdipImageRotateFlip(GpImage* image, RotateFlipType rotateFlipType) {
    GDIP_CHECK(image);
    // The range test relies on the eight values being consecutive, from RotateNoneFlipNone to
    // Rotate270FlipX.
    if (rotateFlipType < RotateNoneFlipNone || rotateFlipType > Rotate270FlipX) {
        return InvalidParameter;
    }
    if (image->Busy()) {
        return ObjectBusy;
    }
    // The pixels are replaced, not edited in place, since a quarter turn changes the size: 200 x
    // 100 becomes 100 x 200. Hence the busy check above.
    image->data->pixels = RotatedFlipped(image->Pixels(), rotateFlipType);
    return Ok;
}

Status GdipBitmapGetPixel(GpBitmap* bitmap, INT x, INT y, ARGB* color) {
    GDIP_CHECK(bitmap, color);
    // Also refuses negative coordinates; in a 200 x 100 bitmap the last pixel is (199, 99).
    if (!bitmap->Pixels().valid(x, y)) {
        return InvalidParameter;
    }
    *color = ARGB(qUnpremultiply(bitmap->Pixels().pixel(x, y)));
    return Ok;
}

Status GdipBitmapSetPixel(GpBitmap* bitmap, INT x, INT y, ARGB color) {
    GDIP_CHECK(bitmap);
    if (!bitmap->Pixels().valid(x, y)) {
        return InvalidParameter;
    }
    // Premultiplying loses detail at low alpha: 0x80FF0000 is stored with red 128, and a colour
    // with alpha 0 is stored as 0 and reads back as 0.
    bitmap->data->pixels.setPixel(x, y, qPremultiply(QRgb(color)));
    return Ok;
}

Status GdipCreateHBITMAPFromBitmap(GpBitmap* bitmap, void** hbmReturn, ARGB) {
    GDIP_CHECK(bitmap, hbmReturn);
    // The output handle is left unwritten.
    return NotImplemented;
}

Status GdipSaveAddImage(GpImage* image, GpImage* newImage, const EncoderParameters*) {
    GDIP_CHECK(image, newImage);
    return NotImplemented;
}

Status GdipGetImageGraphicsContext(GpImage* image, GpGraphics** graphics) {
    GDIP_CHECK(image, graphics);
    // The image holds its surface only weakly, so this pointer and the graphics' keepAlive below
    // carry it. Without keepAlive the surface could end with this function, and the graphics would
    // be left on a device context that is gone.
    const std::shared_ptr<ImageSurface> surface = SurfaceOf(*image);
    GraphicsOnContext(&surface->dc, graphics);
    (*graphics)->keepAlive = surface;
    return Ok;
}
