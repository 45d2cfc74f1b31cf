// What the toolbar paints around its items, read back pixel by pixel: nothing inside an update
// bracket, the background, its picture, the grips, the bevel, the cut corners and the border.
#include "gdiplus/AdvGDIPTypes.h"
#include "tests/office/toolbar/ToolBarPaintForm.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Paints toolbars over a prefilled canvas and compares single pixels, pixel counts or whole sets
// of pixels with values worked out by hand. The tests build a toolbar with the base form's
// helpers, change a few settings of its plain styler and read the image that PaintOver returns. A
// pixel still in kPrefill was left unpainted, kFill is the bare background and kHandleFace the
// right handle. Tests whose settings may make a docked toolbar size itself anew call Bounds again
// before painting. The scenic fixture near the end puts the toolbar on a pager's page and clears a
// global flag afterwards.
class ToolBarPaintTest : public ToolBarPaintForm {
protected:
    // A subclass may set what the presets set.
    class TransparentStyler : public Styler {
    public:
        explicit TransparentStyler(TComponent* AOwner) : Styler(AOwner) { SetTransparent(true); }
    };
};

TEST_F(ToolBarPaintTest, InsideAnUpdateBracketNothingIsPainted) {
    ToolBar* const toolBar = FixedToolBar(80, 26);
    toolBar->BeginUpdate();
    const QImage image = PaintOver(toolBar);
    // All 2080 pixels must still hold the prefill colour, so even a single stray line would fail.
    EXPECT_EQ(UiPixels::CountPixels(image, TRect(0, 0, 80, 26), kPrefill), 80 * 26);
    toolBar->EndUpdate();
    // The same toolbar paints again once the bracket is closed, which shows that the bracket was
    // what held it back.
    EXPECT_EQ(At(PaintOver(toolBar), 40, 13), kFill);
}

TEST_F(ToolBarPaintTest, ATransparentStylerLeavesBackgroundAndPictureOut) {
    ToolBar* const toolBar = FixedToolBar(80, 26);
    auto* const styler = new TransparentStyler(form_.get());
    // This styler is not the one that Sized made plain, so it has to be made plain here before the
    // grip and the border are switched on.
    MakePlain(*styler);
    styler->SetDragGripStyle(AdvToolBar::dsDots);
    styler->SetBorderColor(clBlue);
    TBitmap picture(4, 4);
    picture.Canvas()->Brush()->SetColor(clRed);
    picture.Canvas()->FillRect(TRect(0, 0, 4, 4));
    styler->SetBackGround(&picture);
    toolBar->SetToolBarStyler(styler);
    // If the toolbar still used another styler, the pixel checks below would say nothing about
    // transparency.
    ASSERT_EQ(toolBar->CurrentToolBarStyler(), styler);

    const QImage image = PaintOver(toolBar);
    EXPECT_EQ(At(image, 40, 13), kPrefill) << "no background and no picture";
    EXPECT_EQ(At(image, 4, 5), Solid(clBtnShadow)) << "the grip's first dot";
    EXPECT_EQ(At(image, 40, 0), clBlue) << "the border";
    EXPECT_EQ(At(image, 72, 13), kHandleFace) << "the right handle";
}

TEST_F(ToolBarPaintTest, CaptionIsSolidWithoutAnEndColourAndBareWithoutColours) {
    ToolBar* const toolBar = FixedToolBar(100, 42);
    toolBar->SetShowCaption(true);
    // The indicator would be drawn inside the caption, and the count below needs the whole bar in
    // one colour.
    toolBar->SetShowPopupIndicator(false);
    AdvToolBar::TCaptionAppearance& caption = *CurrentStyler(toolBar).CaptionAppearance();
    caption.SetCaptionColor(clRed);
    caption.SetCaptionColorTo(clNone);
    QImage image = PaintOver(toolBar);
    // The bar is 16 px high and runs the full 100 px, so 1600 red pixels leave no room for a
    // gradient, a border or a glyph.
    EXPECT_EQ(UiPixels::CountPixels(image, TRect(0, 0, 100, 16), clRed), 100 * 16);
    EXPECT_EQ(At(image, 50, 30), kFill) << "the background starts below the caption";

    caption.SetCaptionColor(clNone);
    image = PaintOver(toolBar);
    // The prefill shows and not kFill, so the background does not reach under a caption that has
    // no colour.
    EXPECT_EQ(UiPixels::CountPixels(image, TRect(0, 0, 100, 16), kPrefill), 100 * 16);
}

