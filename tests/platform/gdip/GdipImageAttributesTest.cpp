// Image attributes: each adjustment's pixels, their order, the clear calls, one set per kind of
// use with the default set behind it, wrap modes, adjusted palettes and refused arguments.
#include "tests/platform/gdip/GdipSurface.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

using AttributesHandle =
    std::unique_ptr<GpImageAttributes, GpDeleter<GpImageAttributes, GdipDisposeImageAttributes>>;
using BitmapHandle = std::unique_ptr<GpImage, GpDeleter<GpImage, GdipDisposeImage>>;
using Adjust = std::function<Status(GpImageAttributes*)>;

AttributesHandle NewAttributes() {
    GpImageAttributes* attributes = nullptr;
    EXPECT_EQ(GdipCreateImageAttributes(&attributes), Ok);
    return AttributesHandle(attributes);
}

// A bitmap of one row, or of rows given one after the other.
BitmapHandle BitmapOf(std::initializer_list<ARGB> colors, int width) {
    // The number of colours has to be a multiple of width. Four colours with width 2 fill (0, 0),
    // (1, 0), (0, 1), (1, 1) in that order.
    const int height = int(colors.size()) / width;
    GpBitmap* bitmap = nullptr;
    EXPECT_EQ(GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &bitmap),
              Ok);
    int i = 0;
    for (const ARGB color : colors) {
        GdipBitmapSetPixel(bitmap, i % width, i / width, color);
        ++i;
    }
    return BitmapHandle(bitmap);
}

// Entry m[row][column] is how much of input channel row goes into output channel column, in the
// order red, green, blue, alpha; row 4 is a constant added to the output. Alpha stays as it is
// unless a caller scales it.
ColorMatrix Diagonal(REAL red, REAL green, REAL blue, REAL alpha = 1) {
    ColorMatrix matrix;
    matrix.m[0][0] = red;
    matrix.m[1][1] = green;
    matrix.m[2][2] = blue;
    matrix.m[3][3] = alpha;
    matrix.m[4][4] = 1;
    return matrix;
}

// Every output channel the luminance of the input.
ColorMatrix GrayMatrix() {
    // Starting from zero colour entries leaves alpha alone. Each colour column then gets the same
    // three weights, so the outputs are equal: red gives 0.299 * 255, about 76 or 0x4C, green 0x96
    // and blue 0x1D.
    ColorMatrix matrix = Diagonal(0, 0, 0);
    for (int column = 0; column < 3; ++column) {
        matrix.m[0][column] = 0.299f;
        matrix.m[1][column] = 0.587f;
        matrix.m[2][column] = 0.114f;
    }
    return matrix;
}

ColorMatrix InvertMatrix() {
    ColorMatrix matrix = Diagonal(-1, -1, -1);
    // With -1 on the diagonal and 1 added, a channel c becomes 1 - c: 0x40 becomes 0xBF.
    matrix.m[4][0] = matrix.m[4][1] = matrix.m[4][2] = 1;
    return matrix;
}

Adjust SetMatrix(ColorMatrix matrix, ColorAdjustType type = ColorAdjustTypeDefault) {
    // The matrix is captured by value, because the returned function runs after this one has
    // ended; the address passed on is that of the captured copy.
    return [matrix, type](GpImageAttributes* a) {
        return GdipSetImageAttributesColorMatrix(a, type, 1, &matrix, nullptr,
                                                 ColorMatrixFlagsDefault);
    };
}

Adjust SetMatrices(ColorMatrix color, ColorMatrix gray, ColorMatrixFlags flags) {
    return [color, gray, flags](GpImageAttributes* a) {
        return GdipSetImageAttributesColorMatrix(a, ColorAdjustTypeDefault, 1, &color, &gray,
                                                 flags);
    };
}

Adjust SetThreshold(REAL threshold, ColorAdjustType type = ColorAdjustTypeDefault) {
    return [threshold, type](GpImageAttributes* a) {
        return GdipSetImageAttributesThreshold(a, type, 1, threshold);
    };
}

Adjust SetGamma(REAL gamma) {
    return [gamma](GpImageAttributes* a) {
        return GdipSetImageAttributesGamma(a, ColorAdjustTypeDefault, 1, gamma);
    };
}

