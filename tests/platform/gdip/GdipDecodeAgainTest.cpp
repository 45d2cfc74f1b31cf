// Decoding the same file bytes again gives a bitmap of its own.
#include "tests/platform/gdip/GdipSurface.h"

#include <QtCore/QBuffer>

namespace {

QByteArray PngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "png"));
    return bytes;
}

}  // namespace

class GdipDecodeAgainTest : public GdipSurfaceTest {};

// The pixel is changed between two loads of the same bytes. If both loads shared one set of
// decoded pixels, the second bitmap would show the blue written at (1, 1) instead of the file's
// red.
TEST_F(GdipDecodeAgainTest, ABitmapChangedAfterLoadingLeavesTheNextLoadOfItsBytesAlone) {
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(QColor(255, 0, 0));
    const QByteArray bytes = PngOf(picture);
    // Each call writes the bytes to a new stream, so the two loads have nothing in common but the
    // bytes.
    const auto load = [&bytes] {
        IStreamPtr stream;
        EXPECT_EQ(CreateStreamOnHGlobal(nullptr, true, &stream), S_OK);
        std::uint32_t written = 0;
        stream->Write(bytes.constData(), std::uint32_t(bytes.size()), &written);
        GpBitmap* bitmap = nullptr;
        EXPECT_EQ(GdipCreateBitmapFromStream(stream.get(), &bitmap), Ok);
        // The handle holds the base type GpImage, so callers cast back to GpBitmap for pixel
        // calls.
        return std::unique_ptr<GpImage, GpDeleter<GpImage, GdipDisposeImage>>(bitmap);
    };
    const auto first = load();
    ASSERT_EQ(GdipBitmapSetPixel(static_cast<GpBitmap*>(first.get()), 1, 1, 0xFF0000FFu), Ok);
    const auto second = load();
    ARGB colour = 0;
    ASSERT_EQ(GdipBitmapGetPixel(static_cast<GpBitmap*>(second.get()), 1, 1, &colour), Ok);
    EXPECT_EQ(colour, 0xFFFF0000u);
    ASSERT_EQ(GdipBitmapGetPixel(static_cast<GpBitmap*>(first.get()), 1, 1, &colour), Ok);
    EXPECT_EQ(colour, 0xFF0000FFu);
}
