// Where the panel puts its caption, HTML block, picture room, separator line and grip.
#include "tests/smooth/SmoothPanelTestKit.h"

#include "tests/gdiplus/PictureFiles.h"

namespace {

// Checks the placement arithmetic with no panel involved. For a text of 100 by 20 in 255 by 127,
// the right column is 255 - 100 = 155 and the middle one 155 / 2 = 77.5, cut to 77. The bottom row
// is 127 - 20 = 107 and the middle row 53.5, cut to 53.
TEST(CaptionPositionTest, ColumnsAndRowsCountFromTheSize) {
    const TGPRectF fr = MakeGPRectF(0, 0, 255, 127);
    struct Case {
        TAdvSmoothPanelLocation location;
        TPoint at;
    };
    const Case cases[] = {
        {plTopLeft, {0, 0}},      {plTopCenter, {77, 0}},      {plTopRight, {155, 0}},
        {plCenterLeft, {0, 53}},  {plCenterCenter, {77, 53}},  {plCenterRight, {155, 53}},
        {plBottomLeft, {0, 107}}, {plBottomCenter, {77, 107}}, {plBottomRight, {155, 107}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CaptionPosition(fr, 100, 20, c.location), c.at) << int(c.location);
    }
    // Wider than the room: the right edge falls back to the rectangle's X.
    const TGPRectF narrow = MakeGPRectF(30.4f, 5, 100, 50);
    // The room left is 100 - 100 = 0, less than the rectangle's X of 30.4, so X is taken and cut
    // to 30.
    EXPECT_EQ(CaptionPosition(narrow, 100, 20, plTopRight), TPoint(30, 5));
    // The centre column is half of the right one, also after the fallback: 30.4 / 2 = 15.2, cut to
    // 15. The text therefore starts left of the rectangle.
    EXPECT_EQ(CaptionPosition(narrow, 100, 20, plTopCenter), TPoint(15, 5));
    // The middle row is (50 - 20) / 2 = 15. The rectangle's Y of 5 is not added, unlike in the top
    // row, where Y itself is the result.
    EXPECT_EQ(CaptionPosition(narrow, 100, 20, plCenterLeft), TPoint(30, 15));
}

TEST_F(SmoothPanelTest, GripRectangleAndDragResize) {
    // Rounding and shadow are cleared so that the grip depends on the panel's size alone. The
    // panel is 256 by 128, the grip 17 and the margin 3, which gives 256 - 17 - 3 = 236 and 128 -
    // 17 - 3 = 108.
    panel_->Fill()->SetRounding(0);
    panel_->Fill()->SetShadowOffset(0);
    panel_->SetResizable(true);
    const TGPRectF grip = panel_->ResizeHandleRect();
    EXPECT_EQ(grip.X, 236);
    EXPECT_EQ(grip.Y, 108);
    EXPECT_EQ(grip.Width, 17);
    EXPECT_EQ(grip.Height, 17);
    panel_->Fill()->SetRounding(9);
    panel_->Fill()->SetShadowOffset(4);
    // The shadow offset of 4 moves the grip inwards to 232. The rounding of 9 adds nothing to the
    // sum.
    EXPECT_EQ(panel_->ResizeHandleRect().X, 256 - 4 - 17 - 3);

    // Back to the plain corner, so that the point (240, 112) used for the drag lies inside the
    // grip from (236, 108).
    panel_->Fill()->SetRounding(0);
    panel_->Fill()->SetShadowOffset(0);
    UiInput::MouseMove(panel_, 240, 112);
    EXPECT_EQ(panel_->ShownCursor(), crSizeNWSE);
    UiInput::MousePress(panel_, mbLeft, 240, 112);
    UiInput::MouseMove(panel_, 250, 117);
    UiInput::MouseRelease(panel_, mbLeft, 250, 117);
    // The drag went 10 right and 5 down, and the size grows by the same amount: 256 + 10 and 128 +
    // 5.
    EXPECT_EQ(panel_->Width(), 266);
    EXPECT_EQ(panel_->Height(), 133);
    // The release puts the normal cursor back, although the grip has moved along with the corner
    // to (246, 113) and the pointer at (250, 117) is still over it.
    EXPECT_EQ(panel_->ShownCursor(), crDefault);
}

TEST_F(SmoothPanelTest, CaptionMakesRoomForAFillPictureInItsRow) {
    panel_->Caption()->SetText(QStringLiteral("Caption"));
    panel_->Fill()->SetShadowColor(clNone);
    // Moves the caption, renders and gives the left edge of the recorded text. The result is -1
    // when no caption was drawn, which no expected value here equals.
    const auto captionX = [&](TAdvSmoothPanelLocation location) {
        panel_->Caption()->SetLocation(location);
        const std::vector<GdipRecord> records = RecordRender();
        const GdipRecord* text = FindRecord(records, "GdipDrawString", QStringLiteral("Caption"));
        return text != nullptr ? text->geometry.boundingRect().left() : -1.0;
    };
    // Both places are measured before the picture is loaded, as they are the base for the
    // comparison afterwards.
    const double left = captionX(plTopLeft);
    const double center = captionX(plTopCenter);
    panel_->Fill()->Picture()->LoadFromBytes(
        PictureFiles::Encode(PictureFiles::Filled(20, 12, qRgb(255, 0, 0)), "PNG"));
    panel_->Fill()->SetPicturePosition(ppTopLeft);
    // The picture is 20 wide and shares the left corner, so the text moves right by its full
    // width. The centred caption has no picture in its way and stays put.
    EXPECT_EQ(captionX(plTopLeft), left + 20);
    EXPECT_EQ(captionX(plTopCenter), center);
}

TEST_F(SmoothPanelTest, SeparatorLineLiesAtTheTextBottomOrTwoPixelsAboveABottomCaption) {
    panel_->Caption()->SetText(QStringLiteral("Caption"));
    panel_->Caption()->SetLineColor(clRed);
    // Renders the caption at the given place and gives the tops of the line and of the text, in
    // that order. The checks inside are EXPECT, because ASSERT returns without a value and cannot
    // be used in a lambda that returns one. The 0.0 fallbacks keep a missing record from being
    // dereferenced.
    const auto lineAndText = [&](TAdvSmoothPanelLocation location) {
        panel_->Caption()->SetLocation(location);
        const std::vector<GdipRecord> records = RecordRender();
        const GdipRecord* text = FindRecord(records, "GdipDrawString", QStringLiteral("Caption"));
        const GdipRecord* line = FindRecord(records, "GdipDrawLine");
        EXPECT_NE(text, nullptr);
        EXPECT_NE(line, nullptr);
        return std::pair(line != nullptr ? line->geometry.boundingRect().top() : 0.0,
                         text != nullptr ? text->geometry.boundingRect().top() : 0.0);
    };
    const auto [bottomLine, bottomText] = lineAndText(plBottomCenter);
    EXPECT_EQ(bottomLine, bottomText - 2);
    const auto [topLine, topText] = lineAndText(plTopCenter);
    // The line must lie well below the top of the text but still near it. The range is wide
    // because the height of the text depends on the font.
    EXPECT_GT(topLine, topText + 8);
    EXPECT_LT(topLine, topText + 40);
}

TEST_F(SmoothPanelTest, RadialCaptionHidesOnlyTheText) {
    panel_->Caption()->SetText(QStringLiteral("Caption"));
    panel_->Caption()->SetGradientType(gtRadial);
    // Both ends of the background get the same colour, so the strip can be recognised by a single
    // value in the records.
    panel_->Caption()->SetBackgroundColor(clYellow);
    panel_->Caption()->SetBackgroundColorTo(clYellow);
    const std::vector<GdipRecord> records = RecordRender();
    EXPECT_EQ(FindRecord(records, "GdipDrawString"), nullptr);
    EXPECT_NE(FindRecord(records, "GdipDrawLine"), nullptr);
    bool strip = false;
    for (const GdipRecord& record : records) {
        // A record may carry no colours, and front() on an empty list is undefined, so emptiness
        // is tested first.
        strip |= !record.colors.empty() && record.colors.front() == ColorToOpaqueARGB(clYellow);
    }
    EXPECT_TRUE(strip);
}

TEST_F(SmoothPanelTest, FillReachesPastTheEdgesWithoutABorder) {
    PlainFill(clRed);
    QImage image = UiPixels::Render(panel_);
    // The opposite corners, (0, 0) and (255, 127) on a panel of 256 by 128, must be filled, so no
    // unpainted row or column is left at either edge.
    EXPECT_TRUE(UiPixels::PixelIs(image, 0, 0, clRed));
    EXPECT_TRUE(UiPixels::PixelIs(image, 255, 127, clRed));
    panel_->Fill()->SetBorderColor(clBlue);
    image = UiPixels::Render(panel_);
    // With a border colour the outermost column belongs to the border, while the middle of the
    // panel keeps the fill.
    EXPECT_TRUE(UiPixels::PixelIs(image, 0, 60, clBlue));
    EXPECT_TRUE(UiPixels::PixelIs(image, 128, 60, clRed));
}

TEST_F(SmoothPanelTest, HtmlBlockGoesBelowTheCaptionOrAtTheTopWithoutOne) {
    panel_->Caption()->SetHTMLLocation(plTopLeft);
    panel_->Caption()->SetHTMLText(QStringLiteral("<A HREF=\"x\">anchor</A>"));
    panel_->Fill()->SetShadowColor(clNone);
    // The first row where the hit test finds the anchor.
    const auto anchorTop = [&] {
        // Every search starts with a render, so that the block is looked for where the current
        // caption puts it, not where an earlier one did.
        UiPixels::Render(panel_);
        for (int y = 0; y < panel_->Height(); ++y) {
            if (!panel_->GetAnchorAt(10, y).isEmpty()) {
                return y;
            }
        }
        // Reached when the column at x = 10 crosses no anchor. The first check below catches it.
        return -1;
    };
    const int alone = anchorTop();
    EXPECT_GE(alone, 0);
    EXPECT_LT(alone, 10);
    panel_->Caption()->SetText(QStringLiteral("Caption"));
    // The caption pushes the block down by more than 10 pixels. Had the anchor vanished, the -1
    // would fail here too.
    EXPECT_GT(anchorTop(), alone + 10);
}

}  // namespace