Adjust SetChannel(ColorChannelFlags channel) {
    return [channel](GpImageAttributes* a) {
        return GdipSetImageAttributesOutputChannel(a, ColorAdjustTypeDefault, 1, channel);
    };
}

Adjust SetRemap(std::vector<ColorMap> table, ColorAdjustType type = ColorAdjustTypeDefault) {
    return [table, type](GpImageAttributes* a) {
        return GdipSetImageAttributesRemapTable(a, type, 1, UINT(table.size()), table.data());
    };
}

Adjust SetKey(ARGB low, ARGB high) {
    // Low and high are the two ends of the range of keyed colours; the tests here pass the same
    // colour twice to key exactly that one.
    return [low, high](GpImageAttributes* a) {
        return GdipSetImageAttributesColorKeys(a, ColorAdjustTypeDefault, 1, low, high);
    };
}

Adjust SetNoOp(ColorAdjustType type) {
    return [type](GpImageAttributes* a) { return GdipSetImageAttributesNoOp(a, type, 1); };
}

Adjust Both(Adjust first, Adjust second) {
    // The second setting is skipped if the first fails, and the failing status is returned. The
    // result is an Adjust too, so calls can be nested to chain three settings.
    return [first, second](GpImageAttributes* a) {
        const Status status = first(a);
        return status == Ok ? second(a) : status;
    };
}

// A palette with room for three entries.
struct Palette3 {
    // ColorPalette ends in an array of one entry. The member more has to follow it directly, so
    // that entries 1 and 2 of a palette with Count 3 fall on more[0] and more[1].
    ColorPalette palette;
    ARGB more[2];

    Palette3(ARGB first, ARGB second, ARGB third) : palette{0, 3, {first}}, more{second, third} {}
    ARGB operator[](int i) const { return i == 0 ? palette.Entries[0] : more[i - 1]; }
};

class GdipImageAttributesTest : public GdipSurfaceTest {
public:
    // One pixel of the colour drawn through the attributes at (x, 0) on the surface cleared to
    // white.
    QRgb DrawnThrough(const GpImageAttributes* attributes, ARGB color, int x = 0) {
        // The clear wipes what an earlier call drew, so one test can call this many times. A pixel
        // made transparent by the attributes leaves the white showing, which is why a keyed colour
        // reads back as white.
        EXPECT_EQ(GdipGraphicsClear(G(), kWhite), Ok);
        const BitmapHandle image = BitmapOf({color}, 1);
        EXPECT_EQ(GdipDrawImageRectRectI(G(), image.get(), x, 0, 1, 1, 0, 0, 1, 1, UnitPixel,
                                         attributes, nullptr, nullptr),
                  Ok);
        return At(x, 0);
    }
};

