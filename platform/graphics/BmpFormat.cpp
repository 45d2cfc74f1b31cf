/*
 * Reads the few BMP header fields the bitmap code needs and writes images back as BMP files.
 * EncodeBmp sends 32-bit images to a writer of its own, EncodeBgra, and leaves the other depths to
 * Qt after reducing the colours where the format asks for it. The file's numbers are
 * little-endian, so they go through small helpers that work the same on any host.
 */
#include "platform/graphics/BmpFormat.h"

#include <QtCore/QBuffer>
#include <QtCore/QtEndian>

namespace {

constexpr int kInfoHeaderSize = 108;  // the version with colour masks, alpha included
// 14 + 14 = 28: the bit count sits 14 bytes into the info header, which follows the file header.
constexpr int kBitCountOffset = kBmpFileHeaderSize + 14;

// Does no bounds check: the caller makes sure that offset + 4 bytes exist. The data needn't be
// aligned.
std::uint32_t Le32(const QByteArray& data, int offset) {
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

void PutLe16(QByteArray& data, int offset, std::uint16_t value) {
    qToLittleEndian<quint16>(value, data.data() + offset);
}

void PutLe32(QByteArray& data, int offset, std::uint32_t value) {
    qToLittleEndian<quint32>(value, data.data() + offset);
}

// Qt writes 24 bits for every deep image; 32-bit bitmaps keep their alpha in our own
// writer: a bottom-up BGRA file whose header names the alpha mask, so readers keep it.
QByteArray EncodeBgra(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // BMP rows are padded to a multiple of 4 bytes; with 4 bytes per pixel they already are.
    const int rowBytes = argb.width() * 4;
    const int bitsOffset = kBmpFileHeaderSize + kInfoHeaderSize;
    // The pixels start at 14 + 108 = 122, so a 2 x 2 image takes 122 + 8 * 2 = 138 bytes. The zero
    // fill also supplies the header fields that aren't written below.
    QByteArray data(bitsOffset + rowBytes * argb.height(), '\0');
    data[0] = 'B';
    data[1] = 'M';
    PutLe32(data, 2, std::uint32_t(data.size()));
    PutLe32(data, 10, bitsOffset);
    PutLe32(data, kBmpFileHeaderSize, kInfoHeaderSize);
    PutLe32(data, kBmpFileHeaderSize + 4, std::uint32_t(argb.width()));
    // A positive height means the bottom row comes first, which the row offset in the loop has to
    // match.
    PutLe32(data, kBmpFileHeaderSize + 8, std::uint32_t(argb.height()));
    PutLe16(data, kBmpFileHeaderSize + 12, 1);
    PutLe16(data, kBitCountOffset, 32);
    PutLe32(data, kBmpFileHeaderSize + 16, 3);  // bit fields
    PutLe32(data, kBmpFileHeaderSize + 20, std::uint32_t(rowBytes * argb.height()));
    // The masks for red, green, blue and alpha, in that order, describe the same 0xAARRGGBB value
    // that the loop writes.
    PutLe32(data, kBmpFileHeaderSize + 40, 0x00FF0000u);
    PutLe32(data, kBmpFileHeaderSize + 44, 0x0000FF00u);
    PutLe32(data, kBmpFileHeaderSize + 48, 0x000000FFu);
    PutLe32(data, kBmpFileHeaderSize + 52, 0xFF000000u);
    PutLe32(data, kBmpFileHeaderSize + 56, 0x73524742u);  // sRGB
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        // In an image 3 rows high, y = 0 goes to the last row of the file and y = 2 right at
        // bitsOffset.
        const int row = bitsOffset + (argb.height() - 1 - y) * rowBytes;
        for (int x = 0; x < argb.width(); ++x) {
            PutLe32(data, row + x * 4, line[x]);  // 0xAARRGGBB: B, G, R, A in the file
        }
    }
    return data;
}

}  // namespace

// The number is passed on as the header states it; callers compare it with the bytes they really
// have.
std::optional<std::uint32_t> BmpFileSize(const QByteArray& header) {
    if (header.size() < kBmpFileHeaderSize || !header.startsWith("BM")) {
        return std::nullopt;
    }
    return Le32(header, 2);
}

TPixelFormat BmpPixelFormat(const QByteArray& data) {
    // The 2-byte field at 28 needs at least 30 bytes of data.
    if (data.size() < kBitCountOffset + 2) {
        return pfCustom;
    }
    switch (qFromLittleEndian<quint16>(data.constData() + kBitCountOffset)) {
        case 1:
            return pf1bit;
        case 4:
            return pf4bit;
        case 8:
            return pf8bit;
        case 16:
            return pf16bit;
        case 24:
            return pf24bit;
        case 32:
            return pf32bit;
        default:
            return pfCustom;
    }
}

QByteArray EncodeBmp(const QImage& image, TPixelFormat format) {
    if (format == pf32bit) {
        return EncodeBgra(image);
    }
    QImage written = image;
    if (format == pf1bit) {
        // Threshold dithering maps each pixel by its own colour, so flat areas stay flat instead
        // of turning into dot patterns.
        written = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    } else if (format == pf4bit || format == pf8bit) {
        written = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        // Qt writes 4 bits for up to 16 colours; a full palette keeps 8-bit files at 8.
        if (format == pf8bit) {
            QList<QRgb> palette = written.colorTable();
            // An image with 3 colours gets 253 black entries added; its pixel indexes stay valid
            // because the existing entries don't move.
            palette.resize(256, qRgb(0, 0, 0));
            written.setColorTable(palette);
        }
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    written.save(&buffer, "BMP");
    return data;
}
