// The "Toolbar faces" gallery of the demo program, rendered as a user opens it.
#include "tools/office-demo/OfficeDemos.h"
#include "tools/office-demo/ToolBarFacesDemo.h"

#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/ToolBarFaces.h"
#include "platform/ui/Forms.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using FacesAt = ToolBarFacesLayout;
using UiPixels::PixelAt;
using UiPixels::PixelIs;

// Only the red channel is read: black gives 0 and counts as ink, white gives 255 and does not. Any
// colour with red below 110 counts too, so the boxes tested must keep clear of dark outlines.
bool FacesInk(const QImage& Image, int X, int Y) {
    return GetRValue(UiPixels::PixelAt(Image, X, Y)) < 110;
}

// Right and Bottom are exclusive, so a box of 8 x 20 looks at 160 pixels and an empty box yields
// 0.
int FacesInkIn(const QImage& Image, const TRect& Box) {
    int ink = 0;
    for (int y = Box.Top; y < Box.Bottom; ++y) {
        for (int x = Box.Left; x < Box.Right; ++x) {
            ink += FacesInk(Image, x, y) ? 1 : 0;
        }
    }
    return ink;
}

class ToolBarFacesDemo : public ::testing::Test {
protected:
    // The form is shown before its preview is rendered. Without a preview the image stays null,
    // which is why the tests assert on it before reading pixels.
    ToolBarFacesDemo() : form(CreateToolBarFacesDemo(nullptr)) {
        UiInput::ShowForm(form.get());
        TToolBarFacesPreview* const preview = ToolBarFacesPreviewOf(form.get());
        if (preview != nullptr) {
            image = UiPixels::Render(preview);
        }
    }

    // Declared first, so the session is open before the form is created and closes only after the
    // form is gone.
    GdiplusSession gdiplus;
    std::unique_ptr<TForm> form;
    QImage image;
};

TEST_F(ToolBarFacesDemo, IsListedAndShowsItsGallery) {
    const auto& demos = OfficeDemos();
    EXPECT_TRUE(std::any_of(demos.begin(), demos.end(), [](const TOfficeDemo& Demo) {
        return Demo.name == QStringLiteral("Toolbar faces");
    }));
    EXPECT_EQ(form->Caption(), QStringLiteral("Toolbar faces"));
    ASSERT_FALSE(image.isNull());
}

TEST_F(ToolBarFacesDemo, GradientFacesShowTheirFillBorderAndFocus) {
    ASSERT_FALSE(image.isNull());
    const TRect& flat = FacesAt::kFlat;
    // The centre is where a caption would put its ink, so finding the plain fill colour there also
    // shows that no text was drawn.
    EXPECT_TRUE(PixelIs(image, (flat.Left + flat.Right) / 2, (flat.Top + flat.Bottom) / 2,
                        FacesAt::kFlatColor))
        << "a flat face draws no caption";
    for (const TRect& r : {FacesAt::kRadial, FacesAt::kLinear, FacesAt::kDiagonal}) {
        EXPECT_TRUE(PixelIs(image, (r.Left + r.Right) / 2, r.Top, FacesAt::kBorder, 8));
        // The box is drawn in by 4 pixels on each side to keep the face's outline out of the ink
        // count.
        EXPECT_GT(FacesInkIn(image, TRect(r.Left + 4, r.Top + 4, r.Right - 4, r.Bottom - 4)), 10)
            << "the caption";
    }
    const TRect& focused = FacesAt::kFocused;
    // One pixel in from the left edge, where the focus outline runs inside the border, and 12 rows
    // down to stay away from the corner.
    EXPECT_TRUE(PixelIs(image, focused.Left + 1, focused.Top + 12, AdvToolBar::kFocusColor, 24));
}

TEST_F(ToolBarFacesDemo, DropDownPartsShowTheirSplitLineAndArrow) {
    ASSERT_FALSE(image.isNull());
    // The points in this test are fixed places in the rendered preview, so moving a face in the
    // layout means changing them as well. Here the split line is at x = 90 and its arrow 4 pixels
    // further right.
    EXPECT_TRUE(PixelIs(image, 90, 56, FacesAt::kBorder)) << "split at the right";
    EXPECT_TRUE(PixelIs(image, 94, 55, clBlack));
    EXPECT_TRUE(PixelIs(image, 140, 78, FacesAt::kBorder)) << "split at the bottom";
    EXPECT_TRUE(PixelIs(image, 137, 84, clBlack));
    EXPECT_TRUE(PixelIs(image, 262, 55, clBlack)) << "the Vista arrow";
    // Same column as the arrow pixel above, one row lower: the highlight shows directly beneath
    // the arrow's ink.
    EXPECT_TRUE(PixelIs(image, 262, 56, clWhite)) << "with its highlight";
    EXPECT_TRUE(PixelIs(image, 366, 55, TColor(0x00808080))) << "disabled: grey";
}

TEST_F(ToolBarFacesDemo, TheSegmentedGroupJoinsItsFaces) {
    ASSERT_FALSE(image.isNull());
    // Indexes 1 and 2 are the second and third faces of the group. Both are probed on their left
    // edge, where they meet the neighbour before them.
    const TRect& middle = FacesAt::kSegments[1];
    const TRect& hot = FacesAt::kSegments[2];
    EXPECT_TRUE(PixelIs(image, middle.Left, 115, AdvToolBar::ShadeColor(clWhite, -10), 4))
        << "a light inner edge";
    EXPECT_TRUE(PixelIs(image, hot.Left, 115, AdvToolBar::ShadeColor(FacesAt::kBorder, -5), 4))
        << "the hot face's edge in the border's shade";
}

TEST_F(ToolBarFacesDemo, GlyphsAndCaptionsAreDrawnInTheirBoxes) {
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(PixelIs(image, 275, 114, FacesAt::kGlyphColor)) << "the close cross";
    EXPECT_TRUE(PixelIs(image, 331, 116, FacesAt::kGlyphColor)) << "the minimize bar";
    for (const TRect& box : {FacesAt::kEllipsis, FacesAt::kCut, FacesAt::kWrapped}) {
        EXPECT_GT(FacesInkIn(image, box), 20);
    }
    // A strip of 8 columns and 20 rows that must hold no ink at all; a single dark pixel of an
    // overlong caption fails it.
    EXPECT_EQ(FacesInkIn(image, TRect(88, 140, 96, 160)), 0) << "shortened inside its box";
    const TPoint down = FacesAt::kDownward;
    const TPoint up = FacesAt::kUpward;
    // The two boxes mirror each other: 16 pixels to the left of the point and 60 down for one, 16
    // to the right and 60 up for the other. Text turned the wrong way would land outside its box.
    EXPECT_GT(FacesInkIn(image, TRect(down.X - 16, down.Y, down.X, down.Y + 60)), 20)
        << "reading down, left of its point";
    EXPECT_GT(FacesInkIn(image, TRect(up.X, up.Y - 60, up.X + 16, up.Y)), 20)
        << "reading up, right of its point";
}

}  // namespace