TEST_F(GdipImageAttributesTest, EachAdjustmentAndTheirOrderGiveExactPixels) {
    // The constant row adds 0.2 of full blue: 0.2 * 255 is 51, so a blue of 0 becomes 0x33.
    ColorMatrix plusBlue = Diagonal(1, 1, 1);
    plusBlue.m[4][2] = 0.2f;
    // Cases with a single setting fix its arithmetic. Doubling 0xC0 clamps at 0xFF and halving it
    // gives 0x60. For a threshold of 0.5, 0x7F is 0.498 and goes dark, 0x80 is 0.502 and goes
    // full; at threshold 0 even black lights up, so a channel equal to the threshold counts as
    // reached. Gamma raises the channel to a power: 128/255 to the power 2.2 is about 0.22, or
    // 0x38.
    const struct {
        const char* name;
        // The output channel cases show ink as darkness after dividing by the largest channel. For
        // 0x4080C0 that is 0xC0, which is itself the K picture; C is 0x40/0xC0, a third or 0x55, M
        // two thirds or 0xAA, and Y full. Black has a largest channel of 0, and its C picture is
        // white.
        Adjust adjust;
        // A gray is a colour whose three channels are equal. 0xFF404041 differs by one step in
        // blue, so the gray flags treat it as a colour.
        ARGB in;
        // The pairs with a threshold, gamma or channel are set in the opposite order to the one
        // they apply in, so the result shows a fixed order, not that of the calls. Scaling red by
        // 0.4 before the threshold gives 0, while the other way round it would give 0x66. A gray
        // of 0x80 passes the threshold and stays white under gamma 2.2; with gamma first it would
        // be 0x38 and go black.
        QRgb out;
    } cases[] = {
        {"gray matrix on red", SetMatrix(GrayMatrix()), kRed, 0xFF4C4C4C},
        {"gray matrix on green", SetMatrix(GrayMatrix()), kGreen, 0xFF969696},
        {"row 4 adds to a channel", SetMatrix(plusBlue), 0xFF102000, 0xFF102033},
        {"a matrix clamps at full", SetMatrix(Diagonal(2, 1, 0.5f)), 0xFFC0C0C0, 0xFFFFC060},
        {"skip-grays leaves a gray", SetMatrices(InvertMatrix(), {}, ColorMatrixFlagsSkipGrays),
         0xFF404040, 0xFF404040},
        {"skip-grays changes a colour", SetMatrices(InvertMatrix(), {}, ColorMatrixFlagsSkipGrays),
         0xFF404041, 0xFFBFBFBE},
        {"alt-gray: a gray takes the gray matrix",
         SetMatrices(Diagonal(1, 1, 1), InvertMatrix(), ColorMatrixFlagsAltGray), 0xFF404040,
         0xFFBFBFBF},
        {"alt-gray: a colour takes the colour matrix",
         SetMatrices(Diagonal(1, 1, 1), InvertMatrix(), ColorMatrixFlagsAltGray), 0xFF404041,
         0xFF404041},
        {"without alt-gray the gray matrix is unused",
         SetMatrices(Diagonal(1, 1, 1), InvertMatrix(), ColorMatrixFlagsDefault), 0xFF404040,
         0xFF404040},
        {"threshold 0.5", SetThreshold(0.5f), 0xFF7F80FF, 0xFF00FFFF},
        {"threshold 0 lights everything", SetThreshold(0), 0xFF000000, 0xFFFFFFFF},
        {"gamma 2.2", SetGamma(2.2f), 0xFF80FF00, 0xFF38FF00},
        {"gamma 0.5", SetGamma(0.5f), 0xFF400000, 0xFF800000},
        {"remap of one colour", SetRemap({{0xFF112233, kGreen}}), 0xFF112233, kGreen},
        {"remap leaves a neighbour", SetRemap({{0xFF112233, kGreen}}), 0xFF112234, 0xFF112234},
        {"remap: the first entry for a colour wins",
         SetRemap({{kBlue, kRed}, {kRed, kGreen}, {kBlue, kGreen}}), kBlue, kRed},
        {"channel K", SetChannel(ColorChannelFlagsK), 0xFF4080C0, 0xFFC0C0C0},
        {"channel C", SetChannel(ColorChannelFlagsC), 0xFF4080C0, 0xFF555555},
        {"channel M", SetChannel(ColorChannelFlagsM), 0xFF4080C0, 0xFFAAAAAA},
        {"channel Y", SetChannel(ColorChannelFlagsY), 0xFF4080C0, 0xFFFFFFFF},
        {"channel C of black shows no cyan ink", SetChannel(ColorChannelFlagsC), kBlack, kWhite},
        {"channel K of black", SetChannel(ColorChannelFlagsK), kBlack, kBlack},
        {"remap comes before the matrix", Both(SetRemap({{kRed, kBlue}}), SetMatrix(GrayMatrix())),
         kRed, 0xFF1D1D1D},
        {"remap comes before the key", Both(SetRemap({{kRed, kBlue}}), SetKey(kBlue, kBlue)), kRed,
         kWhite},
        {"the matrix comes before the threshold",
         Both(SetThreshold(0.5f), SetMatrix(Diagonal(0.4f, 1, 1))), 0xFFFF8080, 0xFF00FFFF},
        {"the threshold comes before gamma", Both(SetGamma(2.2f), SetThreshold(0.5f)), 0xFF808080,
         kWhite},
        {"the matrix comes before the channel",
         Both(SetChannel(ColorChannelFlagsK), SetMatrix(Diagonal(1, 0, 0))), kBlue, kBlack},
    };
    for (const auto& c : cases) {
        const AttributesHandle attributes = NewAttributes();
        ASSERT_EQ(c.adjust(attributes.get()), Ok) << c.name;
        EXPECT_EQ(DrawnThrough(attributes.get(), c.in), c.out) << c.name;
    }
}

