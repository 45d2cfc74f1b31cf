/*
 * Decodes uncompressed BMP files and the first image of an icon file into a QImage. Each entry
 * point checks the file's own header, then ReadHeader turns the bitmap header into a DibLayout and
 * ReadPixels follows that layout to the colour rows. Icons take their transparency from the alpha
 * channel or from the mask rows behind the colours, and an icon entry stored as PNG goes to Qt's
 * reader instead. Input that is cut short or of a kind not handled gives nullopt.
 */
#include "platform/graphics/DibFormat.h"

#include "platform/graphics/BmpFormat.h"

#include <QtGui/QColor>

#include <array>
#include <cstdint>

namespace {

constexpr qsizetype kDibInfoHeaderSize = 40;
constexpr qsizetype kIconDirectorySize = 6;
constexpr qsizetype kIconEntrySize = 16;
// At 32 bits per pixel the largest image has 65536 * 16384 bytes of rows, 1 GiB, so the size
// products also fit a signed 32-bit qsizetype.
constexpr qsizetype kLargestSide = 16384;
constexpr std::array<char, 8> kPngSignature = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};

// Little-endian reads inside one span of a file; callers check every range with Has first.
class Span {
public:
    // Holds a reference to the data, which must outlive the span. The offset and size are taken
    // unchecked.
    Span(const QByteArray& data, qsizetype offset, qsizetype size)
        : data_(data), offset_(offset), size_(size) {}

    // Compares with the room left instead of adding at and count, which could overflow: with size
    // 10, at 8 and count 4 the test is 4 <= 2, false.
    bool Has(qsizetype at, qsizetype count) const {
        return at >= 0 && count >= 0 && at <= size_ && count <= size_ - at;
    }
    // Without the unsigned cast, a byte of 0x80 or more could turn negative and spoil the shifts
    // in Word.
    std::uint8_t Byte(qsizetype at) const { return std::uint8_t(data_[offset_ + at]); }
    std::uint16_t Word(qsizetype at) const { return std::uint16_t(Byte(at) | Byte(at + 1) << 8); }
    std::uint32_t Dword(qsizetype at) const {
        return std::uint32_t(Word(at)) | std::uint32_t(Word(at + 2)) << 16;
    }
    std::int32_t Long(qsizetype at) const { return std::int32_t(Dword(at)); }
    QByteArray Bytes() const { return data_.mid(offset_, size_); }
    bool StartsWithPng() const {
        if (!Has(0, qsizetype(kPngSignature.size()))) {
            return false;
        }
        for (std::size_t i = 0; i < kPngSignature.size(); ++i) {
            // Both sides are char, so the first byte, 0x89, compares equal whether char is signed
            // or not.
            if (char(Byte(qsizetype(i))) != kPngSignature[i]) {
                return false;
            }
        }
        return true;
    }

private:
    const QByteArray& data_;
    qsizetype offset_;
    qsizetype size_;
};

