// What of the parent a glow button shows: its rounded corners by group position, and the
// whole face of a transparent button at rest.
#include "platform/graphics/Canvas.h"
#include "tests/office/glow/GlowForm.h"

#include <gtest/gtest.h>

namespace {

using UiPixels::PixelIs;

constexpr TColor kParent = 0x00C000;

class GlowParentPaint : public GlowForm {
protected:
    void SetUp() override {
        GlowForm::SetUp();
        form_->SetColor(kParent);
        button = Place(20, 20);
        Show();
    }
    // Which of the four outer corners show the parent: top-left, top-right, bottom-left,
    // bottom-right.
    std::vector<bool> CornersShowingTheParent() {
        UiInput::ProcessEvents();
        const QImage image = UiPixels::Render(button);
        const int r = button->Width() - 1;
        const int b = button->Height() - 1;
        return {bool(PixelIs(image, 0, 0, kParent)), bool(PixelIs(image, r, 0, kParent)),
                bool(PixelIs(image, 0, b, kParent)), bool(PixelIs(image, r, b, kParent))};
    }
    RecordingGlowButton* button = nullptr;
};

TEST_F(GlowParentPaint, RoundedCornersShowTheParentByGroupPosition) {
    struct Case {
        TButtonPosition position;
        std::vector<bool> corners;
    };
    const Case cases[] = {
        {bpStandalone, {true, true, true, true}},
        {bpLeft, {true, false, true, false}},
        {bpRight, {false, true, false, true}},
        {bpMiddle, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.position));
        button->SetPosition(c.position);
        EXPECT_EQ(CornersShowingTheParent(), c.corners);
    }
    button->SetPosition(bpStandalone);
    button->SetRounded(false);
    EXPECT_EQ(CornersShowingTheParent(), (std::vector<bool>{false, false, false, false}))
        << "no repair for square corners";
}

// What the owner draws over the whole face keeps the rounded shape.
TEST_F(GlowParentPaint, TheCornersAreRepairedAfterTheOwnerDrew) {
    button->OnDrawButton = [](TObject*, TCanvas* Canvas, TRect R, TGlowButtonState) {
        Canvas->Brush()->SetColor(clRed);
        Canvas->FillRect(R);
    };
    button->Invalidate();
    EXPECT_EQ(CornersShowingTheParent(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(GlowParentPaint, TransparentButtonAtRestShowsItsParent) {
    button->SetTransparent(true);
    UiInput::ProcessEvents();
    const QImage image = UiPixels::Render(button);
    EXPECT_TRUE(PixelIs(image, 50, 20, kParent));
    EXPECT_TRUE(PixelIs(image, 5, 35, kParent));
    UiInput::MouseMove(button, 50, 20);
    for (int tick = 0; tick < 6; ++tick) {
        Tick();
    }
    EXPECT_FALSE(PixelIs(UiPixels::Render(button), 50, 20, kParent)) << "hot: the face shows";
}

}  // namespace