TEST_F(GdipImageAttributesTest, ClearCallsTakeTheirAdjustmentAway) {
    // Not a gray and not at 0 or full in any channel, so each setting below changes it: the gray
    // matrix, threshold and gamma alter its channels, remap turns it blue and the key makes it
    // vanish.
    const ARGB color = 0xFF806040;
    const ColorMap remap{color, kBlue};
    const struct {
        const char* name;
        Adjust set;
        Adjust clear;
    } cases[] = {
        {"matrix", SetMatrix(GrayMatrix()),
         [](GpImageAttributes* a) {
             // The 0 after the kind switches the setting off, and the other arguments are then not
             // checked: the null matrix here would be refused with a 1.
             return GdipSetImageAttributesColorMatrix(a, ColorAdjustTypeDefault, 0, nullptr,
                                                      nullptr, ColorMatrixFlagsDefault);
         }},
        {"matrices", SetMatrices(GrayMatrix(), InvertMatrix(), ColorMatrixFlagsAltGray),
         [](GpImageAttributes* a) {
             // Flags of 99 are no known value and pass because the call is a clear.
             return GdipSetImageAttributesColorMatrix(a, ColorAdjustTypeDefault, 0, nullptr,
                                                      nullptr, ColorMatrixFlags(99));
         }},
        {"threshold", SetThreshold(0.5f),
         [](GpImageAttributes* a) {
             return GdipSetImageAttributesThreshold(a, ColorAdjustTypeDefault, 0, 0);
         }},
        {"gamma", SetGamma(2.2f),
         [](GpImageAttributes* a) {
             return GdipSetImageAttributesGamma(a, ColorAdjustTypeDefault, 0, 0);
         }},
        {"output channel", SetChannel(ColorChannelFlagsK),
         [](GpImageAttributes* a) {
             return GdipSetImageAttributesOutputChannel(a, ColorAdjustTypeDefault, 0,
                                                        ColorChannelFlagsLast);
         }},
        {"remap table", SetRemap({remap}),
         [](GpImageAttributes* a) {
             return GdipSetImageAttributesRemapTable(a, ColorAdjustTypeDefault, 0, 0, nullptr);
         }},
        {"colour key", SetKey(color, color),
         [](GpImageAttributes* a) {
             return GdipSetImageAttributesColorKeys(a, ColorAdjustTypeDefault, 0, 0, 0);
         }},
        {"reset", Both(SetGamma(2.2f), SetRemap({remap})),
         [](GpImageAttributes* a) { return GdipResetImageAttributes(a, ColorAdjustTypeDefault); }},
    };
    for (const auto& c : cases) {
        const AttributesHandle attributes = NewAttributes();
        ASSERT_EQ(c.set(attributes.get()), Ok) << c.name;
        // Shows first that the setting has an effect; without this, a setting that did nothing
        // would pass the check after the clear.
        EXPECT_NE(DrawnThrough(attributes.get(), color), color) << c.name << " set";
        ASSERT_EQ(c.clear(attributes.get()), Ok) << c.name;
        EXPECT_EQ(DrawnThrough(attributes.get(), color), color) << c.name << " cleared";
    }
}

TEST_F(GdipImageAttributesTest, NoOpSwitchesTheSetOffUntilCleared) {
    const AttributesHandle attributes = NewAttributes();
    ASSERT_EQ(SetMatrix(GrayMatrix())(attributes.get()), Ok);
    // No-op suspends the set without erasing it, which is why the matrix does not have to be set
    // again below.
    ASSERT_EQ(GdipSetImageAttributesNoOp(attributes.get(), ColorAdjustTypeDefault, 1), Ok);
    EXPECT_EQ(DrawnThrough(attributes.get(), kRed), kRed);
    ASSERT_EQ(GdipSetImageAttributesNoOp(attributes.get(), ColorAdjustTypeDefault, 0), Ok);
    EXPECT_EQ(DrawnThrough(attributes.get(), kRed), 0xFF4C4C4Cu) << "the matrix came back";
}

