// The group box: an etched frame below half the caption's height, the caption on the box's
// colour across the frame's top edge, and children placed from its top-left or aligned
// inside the frame.
#include "platform/ui/GroupBox.h"

#include "platform/graphics/Font.h"
#include "platform/graphics/MeasuringCanvas.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Panel.h"

#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The form is owned here through `form`. The box has that form as owner and parent and is reached
// through a plain pointer, never deleted by the tests. At 200 x 120, the box's last column is 199
// and its last row 119.
struct GroupForm {
    GroupForm() : form(std::make_unique<TForm>(nullptr)) {
        form->SetBounds(0, 0, 300, 200);
        box = new TGroupBox(form.get());
        box->SetParent(form.get());
        box->SetBounds(10, 10, 200, 120);
        UiInput::ShowForm(form.get());
    }
    // Measures with the box's font at the time of the call, so an expectation built on it follows
    // a later change of font.
    int TextHeight() const {
        const MeasuringCanvas measuring;
        measuring->SetFont(box->Font());
        return measuring->TextHeight(QStringLiteral("0"));
    }
    std::unique_ptr<TForm> form;
    TGroupBox* box = nullptr;
};

TEST(GroupBoxTest, EtchedFrameWithTheCaptionAcrossItsTop) {
    GroupForm f;
    // With a text height of 16, the dark line would be row 7 and the light one row 8.
    const int frameTop = f.TextHeight() / 2 - 1;
    // Runs on the picture with and without a caption, so the top edge is probed at x 150, to the
    // right of where the caption ends.
    const auto checkFrame = [&](const QImage& image) {
        const int middleY = 60;
        const int middleX = 100;
        EXPECT_TRUE(UiPixels::PixelIs(image, 0, middleY, clBtnShadow)) << "left, dark";
        EXPECT_TRUE(UiPixels::PixelIs(image, 1, middleY, clBtnHighlight)) << "left, light";
        EXPECT_TRUE(UiPixels::PixelIs(image, 198, middleY, clBtnShadow)) << "right, dark";
        EXPECT_TRUE(UiPixels::PixelIs(image, 199, middleY, clBtnHighlight)) << "right, light";
        EXPECT_TRUE(UiPixels::PixelIs(image, middleX, 118, clBtnShadow)) << "bottom, dark";
        EXPECT_TRUE(UiPixels::PixelIs(image, middleX, 119, clBtnHighlight)) << "bottom, light";
        EXPECT_TRUE(UiPixels::PixelIs(image, middleX, middleY, clBtnFace)) << "inside";
        EXPECT_TRUE(UiPixels::PixelIs(image, 150, frameTop, clBtnShadow)) << "top, dark";
        EXPECT_TRUE(UiPixels::PixelIs(image, 150, frameTop + 1, clBtnHighlight)) << "top, light";
    };
    const QImage plain = UiPixels::Render(f.box);
    checkFrame(plain);
    EXPECT_TRUE(UiPixels::PixelIs(plain, 12, frameTop, clBtnShadow)) << "no caption: unbroken";

    f.box->SetCaption(QStringLiteral("Options"));
    const QImage captioned = UiPixels::Render(f.box);
    checkFrame(captioned);
    const TRect captionArea(8, 0, 60, f.TextHeight());
    EXPECT_GT(UiPixels::CountPixels(captioned, captionArea, clBtnText, 80), 0) << "the caption";
    // A strip one row high. The picture without a caption was dark at x 12, inside this strip, so
    // only the caption can have cleared it.
    EXPECT_EQ(UiPixels::CountPixels(captioned, TRect(9, frameTop, 30, frameTop + 1), clBtnShadow),
              0)
        << "the frame stops at the caption";
}

TEST(GroupBoxTest, HoldsChildrenPlacedAndAligned) {
    GroupForm f;
    f.box->SetCaption(QStringLiteral("Options"));
    auto* const placed = new TPanel(f.form.get());
    placed->SetParent(f.box);
    placed->SetBevelOuter(bvNone);
    placed->SetColor(clRed);
    placed->SetBounds(20, 40, 30, 30);
    const QImage image = UiPixels::Render(f.box);
    // The middle of the panel: 20 + 15 across and 40 + 15 down.
    EXPECT_TRUE(UiPixels::PixelIs(image, 35, 55, clRed)) << "placed from the box's top-left";

    placed->SetAlign(alClient);
    EXPECT_EQ(placed->BoundsRect(), TRect(2, f.TextHeight() + 2, 198, 118))
        << "inside the frame, below the caption";
    // Nothing places the panel again here: the change of font alone must realign it, and
    // TextHeight() measures the new font.
    f.box->Font()->SetHeight(-24);
    EXPECT_EQ(placed->Top(), f.TextHeight() + 2) << "a larger caption pushes it down";
}

}  // namespace
