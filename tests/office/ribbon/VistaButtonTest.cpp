// The quick access toolbar's glyph button: construction, hover and press, clicks on any
// release, and its face and glyphs pixel by pixel.
#include "office/ribbon/VistaButton.h"

#include "gdiplus/AdvGDIPTypes.h"
#include "office/glow/GlowAppearance.h"
#include "office/toolbar/ToolBarColors.h"
#include "platform/gdip/Recorder.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/ribbon/FlatGlowColors.h"

#include <gtest/gtest.h>

#include <memory>

namespace AdvToolBar {
namespace {

using UiPixels::PixelAt;

// The colours differ from one another, so one sampled pixel tells which state painted it. A TColor
// keeps red in its low byte: 0x0000C000 is a green and 0x0080F0F0 a pale yellow.
constexpr TColor kVistaParent = TColor(0x0000C000);
constexpr TColor kVistaHotFace = TColor(0x0080F0F0);
constexpr TColor kVistaHotBorder = TColor(0x000080C0);
constexpr TColor kVistaDownFace = TColor(0x004080F0);
constexpr TColor kVistaNormalFace = TColor(0x00F0E0D0);

// Puts one 14 x 22 button on a shown form, with a flat colour set for each of the normal, hot and
// down states. Tests drive the button by messages or simulated input, then sample the image from
// Render, which is a snapshot and must be taken again after each change of state.
class VistaButton : public ApplicationFixture {
protected:
    // Both style flags live outside the fixture, so they are cleared here as well as in TearDown;
    // a value left on by another test would change what the button draws.
    void SetUp() override {
        ApplicationFixture::SetUp();
        SetGlassTabsFlag(false);
        SetWin7ScenicRibbonFlag(false);
        form_ = std::make_unique<TForm>(nullptr);
        form_->SetBounds(0, 0, 200, 100);
        form_->SetColor(kVistaParent);
        button_ = new TAdvVistaButton(form_.get());
        button_->SetParent(form_.get());
        button_->SetBounds(20, 20, 14, 22);
        TGlowButtonAppearance& look = *button_->Appearance();
        look.SetSet(GlowSet::Normal, FlatGlowColors(kVistaNormalFace, clNavy));
        look.SetSet(GlowSet::Hot, FlatGlowColors(kVistaHotFace, kVistaHotBorder));
        look.SetSet(GlowSet::Down, FlatGlowColors(kVistaDownFace, clMaroon));
        button_->OnClick = [this](TObject*) { ++clicks_; };
        UiInput::ShowForm(form_.get());
    }
    void TearDown() override {
        // The form owns the button, so button_ dangles from here on. The form goes before the base
        // fixture is torn down.
        form_.reset();
        SetGlassTabsFlag(false);
        SetWin7ScenicRibbonFlag(false);
        ApplicationFixture::TearDown();
    }
    QImage Render() { return UiPixels::Render(button_); }

