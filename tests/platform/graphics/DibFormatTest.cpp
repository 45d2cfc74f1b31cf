// Bitmaps inside BMP and icon files decoded without Qt's image reader: for every kind decoded
// here the pixels must be those Qt's reader gives (save one mask Qt leaves out); other kinds
// are left to Qt's reader.
#include "platform/graphics/DibFormat.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageGraphic.h"
#include "platform/graphics/Resources.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QtEndian>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Low byte first, as BMP and icon files store numbers: 0x1234 becomes 34 12.
void Put16(QByteArray& bytes, std::uint16_t value) {
    bytes.append(char(value & 0xFF)).append(char(value >> 8));
}

void Put32(QByteArray& bytes, std::uint32_t value) {
    Put16(bytes, std::uint16_t(value & 0xFFFF));
    Put16(bytes, std::uint16_t(value >> 16));
}

// The cases fill this by position, as in {5, 3, 24, 0, true}, so reordering the fields or
// inserting one changes their meaning without an error.
struct DibSpec {
    int width = 5;
    int height = 3;
    int bitsPerPixel = 24;
    int paletteSize = 0;   // entries written (and given as colours used when not 2^bpp)
    bool topDown = false;  // BMP only: a negative height
    bool alpha = false;    // 32 bits: varied fourth bytes, else 0
    std::uint32_t compression = 0;
};

// Rows are padded to whole 32-bit units: 5 pixels of 24 bits use 15 bytes, and (120 + 31) / 32 * 4
// gives 16.
int RowBytes(int width, int bits) {
    return (width * bits + 31) / 32 * 4;
}

// A header, palette and colour rows with pixel values that vary in every channel and index.
QByteArray Dib(const DibSpec& spec, int headerHeight) {
    // The header height is separate from spec.height, which sets the number of rows written,
    // because a BMP may negate it and an icon doubles it.
    QByteArray bytes;
    Put32(bytes, 40);
    Put32(bytes, std::uint32_t(spec.width));
    Put32(bytes, std::uint32_t(headerHeight));
    Put16(bytes, 1);
    Put16(bytes, std::uint16_t(spec.bitsPerPixel));
    Put32(bytes, spec.compression);
    Put32(bytes, 0);
    Put32(bytes, 2835);
    Put32(bytes, 2835);
    // A colour count of 0 in the header stands for the full 2^bpp entries. So 256 entries at 8
    // bits are written as 0, but 3 entries as 3.
    const bool fullPalette = spec.bitsPerPixel <= 8 && spec.paletteSize == (1 << spec.bitsPerPixel);
    Put32(bytes, std::uint32_t(fullPalette ? 0 : spec.paletteSize));
    Put32(bytes, 0);
    for (int i = 0; i < spec.paletteSize; ++i) {
        // Entry 0 is 0x102030 and entry 1 is 0x204060 + 0x0B0705 = 0x2B4765. The mask keeps the
        // fourth byte of each entry at zero.
        Put32(bytes, std::uint32_t(0x102030 * (i + 1) + 0x0B0705 * i) & 0xFFFFFF);
    }
    const int rowBytes = RowBytes(spec.width, spec.bitsPerPixel);
    for (int y = 0; y < spec.height; ++y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < spec.width; ++x) {
            const int seed = 7 * x + 13 * y + 1;
            switch (spec.bitsPerPixel) {
                case 1:
                    // The leftmost pixel is in the highest bit: x = 0 sets bit 7 of byte 0, x = 9
                    // sets bit 6 of byte 1.
                    row[x / 8] = char(row[x / 8] | ((seed & 1) << (7 - x % 8)));
                    break;
                case 4:
                    // The remainder keeps the index inside the palette. Even columns take the high
                    // four bits, odd ones the low four.
                    row[x / 2] = char(row[x / 2] | ((seed % spec.paletteSize) << (x % 2 ? 0 : 4)));
                    break;
                case 8:
                    row[x] = char(seed % spec.paletteSize);
                    break;
                default:
                    // Each channel has its own factor, so swapped channels show up: seed 1 gives
                    // the bytes 31, 48 and 65.
                    for (int c = 0; c < spec.bitsPerPixel / 8; ++c) {
                        row[x * spec.bitsPerPixel / 8 + c] = char(seed * (31 + 17 * c));
                    }
                    // Replaces the fourth byte the loop has just written, so that it is either
                    // varied or zero throughout the image.
                    if (spec.bitsPerPixel == 32) {
                        row[x * 4 + 3] = char(spec.alpha ? (seed * 40) & 0xFF : 0);
                    }
            }
        }
        bytes.append(row);
    }
    return bytes;
}

// Puts the 14-byte file header before the bitmap. The last field is the offset of the pixels,
// which follow the 40-byte header and 4 bytes per palette entry: 14 + 40 + 64 = 118 for 16
// colours.
QByteArray BmpFile(const DibSpec& spec) {
    const QByteArray dib = Dib(spec, spec.topDown ? -spec.height : spec.height);
    QByteArray file("BM");
    Put32(file, std::uint32_t(14 + dib.size()));
    Put32(file, 0);
    Put32(file, std::uint32_t(14 + 40 + 4 * spec.paletteSize));
    return file + dib;
}

