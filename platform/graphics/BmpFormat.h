// Internal: what the BMP file format says about itself, and writing a bitmap in the depth
// its pixel format asks for.
#pragma once

#include "platform/graphics/Bitmap.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <optional>

constexpr int kBmpFileHeaderSize = 14;

// The file's total size from its header; nullopt for bytes that do not start a BMP file.
std::optional<std::uint32_t> BmpFileSize(const QByteArray& header);
// The pixel format of the file's bits per pixel (pfCustom for a depth it has no name for).
TPixelFormat BmpPixelFormat(const QByteArray& data);
// BMP file bytes of image with the depth of format: 1 or 8 bits with a palette (4 bits
// for pf4bit while the image has at most 16 colours, else 8), 32 bits with the alpha
// channel, 24 bits otherwise.
QByteArray EncodeBmp(const QImage& image, TPixelFormat format);
