// The image back end: decoding and encoding through Qt's codecs, and the pixel operations
// that replace an image's pixels.
#pragma once

#include "platform/gdip/ImageFormats.h"

#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <optional>

struct DecodedImage {
    QImage pixels;  // Format_ARGB32_Premultiplied
    int pixelFormat = PixelFormat32bppARGB;
    GUID rawFormat;
};

// UnknownImageFormat for bytes no codec knows, OutOfMemory when the pixels cannot be had,
// GenericError for a known format that fails to decode.
Status DecodeImage(const QByteArray& bytes, DecodedImage& decoded);
// The file's bytes in the format of a MIME type ("image/png", "image/jpeg", "image/bmp",
// "image/tiff"); quality 0..100 for JPEG, -1 for the default.
std::optional<QByteArray> EncodeImage(const QImage& pixels, const char* mimeType, int quality);
QImage RotatedFlipped(const QImage& pixels, RotateFlipType type);
QImage Scaled(const QImage& pixels, int width, int height);
// A premultiplied ARGB image of the size, transparent; null when it cannot be allocated.
QImage NewPixels(int width, int height);
