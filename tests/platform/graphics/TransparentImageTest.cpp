#include "platform/graphics/TransparentImage.h"

#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace {

bool EveryPixelTransparent(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* const row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] != 0) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

TEST(TransparentImage, EverySizeComesWhollyTransparent) {
    // Small ones from the heap, a window-sized one from fresh pages.
    for (const QSize size : {QSize(1, 1), QSize(3, 7), QSize(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const QImage image = TransparentImage(size);
        ASSERT_EQ(image.size(), size);
        EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_TRUE(EveryPixelTransparent(image));
    }
}

TEST(TransparentImage, NoSizeGivesANullImage) {
    EXPECT_TRUE(TransparentImage(QSize(0, 5)).isNull());
    EXPECT_TRUE(TransparentImage(QSize(5, -1)).isNull());
}

// The pixels belong to the image: a copy painted on leaves the original as it was, and the
// original painted on keeps what was drawn after the copy is gone.
TEST(TransparentImage, CopiesShareUntilOneIsPaintedOn) {
    QImage image = TransparentImage(QSize(8, 8));
    {
        QImage copy = image;
        QPainter(&copy).fillRect(0, 0, 8, 8, Qt::red);
        EXPECT_EQ(copy.pixelColor(4, 4), QColor(Qt::red));
    }
    EXPECT_TRUE(EveryPixelTransparent(image));
    QPainter(&image).fillRect(2, 2, 2, 2, Qt::blue);
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::blue));
    EXPECT_EQ(image.pixel(0, 0), 0u);
}