// Rows are padded to a multiple of four bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32
// = 8 units, so 32 bytes.
qsizetype RowBytes(qsizetype width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// Pixel x of a row: a palette index, or the colour as 0xAARRGGBB (24 bits: alpha 0xFF).
std::uint32_t PixelBits(const Span& span, qsizetype row, qsizetype x, int bitsPerPixel) {
    switch (bitsPerPixel) {
        case 1:
            // The leftmost pixel is the highest bit: x = 10 is bit 5 of the second byte.
            return (span.Byte(row + x / 8) >> (7 - x % 8)) & 1;
        case 4:
            return (span.Byte(row + x / 2) >> (x % 2 == 0 ? 4 : 0)) & 0xF;
        case 8:
            return span.Byte(row + x);
        case 24:
            return std::uint32_t(span.Byte(row + 3 * x)) |
                   std::uint32_t(span.Byte(row + 3 * x + 1)) << 8 |
                   std::uint32_t(span.Byte(row + 3 * x + 2)) << 16 | 0xFF000000u;
        default:
            // ReadHeader lets through no other depth than 32 here. The fourth byte is returned as
            // stored, and the callers decide whether it is alpha.
            return span.Dword(row + 4 * x);
    }
}

// Where a bitmap's parts lie in its span, and how its rows run.
struct DibLayout {
    qsizetype width = 0;
    qsizetype height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    // Offsets count from the start of the span, not of the file.
    qsizetype palette = 0;
    // In entries of four bytes; 0 for 24 and 32 bits.
    qsizetype paletteSize = 0;
    qsizetype pixels = 0;
};

// The header at the start of span; nullopt for kinds not decoded here. An icon's height counts
// its colour rows and its mask rows.
std::optional<DibLayout> ReadHeader(const Span& span, bool icon) {
    if (!span.Has(0, kDibInfoHeaderSize)) {
        return std::nullopt;
    }
    const std::uint32_t headerSize = span.Dword(0);
    const qsizetype width = span.Long(4);
    qsizetype height = span.Long(8);
    const int bitsPerPixel = span.Word(14);
    const std::uint32_t compression = span.Dword(16);
    const std::uint32_t coloursUsed = span.Dword(32);
    const bool knownDepth = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 ||
                            bitsPerPixel == 24 || bitsPerPixel == 32;
    // Longer headers are accepted, but their extra fields are not read; they only move the palette
    // further back.
    if (headerSize < kDibInfoHeaderSize || headerSize > 1024 || !knownDepth || compression != 0) {
        return std::nullopt;
    }
    DibLayout layout;
    layout.topDown = height < 0 && !icon;
    // A negative height means rows stored from the top down. For an icon it stays negative and is
    // refused by the range check below.
    height = height < 0 && !icon ? -height : height;
    if (icon) {
        if (height % 2 != 0) {
            return std::nullopt;
        }
        // A stored height of 64 means 32 colour rows and 32 mask rows.
        height /= 2;
    }
    if (width <= 0 || width > kLargestSide || height <= 0 || height > kLargestSide) {
        return std::nullopt;
    }
    layout.width = width;
    layout.height = height;
    layout.bitsPerPixel = bitsPerPixel;
    layout.palette = qsizetype(headerSize);
    if (bitsPerPixel <= 8) {
        layout.paletteSize =
            coloursUsed != 0 ? qsizetype(coloursUsed) : qsizetype(1) << bitsPerPixel;
        // A count of 0 stands for the full palette, 16 entries at 4 bits. The limit also bounds
        // the product in the next offset.
        if (layout.paletteSize > 256) {
            return std::nullopt;
        }
    }
    // The place for pixels that directly follow the palette, 40 + 4 * 16 = 104 at 4 bits.
    // DecodeBmpFile replaces it with the offset its file gives.
    layout.pixels = layout.palette + 4 * layout.paletteSize;
    return layout;
}

// The colour rows; nullopt when the span is too short for them. Palette entries carry no
// alpha; an index past the palette is black.
std::optional<QImage> ReadPixels(const Span& span, const DibLayout& layout, QImage::Format format) {
    const qsizetype rowBytes = RowBytes(layout.width, layout.bitsPerPixel);
    // These two checks cover the palette and pixel reads in the loops below, which test no range
    // themselves.
    if (!span.Has(layout.palette, 4 * layout.paletteSize) ||
        !span.Has(layout.pixels, rowBytes * layout.height)) {
        return std::nullopt;
    }
    QImage image(int(layout.width), int(layout.height), format);
    if (image.isNull()) {
        return std::nullopt;
    }
    for (qsizetype y = 0; y < layout.height; ++y) {
        // Bottom-up rows are mirrored: in an image three rows high, y = 0 reads stored row 2.
        const qsizetype row =
            layout.pixels + (layout.topDown ? y : layout.height - 1 - y) * rowBytes;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (qsizetype x = 0; x < layout.width; ++x) {
            std::uint32_t value = PixelBits(span, row, x, layout.bitsPerPixel);
            if (layout.bitsPerPixel <= 8) {
                value = value < std::uint32_t(layout.paletteSize)
                            ? (span.Dword(layout.palette + 4 * qsizetype(value)) | 0xFF000000u)
                            : 0xFF000000u;
            }
            line[x] = value;
        }
    }
    return image;
}

std::optional<QImage> DecodeIconBitmap(const Span& span) {
    const std::optional<DibLayout> layout = ReadHeader(span, true);
    if (!layout) {
        return std::nullopt;
    }
    std::optional<QImage> image = ReadPixels(span, *layout, QImage::Format_ARGB32);
    if (!image) {
        return std::nullopt;
    }
    // The mask starts right after the colour rows: for 32 by 32 pixels at 32 bits and a 40-byte
    // header, at 40 + 128 * 32 = 4136.
    const qsizetype mask =
        layout->pixels + RowBytes(layout->width, layout->bitsPerPixel) * layout->height;
    const qsizetype maskRow = RowBytes(layout->width, 1);
    const bool hasMask = span.Has(mask, maskRow * layout->height);
    // One pixel with alpha other than 0 is enough. If the fourth byte is 0 throughout, the channel
    // counts as unused and the mask decides, as otherwise the icon would be invisible.
    bool hasAlpha = false;
    if (layout->bitsPerPixel == 32) {
        for (int y = 0; y < image->height() && !hasAlpha; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image->constScanLine(y));
            for (int x = 0; x < image->width() && !hasAlpha; ++x) {
                hasAlpha = qAlpha(line[x]) != 0;
            }
        }
    }
    // Only a 32-bit image may leave its mask out; its alpha channel, if it has one, is used
    // instead of the mask.
    if (hasAlpha) {
        return image;
    }
    if (!hasMask) {
        return std::nullopt;
    }
    for (qsizetype y = 0; y < layout->height; ++y) {
        const qsizetype row = mask + (layout->height - 1 - y) * maskRow;
        auto* line = reinterpret_cast<QRgb*>(image->scanLine(int(y)));
        for (qsizetype x = 0; x < layout->width; ++x) {
            const bool transparent = PixelBits(span, row, x, 1) != 0;
            // A set mask bit clears the pixel, colour included; the others become opaque.
            line[x] = transparent ? 0 : (line[x] | 0xFF000000u);
        }
    }
    return image;
}

}  // namespace