TEST_F(ToolBarPaintTest, ATiledPictureRepeatsFromTheTopLeftCorner) {
    ToolBar* const toolBar = FixedToolBar(25, 26);
    TBitmap picture(10, 10);
    picture.Canvas()->Brush()->SetColor(clGreen);
    picture.Canvas()->FillRect(TRect(0, 0, 10, 10));
    // One red pixel marks the corner of the picture, so each red pixel found later is the start of
    // one tile.
    picture.Canvas()->SetPixels(0, 0, clRed);
    CurrentStyler(toolBar).SetBackGround(&picture);
    CurrentStyler(toolBar).SetBackGroundDisplay(AdvToolBar::bdTile);
    toolBar->SetShowPopupIndicator(false);

    const QImage image = PaintOver(toolBar);
    std::vector<TPoint> corners;
    // The scan goes row by row, and the expected list is in the same order.
    for (int y = 0; y < 26; ++y) {
        for (int x = 0; x < 25; ++x) {
            if (At(image, x, y) == clRed) {
                corners.push_back(TPoint(x, y));
            }
        }
    }
    // Tiles start at 0, 10 and 20 both ways, nine in all. The last column is cut to 5 px and the
    // last row to 6, and a tile that is cut still has its corner pixel.
    EXPECT_EQ(
        corners,
        (std::vector<TPoint>{
            {0, 0}, {10, 0}, {20, 0}, {0, 10}, {10, 10}, {20, 10}, {0, 20}, {10, 20}, {20, 20}}));
}

TEST_F(ToolBarPaintTest, CentredAndStretchedPictures) {
    ToolBar* const toolBar = FixedToolBar(25, 26);
    toolBar->SetShowPopupIndicator(false);
    TBitmap picture(10, 10);
    picture.Canvas()->Brush()->SetColor(clGreen);
    picture.Canvas()->FillRect(TRect(0, 0, 10, 10));
    picture.Canvas()->SetPixels(0, 0, clRed);
    Styler& styler = CurrentStyler(toolBar);
    styler.SetBackGround(&picture);

    styler.SetBackGroundDisplay(AdvToolBar::bdCenter);
    QImage image = PaintOver(toolBar);
    // The picture starts at (25 - 10) / 2 = 7 and (26 - 10) / 2 = 8, both rounded down where
    // needed, so it covers x 7 to 16 and y 8 to 17. The next three checks take its last pixel and
    // two pixels just outside.
    EXPECT_EQ(At(image, 7, 8), clRed);
    EXPECT_EQ(At(image, 16, 17), clGreen);
    EXPECT_EQ(At(image, 6, 8), kFill);
    EXPECT_EQ(At(image, 17, 17), kFill);

    styler.SetBackGroundDisplay(AdvToolBar::bdStretch);
    image = PaintOver(toolBar);
    // The picture now covers x 2 to 23 and y 2 to 24, a good twice its size, so the single red
    // pixel grows to about two by two and (2, 2) is surely red.
    EXPECT_EQ(At(image, 2, 2), clRed) << "two pixels in from the items area";
    EXPECT_EQ(At(image, 23, 24), clGreen);
    // This pixel and the next lie just outside the stretched picture, at opposite corners, and
    // keep the background.
    EXPECT_EQ(At(image, 1, 1), kFill);
    EXPECT_EQ(At(image, 24, 25), kFill);
}

TEST_F(ToolBarPaintTest, GripImageIsStretchedOverTheGrip) {
    ToolBar* const toolBar = DockedToolBar(AdvToolBar::daTop, 100, 26);
    TBitmap grip(4, 4);
    grip.Canvas()->Brush()->SetColor(clRed);
    grip.Canvas()->FillRect(TRect(0, 0, 4, 4));
    Styler& styler = CurrentStyler(toolBar);
    styler.SetDragGripStyle(AdvToolBar::dsDots);
    styler.SetDragGripImage(&grip);
    // Switching the grip on can make the docked toolbar size itself anew, and the coordinates
    // below hold for 100 x 26 only.
    Bounds(toolBar, 10, 5, 100, 26);
    const QImage image = PaintOver(toolBar);
    // The 4 x 4 picture fills 6 columns by 25 rows, x 1 to 6 and y 1 to 25. The columns on either
    // side, 0 and 7, are checked to be free of it.
    EXPECT_EQ(UiPixels::CountPixels(image, TRect(1, 1, 7, 26), clRed), 6 * 25);
    EXPECT_EQ(At(image, 0, 10), kFill);
    EXPECT_EQ(At(image, 7, 10), kFill);
}

