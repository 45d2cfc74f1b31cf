// The "Toolbar helpers" gallery of the demo program, rendered as a user opens it.
#include "tools/office-demo/OfficeDemos.h"
#include "tools/office-demo/ToolBarHelpersDemo.h"

#include "platform/ui/Forms.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using HelpersAt = ToolBarHelpersLayout;
using UiPixels::PixelAt;
using UiPixels::PixelIs;

// Opens the gallery form as the demo program would, renders its preview once in the constructor,
// and lets the tests sample that one image. Sample positions and expected colours come mostly from
// ToolBarHelpersLayout, so moving a figure there moves its checks along. The checks look for signs
// that each helper has drawn, often with a tolerance. The image stays null when the form has no
// preview, so each test asserts on it before relying on pixels.
class ToolBarHelpersDemo : public ::testing::Test {
protected:
    ToolBarHelpersDemo() : form(CreateToolBarHelpersDemo(nullptr)) {
        UiInput::ShowForm(form.get());
        TToolBarHelpersPreview* const preview = ToolBarHelpersPreviewOf(form.get());
        if (preview != nullptr) {
            image = UiPixels::Render(preview);
        }
    }

    // Declared first so that GDI+ is running before the form is created in the initialiser list
    // and is still running when the form is destroyed.
    GdiplusSession gdiplus;  // the demo program starts GDI+ in its main
    std::unique_ptr<TForm> form;
    QImage image;
};

TEST_F(ToolBarHelpersDemo, IsListedAndShowsItsGallery) {
    const auto& demos = OfficeDemos();
    EXPECT_TRUE(std::any_of(demos.begin(), demos.end(), [](const TOfficeDemo& Demo) {
        return Demo.name == QStringLiteral("Toolbar helpers");
    }));
    EXPECT_EQ(form->Caption(), QStringLiteral("Toolbar helpers"));
    ASSERT_FALSE(image.isNull());
}

TEST_F(ToolBarHelpersDemo, GradientsAndBackgroundsRunFromTheirStartColours) {
    ASSERT_FALSE(image.isNull());
    const TRect& h = HelpersAt::kHorizontalGradient;
    EXPECT_TRUE(PixelIs(image, h.Left, h.Top + 10, HelpersAt::kGradientFrom));
    // Right is exclusive, so this is the last painted column. The tolerance is for a last band
    // that stops short of the end colour.
    EXPECT_TRUE(PixelIs(image, h.Right - 1, h.Top + 10, HelpersAt::kGradientTo, 4));
    const TRect& v = HelpersAt::kVerticalGradient;
    EXPECT_TRUE(PixelIs(image, v.Left + 10, v.Top, HelpersAt::kGradientFrom));
    EXPECT_TRUE(PixelIs(image, v.Left + 10, v.Bottom - 1, HelpersAt::kGradientTo, 8));

    const TRect& both = HelpersAt::kTwoPartBoth;
    // The middle column keeps these samples clear of the rounded corners.
    const int middle = (both.Left + both.Right) / 2;
    EXPECT_TRUE(PixelIs(image, middle, both.Top, HelpersAt::kBorder));
    EXPECT_TRUE(PixelIs(image, middle, both.Bottom - 1, HelpersAt::kBorder));
    // One row in from the border the gradient may already have moved on a little, hence the
    // tolerance. The lower part's first row, checked next, has to match exactly.
    EXPECT_TRUE(PixelIs(image, middle, both.Top + 1, HelpersAt::kUpperFrom, 4));
    EXPECT_TRUE(
        PixelIs(image, middle, both.Top + HelpersAt::kTwoPartUpperHeight, HelpersAt::kLowerFrom));
    EXPECT_FALSE(PixelIs(image, both.Left, both.Top, HelpersAt::kBorder)) << "a rounded corner";

    const TRect& upper = HelpersAt::kTwoPartUpperOnly;
    // With no lower part the upper colour has to reach the bottom row.
    EXPECT_TRUE(PixelIs(image, upper.Left, upper.Bottom - 1, HelpersAt::kSolidUpper));
}

