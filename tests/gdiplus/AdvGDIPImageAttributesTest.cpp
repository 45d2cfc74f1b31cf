// The image attributes wrapper: each Set/Clear pair reaches its adjustment, the brush remap
// table is the brush kind's, the wrap mode's colour defaults to opaque black.
#include "tests/gdiplus/GdipCanvas.h"

#include <functional>

namespace {

class ImageAttributesWrapperTest : public GdipCanvasTest {
protected:
    ImageAttributesWrapperTest() : GdipCanvasTest(20, 10) {}

    // The colour drawn as a one-pixel image through the attributes at (0, 0) on white.
    QRgb Drawn(const TGPImageAttributes& attributes, ARGB color) {
        TGPBitmap pixel(1, 1);
        pixel.SetPixel(0, 0, color);
        // Wiped before each draw, because one test draws repeatedly at the same place and a
        // keyed-out pixel must show white, not the previous result.
        EXPECT_EQ(G().Clear(0xFFFFFFFF), Ok);
        EXPECT_EQ(
            G().DrawImage(&pixel, MakeGPRectF(0, 0, 1, 1), 0, 0, 1, 1, UnitPixel, &attributes), Ok);
        return At(0, 0);
    }
};

ColorMatrix Swapped() {
    ColorMatrix matrix;  // red and blue change places
    // Rows are source channels and columns are results: m[0][2] carries red into blue and m[2][0]
    // blue into red, so 0xFF204080 becomes 0xFF804020. Green, alpha and the last diagonal cell
    // keep their places.
    matrix.m[0][2] = matrix.m[2][0] = matrix.m[1][1] = matrix.m[3][3] = matrix.m[4][4] = 1;
    return matrix;
}

TEST_F(ImageAttributesWrapperTest, EachSetChangesThePixelAndItsClearTwinRestoresIt) {
    using Call = std::function<Status(TGPImageAttributes&)>;
    const ARGB color = 0xFF204080;
    const ColorMap map{color, 0xFF00FF00};
    const struct {
        const char* name;
        Call set;
        Call clear;
        QRgb whileSet;
        // The untouched colour is the default, so a row names this value only where its clearing
        // call leaves another adjustment at work, as the last row does.
        QRgb afterClear = 0xFF204080;
    } cases[] = {
        {"colour matrix", [](auto& a) { return a.SetColorMatrix(Swapped()); },
         [](auto& a) { return a.ClearColorMatrix(); }, 0xFF804020},
        {"colour matrices",
         [](auto& a) {
             // The second matrix is meant for greys. The drawn colour has unequal channels, so the
             // first matrix decides and the result equals that of the single matrix.
             return a.SetColorMatrices(Swapped(), ColorMatrix{}, ColorMatrixFlagsAltGray);
         },
         [](auto& a) { return a.ClearColorMatrices(); }, 0xFF804020},
        {"threshold", [](auto& a) { return a.SetThreshold(0.2f); },
         [](auto& a) { return a.ClearThreshold(); }, 0xFF00FFFF},
        {"gamma", [](auto& a) { return a.SetGamma(0.5f); }, [](auto& a) { return a.ClearGamma(); },
         0xFF5A80B5},
        {"output channel", [](auto& a) { return a.SetOutputChannel(ColorChannelFlagsK); },
         [](auto& a) { return a.ClearOutputChannel(); }, 0xFF808080},
        {"remap table", [&](auto& a) { return a.SetRemapTable(1, &map); },
         [](auto& a) { return a.ClearRemapTable(); }, 0xFF00FF00},
        {"colour key", [&](auto& a) { return a.SetColorKey(color, color); },
         [](auto& a) { return a.ClearColorKey(); }, 0xFFFFFFFF},
        {"identity before a default threshold",
         [](auto& a) {
             // Set for the default kind. The cut is at 0.2 * 255 = 51: red 32 drops to 0, green 64
             // and blue 128 rise to 255, which gives 0xFF00FFFF.
             a.SetThreshold(0.2f);
             // Identity for the bitmap kind shields it from the default threshold. Resetting that
             // kind lifts the shield, so the threshold shows again after the clear.
             return a.SetToIdentity(ColorAdjustTypeBitmap);
         },
         [](auto& a) { return a.Reset(ColorAdjustTypeBitmap); }, color, 0xFF00FFFF},
    };
    for (const auto& c : cases) {
        // Fresh attributes for each row keep one adjustment from leaking into the next.
        TGPImageAttributes attributes;
        ASSERT_EQ(c.set(attributes), Ok) << c.name;
        EXPECT_EQ(Drawn(attributes, color), c.whileSet) << c.name;
        ASSERT_EQ(c.clear(attributes), Ok) << c.name;
        EXPECT_EQ(Drawn(attributes, color), c.afterClear) << c.name;
        EXPECT_EQ(attributes.GetLastStatus(), Ok) << c.name;
    }
}

TEST_F(ImageAttributesWrapperTest, NoOpBrushTableWrapColourAndPalette) {
    TGPImageAttributes attributes;
    ASSERT_EQ(attributes.SetGamma(0.5f), Ok);
    // No-op suspends the gamma without erasing it: once it is cleared, the gamma works again
    // without being set a second time.
    ASSERT_EQ(attributes.SetNoOp(), Ok);
    EXPECT_EQ(Drawn(attributes, 0xFF204080), 0xFF204080u);
    ASSERT_EQ(attributes.ClearNoOp(), Ok);
    // Gamma 0.5 takes the square root of each channel scaled to 0..1: 32 becomes 90 (0x5A), 64
    // becomes 128 (0x80) and 128 becomes 181 (0xB5).
    EXPECT_EQ(Drawn(attributes, 0xFF204080), 0xFF5A80B5u);

    const ColorMap map{0xFFFF0000, 0xFF0000FF};
    ASSERT_EQ(attributes.SetBrushRemapTable(1, &map), Ok);
    ColorPalette palette{0, 1, {0xFFFF0000}};
    // The palette is changed in place. Red consists of 0 and 255, which a gamma leaves as they
    // are, so the blue result can come only from the map.
    ASSERT_EQ(attributes.GetAdjustedPalette(&palette, ColorAdjustTypeBrush), Ok);
    EXPECT_EQ(palette.Entries[0], 0xFF0000FFu);
    ASSERT_EQ(attributes.ClearBrushRemapTable(), Ok);
    // The call above overwrote the entry, so it needs a new colour, one that the gamma visibly
    // changes.
    palette.Entries[0] = 0xFF204080;
    ASSERT_EQ(attributes.GetAdjustedPalette(&palette, ColorAdjustTypeBrush), Ok);
    EXPECT_EQ(palette.Entries[0], 0xFF5A80B5u) << "the brush kind falls back to the gamma";

    TGPImageAttributes wrapped;
    ASSERT_EQ(wrapped.SetWrapMode(WrapModeClamp), Ok);
    TGPBitmap pixel(1, 1);
    pixel.SetPixel(0, 0, 0xFFFF0000);
    // The source spans x = -1 to 2 at scale 1, so the single pixel lands at x = 6, and x = 5 and 7
    // fall outside the image and take the wrap colour.
    ASSERT_EQ(G().DrawImage(&pixel, MakeGPRectF(5, 5, 3, 1), -1, 0, 3, 1, UnitPixel, &wrapped), Ok);
    EXPECT_EQ(At(5, 5), 0xFF000000u);
    EXPECT_EQ(At(6, 5), 0xFFFF0000u);
    EXPECT_EQ(At(7, 5), 0xFF000000u);

    EXPECT_EQ(attributes.SetGamma(0), InvalidParameter);
    EXPECT_EQ(attributes.SetOutputChannelColorProfile(QStringLiteral("sRGB.icc")), NotImplemented);
    // Two calls have failed by now; the later failure replaced the earlier one, and reading it
    // resets the status for the next line.
    EXPECT_EQ(attributes.GetLastStatus(), NotImplemented);
    EXPECT_EQ(attributes.GetLastStatus(), Ok);
}

}  // namespace