    // Declared before form_, so the session is constructed first and destroyed last of the two.
    GdiplusSession gdiplus_;
    std::unique_ptr<TForm> form_;
    TAdvVistaButton* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(VistaButton, StartsSmallWithoutClickEventsOfItsBase) {
    TAdvVistaButton fresh(nullptr);
    EXPECT_EQ(fresh.Width(), 23);
    EXPECT_EQ(fresh.Height(), 22);
    EXPECT_EQ(fresh.ControlStyle(), TControlStyle(csCaptureMouse | csDoubleClicks));
    EXPECT_TRUE(fresh.ParentFont());
    EXPECT_EQ(fresh.Font()->Name(), QStringLiteral("Tahoma"));
    EXPECT_FALSE(fresh.ShowHint());
    EXPECT_EQ(fresh.ScrollArrow(), saLeft);
    EXPECT_EQ(fresh.ArrowStyle(), asSingle);
    EXPECT_FALSE(fresh.Down());
}

TEST_F(VistaButton, TheNormalStateShowsOnlyTheGlyphAndHoverShowsTheFace) {
    // Without an arrow nothing covers (7, 11), the middle of the 14 x 22 button, so that pixel
    // shows either the face or the parent's colour.
    button_->SetScrollArrow(saNone);
    EXPECT_EQ(PixelAt(Render(), 7, 11), kVistaParent) << "no face with the pointer outside";
    EXPECT_EQ(PixelAt(Render(), 0, 11), kVistaParent) << "no border either";
    button_->Perform(CM_MOUSEENTER);
    EXPECT_EQ(PixelAt(Render(), 7, 11), kVistaHotFace);
    button_->Perform(CM_MOUSELEAVE);
    EXPECT_EQ(PixelAt(Render(), 7, 11), kVistaParent);
    // The pointer has already left, so the down face can only come from the Down property and not
    // from hover.
    button_->SetDown(true);
    EXPECT_EQ(PixelAt(Render(), 7, 11), kVistaDownFace) << "held down by its owner";
}

TEST_F(VistaButton, EveryReleaseClicksButOnlyTheLeftButtonLooksPressed) {
    button_->SetScrollArrow(saNone);
    UiInput::MousePress(button_, mbLeft, 5, 10);
    EXPECT_TRUE(button_->LeftPressed());
    EXPECT_EQ(PixelAt(Render(), 7, 11), kVistaDownFace);
    // x = 80 lies far beyond the button's width of 14, yet the release still has to count as a
    // click.
    UiInput::MouseRelease(button_, mbLeft, 80, 10);
    EXPECT_EQ(clicks_, 1) << "a release outside the button clicks";
    EXPECT_FALSE(button_->LeftPressed());

    UiInput::MousePress(button_, mbRight, 5, 10);
    EXPECT_FALSE(button_->LeftPressed());
    // Only the down face is ruled out; the test leaves open whether the normal or the hot look is
    // showing.
    EXPECT_NE(PixelAt(Render(), 7, 11), kVistaDownFace);
    UiInput::MouseRelease(button_, mbRight, 5, 10);
    EXPECT_EQ(clicks_, 2) << "the right button's release clicks as well";
}

// The double arrow of a 14 x 22 button off glass: G = (1, 6, 14, 22), so Rt = 14, T = 6.
TEST_F(VistaButton, TheDoubleArrowOffGlassIsBlackAndWhiteLinePairs) {
    button_->SetScrollArrow(saRight);
    button_->SetArrowStyle(asDouble);
    const QImage image = Render();
    struct Case {
        int x, y;
        TColor color;
    };
    // The black points of the second arrow are those of the first moved 4 to the left: (8, 11) to
    // (4, 11) and (9, 12) to (5, 12). White sits one pixel right and down of black, as (9, 12)
    // gives (10, 13). The last two points must keep the parent's colour, which bounds the shape.
    for (const Case& c :
         {Case{8, 11, clBlack}, Case{8, 13, clBlack}, Case{9, 12, clBlack}, Case{4, 11, clBlack},
          Case{5, 12, clBlack}, Case{9, 13, clWhite}, Case{9, 14, clWhite}, Case{10, 13, clWhite},
          Case{5, 13, clWhite}, Case{6, 13, clWhite}, Case{8, 14, kVistaParent},
          Case{10, 12, kVistaParent}}) {
        EXPECT_EQ(PixelAt(image, c.x, c.y), c.color) << c.x << "," << c.y;
    }
}

TEST_F(VistaButton, TheDoubleArrowOnGlassIsTwoFilledTriangles) {
    SetGlassTabsFlag(true);
    SetWin7ScenicRibbonFlag(true);
    button_->SetScrollArrow(saRight);
    button_->SetArrowStyle(asDouble);
    // The recorder has to exist before Render for the fills to be captured; two polygons mean one
    // for each arrow head.
    ScopedGdipRecorder recorder;
    Render();
    EXPECT_EQ(recorder.RecordsOf("GdipFillPolygon").size(), 2u);
}

TEST_F(VistaButton, TheCustomizeArrowIsDrawnWhateverTheStyle) {
    button_->SetScrollArrow(saBottom);
    for (const TArrowStyle style : {asSingle, asDouble, asWithLine}) {
        button_->SetArrowStyle(style);
        // A new recorder for each style starts the count afresh, so one fill is expected every
        // time and not a running total.
        ScopedGdipRecorder recorder;
        const QImage image = Render();
        EXPECT_EQ(recorder.RecordsOf("GdipFillPolygon").size(), 1u) << style;
        // The filled triangle's middle: (Rt - 7, B - 5) with Rt = 14 and B = 18.
        EXPECT_EQ(PixelAt(image, 7, 13), clBlack) << style;
    }
}

}  // namespace
}  // namespace AdvToolBar
