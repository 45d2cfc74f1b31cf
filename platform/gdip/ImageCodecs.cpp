/*
 * Turns file bytes into premultiplied ARGB pixels and back through Qt's readers and writers, and
 * creates, turns and resizes such pixels. Decoding first looks for the same bytes among recent
 * results, then matches the leading bytes against a signature table; the matching row picks both
 * the Qt reader and the raw format to report. The pixel format reported comes from the file header
 * or from the image as Qt read it, before conversion. Encoding picks its writer by MIME type and
 * shares no state with decoding.
 */
#include "platform/gdip/ImageCodecs.h"

#include "platform/graphics/RecentDecodes.h"
#include "platform/graphics/TransparentImage.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>
#include <QtGui/QImageWriter>

#include <cstring>

namespace {

// 2^28 pixels take 1 GiB at 4 bytes each. The tests use `>`, so 16384 x 16384 is still accepted.
constexpr qint64 kMaxPixels = qint64(1) << 28;

// The length is stored because some signatures contain zero bytes, where a string length would
// stop early.
struct Signature {
    const char* bytes;
    int length;
    GUID format;
    const char* qtFormat;
};

const Signature kSignatures[] = {
    {"\x89PNG\r\n\x1A\n", 8, ImageFormatPNG, "png"},
    {"\xFF\xD8\xFF", 3, ImageFormatJPEG, "jpeg"},
    {"GIF87a", 6, ImageFormatGIF, "gif"},
    {"GIF89a", 6, ImageFormatGIF, "gif"},
    {"BM", 2, ImageFormatBMP, "bmp"},
    {"II*\0", 4, ImageFormatTIFF, "tiff"},
    {"MM\0*", 4, ImageFormatTIFF, "tiff"},
    {"\0\0\1\0", 4, ImageFormatIcon, "ico"},
};

RecentDecodes<DecodedImage>& KeptDecodes() {
    static RecentDecodes<DecodedImage> decodes;
    return decodes;
}

// The size test stands before memcmp so that a file shorter than a signature is never read past
// its end. Empty input matches no row and gives nullptr.
const Signature* Recognise(const QByteArray& bytes) {
    for (const Signature& s : kSignatures) {
        if (bytes.size() >= s.length && std::memcmp(bytes.constData(), s.bytes, s.length) == 0) {
            return &s;
        }
    }
    return nullptr;
}

// The pixel format GDI+ reports for a file: from the file's own header where Qt widens
// the pixels (24-bit BMP and PNG files), else from what Qt decoded.
int PixelFormatOf(const QByteArray& bytes, const GUID& raw, const QImage& image) {
    // Reads past the end give 0, and the cast to quint8 keeps bytes from 0x80 up from turning
    // negative.
    const auto at = [&](int i) { return i < bytes.size() ? quint8(bytes[i]) : 0; };
    if (raw == ImageFormatBMP && bytes.size() > 29) {
        // The bit count is a little-endian 16-bit value at offset 28: bytes 0x18 0x00 give 24. The
        // size test above guarantees that both bytes exist.
        switch (at(28) | at(29) << 8) {
            case 1:
                return PixelFormat1bppIndexed;
            case 4:
                return PixelFormat4bppIndexed;
            case 8:
                return PixelFormat8bppIndexed;
            case 16:
                return PixelFormat16bppRGB565;
            case 24:
                return PixelFormat24bppRGB;
            default:
                return image.hasAlphaChannel() ? PixelFormat32bppARGB : PixelFormat32bppRGB;
        }
    }
    if (raw == ImageFormatPNG && bytes.size() > 25) {
        // Offset 25 is the PNG colour type: 8 signature bytes, 8 of chunk length and type, 8 of
        // width and height, 1 of bit depth. The depth is not consulted, so palette and grey files
        // report 8 bits even when they store fewer.
        switch (at(25)) {
            case 2:
                return PixelFormat24bppRGB;
            case 3:
            case 0:
                return PixelFormat8bppIndexed;
            default:
                return PixelFormat32bppARGB;
        }
    }
    if (raw == ImageFormatJPEG) {
        return image.format() == QImage::Format_Grayscale8 ? PixelFormat8bppIndexed
                                                           : PixelFormat24bppRGB;
    }
    if (raw == ImageFormatGIF) {
        return PixelFormat8bppIndexed;
    }
    // Reached by TIFF and icon files, and by BMP or PNG data too short for the header tests above.
    switch (image.format()) {
        case QImage::Format_Mono:
        case QImage::Format_MonoLSB:
            return PixelFormat1bppIndexed;
        case QImage::Format_Indexed8:
        case QImage::Format_Grayscale8:
            return PixelFormat8bppIndexed;
        case QImage::Format_RGB888:
            return PixelFormat24bppRGB;
        case QImage::Format_RGB32:
            return PixelFormat32bppRGB;
        default:
            return PixelFormat32bppARGB;
    }
}

}  // namespace