TEST_F(GdipImageAttributesTest, BitmapsUseTheirOwnSetElseTheDefaultOne) {
    const Adjust grayDefault = SetMatrix(GrayMatrix());
    // The gray matrix gives 0.299 * 192 + 0.587 * 64 + 0.114 * 32, about 98.6, rounded to 99 or
    // 0x63. The 0.5 threshold gives pure red on the colour itself but would give black on that
    // gray, so the two results tell whether the default set was applied too.
    const ARGB color = 0xFFC04020;
    const QRgb gray = 0xFF636363;
    const struct {
        const char* name;
        Adjust adjust;
        QRgb out;
    } cases[] = {
        {"the default set alone", grayDefault, gray},
        {"a bitmap threshold replaces the whole default set",
         Both(grayDefault, SetThreshold(0.5f, ColorAdjustTypeBitmap)), 0xFFFF0000},
        {"a brush setting leaves bitmaps on the default set",
         Both(grayDefault, SetThreshold(0.5f, ColorAdjustTypeBrush)), gray},
        {"a bitmap identity matrix shuts the default set out",
         Both(grayDefault,
              [](GpImageAttributes* a) {
                  // An identity matrix changes no pixel but still counts as a set of its own, so
                  // the default set is not consulted.
                  return GdipSetImageAttributesToIdentity(a, ColorAdjustTypeBitmap);
              }),
         color},
        {"no-op for bitmaps", Both(grayDefault, SetNoOp(ColorAdjustTypeBitmap)), color},
        {"no-op for the default set reaches bitmaps without a set",
         Both(grayDefault, SetNoOp(ColorAdjustTypeDefault)), color},
        {"no-op for the default set leaves a bitmap set",
         Both(Both(grayDefault, SetNoOp(ColorAdjustTypeDefault)),
              SetThreshold(0.5f, ColorAdjustTypeBitmap)),
         0xFFFF0000},
        {"a cleared bitmap set falls back again",
         Both(Both(grayDefault, SetThreshold(0.5f, ColorAdjustTypeBitmap)),
              [](GpImageAttributes* a) {
                  // With its one setting cleared, the bitmap set is empty and bitmaps use the
                  // default set again.
                  return GdipSetImageAttributesThreshold(a, ColorAdjustTypeBitmap, 0, 0);
              }),
         gray},
        {"a reset bitmap set falls back again",
         Both(Both(grayDefault, SetNoOp(ColorAdjustTypeBitmap)),
              [](GpImageAttributes* a) {
                  return GdipResetImageAttributes(a, ColorAdjustTypeBitmap);
              }),
         gray},
    };
    for (const auto& c : cases) {
        const AttributesHandle attributes = NewAttributes();
        ASSERT_EQ(c.adjust(attributes.get()), Ok) << c.name;
        EXPECT_EQ(DrawnThrough(attributes.get(), color), c.out) << c.name;
    }
}

