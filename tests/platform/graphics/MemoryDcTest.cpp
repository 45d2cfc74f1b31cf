// Memory device contexts, viewport origins and what can be read back from a context.
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "tests/platform/graphics/MemorySurface.h"

#include <gtest/gtest.h>

namespace {

// The rectangle comes by value so its address can go to FillRect; GdiHandle frees the brush on
// return. A COLORREF holds red in its low byte, so 0x0000FF is red.
void Fill(HDC dc, TRect r, COLORREF color) {
    const GdiHandle brush(CreateSolidBrush(color));
    FillRect(dc, &r, brush.Get());
}

TEST(MemoryDc, DrawsOnTheSelectedBitmapWhichStartsBlack) {
    MemorySurface m(10, 8);
    // Selecting returns what was selected before, here the stock bitmap that a new memory context
    // starts with.
    EXPECT_EQ(m.previous, StockBitmap());
    EXPECT_EQ(GetPixel(m.dc, 9, 7), 0x000000u);
    Fill(m.dc, TRect(2, 2, 4, 4), 0x0000FF);
    EXPECT_EQ(GetPixel(m.dc, 3, 3), 0x0000FFu);
    // Right and bottom edges are exclusive: the fill from 2 to 4 covers pixels 2 and 3 only.
    EXPECT_EQ(GetPixel(m.dc, 4, 4), 0x000000u);
    // Ten pixels wide means columns 0 to 9, so column 10 has no colour to give.
    EXPECT_EQ(GetPixel(m.dc, 10, 0), CLR_INVALID);
    EXPECT_EQ(GetDeviceCaps(m.dc, HORZRES), 10);
    // The drawing state survives a change of bitmap.
    SetTextColor(m.dc, 0x123456);
    const HBITMAP other = CreateCompatibleBitmap(m.dc, 4, 4);
    EXPECT_EQ(SelectObject(m.dc, other), m.bitmap);
    EXPECT_EQ(GetTextColor(m.dc), 0x123456u);
    EXPECT_EQ(GetPixel(m.dc, 3, 3), 0x000000u);
    // The surface's own bitmap goes back in before the other is deleted, and its destructor then
    // finds the selection it expects. The red pixel shows that each bitmap kept its own contents.
    EXPECT_EQ(SelectObject(m.dc, m.bitmap), other);
    EXPECT_EQ(GetPixel(m.dc, 3, 3), 0x0000FFu);
    DeleteObject(other);
}

TEST(MemoryDc, OnlyMemoryContextsAreDeletedAndTakeBitmaps) {
    TCanvas canvas;
    const HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 2, 2);
    // A canvas's context is no memory context, so it refuses the bitmap with null.
    EXPECT_EQ(SelectObject(canvas.Handle(), bitmap), nullptr);
    EXPECT_FALSE(DeleteDC(canvas.Handle()));
    EXPECT_FALSE(DeleteDC(nullptr));
    const HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_TRUE(DeleteDC(dc));
    // The handle is dead after the first call, and a second delete must report failure.
    EXPECT_FALSE(DeleteDC(dc));
    DeleteObject(bitmap);
    // A bitmap too large to hold is refused, not half made.
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, 1 << 20, 1), nullptr);
    // The first size has only about a million pixels but is too wide; this one has modest sides
    // but 900 million pixels.
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, 30000, 30000), nullptr);
}

TEST(MemoryDc, ABitmapDeletedWhileSelectedStaysDrawableUntilReplaced) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    // Deleting reports success at once, yet the pixels must live on until SelectObject puts
    // another bitmap in place.
    EXPECT_TRUE(DeleteObject(bitmap));
    Fill(dc, TRect(0, 0, 4, 4), 0x00FF00);
    EXPECT_EQ(GetPixel(dc, 1, 1), 0x00FF00u);
    SelectObject(dc, previous);
    EXPECT_TRUE(DeleteDC(dc));
}

TEST(MemoryDc, WindowAndViewportOriginsMoveDrawingReadingClipsAndCopies) {
    MemorySurface m(20, 20);
    // Device = logical - window origin + viewport origin, so x is 12 - 10 + 0 = 2 and y is 1 - 0 +
    // 5 = 6.
    SetWindowOrgEx(m.dc, 10, 0, nullptr);
    SetViewportOrgEx(m.dc, 0, 5, nullptr);
    // Logical (12, 1) lands on device (2, 6).
    Fill(m.dc, TRect(12, 1, 13, 2), 0x0000FF);
    EXPECT_EQ(GetPixel(m.dc, 12, 1), 0x0000FFu);
    // With both origins at zero, logical and device points are the same, so the next read checks
    // the device pixel itself.
    SetWindowOrgEx(m.dc, 0, 0, nullptr);
    SetViewportOrgEx(m.dc, 0, 0, nullptr);
    EXPECT_EQ(GetPixel(m.dc, 2, 6), 0x0000FFu);

    OffsetViewportOrgEx(m.dc, 3, 3, nullptr);
    IntersectClipRect(m.dc, 0, 0, 5, 5);
    RECT box;
    GetClipBox(m.dc, &box);
    // The clip box comes back in logical units; on the device it spans 3 to 8.
    EXPECT_EQ(box, TRect(0, 0, 5, 5));
    // Shares just the pixel (4, 4) with the clip, while the next one starts on its exclusive edge.
    const RECT inside{4, 4, 8, 8};
    const RECT outside{5, 5, 8, 8};
    EXPECT_TRUE(RectVisible(m.dc, &inside));
    EXPECT_FALSE(RectVisible(m.dc, &outside));

    // A copy from one memory context to another honours both origins.
    MemorySurface target(20, 20);
    // A window origin of -4 moves drawing by +4, so the source's red pixel at (2, 6) lands on (6,
    // 10).
    SetWindowOrgEx(target.dc, -4, -4, nullptr);
    SetViewportOrgEx(m.dc, 0, 0, nullptr);
    SelectClipRgn(m.dc, nullptr);
    EXPECT_TRUE(BitBlt(target.dc, 0, 0, 5, 10, m.dc, 0, 0, SRCCOPY));
    SetWindowOrgEx(target.dc, 0, 0, nullptr);
    EXPECT_EQ(GetPixel(target.dc, 6, 10), 0x0000FFu);
}

TEST(StockObjects, SystemAndGuiFontsAreTheWindows7Ones) {
    LOGFONT system;
    // GetObject returns the number of bytes it filled in; the fields below mean nothing unless
    // that is a whole LOGFONT.
    ASSERT_EQ(GetObject(GetStockObject(SYSTEM_FONT), sizeof(LOGFONT), &system),
              int(sizeof(LOGFONT)));
    EXPECT_EQ(system.lfFaceName, "System");
    EXPECT_EQ(system.lfWeight, FW_BOLD);
    EXPECT_EQ(system.lfHeight, 16);
    LOGFONT gui;
    ASSERT_EQ(GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof(LOGFONT), &gui),
              int(sizeof(LOGFONT)));
    EXPECT_EQ(gui.lfFaceName, "Tahoma");
    EXPECT_EQ(gui.lfHeight, -11);
    // Stock objects are shared, so deleting one is refused.
    EXPECT_FALSE(DeleteObject(GetStockObject(SYSTEM_FONT)));
}

}  // namespace