TEST_F(ToolBarHelpersDemo, GripsTranslucentFillsShapesAndImagesShow) {
    ASSERT_FALSE(image.isNull());
    const TColor white = TColor(0x00FFFFFF);
    const int gripMiddle = (HelpersAt::kGrips.Top + HelpersAt::kGrips.Bottom) / 2;
    // The grip's own column is not sampled, just its neighbours: light on the left and shadow on
    // the right when raised, the reverse when sunk.
    EXPECT_TRUE(PixelIs(image, HelpersAt::kRaisedGripX - 1, gripMiddle, white));
    EXPECT_TRUE(PixelIs(image, HelpersAt::kRaisedGripX + 1, gripMiddle, clBtnShadow));
    EXPECT_TRUE(PixelIs(image, HelpersAt::kSunkGripX - 1, gripMiddle, clBtnShadow));
    EXPECT_TRUE(PixelIs(image, HelpersAt::kSunkGripX + 1, gripMiddle, white));
    EXPECT_TRUE(PixelIs(image, 90, HelpersAt::kRaisedGripY - 1, white));
    EXPECT_TRUE(PixelIs(image, 90, HelpersAt::kSunkGripY - 1, clBtnShadow));

    const TRect& box = HelpersAt::kTranslucentBox;
    const TColor inside = PixelAt(image, box.Left + 20, box.Top + 10);
    // A blend has to differ from both of its sources: from bare paper by more than 30, and from
    // the solid box colour by more than 10.
    EXPECT_FALSE(UiPixels::ColorsNear(inside, HelpersAt::kPaper, 30)) << "the box shows";
    EXPECT_FALSE(UiPixels::ColorsNear(inside, HelpersAt::kBoxColor, 10))
        << "and lets paper through";

    const TRect& fade = HelpersAt::kFadeOut;
    const int fadeMiddle = (fade.Top + fade.Bottom) / 2;
    EXPECT_FALSE(PixelIs(image, fade.Left + 10, fadeMiddle, HelpersAt::kPaper, 40));
    EXPECT_TRUE(PixelIs(image, fade.Right - 1, fadeMiddle, HelpersAt::kPaper))
        << "the last pixels stay unpainted";
    // Opacity is judged by the red channel: the weaker the fill, the more paper shows and the
    // higher the red. This holds as long as the fade colour has less red than the paper.
    const int faint = GetRValue(PixelAt(image, fade.Right - 20, fadeMiddle));
    const int strong = GetRValue(PixelAt(image, fade.Right - 38, fadeMiddle));
    EXPECT_GT(faint, strong) << "fading out to the right";

    EXPECT_LT(GetRValue(PixelAt(image, HelpersAt::kArrow.X + 2, HelpersAt::kArrow.Y)), 128);
    const TRect& qat = HelpersAt::kQATFrame;
    EXPECT_FALSE(PixelIs(image, (qat.Left + qat.Right) / 2, qat.Top, clBtnFace, 10))
        << "the frame's top edge";

    const TPoint keyed = HelpersAt::kKeyedBitmap;
    // Where the key colour is dropped the paper shows through, while the mark at (8, 8) has to
    // survive. The same pair of checks follows for the image drawn from a list.
    EXPECT_TRUE(PixelIs(image, keyed.X, keyed.Y, HelpersAt::kPaper));
    EXPECT_TRUE(PixelIs(image, keyed.X + 8, keyed.Y + 8, HelpersAt::kMark));
    const TPoint listed = HelpersAt::kKeyedListImage;
    EXPECT_TRUE(PixelIs(image, listed.X, listed.Y + 15, HelpersAt::kPaper));
    EXPECT_TRUE(PixelIs(image, listed.X + 8, listed.Y + 8, HelpersAt::kMark));
    const TPoint unkeyed = HelpersAt::kUnkeyedBitmap;
    // Drawn without a key, the corner shows the key colour itself instead of paper.
    EXPECT_TRUE(PixelIs(image, unkeyed.X, unkeyed.Y, HelpersAt::kKey));
}

}  // namespace
