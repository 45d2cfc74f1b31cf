/*
 * Checks the helpers behind the drawn menus: rectangle and colour arithmetic, the rotated font,
 * the lookup of the layered window functions and the shapes of the glyphs. The arithmetic and font
 * tests compare exact results, mostly from tables of cases. The layered window entries are shared
 * state refilled by a load call, so their test reloads them before it ends. The glyph test draws
 * each bitmap on a larger canvas and compares the coloured pixels with a set built by Rows and
 * Span.
 */
#include "office/menus/AdvMenuUtil.h"
#include "office/menus/MenuGlyphs.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"
#include "platform/system/VersionProfile.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

TEST(MenuUtil, CenterRectWithOddSizes) {
    struct Case {
        TRect r;
        int w;
        int h;
        TRect expected;
    };
    // The right and bottom edges come first, by integer division, and the left and top edges are
    // those minus the size. A size larger than the rectangle spills over both sides: in the last
    // row the right edge is (0 + 4 + 7) / 2 = 5 and the left edge 5 - 7 = -2.
    const Case table[] = {
        {{0, 0, 10, 10}, 3, 5, {3, 2, 6, 7}},      // (0 + 10 + 3) / 2 = 6
        {{1, 2, 8, 9}, 4, 3, {2, 4, 6, 7}},        // (1 + 8 + 4) / 2 = 6, (2 + 9 + 3) / 2 = 7
        {{-7, -5, 0, 0}, 2, 3, {-4, -4, -2, -1}},  // -5 / 2 = -2 and -2 / 2 = -1 (toward zero)
        {{0, 0, 4, 4}, 7, 9, {-2, -3, 5, 6}},
    };
    for (const Case& c : table) {
        TRect r = c.r;
        CenterRect(r, c.w, c.h);
        EXPECT_EQ(r, c.expected);
    }
}

TEST(MenuUtil, RectanglesColoursAndLimits) {
    EXPECT_EQ(RectWidth(TRect(3, 4, 10, 20)), 7);
    EXPECT_EQ(RectHeight(TRect(3, 4, 10, 20)), 16);
    TBitmap bitmap(6, 5);
    EXPECT_EQ(BitmapRect(&bitmap), TRect(0, 0, 6, 5));
    EXPECT_EQ(BitmapRect(nullptr), TRect());
    int r = 0, g = 0, b = 0;
    // Red is the lowest byte of a colour and blue the third, so 0x123456 splits into 0x56, 0x34,
    // 0x12.
    SplitColor(0x123456, r, g, b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0x56, 0x34, 0x12}));
    SplitColor(clHighlight, r, g, b);  // a system colour resolves first: 0xFF9933
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0x33, 0x99, 0xFF}));
    EXPECT_EQ(MakeColor(0x56, 0x34, 0x12, 0), 0x123456);
    // Only the low byte of a component counts: 0x156 gives 0x56 and does not carry into green. The
    // fourth argument fills the top byte, so the result is compared as unsigned.
    EXPECT_EQ(std::uint32_t(MakeColor(0x156, 0x134, 0x12, 0xFF)), 0xFF123456u);
    EXPECT_EQ(Min(3, -4), -4);
    EXPECT_EQ(Max(3, -4), 3);
}

TEST(MenuUtil, RotatedFontFields) {
    struct Case {
        int angle;
        TFontStyles style;
        TFontPitch pitch;
        int escapement;
        int weight;
        int pitchAndFamily;
    };
    // The angle is in degrees and the escapement in tenths of a degree, so -90 becomes -900. The
    // last column is the pitch value alone: 2 for variable, 1 for fixed, 0 for default.
    const Case table[] = {
        {90, {fsBold, fsItalic}, fpVariable, 900, 700, 2},
        {-90, {fsUnderline, fsStrikeOut}, fpFixed, -900, 400, 1},
        {0, {}, fpDefault, 0, 400, 0},
    };
    for (const Case& c : table) {
        TFont font;
        font.SetName(QStringLiteral("Tahoma"));
        font.SetHeight(-19);
        font.SetStyle(c.style);
        font.SetPitch(c.pitch);
        // Deliberately differs from the DEFAULT_CHARSET expected below: the font's own charset is
        // not carried over.
        font.SetCharset(ANSI_CHARSET);
        HFONT handle = CreateRotatedFont(&font, c.angle);
        ASSERT_NE(handle, nullptr);
        LOGFONT logFont;
        ASSERT_GT(GetObject(handle, sizeof(LOGFONT), &logFont), 0);
        EXPECT_EQ(logFont.lfHeight, -19);
        EXPECT_EQ(logFont.lfWidth, 0);
        EXPECT_EQ(logFont.lfEscapement, c.escapement);
        EXPECT_EQ(logFont.lfOrientation, 0);
        EXPECT_EQ(logFont.lfWeight, c.weight);
        EXPECT_EQ(logFont.lfItalic, c.style.Contains(fsItalic));
        EXPECT_EQ(logFont.lfUnderline, c.style.Contains(fsUnderline));
        EXPECT_EQ(logFont.lfStrikeOut, c.style.Contains(fsStrikeOut));
        EXPECT_EQ(logFont.lfCharSet, DEFAULT_CHARSET);
        EXPECT_EQ(logFont.lfFaceName, QStringLiteral("Tahoma"));
        EXPECT_EQ(logFont.lfQuality, 0);
        EXPECT_EQ(logFont.lfOutPrecision, 0);
        EXPECT_EQ(logFont.lfClipPrecision, 0);
        EXPECT_EQ(logFont.lfPitchAndFamily, c.pitchAndFamily);
        // The handle belongs to the caller, so each case deletes its own.
        DeleteObject(handle);
    }
}

