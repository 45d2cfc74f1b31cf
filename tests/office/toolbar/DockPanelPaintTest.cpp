// The dock background on rendered images: solid and stepped dock colours, and the background
// picture tiled, centred and stretched; the dock image holds what was painted.
#include "office/stylers/ToolBarAppearances.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/toolbar/DockForm.h"

#include <gtest/gtest.h>

namespace {

using UiPixels::PixelIs;

// The three colour bytes differ from one another, so an image with swapped channels cannot pass as
// the dock colour.
constexpr TColor kDock = TColor(0x00336699);
constexpr TColor kDockTo = TColor(0x00CCAA00);
constexpr TColor kPicture = TColor(0x000000FF);
// Marks the picture's first pixel, which lets a test find where the origin of a drawn copy lies.
constexpr TColor kCorner = TColor(0x0000FF00);

class DockPanelPaint : public DockForm {
protected:
    // A 100 x 40 top dock in a solid colour.
    AdvToolBar::TAdvDockPanel* SolidDock() {
        AdvToolBar::TAdvDockPanel* const dock = NewDock(AdvToolBar::daTop, 100);
        // The dock has no rows, so its thickness is its minimum size. This gives the 100 x 40 area
        // that the coordinates in the tests are worked out from.
        dock->SetMinimumSize(40);
        styler()->DockColor()->SetColor(kDock);
        // With no end colour the dock is filled with one flat colour. The gradient test sets the
        // end colour again after calling this function.
        styler()->DockColor()->SetColorTo(clNone);
        return dock;
    }
    AdvToolBar::TCustomAdvToolBarStyler* styler() {
        // Created on first use and then shared by all docks of a test, so a later change to its
        // colours or picture also affects a dock made earlier.
        if (styler_ == nullptr) {
            styler_ = new AdvToolBar::TCustomAdvToolBarStyler(form_.get());
        }
        return styler_;
    }
    // A Width x Height picture with a green top-left pixel.
    void SetPicture(int Width, int Height, AdvToolBar::TBackGroundDisplay Display) {
        TBitmap picture;
        picture.SetSize(Width, Height);
        picture.Canvas()->Brush()->SetColor(kPicture);
        picture.Canvas()->FillRect(TRect(0, 0, Width, Height));
        // Has to come after the fill, which covers the whole picture and would wipe the marker
        // out.
        picture.Canvas()->SetPixels(0, 0, kCorner);
        styler()->SetBackGround(&picture);
        styler()->SetBackGroundDisplay(Display);
    }
    QImage Painted(AdvToolBar::TAdvDockPanel* Dock) {
        // The styler is linked just before painting, after a test has chosen its colours and
        // picture. The call may be repeated on the same dock to see the effect of a new picture.
        Dock->SetToolBarStyler(styler());
        return UiPixels::PaintIntoMemory(Dock);
    }

    AdvToolBar::TCustomAdvToolBarStyler* styler_ = nullptr;
};

TEST_F(DockPanelPaint, ASolidDockColourFillsTheDockAndTheDockImage) {
    AdvToolBar::TAdvDockPanel* const dock = SolidDock();
    const QImage image = Painted(dock);
    EXPECT_TRUE(PixelIs(image, 0, 0, kDock));
    EXPECT_TRUE(PixelIs(image, 99, 39, kDock));
    // The dock keeps its background as an image as well. It must have the full length of 100 and
    // hold the same colour as the painted surface.
    TBitmap* const dockImage = dock->GetDockImage();
    ASSERT_EQ(dockImage->Width(), 100);
    EXPECT_EQ(dockImage->Canvas()->Pixels(50, 20), kDock);
}

TEST_F(DockPanelPaint, AGradientRunsFromColourToColourTo) {
    for (const AdvToolBar::TGradientDirection direction :
         {AdvToolBar::gdHorizontal, AdvToolBar::gdVertical}) {
        AdvToolBar::TAdvDockPanel* const dock = SolidDock();
        styler()->DockColor()->SetColorTo(kDockTo);
        styler()->DockColor()->SetDirection(direction);
        const QImage image = Painted(dock);
        EXPECT_TRUE(PixelIs(image, 0, 0, kDock, 8));
        const bool horizontal = direction == AdvToolBar::gdHorizontal;
        // Reads near the far end, 97 of 100 columns or 37 of 40 rows. The tolerance of 8 allows
        // for the gradient being drawn in steps.
        EXPECT_TRUE(PixelIs(image, horizontal ? 97 : 0, horizontal ? 0 : 37, kDockTo, 8));
        // Moves along the other axis while staying at the start of the gradient: (0, 20) for
        // horizontal and (50, 0) for vertical. The end colour there would mean that the direction
        // was mixed up.
        EXPECT_FALSE(PixelIs(image, horizontal ? 0 : 50, horizontal ? 20 : 0, kDockTo, 8));
    }
}

TEST_F(DockPanelPaint, APictureIsTiledFromOneOne) {
    AdvToolBar::TAdvDockPanel* const dock = SolidDock();
    SetPicture(30, 15, AdvToolBar::bdTile);
    const QImage image = Painted(dock);
    EXPECT_TRUE(PixelIs(image, 0, 0, kDock));
    // Copies of 30 x 15 laid from (1, 1) start at columns 1, 31, 61 and 91 and at rows 1, 16 and
    // 31. The copy at (91, 31) is cut off by the dock's edge, yet its corner must show.
    for (const TPoint corner : {TPoint(1, 1), TPoint(31, 1), TPoint(91, 31), TPoint(61, 16)}) {
        EXPECT_TRUE(PixelIs(image, corner.X, corner.Y, kCorner)) << corner.X << "," << corner.Y;
    }
    EXPECT_TRUE(PixelIs(image, 2, 2, kPicture));
}

TEST_F(DockPanelPaint, ALargerPictureIsCentredAtANegativeOffset) {
    AdvToolBar::TAdvDockPanel* const dock = SolidDock();
    SetPicture(20, 10, AdvToolBar::bdCenter);
    QImage image = Painted(dock);
    // The offset is half of the room left: (100 - 20) / 2 = 40 and (40 - 10) / 2 = 15. The pixel
    // at column 39 is still dock colour.
    EXPECT_TRUE(PixelIs(image, 40, 15, kCorner));
    EXPECT_TRUE(PixelIs(image, 39, 15, kDock));

    SetPicture(120, 50, AdvToolBar::bdCenter);
    image = Painted(dock);
    // Here (100 - 120) / 2 = -10 and (40 - 50) / 2 = -5, so the dock's first pixel shows the
    // picture's pixel (10, 5). A picture moved to (0, 0) would show its green corner instead.
    EXPECT_TRUE(PixelIs(image, 0, 0, kPicture)) << "drawn from (-10, -5)";
}

TEST_F(DockPanelPaint, AStretchedPictureKeepsTwoPixelsOnEverySide) {
    AdvToolBar::TAdvDockPanel* const dock = SolidDock();
    SetPicture(10, 10, AdvToolBar::bdStretch);
    const QImage image = Painted(dock);
    EXPECT_TRUE(PixelIs(image, 1, 1, kDock));
    EXPECT_TRUE(PixelIs(image, 50, 20, kPicture));
    // The stretched picture covers columns 2 to 97 and rows 2 to 37, so this is its last pixel and
    // (98, 38) is dock again. Its first pixel is not tested for the main colour, because the green
    // corner is stretched along with the rest.
    EXPECT_TRUE(PixelIs(image, 97, 37, kPicture));
    EXPECT_TRUE(PixelIs(image, 98, 38, kDock));
}

}  // namespace