TEST_F(GdipImageAttributesTest, AdjustedPaletteTakesTheKindsSetExactly) {
    const AttributesHandle attributes = NewAttributes();
    ASSERT_EQ(SetMatrix(GrayMatrix())(attributes.get()), Ok);
    // Halves alpha: 0xFF becomes 0x80 and 0x80 becomes 0x40. The colours stay, which shows that
    // the default set's gray matrix is not applied on top.
    ASSERT_EQ(SetMatrix(Diagonal(1, 1, 1, 0.5f), ColorAdjustTypePen)(attributes.get()), Ok);
    ASSERT_EQ(SetRemap({{kGreen, 0x00000000}}, ColorAdjustTypeBrush)(attributes.get()), Ok);
    // The key compares colour and not alpha: the third entry, 0x800000FF, matches the opaque kBlue
    // and becomes fully transparent.
    ASSERT_EQ(
        GdipSetImageAttributesColorKeys(attributes.get(), ColorAdjustTypeBrush, 1, kBlue, kBlue),
        Ok);
    ASSERT_EQ(GdipSetImageAttributesNoOp(attributes.get(), ColorAdjustTypeText, 1), Ok);
    const struct {
        ColorAdjustType type;
        // Bitmap has no set of its own and so gives the same entries as the default; the no-op for
        // text leaves the palette as it came.
        ARGB out[3];
    } cases[] = {
        {ColorAdjustTypeDefault, {0xFF4C4C4C, 0xFF969696, 0x801D1D1D}},
        {ColorAdjustTypeBitmap, {0xFF4C4C4C, 0xFF969696, 0x801D1D1D}},
        {ColorAdjustTypePen, {0x80FF0000, 0x8000FF00, 0x400000FF}},
        {ColorAdjustTypeBrush, {kRed, 0x00000000, 0x00000000}},
        {ColorAdjustTypeText, {kRed, kGreen, 0x800000FF}},
    };
    for (const auto& c : cases) {
        Palette3 palette(kRed, kGreen, 0x800000FF);
        ASSERT_EQ(GdipGetImageAttributesAdjustedPalette(attributes.get(), &palette.palette, c.type),
                  Ok);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(palette[i], c.out[i]) << "type " << c.type << ", entry " << i;
        }
    }
    Palette3 empty(kRed, kRed, kRed);
    empty.palette.Count = 0;
    EXPECT_EQ(GdipGetImageAttributesAdjustedPalette(attributes.get(), &empty.palette,
                                                    ColorAdjustTypeDefault),
              Ok);
    EXPECT_EQ(empty[0], kRed) << "no entry is touched";
}

TEST_F(GdipImageAttributesTest, WrapModesFillTheSourceOutsideTheImage) {
    // Red and blue on top, green and black below, so the pixel read back tells which source column
    // and row it came from.
    const BitmapHandle image = BitmapOf({kRed, kBlue, kGreen, kBlack}, 2);
    constexpr ARGB kCyan = 0xFF00FFFF;
    // Plain tiling takes coordinates modulo 2: (-2, -2) is red, (-1, -1) is (1, 1) or black, and
    // (3, 0) is (1, 0) or blue. Flipping mirrors every second tile, so with a flip in x, column -2
    // reads column 1, -1 reads 0 and 3 reads 0. Clamping uses clampColor outside the image, and
    // with 0 the white surface shows through.
    const struct {
        GpWrapMode mode;
        ARGB clampColor;
        QRgb atMinus2Minus2, atMinus1Minus1, at3And0;
    } cases[] = {
        {WrapModeTile, 0, kRed, kBlack, kBlue},       {WrapModeTileFlipX, 0, kBlue, kGreen, kRed},
        {WrapModeTileFlipY, 0, kGreen, kBlue, kBlue}, {WrapModeTileFlipXY, 0, kBlack, kRed, kRed},
        {WrapModeClamp, kCyan, kCyan, kCyan, kCyan},  {WrapModeClamp, 0, kWhite, kWhite, kWhite},
    };
    for (const auto& c : cases) {
        const AttributesHandle attributes = NewAttributes();
        ASSERT_EQ(GdipSetImageAttributesWrapMode(attributes.get(), c.mode, c.clampColor, 0), Ok);
        ASSERT_EQ(GdipGraphicsClear(G(), kWhite), Ok);
        // The source (-2, -2, 6, 6) lands at (10, 10): source (x, y) is surface (x+12, y+12).
        ASSERT_EQ(GdipDrawImageRectRectI(G(), image.get(), 10, 10, 6, 6, -2, -2, 6, 6, UnitPixel,
                                         attributes.get(), nullptr, nullptr),
                  Ok);
        EXPECT_EQ(At(10, 10), c.atMinus2Minus2) << c.mode << " " << c.clampColor;
        EXPECT_EQ(At(11, 11), c.atMinus1Minus1) << c.mode << " " << c.clampColor;
        EXPECT_EQ(At(15, 12), c.at3And0) << c.mode << " " << c.clampColor;
        EXPECT_EQ(At(12, 12), kRed) << c.mode << " " << c.clampColor;
        EXPECT_EQ(At(13, 13), kBlack) << c.mode << " " << c.clampColor;
        EXPECT_TRUE(IsWhite(16, 10)) << "nothing past the destination";
    }
}