TEST(MenuUtil, LayeredWindowEntriesAreFoundUnlessTheUserModuleIsMissing) {
    LoadLayeredWindowEntries();
    EXPECT_TRUE(LayeredWindowEntries().Available);
    EXPECT_NE(LayeredWindowEntries().UpdateLayeredWindow, nullptr);
    EXPECT_NE(LayeredWindowEntries().SetLayeredWindowAttributes, nullptr);
    {
        winapi::ScopedVersionProfile profile;
        profile.RemoveModule(QStringLiteral("user32.dll"));
        // Loading again must clear the pointers found by the first load, not just leave them in
        // place.
        LoadLayeredWindowEntries();
        EXPECT_FALSE(LayeredWindowEntries().Available);
        EXPECT_EQ(LayeredWindowEntries().UpdateLayeredWindow, nullptr);
        EXPECT_EQ(LayeredWindowEntries().SetLayeredWindowAttributes, nullptr);
    }
    // The profile has ended, so this load finds the module again; without it the entries would
    // stay empty for whatever runs next in the process.
    LoadLayeredWindowEntries();
    EXPECT_TRUE(LayeredWindowEntries().Available);
}

using PixelSet = std::set<std::pair<int, int>>;  // (row, column)

PixelSet Rows(std::initializer_list<std::pair<int, std::vector<int>>> Spec) {
    PixelSet set;
    for (const auto& [row, columns] : Spec) {
        for (const int column : columns) {
            set.insert({row, column});
        }
    }
    return set;
}

// Both ends are included: Span(9, 11) gives 9, 10, 11, and Span(0, 0) gives one column.
std::vector<int> Span(int From, int To) {
    std::vector<int> columns;
    for (int c = From; c <= To; ++c) {
        columns.push_back(c);
    }
    return columns;
}

// The member function pointer lets one loop fetch every glyph; the set holds the pixels expected
// to be drawn, counted from the glyph's top left corner.
struct GlyphCase {
    const char* name;
    TBitmap* (TMenuGlyphs::*glyph)() const;
    PixelSet set;
};

TEST(MenuGlyphs, SetPixelsDrawInTheFontColourAndNothingElse) {
    const GlyphCase table[] = {
        {"submenu", &TMenuGlyphs::SubMenu,
         Rows({{0, Span(0, 0)},
               {1, Span(0, 1)},
               {2, Span(0, 2)},
               {3, Span(0, 3)},
               {4, Span(0, 2)},
               {5, Span(0, 1)},
               {6, Span(0, 0)}})},
        {"check", &TMenuGlyphs::Check,
         Rows({{4, {11}},
               {5, Span(10, 11)},
               {6, Span(9, 11)},
               {7, {4, 8, 9, 10}},
               {8, {4, 5, 7, 8, 9}},
               {9, Span(4, 8)},
               {10, Span(5, 7)},
               {11, {6}}})},
        {"radio", &TMenuGlyphs::Radio,
         Rows({{5, Span(6, 9)},
               {6, Span(5, 10)},
               {7, Span(5, 10)},
               {8, Span(5, 10)},
               {9, Span(5, 10)},
               {10, Span(6, 9)}})},
    };
    TMenuGlyphs glyphs(nullptr);
    for (const GlyphCase& c : table) {
        SCOPED_TRACE(c.name);
        TBitmap* glyph = (glyphs.*c.glyph)();
        TBitmap target(20, 20);
        // The glyph's set pixels take the font colour of the canvas it is drawn on, so this must
        // come before Draw.
        target.Canvas()->Font()->SetColor(clRed);
        target.Canvas()->Draw(1, 2, glyph);
        PixelSet red;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const TColor pixel = target.Canvas()->Pixels(x, y);
                if (pixel == clRed) {
                    // Undoes the drawing offset of column 1, row 2: a red pixel at x = 5, y = 6 is
                    // stored as row 4, column 4.
                    red.insert({y - 2, x - 1});
                } else {
                    EXPECT_EQ(pixel, clWhite) << x << "," << y;
                }
            }
        }
        EXPECT_EQ(red, c.set);
    }
}

}  // namespace