TEST_F(ToolBarPaintTest, RoundedHandleTakesTheDockPictureInItsOuterCorners) {
    // Placed at the panel's origin, so a pixel of the toolbar has the same coordinates in the dock
    // picture.
    ToolBar* const toolBar = DockedToolBar(AdvToolBar::daTop, 100, 26, 0, 0);
    const TColor dockColor(0x00113355);
    // DockedToolBar makes a new panel, so the picture can only be given to it afterwards. It is
    // larger than the toolbar, so the picture has a pixel for each cut corner.
    panel->dockImage = std::make_unique<TBitmap>(400, 60);
    panel->dockImage->Canvas()->Brush()->SetColor(dockColor);
    panel->dockImage->Canvas()->FillRect(TRect(0, 0, 400, 60));
    CurrentStyler(toolBar).SetRoundEdges(true);
    const QImage image = PaintOver(toolBar);
    // The handle is (85, 2, 99, 24); its face starts at x = 88.
    for (const TPoint p : {TPoint(98, 2), TPoint(97, 2), TPoint(98, 3), TPoint(98, 22),
                           TPoint(97, 22), TPoint(98, 21)}) {
        // Each outer corner loses three pixels, two along the edge and one in the next row, and
        // the dock picture shows in their place.
        EXPECT_EQ(At(image, p.X, p.Y), dockColor) << p.X << "," << p.Y;
    }
    // These pixels lie left of where the face starts. At the inner end the corners are filled up
    // with the face colour and not cut, so the handle joins the toolbar without a notch.
    for (const TPoint p : {TPoint(86, 2), TPoint(87, 2), TPoint(87, 3), TPoint(86, 22),
                           TPoint(87, 22), TPoint(87, 21)}) {
        EXPECT_EQ(At(image, p.X, p.Y), kHandleFace) << "squared inner corner " << p.X << "," << p.Y;
    }
    // The pixel next to the cut one at x 97 belongs to the face again, so the cut is no wider than
    // two pixels.
    EXPECT_EQ(At(image, 96, 2), kHandleFace);
    EXPECT_EQ(At(image, 0, 0), dockColor) << "the toolbar's own start corner";
    EXPECT_EQ(At(image, 99, 0), kFill) << "the far end is left to the handle";
}

TEST_F(ToolBarPaintTest, GripStyles) {
    ToolBar* const toolBar = DockedToolBar(AdvToolBar::daTop, 100, 26);
    Styler& styler = CurrentStyler(toolBar);

    styler.SetDragGripStyle(AdvToolBar::dsDots);
    QImage image = PaintOver(toolBar);
    // The dots repeat every 4 px from y 5. A dot is dark at its top-left pixel, with a light
    // square shifted one pixel right and down: the dot at y 9 is dark at (4, 9) and light at (6,
    // 10), (5, 11) and (6, 11).
    for (const int y : {5, 9, 13, 17}) {
        EXPECT_EQ(At(image, 4, y), Solid(clBtnShadow)) << "dot at y " << y;
        EXPECT_EQ(At(image, 6, y + 2), clWhite) << "its light corner";
        EXPECT_EQ(At(image, 5, y + 2), clWhite) << "the light square one right and one down";
        EXPECT_EQ(At(image, 6, y + 1), clWhite);
    }
    // A fifth dot would start here, at 17 + 4.
    EXPECT_EQ(At(image, 4, 21), kFill) << "four dots only";

    styler.SetDragGripStyle(AdvToolBar::dsSingleLine);
    image = PaintOver(toolBar);
    // The line is a light column with a dark one two pixels to its right. Column 2, checked last,
    // is where the double line starts, so it must stay empty here.
    EXPECT_EQ(At(image, 4, 10), clWhite);
    EXPECT_EQ(At(image, 6, 10), Solid(clBtnShadow));
    EXPECT_EQ(At(image, 2, 10), kFill);

    styler.SetDragGripStyle(AdvToolBar::dsDoubleLine);
    image = PaintOver(toolBar);
    // Two copies of the single line, 3 px apart: light at 2 and dark at 4, then light at 5 and
    // dark at 7.
    const std::pair<int, TColor> doubleColumns[] = {
        {2, clWhite}, {4, Solid(clBtnShadow)}, {5, clWhite}, {7, Solid(clBtnShadow)}};
    for (const auto& [x, color] : doubleColumns) {
        EXPECT_EQ(At(image, x, 10), color) << "column " << x;
    }

    styler.SetDragGripStyle(AdvToolBar::dsFlatDots);
    image = PaintOver(toolBar);
    const TColor dash(0x00A5A5A5);
    // From 5 to 21 in steps of 2 makes nine dashes. Each covers x 3 to 5, and the row below it is
    // checked to be background.
    for (int y = 5; y <= 21; y += 2) {
        EXPECT_EQ(At(image, 3, y), dash);
        EXPECT_EQ(At(image, 5, y), dash);
        EXPECT_EQ(At(image, 6, y), kFill) << "three pixels long";
        EXPECT_EQ(At(image, 3, y + 1), kFill);
    }
    // A tenth dash would be at y 23.
    EXPECT_EQ(At(image, 3, 23), kFill) << "nine dashes";
}