TEST_F(GdipImageAttributesTest, WrappedPixelsAreAdjustedAndHugeWrapsAreRefused) {
    const BitmapHandle image = BitmapOf({kRed}, 1);
    const AttributesHandle attributes = NewAttributes();
    ASSERT_EQ(GdipSetImageAttributesWrapMode(attributes.get(), WrapModeTile, 0, 0), Ok);
    ASSERT_EQ(SetMatrix(GrayMatrix())(attributes.get()), Ok);
    // The source runs from column -1 to 1 over an image one pixel wide, so the first and last
    // pixels come from wrapping and the middle one from the image.
    ASSERT_EQ(GdipDrawImageRectRectI(G(), image.get(), 0, 0, 3, 1, -1, 0, 3, 1, UnitPixel,
                                     attributes.get(), nullptr, nullptr),
              Ok);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(At(x, 0), 0xFF4C4C4Cu) << x;
    }
    // Far beyond the range of a 32-bit integer, so such a coordinate cannot be converted to int.
    // The first source below is within range but asks for 10,000,000,000 pixels.
    const REAL far = 1e12f;
    const struct {
        REAL x, y, width, height;
    } huge[] = {{0, 0, 100000, 100000}, {far, 0, 1, 1}, {-far, -far, 2 * far, 2 * far}};
    for (const auto& source : huge) {
        EXPECT_EQ(
            GdipDrawImageRectRect(G(), image.get(), 0, 2, 3, 1, source.x, source.y, source.width,
                                  source.height, UnitPixel, attributes.get(), nullptr, nullptr),
            OutOfMemory)
            << source.x << " " << source.width;
    }
    EXPECT_TRUE(IsWhite(0, 2)) << "a refused drawing draws nothing";
}

TEST_F(GdipImageAttributesTest, TexturesAndClonesCarryTheAdjustments) {
    const BitmapHandle image = BitmapOf({kRed, kRed, kRed, kRed}, 2);
    const AttributesHandle attributes = NewAttributes();
    ASSERT_EQ(SetMatrix(GrayMatrix())(attributes.get()), Ok);
    GpImageAttributes* copy = nullptr;
    ASSERT_EQ(GdipCloneImageAttributes(attributes.get(), &copy), Ok);
    const AttributesHandle clone(copy);
    // Reset after cloning, so that a clone sharing the settings would lose its matrix too.
    ASSERT_EQ(GdipResetImageAttributes(attributes.get(), ColorAdjustTypeDefault), Ok);
    EXPECT_EQ(DrawnThrough(clone.get(), kRed), 0xFF4C4C4Cu) << "the clone kept its matrix";
    EXPECT_EQ(DrawnThrough(attributes.get(), kRed, 1), kRed);

    GpTexture* texture = nullptr;
    ASSERT_EQ(GdipCreateTextureIAI(image.get(), clone.get(), 0, 0, 2, 2, &texture), Ok);
    const BrushHandle owned(texture);
    ASSERT_EQ(GdipFillRectangleI(G(), texture, 4, 4, 4, 4), Ok);
    EXPECT_EQ(At(5, 5), 0xFF4C4C4Cu);
    EXPECT_EQ(At(7, 7), 0xFF4C4C4Cu);
}