std::optional<QImage> DecodeBmpFile(const QByteArray& data) {
    const Span file(data, 0, data.size());
    if (!file.Has(0, kBmpFileHeaderSize) || file.Byte(0) != 'B' || file.Byte(1) != 'M') {
        return std::nullopt;
    }
    const Span dib(data, kBmpFileHeaderSize, data.size() - kBmpFileHeaderSize);
    std::optional<DibLayout> layout = ReadHeader(dib, false);
    const qsizetype pixels = qsizetype(file.Dword(10)) - kBmpFileHeaderSize;
    // A gap between palette and pixels is allowed, an overlap is not. This also refuses an offset
    // that points into the file header.
    if (!layout || pixels < layout->palette + 4 * layout->paletteSize) {
        return std::nullopt;
    }
    layout->pixels = pixels;
    std::optional<QImage> image = ReadPixels(dib, *layout, QImage::Format_RGB32);
    // The lower depths already carry 0xFF, from PixelBits or from the palette lookup.
    if (image && layout->bitsPerPixel == 32) {
        // RGB32 asks for 0xFF in the fourth byte.
        for (int y = 0; y < image->height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image->scanLine(y));
            for (int x = 0; x < image->width(); ++x) {
                line[x] |= 0xFF000000u;
            }
        }
    }
    return image;
}

std::optional<QImage> DecodeFirstIcon(const QByteArray& data) {
    const Span file(data, 0, data.size());
    // The three words are the reserved 0, the type, where 1 means icon, and the number of entries.
    if (!file.Has(0, kIconDirectorySize + kIconEntrySize) || file.Word(0) != 0 ||
        file.Word(2) != 1 || file.Word(4) == 0) {
        return std::nullopt;
    }
    // Only the data's size and place are taken from the entry; width, height and depth come from
    // the image itself.
    const auto size = qsizetype(file.Dword(kIconDirectorySize + 8));
    const auto offset = qsizetype(file.Dword(kIconDirectorySize + 12));
    if (!file.Has(offset, size)) {
        return std::nullopt;
    }
    const Span entry(data, offset, size);
    // The image's first bytes tell PNG from bitmap data.
    if (entry.StartsWithPng()) {
        QImage image;
        if (!image.loadFromData(entry.Bytes(), "PNG")) {
            return std::nullopt;
        }
        // Gives both kinds of icon the same pixel format, whatever the PNG held.
        return image.convertToFormat(QImage::Format_ARGB32);
    }
    return DecodeIconBitmap(entry);
}
