// The test hooks of the GDI: the screen resolution, failing allocations, the live-object count
// and chosen system colours.
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiAccounting.h"
#include "platform/graphics/ScreenDpi.h"
#include "tests/platform/graphics/MemorySurface.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs once per resolution; the parameter is the dots per inch to report.
class ResolutionHook : public ::testing::TestWithParam<int> {};

TEST_P(ResolutionHook, EveryContextReportsTheResolutionAndNinetySixComesBack) {
    const int dpi = GetParam();
    MemorySurface memory(4, 4);
    TBitmap bitmap(4, 4);
    // Both contexts are made before the hook is set, so the test shows that it reaches contexts
    // that already exist.
    const HDC canvasDc = bitmap.Canvas()->Handle();
    {
        const ScopedScreenDpi hook(dpi);
        // A memory context, a bitmap's canvas and the screen (no context).
        for (const HDC dc : {memory.dc, canvasDc, HDC(nullptr)}) {
            EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), dpi);
            EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), dpi);
        }
        EXPECT_EQ(GetDeviceCaps(memory.dc, HORZRES), 4) << "the size is the surface's still";
    }
    // Leaving the scope must bring back 96 for the same contexts, or a later test would inherit
    // this one's resolution.
    EXPECT_EQ(GetDeviceCaps(memory.dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(canvasDc, LOGPIXELSY), 96);
}

// 96 is the resolution reported without a hook, so that case checks that setting the usual value
// does no harm.
INSTANTIATE_TEST_SUITE_P(Graphics, ResolutionHook, ::testing::Values(96, 120, 144, 192));

// One kind of allocation to make fail, paired with a function that tries it. The name becomes the
// suffix of the test's name, so it must be unique and made of letters and digits.
struct FailureCase {
    const char* name;
    GdiAllocation call;
    // Makes one object of the kind; nullptr when the call failed. Frees what it made.
    std::function<bool()> makes;
};

bool MakesDc() {
    const HDC dc = CreateCompatibleDC(nullptr);
    // True needs both the creation and the release to succeed, so a context that cannot be freed
    // fails the test too.
    return dc != nullptr && DeleteDC(dc);
}

bool MakesBitmap() {
    const HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 2, 2);
    return bitmap != nullptr && DeleteObject(bitmap);
}

bool MakesDib() {
    BITMAPINFO info;
    info.bmiHeader.biWidth = 2;
    // A negative height asks for a top-down bitmap, whose first row in memory is the top one.
    info.bmiHeader.biHeight = -2;
    info.bmiHeader.biBitCount = 32;
    // Starts as a non-null marker, so that the check below can tell a pointer cleared by the
    // failed call from one never written.
    void* bits = reinterpret_cast<void*>(1);
    const HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (dib == nullptr) {
        EXPECT_EQ(bits, nullptr) << "a failed call leaves no pointer behind";
        return false;
    }
    return DeleteObject(dib);
}

class FailureHook : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailureHook, TheCallAfterTheFirstNAnswersNothingUntilTheScopeGoes) {
    const FailureCase& c = GetParam();
    // Taken before the first attempt and compared at the end: neither the failed calls nor the
    // successful ones may leave an object counted.
    const GdiObjectCounts before = LiveGdiObjects();
    // With 2, the first two calls succeed, the third and fourth fail, and the one after the scope
    // succeeds again. With 0 the very first call fails. Two failures in a row show that the hook
    // does not switch itself off after one.
    for (const int succeeding : {0, 2}) {
        SCOPED_TRACE(succeeding);
        {
            const ScopedGdiFailure hook(c.call, succeeding);
            for (int i = 0; i < succeeding; ++i) {
                EXPECT_TRUE(c.makes());
            }
            EXPECT_FALSE(c.makes());
            EXPECT_FALSE(c.makes());
        }
        EXPECT_TRUE(c.makes());
    }
    EXPECT_EQ(LiveGdiObjects(), before);
}

TEST_P(FailureHook, OtherCallsGoOnAndAnInnerScopeGivesBackTheOuterSetting) {
    const FailureCase& c = GetParam();
    // Picks a kind that differs from the one under test, so the inner scope never touches the same
    // allocation.
    const GdiAllocation other = c.call == GdiAllocation::DibSection ? GdiAllocation::CompatibleDc
                                                                    : GdiAllocation::DibSection;
    const ScopedGdiFailure outer(c.call, 1);
    {
        const ScopedGdiFailure inner(other);
        // The outer allowance of one is spent here, inside the inner scope, so both settings are
        // in force together. The end of the inner scope must not refill it.
        EXPECT_TRUE(c.makes());
        EXPECT_FALSE(c.makes());
    }
    EXPECT_FALSE(c.makes()) << "the outer scope's one success is spent";
}