// A mask that leaves every third pixel transparent (rows bottom-up, as stored).
bool Masked(int x, int storedRow) {
    return (x + storedRow) % 3 == 0;
}

// One bit per pixel, where a set bit means transparent. Rows are padded like colour rows, so 8
// pixels still take 4 bytes.
QByteArray Mask(int width, int height) {
    QByteArray mask;
    for (int y = 0; y < height; ++y) {
        QByteArray row(RowBytes(width, 1), '\0');
        for (int x = 0; x < width; ++x) {
            if (Masked(x, y)) {
                row[x / 8] = char(row[x / 8] | (1 << (7 - x % 8)));
            }
        }
        mask.append(row);
    }
    return mask;
}

// A 6-byte directory header and one 16-byte entry come first, so the image starts at offset 22.
// The entry says 32 bits whatever the image holds; the real depth is in the bitmap's own header.
QByteArray IconFile(const QByteArray& image, int width, int height, std::uint16_t type = 1) {
    QByteArray file;
    Put16(file, 0);
    Put16(file, type);
    Put16(file, 1);
    file.append(char(width)).append(char(height)).append('\0').append('\0');
    Put16(file, 1);
    Put16(file, 32);
    Put32(file, std::uint32_t(image.size()));
    Put32(file, 22);
    return file + image;
}

// The header height counts the colour rows and the mask rows together, 16 for an icon 8 high.
// Without the mask the header still claims both, which makes the data too short.
QByteArray IconBitmap(const DibSpec& spec, bool withMask = true) {
    QByteArray bytes = Dib(spec, 2 * spec.height);
    return withMask ? bytes + Mask(spec.width, spec.height) : bytes;
}

QImage QtDecoded(const QByteArray& data, const char* format) {
    QImage image;
    image.loadFromData(data, format);
    return image;
}

// Transparent pixels compare alike whatever colour they keep.
QImage Comparable(const QImage& image) {
    // Premultiplying scales each colour by its alpha, so a pixel of alpha 0 becomes all zeros. It
    // also brings both sides of a comparison to one format.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

struct BmpCase {
    std::string name;
    DibSpec spec;
};

class DecodedBmp : public ::testing::TestWithParam<BmpCase> {};

TEST_P(DecodedBmp, HasQtsPixels) {
    const QByteArray file = BmpFile(GetParam().spec);
    const std::optional<QImage> decoded = DecodeBmpFile(file);
    ASSERT_TRUE(decoded.has_value());
    // Qt may give an image with a palette as an indexed one, so it is converted to the decoder's
    // format before the images are compared.
    const QImage expected = QtDecoded(file, "BMP").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(decoded->format(), QImage::Format_RGB32);
    EXPECT_EQ(*decoded, expected);
}

// The widths cover rows with and without padding: 9 pixels of 1 bit use 2 of 4 bytes, while 4
// pixels of 8 bits fill their row exactly. The names become part of the test names, so they may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DecodedBmp,
    ::testing::Values(BmpCase{"mono", {9, 4, 1, 2}}, BmpCase{"sixteen_colours", {7, 3, 4, 16}},
                      BmpCase{"few_colours", {6, 5, 8, 3}}, BmpCase{"full_palette", {4, 2, 8, 256}},
                      BmpCase{"true_colour_padded_rows", {5, 3, 24}},
                      BmpCase{"top_down", {5, 3, 24, 0, true}},
                      BmpCase{"fourth_byte_ignored", {4, 4, 32, 0, false, true}}),
    [](const auto& info) { return info.param.name; });

TEST(BmpDecoding, LeavesOtherKindsAndDamagedFilesToQt) {
    DibSpec compressed{8, 2, 8, 4};
    // Only the header claims compression; the rows stay plain.
    compressed.compression = 1;
    QByteArray truncated = BmpFile({5, 3, 24});
    // The last row ends in one byte of padding, so removing 5 bytes also cuts into its pixels.
    truncated.chop(5);
    QByteArray pixelsInPalette = BmpFile({4, 2, 8, 16});
    // Byte 10 starts the pixel offset. With 54 in place of 118 the pixels would begin where the
    // palette does.
    pixelsInPalette[10] = char(14 + 40);
    QByteArray hugePalette = BmpFile({4, 2, 8, 4});
    // Offset 32 of the bitmap header is the number of colours used. The two bytes make it 0x012C =
    // 300, more than 8 bits can index.
    hugePalette[14 + 32] = char(0x2C);
    hugePalette[14 + 33] = char(0x01);
    QByteArray coreHeader = BmpFile({4, 2, 24});
    // Byte 14 starts the bitmap header's size, which now says 12 instead of 40.
    coreHeader[14] = char(12);
    QByteArray zeroWidth = BmpFile({4, 2, 24});
    // The width is 4, so clearing its lowest byte makes the whole field 0.
    zeroWidth[18] = 0;
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("BM"), BmpFile(compressed), truncated, pixelsInPalette,
          hugePalette, coreHeader, zeroWidth, QByteArray("XX") + BmpFile({4, 2, 24}).mid(2)}) {
        EXPECT_FALSE(DecodeBmpFile(bytes).has_value()) << bytes.toHex().toStdString();
    }
}