// Pixels of canvas lines (the end point left out), all straight or diagonal.
std::set<std::pair<int, int>> ToolBarPaintLinePixels(std::initializer_list<TRect> Lines) {
    std::set<std::pair<int, int>> pixels;
    for (const TRect& line : Lines) {
        // The rectangle stands for a start point (Left, Top) and an end point (Right, Bottom).
        // Each step is -1, 0 or 1, so a line may also run left or up.
        const int dx = (line.Right > line.Left) - (line.Right < line.Left);
        const int dy = (line.Bottom > line.Top) - (line.Bottom < line.Top);
        // The walk ends when both coordinates reach the end together, so a slanted line must be as
        // wide as it is high or the loop would not stop. For example {93, 5, 96, 8} gives (93, 5),
        // (94, 6) and (95, 7), and {92, 16, 97, 16} gives x 92 to 96.
        for (int x = line.Left, y = line.Top; x != line.Right || y != line.Bottom;
             x += dx, y += dy) {
            pixels.insert({x, y});
        }
    }
    return pixels;
}

// Collects the pixels of exactly this colour, in the toolbar's coordinates. Comparing whole sets
// finds pixels that are too many as well as those that are missing.
std::set<std::pair<int, int>> ToolBarPaintPixelsOf(const QImage& Image, const TRect& R,
                                                   TColor Color) {
    std::set<std::pair<int, int>> pixels;
    // The area is clipped to the image, so a caller may pass a rectangle larger than the toolbar,
    // as the turned handle's test does.
    for (int y = std::max(0, R.Top); y < std::min(Image.height(), R.Bottom); ++y) {
        for (int x = std::max(0, R.Left); x < std::min(Image.width(), R.Right); ++x) {
            if (UiPixels::PixelAt(Image, x, y) == Color) {
                pixels.insert({x, y});
            }
        }
    }
    return pixels;
}