INSTANTIATE_TEST_SUITE_P(
    Graphics, FailureHook,
    ::testing::Values(FailureCase{"CompatibleDc", GdiAllocation::CompatibleDc, MakesDc},
                      FailureCase{"CompatibleBitmap", GdiAllocation::CompatibleBitmap, MakesBitmap},
                      FailureCase{"DibSection", GdiAllocation::DibSection, MakesDib}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LiveGdiObjects, RiseByOnePerObjectMadeAndFallBackWhenFreed) {
    const GdiObjectCounts start = LiveGdiObjects();
    const HDC dc = CreateCompatibleDC(nullptr);
    LOGFONT logFont;
    logFont.lfFaceName = "Tahoma";
    const HFONT font = CreateFontIndirect(&logFont);
    const HPEN pen = CreatePen(PS_SOLID, 1, 0);
    const HBRUSH brush = CreateSolidBrush(0);
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);
    const HRGN region = CreateRectRgn(0, 0, 4, 4);
    // Six objects of six kinds were made, so each counter rises by exactly one and the total by
    // six.
    GdiObjectCounts expected = start;
    ++expected.memoryDcs;
    ++expected.fonts;
    ++expected.pens;
    ++expected.brushes;
    ++expected.bitmaps;
    ++expected.regions;
    EXPECT_EQ(LiveGdiObjects(), expected);
    EXPECT_EQ(LiveGdiObjects().Total(), start.Total() + 6);

    // Stock objects and selections do not count.
    const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_EQ(LiveGdiObjects(), expected);

    // Window contexts have no object here; the pair of calls moves their counter directly and has
    // to stay balanced for the final comparison.
    CountWindowDcTaken();
    EXPECT_EQ(LiveGdiObjects().windowDcs, start.windowDcs + 1);
    CountWindowDcReleased();

    // The bitmap must leave the context before it is deleted, since GDI does not delete a bitmap
    // that is still selected.
    SelectObject(dc, oldBitmap);
    for (const HGDIOBJ object : {font, pen, brush, bitmap, region}) {
        EXPECT_TRUE(DeleteObject(object));
    }
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_EQ(LiveGdiObjects(), start);
    EXPECT_FALSE(DeleteObject(font)) << "a second delete changes nothing";
    EXPECT_EQ(LiveGdiObjects(), start);
}

TEST(SystemColorHook, ChosenValuesReachColorToRgbAndTheCanvasAndGoBack) {
    const COLORREF highlight = ColorToRGB(clHighlight);
    const COLORREF shadow = ColorToRGB(clBtnShadow);
    TBitmap bitmap(4, 4);
    TCanvas* const canvas = bitmap.Canvas();
    {
        // Overrides are looked up when a colour is resolved, so code that names clHighlight sees
        // the new value without being told.
        const ScopedSystemColors colours{{clHighlight, 0x102030}, {clBtnShadow, 0x102030}};
        EXPECT_EQ(ColorToRGB(clHighlight), 0x102030u);
        EXPECT_EQ(ColorToRGB(clBtnShadow), 0x102030u);
        EXPECT_EQ(GetSysColor(16), 0x102030u);
        EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0u) << "colours not given stay";
        canvas->Brush()->SetColor(clHighlight);
        canvas->FillRect(TRect(0, 0, 2, 4));
        {
            // clRed is a plain colour, not an index into the system's table, so its entry is
            // dropped and it still resolves to 0x0000FF, red in COLORREF's blue-green-red order.
            const ScopedSystemColors inner{{clHighlight, 0x0000FF}, {clRed, 0x00FF00}};
            EXPECT_EQ(ColorToRGB(clHighlight), 0x0000FFu);
            EXPECT_EQ(ColorToRGB(clRed), 0x0000FFu) << "no system colour: left out";
        }
        EXPECT_EQ(ColorToRGB(clHighlight), 0x102030u);
    }
    // The same colour name now resolves to the original value. Columns 2 and 3 take that, while
    // columns 0 and 1, painted inside the scope, keep the pixels they got then.
    canvas->Brush()->SetColor(clHighlight);
    canvas->FillRect(TRect(2, 0, 4, 4));
    EXPECT_EQ(canvas->Pixels(1, 1), TColor(0x102030));
    EXPECT_EQ(canvas->Pixels(3, 1), TColor(highlight));
    EXPECT_EQ(ColorToRGB(clBtnShadow), shadow);
}

}  // namespace