struct IconCase {
    std::string name;
    DibSpec spec;
};

class DecodedIcon : public ::testing::TestWithParam<IconCase> {};

// Qt's icon reader leaves out the mask of an icon of 24 bits, or of 32 without alpha (which it
// then shows wholly transparent); the system draws such icons opaque through their mask, as it
// does those with a palette. Their colours are those Qt reads from the same bitmap in a BMP
// file.
QImage ThroughMask(QImage image) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The image counts rows from the top and the mask from the bottom: in an icon 8 high,
            // row 0 is stored row 7.
            const bool masked = Masked(x, image.height() - 1 - y);
            image.setPixel(x, y, masked ? 0 : image.pixel(x, y) | 0xFF000000u);
        }
    }
    return image;
}

TEST_P(DecodedIcon, HasQtsPixels) {
    const DibSpec& spec = GetParam().spec;
    const QByteArray file = IconFile(IconBitmap(spec), spec.width, spec.height);
    const std::optional<QImage> decoded = DecodeFirstIcon(file);
    ASSERT_TRUE(decoded.has_value());
    // These are the kinds whose mask Qt leaves out, so their expected image is built from a BMP
    // file of the same spec. For the others Qt reads the icon itself.
    const bool trueColourMasked = spec.bitsPerPixel > 8 && !spec.alpha;
    const QImage expected =
        trueColourMasked ? ThroughMask(QtDecoded(BmpFile(spec), "BMP")) : QtDecoded(file, "ICO");
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(decoded->format(), QImage::Format_ARGB32);
    EXPECT_EQ(Comparable(*decoded), Comparable(expected));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DecodedIcon,
                         ::testing::Values(IconCase{"alpha_channel", {8, 8, 32, 0, false, true}},
                                           IconCase{"no_alpha_so_the_mask", {8, 8, 32}},
                                           IconCase{"true_colour_with_mask", {6, 6, 24}},
                                           IconCase{"palette_with_mask", {9, 9, 8, 256}},
                                           IconCase{"sixteen_colours", {16, 16, 4, 16}},
                                           IconCase{"mono", {16, 16, 1, 2}}),
                         [](const auto& info) { return info.param.name; });

// An icon entry can hold a whole PNG file in place of a bitmap. One half-transparent colour and
// one fully transparent pixel show whether alpha survives.
TEST(IconDecoding, ReadsAPngImage) {
    QImage png(3, 2, QImage::Format_ARGB32);
    png.fill(qRgba(10, 200, 30, 128));
    png.setPixel(1, 1, qRgba(0, 0, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(png.save(&buffer, "PNG"));
    const std::optional<QImage> decoded = DecodeFirstIcon(IconFile(bytes, 3, 2));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(Comparable(*decoded), Comparable(png));
}

TEST(IconDecoding, LeavesOtherKindsAndDamagedFilesToQt) {
    const DibSpec spec{8, 8, 24};
    QByteArray pastTheEnd = IconFile(IconBitmap(spec), 8, 8);
    // The directory entry still gives the full size, so the image now reaches one byte past the
    // end of the file.
    pastTheEnd.chop(1);
    QByteArray oddHeight = IconFile(IconBitmap(spec), 8, 8);
    // The height field is 8 bytes into the bitmap header, which starts at 22. An odd 15 cannot be
    // split into equal colour and mask halves.
    oddHeight[22 + 8] = char(15);
    for (const QByteArray& bytes : {QByteArray(), IconFile(IconBitmap(spec), 8, 8, 2), pastTheEnd,
                                    oddHeight, IconFile(IconBitmap(spec, false), 8, 8),
                                    IconFile(QByteArray("\x89PNG\r\n\x1a\nbad"), 8, 8)}) {
        EXPECT_FALSE(DecodeFirstIcon(bytes).has_value()) << bytes.toHex().toStdString();
    }
}

// The program's own resources load as Qt's reader reads them.
TEST(ResourceDecoding, MatchQtsReader) {
    // The icon is compared with Qt's own reading and not through ThroughMask, so this holds only
    // while the resource is of a kind whose transparency Qt reads fully.
    const QByteArray icon = LoadResource(ResourceType::Icon, QStringLiteral("MAINICON"));
    TIcon loaded;
    loaded.LoadFromBytes(icon);
    EXPECT_EQ(Comparable(loaded.ToImage()), Comparable(QtDecoded(icon, "ICO")));
    for (const char* name : {"AdvSpinUp", "AdvSpinDown"}) {
        const QByteArray bmp = LoadResource(ResourceType::Bitmap, QString::fromLatin1(name));
        TBitmap bitmap;
        bitmap.LoadFromBytes(bmp);
        EXPECT_EQ(bitmap.ToImage(), QtDecoded(bmp, "BMP").convertToFormat(QImage::Format_RGB32))
            << name;
    }
}

}  // namespace
