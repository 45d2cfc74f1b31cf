// Decoding the same file bytes again: the kept decodes, what they hold and what they let go.
#include "platform/gdip/RecentDecodes.h"
#include "tests/platform/gdip/GdipSurface.h"

#include <QtCore/QBuffer>

namespace {

// Encodes through an in-memory buffer, so the returned bytes are a whole PNG file. PNG is
// lossless, so pictures that differ in colour give different bytes.
QByteArray PngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "png"));
    return bytes;
}

// A distinct small picture for each number.
QByteArray SmallPng(int number) {
    // The number becomes the low 24 bits of the colour: 1 gives 0xFF000001 and 1000 gives
    // 0xFF0003E8. Different numbers therefore act as separate keys, and encoding the same number
    // again finds its entry.
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(QColor::fromRgb(QRgb(0xFF000000u | unsigned(number))));
    return PngOf(image);
}

// The pixels are left unset, as these tests depend on the size alone. At four bytes a pixel, 1000
// by 1000 makes 4,000,000 bytes.
DecodedImage Pixels(int width, int height) {
    DecodedImage decoded;
    decoded.pixels = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    return decoded;
}

}  // namespace

TEST(RecentDecodes, KeepsTheMostRecentlyUsedWithinItsCount) {
    RecentDecodes decodes;
    decodes.Keep(SmallPng(0), Pixels(4, 4));
    decodes.Keep(SmallPng(1), Pixels(4, 4));
    // Starts at 2 because 0 and 1 are already kept, so the loop ends with kMaxEntries entries and
    // nothing yet pushed out.
    for (std::size_t i = 2; i < RecentDecodes::kMaxEntries; ++i) {
        decodes.Keep(SmallPng(int(i)), Pixels(4, 4));
    }
    ASSERT_TRUE(decodes.Find(SmallPng(0)).has_value());  // used: now the most recent
    decodes.Keep(SmallPng(1000), Pixels(4, 4));
    EXPECT_TRUE(decodes.Find(SmallPng(0)).has_value());
    EXPECT_FALSE(decodes.Find(SmallPng(1)).has_value());  // the least recently used went
    EXPECT_TRUE(decodes.Find(SmallPng(1000)).has_value());
}

TEST(RecentDecodes, KeepsNoLargePictureAndStaysWithinItsPixelBudget) {
    RecentDecodes decodes;
    const int largeSide = 1200;  // 5.8 MB of pixels: over a quarter of the budget
    decodes.Keep(SmallPng(1), Pixels(largeSide, largeSide));
    EXPECT_FALSE(decodes.Find(SmallPng(1)).has_value());

    const int side = 1000;  // 4 MB each: four fill the budget
    // Five pictures come to 20,000,000 bytes, one picture more than fits, so keeping number 14
    // must push out number 10, the oldest.
    for (int i = 0; i < 5; ++i) {
        decodes.Keep(SmallPng(10 + i), Pixels(side, side));
    }
    EXPECT_FALSE(decodes.Find(SmallPng(10)).has_value());
    for (int i = 1; i < 5; ++i) {
        EXPECT_TRUE(decodes.Find(SmallPng(10 + i)).has_value()) << i;
    }
}

class GdipDecodeAgainTest : public GdipSurfaceTest {};

TEST_F(GdipDecodeAgainTest, ABitmapChangedAfterLoadingLeavesTheNextLoadOfItsBytesAlone) {
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(QColor(255, 0, 0));
    const QByteArray bytes = PngOf(picture);
    // Each call wraps the same bytes in a new stream, so the second load can be answered from a
    // kept decode.
    const auto load = [&bytes] {
        IStreamPtr stream;
        EXPECT_EQ(CreateStreamOnHGlobal(nullptr, true, &stream), S_OK);
        std::uint32_t written = 0;
        stream->Write(bytes.constData(), std::uint32_t(bytes.size()), &written);
        GpBitmap* bitmap = nullptr;
        EXPECT_EQ(GdipCreateBitmapFromStream(stream.get(), &bitmap), Ok);
        return std::unique_ptr<GpImage, GpDeleter<GpImage, GdipDisposeImage>>(bitmap);
    };
    const auto first = load();
    ASSERT_EQ(GdipBitmapSetPixel(static_cast<GpBitmap*>(first.get()), 1, 1, 0xFF0000FFu), Ok);
    const auto second = load();
    ARGB colour = 0;
    ASSERT_EQ(GdipBitmapGetPixel(static_cast<GpBitmap*>(second.get()), 1, 1, &colour), Ok);
    EXPECT_EQ(colour, 0xFFFF0000u);
    // The first bitmap must still hold its own blue pixel, which shows that the change was made
    // and not just dropped.
    ASSERT_EQ(GdipBitmapGetPixel(static_cast<GpBitmap*>(first.get()), 1, 1, &colour), Ok);
    EXPECT_EQ(colour, 0xFF0000FFu);
}
