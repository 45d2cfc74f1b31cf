/*
 * Checks that copy modes and pen modes combine colours bit by bit. Both suites paint a known
 * destination colour, apply a known source colour through the mode under test, and compare one
 * pixel with a value computed by plain integer operators. A second pixel shows that nothing
 * outside the target changed.
 */
#include "platform/graphics/Gdi.h"
#include "tests/platform/graphics/CanvasFixture.h"

namespace {

// The top bytes 0x3C and 0x0F already hold all four pairings of a destination and a source bit, so
// modes with different truth tables give different results. For example AND gives 0x0C00C0, OR
// 0x3FFFF3 and XOR 0x33FF33.
constexpr std::uint32_t kDest = 0x3C5AF0;
constexpr std::uint32_t kSource = 0x0FA5C3;
// Inverting a 32-bit value also sets its top byte, which is no part of the colour; the mask turns
// ~kSource from 0xFFF05A3C into 0xF05A3C.
constexpr std::uint32_t kMask = 0xFFFFFF;

// The mode is a plain unsigned so that one struct serves both suites; the pen test casts it back
// to TPenMode.
struct RopCase {
    const char* name;
    unsigned mode;
    std::uint32_t expected;
};

class CopyModes : public CanvasTest, public ::testing::WithParamInterface<RopCase> {};

TEST_P(CopyModes, CombineSourceAndDestinationBitwise) {
    canvas_.Brush()->SetColor(TColor(kDest));
    canvas_.FillRect(TRect(0, 0, 4, 4));
    canvas_.Brush()->SetColor(TColor(kSource));
    canvas_.FillRect(TRect(10, 0, 14, 4));
    canvas_.SetCopyMode(GetParam().mode);
    // The canvas is its own source; columns 0 to 3 and 10 to 13 do not overlap, so the copy cannot
    // disturb what it reads.
    canvas_.CopyRect(TRect(0, 0, 4, 4), &canvas_, TRect(10, 0, 14, 4));
    EXPECT_EQ(std::uint32_t(At(1, 1)), GetParam().expected);
    EXPECT_EQ(std::uint32_t(At(11, 1)), kSource);
}

// SrcErase keeps source bits where the destination has none: 0x0FA5C3 & 0xC3A50F = 0x03A503. The
// lambda names each case, so a failure shows the mode.
INSTANTIATE_TEST_SUITE_P(
    Canvas, CopyModes,
    ::testing::Values(RopCase{"SrcCopy", cmSrcCopy, kSource},
                      RopCase{"SrcAnd", cmSrcAnd, kSource& kDest},
                      RopCase{"SrcPaint", cmSrcPaint, kSource | kDest},
                      RopCase{"SrcInvert", cmSrcInvert, kSource ^ kDest},
                      RopCase{"NotSrcCopy", cmNotSrcCopy, ~kSource& kMask},
                      RopCase{"SrcErase", cmSrcErase, kSource & ~kDest& kMask},
                      RopCase{"NotSrcErase", cmNotSrcErase, ~(kSource | kDest) & kMask},
                      RopCase{"MergePaint", cmMergePaint, (~kSource | kDest) & kMask},
                      RopCase{"DstInvert", cmDstInvert, ~kDest& kMask},
                      RopCase{"Blackness", cmBlackness, 0},
                      RopCase{"Whiteness", cmWhiteness, kMask}),
    [](const auto& info) { return std::string(info.param.name); });

class PenModes : public CanvasTest, public ::testing::WithParamInterface<RopCase> {};

TEST_P(PenModes, CombinePenAndDestinationBitwise) {
    canvas_.Brush()->SetColor(TColor(kDest));
    canvas_.FillRect(TRect(0, 0, 10, 10));
    canvas_.Pen()->SetColor(TColor(kSource));
    canvas_.Pen()->SetMode(TPenMode(GetParam().mode));
    canvas_.MoveTo(0, 5);
    canvas_.LineTo(10, 5);
    EXPECT_EQ(std::uint32_t(At(3, 5)), GetParam().expected);
    // The row above the line must keep the background, so the mode acts on the line's own pixels
    // only.
    EXPECT_EQ(std::uint32_t(At(3, 4)), kDest);
}

// Nop expects the untouched destination, while NotXor is the inverse of 0x33FF33, that is
// 0xCC00CC.
INSTANTIATE_TEST_SUITE_P(
    Canvas, PenModes,
    ::testing::Values(RopCase{"Copy", pmCopy, kSource}, RopCase{"Xor", pmXor, kSource ^ kDest},
                      RopCase{"Not", pmNot, ~kDest& kMask}, RopCase{"Mask", pmMask, kSource& kDest},
                      RopCase{"Merge", pmMerge, kSource | kDest},
                      RopCase{"NotCopy", pmNotCopy, ~kSource& kMask},
                      RopCase{"NotXor", pmNotXor, ~(kSource ^ kDest) & kMask},
                      RopCase{"Black", pmBlack, 0}, RopCase{"White", pmWhite, kMask},
                      RopCase{"Nop", pmNop, kDest}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