TEST_F(GdipImageAttributesTest, RefusedArgumentsAnswerTheirStatusAndKeepTheSettings) {
    const AttributesHandle attributes = NewAttributes();
    GpImageAttributes* const a = attributes.get();
    // Set before the refused calls so that the last check can tell whether any of them changed
    // something.
    ASSERT_EQ(SetGamma(2.2f)(a), Ok);
    const ColorMatrix matrix = GrayMatrix();
    const ColorMap map{kRed, kBlue};
    Palette3 palette(kRed, kRed, kRed);
    // Comparisons with NaN are false, so a test such as gamma <= 0 does not catch it and it needs
    // a check of its own.
    const REAL nan = std::numeric_limits<REAL>::quiet_NaN();
    const auto bad = ColorAdjustTypeCount;
    const struct {
        const char* name;
        // The functions capture the locals by reference, so they have to be run within this test.
        // Apart from the argument a case is about, the values passed are acceptable, leaving one
        // reason for the refusal.
        std::function<Status()> call;
        Status expected;
    } cases[] = {
        {"no attributes", [&] { return SetGamma(1)(nullptr); }, InvalidParameter},
        {"no attributes to clone",
         [&] {
             GpImageAttributes* c = nullptr;
             return GdipCloneImageAttributes(nullptr, &c);
         },
         InvalidParameter},
        {"no place for the clone", [&] { return GdipCloneImageAttributes(a, nullptr); },
         InvalidParameter},
        {"kind Count", [&] { return GdipSetImageAttributesGamma(a, bad, 1, 1); }, InvalidParameter},
        {"kind Any", [&] { return GdipSetImageAttributesNoOp(a, ColorAdjustTypeAny, 1); },
         InvalidParameter},
        {"negative kind", [&] { return GdipResetImageAttributes(a, ColorAdjustType(-1)); },
         InvalidParameter},
        {"clear of kind Count", [&] { return GdipSetImageAttributesThreshold(a, bad, 0, 0); },
         InvalidParameter},
        {"identity of kind Count", [&] { return GdipSetImageAttributesToIdentity(a, bad); },
         InvalidParameter},
        {"no colour matrix",
         [&] {
             return GdipSetImageAttributesColorMatrix(a, ColorAdjustTypeDefault, 1, nullptr,
                                                      &matrix, ColorMatrixFlagsDefault);
         },
         InvalidParameter},
        {"alt-gray without a gray matrix",
         [&] {
             // The gray matrix may be null with the default flags, as in SetMatrix, but alt-gray
             // needs it for gray pixels.
             return GdipSetImageAttributesColorMatrix(a, ColorAdjustTypeDefault, 1, &matrix,
                                                      nullptr, ColorMatrixFlagsAltGray);
         },
         InvalidParameter},
        {"unknown matrix flags",
         [&] {
             return GdipSetImageAttributesColorMatrix(a, ColorAdjustTypeDefault, 1, &matrix,
                                                      &matrix, ColorMatrixFlags(3));
         },
         InvalidParameter},
        {"gamma 0", [&] { return SetGamma(0)(a); }, InvalidParameter},
        {"negative gamma", [&] { return SetGamma(-2)(a); }, InvalidParameter},
        {"gamma NaN", [&] { return SetGamma(nan)(a); }, InvalidParameter},
        {"threshold NaN", [&] { return SetThreshold(nan)(a); }, InvalidParameter},
        {"channel Last", [&] { return SetChannel(ColorChannelFlagsLast)(a); }, InvalidParameter},
        {"negative channel", [&] { return SetChannel(ColorChannelFlags(-1))(a); },
         InvalidParameter},
        {"empty remap table",
         [&] { return GdipSetImageAttributesRemapTable(a, ColorAdjustTypeDefault, 1, 0, &map); },
         InvalidParameter},
        {"no remap table",
         [&] { return GdipSetImageAttributesRemapTable(a, ColorAdjustTypeDefault, 1, 1, nullptr); },
         InvalidParameter},
        {"wrap mode 5", [&] { return GdipSetImageAttributesWrapMode(a, GpWrapMode(5), 0, 0); },
         InvalidParameter},
        {"no palette",
         [&] { return GdipGetImageAttributesAdjustedPalette(a, nullptr, ColorAdjustTypeDefault); },
         InvalidParameter},
        {"palette of kind Count",
         [&] { return GdipGetImageAttributesAdjustedPalette(a, &palette.palette, bad); },
         InvalidParameter},
        {"colour profile without a name",
         [&] {
             return GdipSetImageAttributesOutputChannelColorProfile(a, ColorAdjustTypeDefault, 1,
                                                                    nullptr);
         },
         InvalidParameter},
        {"colour profile",
         [&] {
             // A missing name is reported as InvalidParameter, so the arguments are checked before
             // the answer that profiles are not implemented.
             return GdipSetImageAttributesOutputChannelColorProfile(a, ColorAdjustTypeDefault, 1,
                                                                    u"sRGB.icc");
         },
         NotImplemented},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.call(), c.expected) << c.name;
    }
    EXPECT_EQ(DrawnThrough(a, 0xFF80FF00), 0xFF38FF00u) << "gamma 2.2 still applies, alone";
    EXPECT_EQ(palette[0], kRed) << "a refused palette is left as it was";
}

}  // namespace
