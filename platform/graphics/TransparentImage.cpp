/*
 * Makes a zeroed image over memory from calloc, giving a null image for an empty size or a failed
 * allocation.
 */
#include "platform/graphics/TransparentImage.h"

#include <cstdlib>

QImage TransparentImage(const QSize& size) {
    constexpr qsizetype kBytesPerPixel = 4;
    if (size.isEmpty()) {
        return QImage();
    }
    const qsizetype bytesPerLine = size.width() * kBytesPerPixel;
    void* const pixels = std::calloc(std::size_t(size.height()), std::size_t(bytesPerLine));
    if (pixels == nullptr) {
        return QImage();
    }
    // The image takes the block over; the cleanup function frees it.
    return QImage(
        static_cast<uchar*>(pixels), size.width(), size.height(), bytesPerLine,
        QImage::Format_ARGB32_Premultiplied, [](void* data) { std::free(data); }, pixels);
}