TEST_F(ToolBarPaintTest, RightHandleGlyphsPixelByPixel) {
    struct Case {
        const char* name;
        AdvToolBar::TDockAlign align;
        bool rounded;
        bool missing;  // some items do not fit
        // These are all the black pixels in the handle's strip and not a sample, so a change to a
        // glyph means changing its list of lines here.
        std::set<std::pair<int, int>> black;
        // Empty for the flat looks, whose glyphs have no light copy. The shaded ones repeat the
        // glyph in white one pixel right and down, except where black covers it.
        std::set<std::pair<int, int>> white;
    };
    // Horizontal toolbars are 100 x 26, vertical ones 26 x 100.
    const Case cases[] = {
        {"flat, all fitting",
         AdvToolBar::daTop,
         false,
         false,
         ToolBarPaintLinePixels(
             {{92, 16, 97, 16}, {92, 18, 97, 18}, {93, 19, 96, 19}, {94, 20, 95, 20}}),
         {}},
        {"flat, missing length",
         AdvToolBar::daTop,
         false,
         true,
         ToolBarPaintLinePixels({{93, 5, 96, 8},
                                 {96, 8, 92, 12},
                                 {91, 5, 94, 8},
                                 {94, 8, 90, 12},
                                 {92, 16, 97, 16},
                                 {92, 18, 97, 18},
                                 {93, 19, 96, 19},
                                 {94, 20, 95, 20}}),
         {}},
        {"shaded, missing length", AdvToolBar::daTop, true, true,
         ToolBarPaintLinePixels({{93, 7, 93, 10},
                                 {93, 8, 95, 8},
                                 {89, 7, 89, 10},
                                 {89, 8, 91, 8},
                                 {90, 13, 95, 13},
                                 {90, 16, 95, 16},
                                 {91, 17, 94, 17},
                                 {92, 18, 93, 18}}),
         ToolBarPaintLinePixels({{94, 9, 94, 11},
                                 {94, 9, 96, 9},
                                 {90, 9, 90, 11},
                                 {90, 9, 92, 9},
                                 {91, 14, 96, 14},
                                 {94, 17, 96, 17},
                                 {93, 18, 95, 18},
                                 {93, 19, 94, 19}})},
        {"flat vertical, missing length",
         AdvToolBar::daLeft,
         false,
         true,
         ToolBarPaintLinePixels({{5, 91, 7, 93},
                                 {7, 93, 10, 90},
                                 {5, 93, 7, 95},
                                 {7, 95, 10, 92},
                                 {16, 91, 16, 96},
                                 {19, 91, 19, 96},
                                 {20, 92, 20, 95},
                                 {21, 93, 22, 93}}),
         {}},
        {"shaded vertical, all fitting", AdvToolBar::daLeft, true, false,
         ToolBarPaintLinePixels(
             {{15, 90, 15, 95}, {18, 90, 18, 95}, {19, 91, 19, 94}, {20, 92, 21, 92}}),
         ToolBarPaintLinePixels(
             {{16, 91, 16, 96}, {19, 94, 19, 96}, {20, 93, 22, 93}, {20, 94, 21, 94}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool horizontal = c.align == AdvToolBar::daTop;
        ToolBar* const toolBar =
            horizontal ? DockedToolBar(c.align, 100, 26) : DockedToolBar(c.align, 26, 100);
        CurrentStyler(toolBar).SetRoundEdges(c.rounded);
        // The largest size decides whether items count as missing. A limit of 120 on a toolbar 100
        // long leaves 20 missing, and a limit of 100 leaves none.
        TSizeConstraints& limits = *toolBar->Constraints();
        (horizontal ? limits.SetMaxWidth(100 + (c.missing ? 20 : 0))
                    : limits.SetMaxHeight(100 + (c.missing ? 20 : 0)));
        // The chevrons depend on this length, so a wrong value here would otherwise show up as a
        // puzzling difference in pixels.
        ASSERT_EQ(toolBar->GetMissingLength(), c.missing ? 20 : 0);
        const QImage image = PaintOver(toolBar);
        // The last 20 px along the toolbar, wider than the handle, so black or white drawn just
        // beside it is found too.
        const TRect handle = horizontal ? TRect(80, 0, 100, 26) : TRect(0, 80, 26, 100);
        EXPECT_EQ(ToolBarPaintPixelsOf(image, handle, clBlack), c.black);
        EXPECT_EQ(ToolBarPaintPixelsOf(image, handle, clWhite), c.white);
        // A pixel clear of the glyphs in the five cases, which shows that the face itself was
        // painted.
        EXPECT_EQ(At(image, horizontal ? 88 : 12, horizontal ? 3 : 90), kHandleFace);
    }
}

// The handle of a vertical toolbar is the horizontal one's turned: as deep along the toolbar and
// as wide across it, flat or with round edges (the glyphs differ by design and are left out).
TEST_F(ToolBarPaintTest, AVerticalRightHandleIsTheHorizontalOneTurned) {
    for (const bool rounded : {false, true}) {
        SCOPED_TRACE(rounded ? "rounded" : "flat");
        // Indexed by the bool below: element 0 holds the vertical toolbar's pixels and element 1
        // the horizontal one's.
        std::set<std::pair<int, int>> turnedFaces[2];
        for (const bool horizontal : {true, false}) {
            ToolBar* const toolBar = horizontal ? DockedToolBar(AdvToolBar::daTop, 100, 26)
                                                : DockedToolBar(AdvToolBar::daLeft, 26, 100);
            CurrentStyler(toolBar).SetRoundEdges(rounded);
            // A glyph leaves a hole in the face colour, and the holes of the two directions would
            // not match when turned.
            toolBar->SetShowOptionIndicator(false);
            // No length may be missing either, since a chevron would cut into the face in the same
            // way.
            ASSERT_LE(toolBar->GetMissingLength(), 0) << "no chevron";
            for (const auto& [x, y] :
                 ToolBarPaintPixelsOf(PaintOver(toolBar), TRect(0, 0, 100, 100), kHandleFace)) {
                // The vertical toolbar's points are stored with x and y swapped, so (12, 90)
                // becomes (90, 12) and the two sets can be compared directly.
                turnedFaces[horizontal].insert(horizontal ? std::pair{x, y} : std::pair{y, x});
            }
        }
        // Two empty sets would be equal as well, so the face must first be shown to have been
        // painted.
        EXPECT_GT(turnedFaces[true].size(), 100u);
        EXPECT_EQ(turnedFaces[false], turnedFaces[true]);
    }
}

// A caption bar keeps its whole length: the handle stands beside the items, below a horizontal
// toolbar's bar and right of a vertical one's, and a press on the bar's far end is no press on
// the handle.
TEST_F(ToolBarPaintTest, TheRightHandleLeavesTheCaptionBarWhole) {
    constexpr int kBar = 16;
    struct Case {
        const char* name;
        AdvToolBar::TDockAlign align;
        int width, height;
        // The caption's area in the toolbar's coordinates: along the top of a horizontal toolbar,
        // down the left side of a vertical one.
        TRect bar;
        // A point 4 px before the bar's end, where a handle of the toolbar's full depth would lie.
        TPoint barEnd;
    };
    const Case cases[] = {
        {"horizontal", AdvToolBar::daTop, 120, 44, TRect(0, 0, 120, kBar), TPoint(116, 8)},
        {"vertical", AdvToolBar::daLeft, 44, 120, TRect(0, 0, kBar, 120), TPoint(8, 116)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToolBar* const toolBar = DockedToolBar(c.align, c.width, c.height);
        toolBar->SetShowCaption(true);
        toolBar->SetCaptionHeight(kBar);
        AdvToolBar::TCaptionAppearance& look = *CurrentStyler(toolBar).CaptionAppearance();
        look.SetCaptionColor(clGray);
        look.SetCaptionColorTo(clNone);
        // Without a border or an end colour the bar is plain grey up to its end.
        look.SetCaptionBorderColor(clNone);
        // The caption settings above can change a docked toolbar's size, and the rectangles in the
        // table hold for the given size.
        Bounds(toolBar, 10, 5, c.width, c.height);
        const QImage image = PaintOver(toolBar);
        EXPECT_TRUE(ToolBarPaintPixelsOf(image, c.bar, kHandleFace).empty());
        // The handle must be somewhere on the toolbar, or the check before this one would pass on
        // a toolbar without a handle.
        EXPECT_FALSE(
            ToolBarPaintPixelsOf(image, TRect(0, 0, c.width, c.height), kHandleFace).empty());
        EXPECT_EQ(At(image, c.barEnd.X, c.barEnd.Y), Solid(clGray));
        // Painting and hit testing have to agree: the bar's end looks like caption and must not
        // react as the handle.
        EXPECT_FALSE(toolBar->PtInRightHandle(c.barEnd.X, c.barEnd.Y));
        const TRect handle = toolBar->GetRightHandleZone();
        // The middle of the zone is tried, away from its edges, to show that the hit test does
        // find the handle outside the bar.
        EXPECT_TRUE(toolBar->PtInRightHandle((handle.Left + handle.Right) / 2,
                                             (handle.Top + handle.Bottom) / 2));
    }
}

// A vertical toolbar with a styler of its own turns the styler's gradient with it: a
// left-to-right gradient runs down its length. One painting as its parent keeps the direction.
TEST_F(ToolBarPaintTest, AVerticalToolBarOfItsOwnStylerTurnsTheGradient) {
    for (const bool parentStyler : {false, true}) {
        SCOPED_TRACE(parentStyler);
        ToolBar* const toolBar = DockedToolBar(AdvToolBar::daLeft, 26, 100);
        toolBar->SetParentStyler(parentStyler);
        // Fetched after SetParentStyler, which can change the styler in use, and made plain again
        // since this may not be the one that DockedToolBar prepared.
        Styler& styler = CurrentStyler(toolBar);
        MakePlain(styler);
        styler.Color()->SetColor(clWhite);
        styler.Color()->SetColorTo(clBlack);
        styler.Color()->SetDirection(AdvToolBar::gdHorizontal);
        Bounds(toolBar, 10, 5, 26, 100);
        const QImage image = PaintOver(toolBar);
        // Two points with the same x at different heights: if they differ, the colour changes down
        // the length. The next line does the same across the width.
        const bool alongTheLength = At(image, 12, 10) != At(image, 12, 70);
        const bool acrossIt = At(image, 4, 50) != At(image, 20, 50);
        // Exactly one of the two directions may show a change, and which one depends on
        // parentStyler alone.
        EXPECT_EQ(alongTheLength, !parentStyler);
        EXPECT_EQ(acrossIt, parentStyler);
    }
}

TEST_F(ToolBarPaintTest, FullSizeFloatingPaintsTheDockColourOnly) {
    ToolBar* const toolBar = FloatingToolBar(100, 42);
    // Full size is tested for a floating toolbar, so the state is checked before the setting is
    // made.
    ASSERT_EQ(toolBar->GetToolBarState(), AdvToolBar::tsFloating);
    toolBar->SetFullSize(true);
    Styler& styler = CurrentStyler(toolBar);
    styler.DockColor()->SetColor(clYellow);
    // The second colour is there to show that it is not used: a gradient towards blue would make
    // the count of yellow pixels fall short.
    styler.DockColor()->SetColorTo(clBlue);
    const QImage image = PaintOver(toolBar);
    const TRect items = toolBar->GetControlsRect();
    // The count equals the area of the items' rectangle, so no pixel of it may differ.
    EXPECT_EQ(UiPixels::CountPixels(image, items, clYellow), items.Width() * items.Height());
}

TEST_F(ToolBarPaintTest, CutCornersTakeTheColourOfWhatLiesOutside) {
    struct Case {
        const char* name;
        int where;  // 0 dock panel with a picture, 1 page, 2 compact popup
        TColor expected;
    };
    const TColor dockColor(0x00113355);
    const TColor pageColor(0x00336699);
    for (const Case c : {Case{"dock panel", 0, dockColor}, Case{"page", 1, pageColor},
                         Case{"compact popup", 2, kFill}}) {
        SCOPED_TRACE(c.name);
        ToolBar* toolBar = nullptr;
        // Stays null except in the page case, and the check of the sampled pixels at the end
        // depends on that.
        AdvToolBar::ToolBarDoubles::TRibbonPageDouble* page = nullptr;
        if (c.where == 0) {
            // At the panel's origin, as in the test of the rounded handle, so toolbar and picture
            // share their coordinates.
            toolBar = DockedToolBar(AdvToolBar::daTop, 100, 26, 0, 0);
            panel->dockImage = std::make_unique<TBitmap>(400, 60);
            panel->dockImage->Canvas()->Brush()->SetColor(dockColor);
            panel->dockImage->Canvas()->FillRect(TRect(0, 0, 400, 60));
        } else if (c.where == 1) {
            page = New<AdvToolBar::ToolBarDoubles::TRibbonPageDouble>();
            // The offset (20, 10) gives the page's pixel outside the corner a known place, (19,
            // 9).
            toolBar = Sized(NewToolBar(page), 20, 10, 100, 26);
        } else {
            auto* const popup = new AdvToolBar::TCompactWindow(form_.get());
            toolBar = Sized(NewToolBar(popup), 0, 0, 100, 26);
        }
        Styler& styler = CurrentStyler(toolBar);
        styler.SetRoundEdges(true);
        // With the handle shown, the far end would be left to it. Without it, the toolbar cuts its
        // four corners itself.
        toolBar->SetShowRightHandle(false);
        // Keeps the place that the case chose and restores only the size, which hiding the handle
        // may have changed.
        Bounds(toolBar, toolBar->Left(), toolBar->Top(), 100, 26);
        if (c.where == 2) {
            // A top-to-bottom gradient to black shows the start colour in the bottom corners.
            styler.Color()->SetDirection(AdvToolBar::gdVertical);
            styler.Color()->Mirror()->SetColorTo(clBlack);
        }
        const QImage image = PaintOver(toolBar);
        // A cut corner is three pixels, so there are twelve in all. These seven touch each of the
        // four corners, with the whole of the top-left one.
        for (const TPoint p : {TPoint(0, 0), TPoint(1, 0), TPoint(0, 1), TPoint(0, 25),
                               TPoint(99, 0), TPoint(98, 25), TPoint(99, 24)}) {
            EXPECT_EQ(At(image, p.X, p.Y), c.expected) << p.X << "," << p.Y;
        }
        // This pixel and (1, 24) are direct neighbours of the bottom-left cut and must show the
        // background again.
        EXPECT_NE(At(image, 2, 25), c.expected) << "three pixels a corner";
        EXPECT_NE(At(image, 1, 24), c.expected);
        if (page != nullptr) {
            // The page double keeps a list of the pixels it was asked for. (19, 9) is one left of
            // and one above the toolbar's place, so the colour was sampled outside the toolbar.
            EXPECT_NE(std::ranges::find(page->sampledPixels, TPoint(19, 9)),
                      page->sampledPixels.end())
                << "the page's pixel just outside the top-left corner";
        }
    }
}

TEST_F(ToolBarPaintTest, BevelLines) {
    ToolBar* const toolBar = DockedToolBar(AdvToolBar::daTop, 100, 26);
    toolBar->SetShowPopupIndicator(false);
    Styler& styler = CurrentStyler(toolBar);
    styler.SetUseBevel(true);
    styler.SetBevel(bvLowered);
    QImage image = PaintOver(toolBar);
    // The lowered bevel starts one pixel in: dark at x 1 and y 1, light at the last column and
    // row, while column 0 keeps the background.
    EXPECT_EQ(At(image, 1, 10), Solid(clBtnShadow));
    EXPECT_EQ(At(image, 50, 1), Solid(clBtnShadow));
    EXPECT_EQ(At(image, 99, 10), clWhite);
    EXPECT_EQ(At(image, 50, 25), clWhite);
    EXPECT_EQ(At(image, 0, 10), kFill);

    styler.SetBevel(bvRaised);
    image = PaintOver(toolBar);
    // Raised swaps the colours and also starts at column and row 0, not one pixel in as the
    // lowered bevel does.
    EXPECT_EQ(At(image, 0, 10), clWhite);
    EXPECT_EQ(At(image, 50, 0), clWhite);
    EXPECT_EQ(At(image, 99, 10), Solid(clBtnShadow));
    EXPECT_EQ(At(image, 50, 25), Solid(clBtnShadow));
}

TEST_F(ToolBarPaintTest, BorderAsRectangleOrRoundedRectangle) {
    ToolBar* const toolBar = FixedToolBar(100, 26);
    toolBar->SetShowPopupIndicator(false);
    Styler& styler = CurrentStyler(toolBar);
    styler.SetBorderColor(clBlue);
    QImage image = PaintOver(toolBar);
    EXPECT_EQ(At(image, 0, 0), clBlue);
    EXPECT_EQ(At(image, 0, 13), clBlue);
    EXPECT_EQ(At(image, 50, 0), clBlue);
    // The rectangle's right edge falls on x 100, one past the last column of a toolbar 100 wide,
    // so column 99 is still background.
    EXPECT_EQ(At(image, 99, 13), kFill) << "the right and bottom edges lie outside";

    styler.SetRoundEdges(true);
    image = PaintOver(toolBar);
    // Checked only as not blue, since the colour of a cut corner depends on what lies behind the
    // toolbar.
    EXPECT_NE(At(image, 0, 0), clBlue) << "a rounded corner";
    EXPECT_EQ(At(image, 0, 13), clBlue);
    EXPECT_EQ(At(image, 99, 13), clBlue) << "RoundRect ends one pixel in";
    EXPECT_EQ(At(image, 50, 25), clBlue);
}

// Its toolbars sit on a page whose pager double can be switched to colour tones or glass after
// they are built.
class ToolBarPaintScenic : public ToolBarPaintTest {
protected:
    void TearDown() override {
        // The flag is global, so it is cleared here and not in the tests, where a failed assertion
        // could skip the line and leave it set for later ones.
        SetWin7ScenicRibbonFlag(false);
        ToolBarPaintTest::TearDown();
    }
    ToolBar* PageToolBar() {
        pager = New<AdvToolBar::ToolBarDoubles::TRibbonPagerDouble>();
        auto* const page = New<AdvToolBar::ToolBarDoubles::TRibbonPageDouble>(pager);
        ToolBar* const toolBar = Sized(NewToolBar(page), 20, 10, 100, 26);
        // Blue marks the toolbar's own border colour, so a check can tell it from the separator's
        // light colour and from the pager's green.
        CurrentStyler(toolBar).SetBorderColor(clBlue);
        toolBar->SetShowPopupIndicator(false);
        return toolBar;
    }
    // Null until PageToolBar has run, so a test may change the pager's settings only after that
    // call.
    AdvToolBar::ToolBarDoubles::TRibbonPagerDouble* pager = nullptr;
};

TEST_F(ToolBarPaintScenic, ScenicSeparatorWithoutGlass) {
    SetWin7ScenicRibbonFlag(true);
    ToolBar* const toolBar = PageToolBar();
    const QImage image = PaintOver(toolBar);
    const TColor light(0x00FAF1EC);
    // The separator covers x 97 to 99. In its middle column y 3 is still background, y 5 is light
    // and y 13 is the blue border line, so the inner line starts lower than the outer one.
    EXPECT_EQ(At(image, 98, 5), light) << "the 3-px line starts 5 px down";
    EXPECT_EQ(At(image, 98, 13), clBlue) << "the border line inside it";
    EXPECT_EQ(At(image, 97, 13), light);
    EXPECT_EQ(At(image, 99, 13), light);
    EXPECT_EQ(At(image, 98, 3), kFill);
    EXPECT_EQ(At(image, 0, 13), kFill) << "no frame";
}

TEST_F(ToolBarPaintScenic, TonedPageHasOneBorderLine) {
    ToolBar* const toolBar = PageToolBar();
    // Set after the toolbar was built, so the toolbar has to look up the pager's tones when it
    // paints.
    pager->colorTones = true;
    pager->toolBarAppearance->Color()->SetColor(clYellow);
    pager->toolBarAppearance->Color()->SetColorTo(clNone);
    // The toolbar's styler still says blue, so green shows that the border colour comes from the
    // pager's appearance.
    pager->toolBarAppearance->SetBorderColor(clGreen);
    const QImage image = PaintOver(toolBar);
    EXPECT_EQ(At(image, 50, 13), clYellow) << "the toned background";
    // Top, middle and bottom: this line runs the full height in the last column, unlike the scenic
    // separator, which starts 5 px down.
    for (const int y : {0, 13, 25}) {
        EXPECT_EQ(At(image, 99, y), clGreen) << y;
    }
    EXPECT_EQ(At(image, 0, 13), clYellow) << "no frame";
}

TEST_F(ToolBarPaintScenic, GlassStripFadesIntoTheSeparator) {
    SetWin7ScenicRibbonFlag(true);
    ToolBar* const toolBar = PageToolBar();
    pager->glass = true;
    const QImage image = PaintOver(toolBar);
    // Half-way from kFill to white, (204 + 255) / 2 is about 230, (136 + 255) / 2 about 196 and
    // (68 + 255) / 2 about 162. The tolerance of 8 leaves room for the rounding of the blend.
    EXPECT_TRUE(UiPixels::ColorsNear(At(image, 99, 25), TColor(0x00E6C5A2), 8))
        << "the strip's bottom: the start colour half-way to white";
    // Without glass the separator's column is still bare background at y 3, so a change as high as
    // y 2 comes from the glass.
    EXPECT_NE(At(image, 98, 2), kFill) << "the separator column over the strip";
    // The middle of the toolbar keeps its plain background, so the strip does not spread over the
    // items.
    EXPECT_EQ(At(image, 50, 13), kFill);
}

}  // namespace