QImage NewPixels(int width, int height) {
    // Widening one factor first makes the product 64-bit; 65536 x 65536 would not fit in an int.
    if (width <= 0 || height <= 0 || qint64(width) * height > kMaxPixels) {
        return QImage();
    }
    return TransparentImage(QSize(width, height));
}

Status DecodeImage(const QByteArray& bytes, DecodedImage& decoded) {
    // A hit skips both recognition and decoding, and brings its formats along with the pixels.
    if (std::optional<DecodedImage> kept = KeptDecodes().Find(bytes)) {
        decoded = std::move(*kept);
        return Ok;
    }
    const Signature* signature = Recognise(bytes);
    if (signature == nullptr) {
        return UnknownImageFormat;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, signature->qtFormat);
    // The size is asked for before the pixels are read, so an oversized image is refused without
    // decoding it. A reader that cannot tell the size returns an invalid one, and the limit is
    // then not applied.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPixels) {
        return OutOfMemory;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        return GenericError;
    }
    decoded.rawFormat = signature->format;
    // Must use `image` as read: after the conversion below the format would be the same for every
    // file.
    decoded.pixelFormat = PixelFormatOf(bytes, signature->format, image);
    decoded.pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (decoded.pixels.isNull()) {
        return OutOfMemory;
    }
    // Only a complete result gets here, so a failed decode is tried afresh on the next call.
    KeptDecodes().Keep(bytes, decoded, decoded.pixels.sizeInBytes());
    return Ok;
}

std::optional<QByteArray> EncodeImage(const QImage& pixels, const char* mimeType, int quality) {
    static const std::pair<const char*, const char*> kFormats[] = {
        {"image/png", "png"}, {"image/jpeg", "jpeg"}, {"image/bmp", "bmp"}, {"image/tiff", "tiff"}};
    for (const auto& [mime, format] : kFormats) {
        // The MIME type must match exactly, case included; an unlisted one ends in nullopt, as a
        // failed write does.
        if (std::strcmp(mime, mimeType) != 0) {
            continue;
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        // A negative quality leaves the writer's own default in force.
        if (quality >= 0) {
            writer.setQuality(quality);
        }
        // JPEG holds no alpha.
        const bool opaque = std::strcmp(format, "jpeg") == 0;
        QImage source =
            pixels.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        if (!writer.write(source)) {
            return std::nullopt;
        }
        return bytes;
    }
    return std::nullopt;
}

QImage RotatedFlipped(const QImage& pixels, RotateFlipType type) {
    QImage result = pixels;
    // The low two bits count clockwise quarter turns and bit 4 asks for a left-right mirror
    // afterwards. RotateNoneFlipY is 6: a half turn, then the mirror, which together flip top to
    // bottom. The order matters: mirroring first would make Rotate90FlipX come out as
    // Rotate270FlipX.
    const int rotation = type & 3;
    if (rotation != 0) {
        result = result.transformed(QTransform().rotate(90.0 * rotation));
    }
    if (type & 4) {
        result = result.mirrored(true, false);
    }
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Stretches to exactly the given size without keeping proportions. A width or height of zero or
// less gives a null image.
QImage Scaled(const QImage& pixels, int width, int height) {
    return pixels.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
