// DIB sections: pixels the caller reads and writes directly, drawn on through a memory context.
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiAccounting.h"
#include "tests/platform/graphics/MemorySurface.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A negative height puts the top row first in memory, the order DibSurface::Row relies on.
BITMAPINFO TopDown32(int width, int height) {
    BITMAPINFO info;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// A DIB section selected into a memory context, freed in the platform's order.
struct DibSurface {
    DibSurface(int width, int height) : info(TopDown32(width, height)) {
        dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        dc = CreateCompatibleDC(nullptr);
        previous = SelectObject(dc, dib);
    }
    ~DibSurface() {
        // The bitmap must leave the context before it is deleted, since GDI does not delete a
        // bitmap that is still selected. Putting the previous object back does this.
        SelectObject(dc, previous);
        DeleteObject(dib);
        DeleteDC(dc);
    }
    // A copy would free the same handles a second time.
    DibSurface(const DibSurface&) = delete;
    DibSurface& operator=(const DibSurface&) = delete;
    // Pixels of 32 bits need no row padding, so a row is exactly biWidth values long.
    std::uint32_t* Row(int y) const {
        return static_cast<std::uint32_t*>(bits) + y * info.bmiHeader.biWidth;
    }

    BITMAPINFO info;
    // Points into memory that belongs to the section, so it must not be used after dib is deleted.
    void* bits = nullptr;
    HBITMAP dib = nullptr;
    HDC dc = nullptr;
    HGDIOBJ previous = nullptr;
};

TEST(DibSection, PixelsWrittenThroughTheBitsReadBackThroughTheContextAndTheOtherWay) {
    DibSurface s(5, 3);
    ASSERT_NE(s.dib, nullptr);
    ASSERT_NE(s.bits, nullptr);
    EXPECT_NE(s.previous, nullptr);
    EXPECT_EQ(s.Row(2)[4], 0u) << "all bytes start at zero";
    EXPECT_EQ(GetPixel(s.dc, 4, 2), 0x000000u);

    // 0x00RRGGBB in memory, top row first, the fourth byte left at zero.
    s.Row(0)[0] = 0x00FF0000;  // red
    s.Row(2)[4] = 0x000000FF;  // blue
    s.Row(1)[2] = 0x00123456;
    // A COLORREF has red in its lowest byte, while the section has blue there. So 0x00123456 in
    // memory reads back as RGB(0x12, 0x34, 0x56), which is 0x563412.
    EXPECT_EQ(GetPixel(s.dc, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(s.dc, 4, 2), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(s.dc, 2, 1), RGB(0x12, 0x34, 0x56));

    const GdiHandle brush(CreateSolidBrush(RGB(0, 255, 0)));
    // Right and bottom are exclusive, so this rectangle is the single pixel at column 1, row 2.
    const RECT cell{1, 2, 2, 3};
    FillRect(s.dc, &cell, brush.Get());
    // Only the colour is compared, so the test does not depend on what drawing leaves in the
    // fourth byte.
    EXPECT_EQ(s.Row(2)[1] & 0xFFFFFF, 0x0000FF00u);
    EXPECT_EQ(SetPixel(s.dc, 3, 0, RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(s.Row(0)[3] & 0xFFFFFF, 0x00010203u);
}

TEST(DibSection, CopiesOpaqueWhateverTheFourthByteHolds) {
    DibSurface s(2, 1);
    s.Row(0)[0] = 0x00FF8000;
    // If 0x80 were taken as alpha, this pixel would blend with the target and differ from its
    // neighbour.
    s.Row(0)[1] = 0x80FF8000;
    MemorySurface target(2, 1);
    ASSERT_TRUE(BitBlt(target.dc, 0, 0, 2, 1, s.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(target.At(0, 0), RGB(255, 128, 0));
    EXPECT_EQ(target.At(1, 0), RGB(255, 128, 0));
}

struct LayoutCase {
    const char* what;
    int width;
    int height;
    int bitCount;
    std::uint32_t compression;
};

class DibLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(DibLayout, IsRefusedWithoutAPointerOrAnObjectLeft) {
    const LayoutCase& c = GetParam();
    // Starts from a layout that is otherwise accepted. The height is set afterwards because
    // TopDown32 negates its argument, which would overflow for the lowest 32-bit integer.
    BITMAPINFO info = TopDown32(c.width, 1);
    info.bmiHeader.biHeight = c.height;
    info.bmiHeader.biBitCount = std::uint16_t(c.bitCount);
    info.bmiHeader.biCompression = c.compression;
    const GdiObjectCounts before = LiveGdiObjects();
    // Starts as a non-null pointer, so the null seen afterwards proves that the failed call
    // cleared it.
    void* bits = &info;
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
    EXPECT_EQ(LiveGdiObjects(), before);
}

// Each case breaks one rule. 30000 by 30000 pixels is 3.6 billion bytes, beyond a signed 32-bit
// size, and the height 0x80000000 has no positive counterpart in 32 bits.
INSTANTIATE_TEST_SUITE_P(Graphics, DibLayout,
                         ::testing::Values(LayoutCase{"bottom-up rows", 4, 4, 32, BI_RGB},
                                           LayoutCase{"24 bits", 4, -4, 24, BI_RGB},
                                           LayoutCase{"compressed", 4, -4, 32, 3},
                                           LayoutCase{"no width", 0, -4, 32, BI_RGB},
                                           LayoutCase{"no height", 4, 0, 32, BI_RGB},
                                           LayoutCase{"too wide", 40000, -1, 32, BI_RGB},
                                           LayoutCase{"too many pixels", 30000, -30000, 32, BI_RGB},
                                           LayoutCase{"height beyond int", 1,
                                                      std::int32_t(0x80000000u), 32, BI_RGB}));

TEST(DibSection, MissingArgumentsAreRefused) {
    BITMAPINFO info = TopDown32(2, 2);
    void* bits = nullptr;
    EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0), nullptr);
    // Any non-null section handle is refused, so the address of a local variable will do.
    int mapping = 0;
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, &mapping, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
}

}  // namespace
