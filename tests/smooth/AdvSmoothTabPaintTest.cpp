// The tab pager's painting: state colours and face arguments of the tabs, the badge's place,
// the turned caption, the focus frame, the page's opened edge per side, transparent painting,
// styles and tones.
#include "platform/gdip/Recorder.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "tests/gdiplus/GDIPHtmlTestKit.h"
#include "tests/gdiplus/PictureFiles.h"
#include "tests/platform/graphics/FakeTextMetrics.h"
#include "tests/smooth/TabPagerFixture.h"

#include <algorithm>
#include <optional>

namespace {

// Five colours that differ from one another, so a colour read back from a recorded fill names
// exactly one state. If two states shared a value, a mix-up between them would pass unnoticed.
constexpr TColor kNormal = RGB(10, 20, 30);
constexpr TColor kSelected = RGB(200, 210, 220);
constexpr TColor kHot = RGB(90, 100, 110);
constexpr TColor kDisabled = RGB(60, 60, 60);
constexpr TColor kDown = RGB(150, 40, 40);

// The tests here mostly compare recorded GDI+ calls instead of pixels: a test sets up the pager,
// RecordPaint paints it once, and FaceColour or TextColour search the records for the call that
// belongs to one tab. Antialiasing and fonts therefore don't blur the colour checks.
class TabPaintTest : public TabPagerTest {
protected:
    void SetUp() override {
        TabPagerTest::SetUp();
        // With a fixed width a tab's size doesn't hang on its caption. A test that wants measured
        // tabs sets the width back to 0, as the turned caption test does. The base SetUp has to
        // run first, because the pager is used right after it.
        pager->TabSettings()->SetWidth(60);
        pager->SetTabPosition(tpTopLeft);
    }
    // Flat faces in distinct colours per state, captions in distinct text colours.
    std::vector<TAdvSmoothTabPage*> StatePages(std::initializer_list<const char*> captions) {
        auto pages = AddPages(pager, captions);
        for (TAdvSmoothTabPage* page : pages) {
            TAdvSmoothTabAppearance* look = page->TabAppearance();
            // The simple layout without a bevel leaves one flat fill of a single colour per face.
            // FaceColour relies on that: it skips fills recorded with more than one colour.
            look->Appearance()->SetSimpleLayout(true);
            look->SetBevel(false);
            look->SetColor(kNormal);
            look->SetColorSelected(kSelected);
            look->SetColorHot(kHot);
            look->SetColorDisabled(kDisabled);
            look->SetColorDown(kDown);
            // The normal state takes its caption colour from the face font, the other states from
            // properties of their own. Steps of 1 between the four colours are enough, since
            // TextColour results are compared exactly.
            look->Appearance()->Font()->SetColor(RGB(1, 1, 1));
            look->SetColorTextSelected(RGB(2, 2, 2));
            look->SetColorTextHot(RGB(3, 3, 3));
            look->SetColorTextDisabled(RGB(4, 4, 4));
        }
        return pages;
    }
    // Paints the control once into memory and returns the calls recorded meanwhile. The recorder
    // has to exist before the paint starts, and since the vector is returned by value it may be
    // used after the recorder is gone. Each call is a fresh paint, so records taken earlier don't
    // show later changes.
    static std::vector<GdipRecord> RecordPaint(TControl* control) {
        const ScopedGdipRecorder recorder;
        UiPixels::PaintIntoMemory(control);
        return recorder.Records();
    }
    // The colour of the flat face filling tab i's rectangle, if one was drawn.
    std::optional<ARGB> FaceColour(const std::vector<GdipRecord>& records, int i) const {
        const TRect r = pager->TabRect(i);
        // The drawn box is one less than the tab's rectangle in both directions: a tab 60 wide is
        // looked up as a path 59 wide. A face whose body is drawn at another place or size isn't
        // found.
        const QRectF face(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
        // The records are searched in drawing order and the first match wins, so a later fill of
        // the same box doesn't change the answer.
        for (const GdipRecord& record : records) {
            if (record.operation == "GdipFillPath" && record.geometry.boundingRect() == face &&
                record.colors.size() == 1)
                return record.colors[0];
        }
        // An empty optional never equals a colour, so a face that wasn't drawn fails the caller's
        // comparison instead of passing with some default value.
        return std::nullopt;
    }
    // Finds the caption by its whole text, which is why captions within one test have to differ:
    // with two equal ones the first drawn would answer for both. The at(0) throws if a text record
    // carries no colour, which also fails the test.
    static std::optional<ARGB> TextColour(const std::vector<GdipRecord>& records,
                                          const char* caption) {
        for (const GdipRecord& record : records) {
            if (record.operation == "GdipDrawString" && record.text == QString::fromUtf8(caption))
                return record.colors.at(0);
        }
        return std::nullopt;
    }
};

ARGB Opaque(TColor c) {
    return ColorToOpaqueARGB(c);
}

// Puts four tabs into four different states at once, so a single paint shows them side by side and
// a colour that leaks from one state into a neighbour is seen.
TEST_F(TabPaintTest, EachStatePaintsItsFaceAndCaptionColours) {
    auto pages = StatePages({"Sel", "Hot", "Off", "Plain"});
    Show();
    pager->SetActivePage(pages[0]);
    pages[2]->SetTabEnabled(false);
    UiInput::MouseMove(pager, TabCentre(1).X, TabCentre(1).Y);
    // Makes sure the mouse move really reached tab 1. Without this stop a lost move would show up
    // as a wrong hot colour and look like a painting error.
    ASSERT_EQ(pager->HotPageIndex(), 1);

    auto records = RecordPaint(pager);
    EXPECT_EQ(FaceColour(records, 0), Opaque(kSelected));
    EXPECT_EQ(FaceColour(records, 1), Opaque(kHot));
    EXPECT_EQ(FaceColour(records, 2), Opaque(kDisabled));
    EXPECT_EQ(FaceColour(records, 3), Opaque(kNormal));
    EXPECT_EQ(TextColour(records, "Sel"), Opaque(RGB(2, 2, 2)));
    EXPECT_EQ(TextColour(records, "Hot"), Opaque(RGB(3, 3, 3)));
    EXPECT_EQ(TextColour(records, "Off"), Opaque(RGB(4, 4, 4)));
    EXPECT_EQ(TextColour(records, "Plain"), Opaque(RGB(1, 1, 1))) << "the face font's colour";

    // Pressing the active tab only marks it pressed: ColorDown and the down bevel.
    UiInput::MousePress(pager, mbLeft, TabCentre(0).X, TabCentre(0).Y);
    ASSERT_EQ(pager->DownPageIndex(), 0);
    // The paint happens while the button is still held. Tab 0 is active as well as pressed, so
    // finding ColorDown here and not ColorSelected shows that the pressed state outranks the
    // active one.
    EXPECT_EQ(FaceColour(RecordPaint(pager), 0), Opaque(kDown));
    TAdvSmoothTabAppearance* look = pages[0]->TabAppearance();
    look->Appearance()->SetSimpleLayout(false);  // the bevel ring belongs to the glass body
    look->SetBevel(true);
    look->SetBevelColorDown(RGB(0, 0, 250));
    // The layout and bevel changes came after the last paint, so a new recording is needed before
    // the ring can be looked for.
    records = RecordPaint(pager);
    // Compares the whole colour list, so a record matches when its single colour is the bevel
    // colour at alpha 160. The geometry is left open.
    EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const GdipRecord& r) {
        return r.colors == std::vector<ARGB>{AlphaColorToARGB(160, RGB(0, 0, 250))};
    })) << "the bevel ring in BevelColorDown";
    // Ends the press begun above, so the fixture isn't torn down with the button still held.
    UiInput::MouseRelease(pager, mbLeft, TabCentre(0).X, TabCentre(0).Y);
}

// Checks the rule twice: in the face arguments, where Down has to stay false, and in the painted
// result, where the disabled colour has to win although the button is held over the tab.
TEST_F(TabPaintTest, ADisabledTabIsNeverDrawnPressed) {
    auto pages = StatePages({"A", "B"});
    pager->SetActivePage(pages[0]);
    pages[1]->SetTabEnabled(false);
    Show();
    UiInput::MousePress(pager, mbLeft, TabCentre(1).X, TabCentre(1).Y);
    const TTabFace face = pager->TabFace(1, pager->TabRect(1));
    EXPECT_FALSE(face.Down);
    EXPECT_EQ(FaceColour(RecordPaint(pager), 1), Opaque(kDisabled));
    UiInput::MouseRelease(pager, mbLeft, TabCentre(1).X, TabCentre(1).Y);
}

// Checks TabFace directly, without a paint, for each side and text orientation. The second half
// then follows how a visible badge enlarges the face and how tones and styles switch its rounding.
TEST_F(TabPaintTest, FaceArgumentsPerSideAndBadgeRoom) {
    auto pages = StatePages({"A", "B"});
    pager->SetActivePage(pages[0]);
    struct Case {
        TAdvSmoothTabPosition position;
        TAdvSmoothTabTextOrientation orientation;
        bool vertical;
        bool rightToLeft;
        TFillRoundingType rounding;
    };
    // The first four rows show the automatic orientation per side, the last two force the other
    // one. A left tab with horizontal text still has RightToLeft set, and a top tab with vertical
    // text still has it clear, so RightToLeft and Rounding go with the side while VerticalText
    // goes with the orientation.
    const Case cases[] = {
        {tpTopLeft, toAuto, false, false, rtTop},
        {tpLeftTop, toAuto, true, true, rtLeft},
        {tpRightTop, toAuto, true, false, rtRight},
        {tpBottomLeft, toAuto, false, false, rtBottom},
        {tpLeftTop, toHorizontal, false, true, rtLeft},
        {tpTopLeft, toVertical, true, false, rtTop},
    };
    for (const Case& c : cases) {
        pager->SetTabPosition(c.position);
        pager->SetTabTextOrientation(c.orientation);
        // The rectangle has to be read after both setters, since the position moves the tab.
        // TabFace works from the rectangle handed to it, so an old one would give arguments for
        // the old place.
        const TRect r = pager->TabRect(1);
        const TTabFace face = pager->TabFace(1, r);
        SCOPED_TRACE(int(c.position));
        EXPECT_EQ(face.VerticalText, c.vertical);
        EXPECT_EQ(face.RightToLeft, c.rightToLeft);
        EXPECT_EQ(face.Rounding, c.rounding);
        EXPECT_EQ(face.X, r.Left);
        EXPECT_EQ(face.Width, r.Width());
    }
    // Back to the top strip with automatic text, because the badge and rounding checks below
    // assume it, the last one with rtTop.
    pager->SetTabPosition(tpTopLeft);
    pager->SetTabTextOrientation(toAuto);

    // The badge's room widens the face around the tab; without the badge it is not given.
    TAdvSmoothTabAppearance* look = pages[1]->TabAppearance();
    look->SetHorizontalSpacing(5);
    look->SetVerticalSpacing(3);
    const TRect r = pager->TabRect(1);
    // The spacings are already 5 and 3 here, yet the face reports 0 as long as the badge is
    // hidden.
    EXPECT_EQ(pager->TabFace(1, r).HorizontalSpacing, 0);
    look->Status()->SetVisible(true);
    const TTabFace face = pager->TabFace(1, r);
    // The spacing is added on both sides: the face starts 5 further left and is 10 wider, starts 3
    // higher and is 6 taller. For a tab 60 wide that makes a face 70 wide.
    EXPECT_EQ(face.X, r.Left - 5);
    EXPECT_EQ(face.Y, r.Top - 3);
    EXPECT_EQ(face.Width, r.Width() + 10);
    EXPECT_EQ(face.Height, r.Height() + 6);
    // The flat body lies inside the room: (x + hs, y + vs, W - 1 - 2hs, H - 1 - 2vs).
    EXPECT_EQ(FaceColour(RecordPaint(pager), 1), Opaque(kNormal));

    // Colour tones take the rounding away.
    pages[1]->SetColorTones(MetroColorTones(true, RGB(0, 114, 198), clWhite));
    EXPECT_EQ(pager->TabFace(1, r).Rounding, rtNone);
    // Setting an ordinary style after the tones has to bring the rounding back, so the flat look
    // must not stick to the page.
    pages[1]->SetComponentStyle(tsOffice2007Luna);
    EXPECT_EQ(pager->TabFace(1, r).Rounding, rtTop);
}

// Ties the drawing to the hit test: the badge's place is taken from the recorded path, from Bounds
// and from XYToIndicator, and all three have to agree before and after the offset changes.
TEST_F(TabPaintTest, BadgeIsDrawnWhereItIsHit) {
    auto pages = StatePages({"A", "B"});
    pager->SetActivePage(pages[0]);
    TAdvSmoothTabStatus* status = pages[1]->TabAppearance()->Status();
    TGDIPFill* badgeFill = status->Appearance()->Fill();
    // A solid fill with both colours set to the same red makes the badge recognisable by its first
    // recorded colour alone, whichever of the two is used. No other fill of the pager may be this
    // red.
    badgeFill->SetGradientType(gtSolid);
    badgeFill->SetColor(RGB(255, 0, 0));
    badgeFill->SetColorTo(RGB(255, 0, 0));
    status->SetCaption(QStringLiteral("7"));
    status->SetVisible(true);
    const TRect r = pager->TabRect(1);
    // Paints anew on each call, so it reports the badge's place for the properties as they are at
    // that moment. The -1000 stands for no badge found; it lies far from any place the tests
    // expect, so a missing badge fails the position checks.
    const auto badgeLeft = [&]() -> double {
        for (const GdipRecord& record : RecordPaint(pager)) {
            if (record.operation == "GdipFillPath" && !record.colors.empty() &&
                record.colors[0] == Opaque(RGB(255, 0, 0)))
                return record.geometry.boundingRect().left();
        }
        return -1000;
    };
    // Bounds is given the tab's upper right corner, from which the badge extends to the left.
    const TRect place = status->Bounds(r.Right, r.Top);
    const double left = badgeLeft();
    EXPECT_NEAR(left, place.Left, 1.0) << "R.right - w";
    EXPECT_TRUE(pages[1]->XYToIndicator(place.Left + 2, place.Top + 2));

    // An offset of 3 moves the badge by 6. The rectangle in place isn't read again and still
    // describes the old position, which the two hit tests below make use of.
    status->SetOffsetLeft(3);
    EXPECT_NEAR(badgeLeft(), left + 6, 0.01) << "twice the offset";
    EXPECT_TRUE(pages[1]->XYToIndicator(place.Left + 6 + 2, place.Top + 2));
    // One pixel inside the old left edge is now 5 pixels left of the moved badge, so a hit here
    // would mean the hit test ignores the offset.
    EXPECT_FALSE(pages[1]->XYToIndicator(place.Left + 1, place.Top + 2));

    status->SetVisible(false);
    EXPECT_EQ(badgeLeft(), -1000) << "a hidden badge is not drawn";
}

TEST_F(TabPaintTest, TurnedCaptionOriginWithAFakeMeasurer) {
    // The fake has to be in place before the pages are made and measured, so all sizes below are
    // plain numbers and don't depend on installed fonts. It is declared ahead of the scope object
    // that refers to it and is therefore destroyed after it.
    const FakeTextMetrics fake;
    const ScopedTextMetrics metrics(fake);
    pager->TabSettings()->SetWidth(0);
    auto pages = StatePages({"Input", "B"});
    pager->SetActivePage(pages[0]);
    // A single pixel is enough: the bitmap just supplies a canvas on which the caption is placed
    // and whose font is turned.
    TBitmap bitmap(1, 1);
    // Moves the tabs first and reads the rectangle afterwards, then hands back both, because the
    // expected origins are all given relative to that rectangle.
    const auto place = [&](TAdvSmoothTabPosition position) {
        pager->SetTabPosition(position);
        const TRect r = pager->TabRect(0);
        return std::make_pair(
            r, pager->PlaceVerticalCaption(bitmap.Canvas(), 0, pager->TabFace(0, r)));
    };
    // Tab 26 across, 4 + 50 + 10 + 4 = 68 along; the text box 12 x 50.
    auto [r, caption] = place(tpLeftTop);
    ASSERT_EQ(r.Width(), 26);
    ASSERT_EQ(r.Height(), 68);
    // Angles are in tenths of a degree as in GDI: 900 is a quarter turn counterclockwise, so the
    // text reads upward, and -900 reads downward.
    EXPECT_EQ(caption.Escapement, 900);
    EXPECT_EQ(caption.TextW, 12);
    EXPECT_EQ(caption.TextH, 50);
    // The text box is centred in the tab: (26 - 12) / 2 = 7 across and (68 - 50) / 2 = 9 along.
    // Text that reads upward starts at the lower end of its box, so 50 is added to y, giving 59
    // below the tab's top.
    EXPECT_EQ(caption.Origin, TPoint(r.Left + 7, r.Top + 9 + 50)) << "upward: from the bottom";
    EXPECT_EQ(bitmap.Canvas()->Font()->Orientation(), 900);

    std::tie(r, caption) = place(tpRightTop);
    EXPECT_EQ(caption.Escapement, -900);
    // Turned the other way, the text starts at the upper right corner of the same box, so the 12
    // of its thickness goes to x and nothing is added to y.
    EXPECT_EQ(caption.Origin, TPoint(r.Left + 7 + 12, r.Top + 9)) << "downward: from the top";

    // A picture beside the caption: above it on a left tab moves the caption down.
    pages[0]->TabAppearance()->Picture()->LoadFromBytes(
        PictureFiles::Encode(PictureFiles::Filled(16, 16, qRgb(255, 0, 0)), "PNG"));
    pages[0]->TabAppearance()->Appearance()->SetLayout(GDIPFill::blPictureLeft);
    std::tie(r, caption) = place(tpLeftTop);
    // The tab grows by the picture's 16 and a gap of 3, to 87 in all.
    ASSERT_EQ(r.Height(), 68 + 16 + 3);
    // Picture, gap and text are centred as one block: (87 - 50 - 3 - 16) / 2 = 18 / 2 = 9. With
    // the picture on the left the caption begins at that 9 and its origin is 59 below the top;
    // with the picture on the right it is 9 + 16 + 3 + 50 = 78 below.
    const int y = (87 - 50 - 3 - 16) / 2 + r.Top;
    EXPECT_EQ(caption.Origin, TPoint(r.Left + 7, y + 50)) << "case 2: y without growing";
    pages[0]->TabAppearance()->Appearance()->SetLayout(GDIPFill::blPictureRight);
    std::tie(r, caption) = place(tpLeftTop);
    EXPECT_EQ(caption.Origin, TPoint(r.Left + 7, y + 16 + 3 + 50)) << "case 3: below it";
    // GDIPFill::blPictureTop on a narrow tab: (26 - 12 - 16 - 3) div 2 truncates toward zero.
    pages[0]->TabAppearance()->Appearance()->SetLayout(GDIPFill::blPictureTop);
    std::tie(r, caption) = place(tpLeftTop);
    // The block is wider than the tab: 26 - 12 - 16 - 3 = -5, and -5 / 2 gives -2, as integer
    // division does in C++. The caption then starts at -2 + 16 + 3 = 17 from the left; rounding
    // down to -3 would put it at 16.
    EXPECT_EQ(caption.Origin.X, r.Left - 2 + 16 + 3);
}

TEST_F(TabPaintTest, FocusFrameFollowsTheFocusOnTheActiveTab) {
    auto pages = StatePages({"A", "B"});
    pager->SetActivePage(pages[1]);
    Show();
    // Collects every dotted path outline of one paint, so the comparison below also fails when a
    // second tab gets a frame. The dash style tells the frame from ordinary borders.
    const auto frames = [&] {
        std::vector<QRectF> dotted;
        for (const GdipRecord& record : RecordPaint(pager))
            if (record.operation == "GdipDrawPath" && record.dashStyle == DashStyleDot)
                dotted.push_back(record.geometry.boundingRect());
        return dotted;
    };
    pager->SetFocus();
    // The change of focus may arrive through the event queue, so the queue is emptied before the
    // focus is checked.
    UiInput::ProcessEvents();
    ASSERT_TRUE(pager->Focused());
    const TRect r = pager->TabRect(1);
    EXPECT_EQ(frames(), std::vector<QRectF>{QRectF(r.Left, r.Top, r.Width() - 1, r.Height() - 1)})
        << "on the active tab only";
    pager->SetTabStop(false);
    EXPECT_TRUE(frames().empty());
    // TabStop is set back before ShowFocus is cleared, so the two switches are tested one at a
    // time and the second empty result can't come from the first.
    pager->SetTabStop(true);
    pager->SetShowFocus(false);
    EXPECT_TRUE(frames().empty());
}

// The edge between the active page and its tab is covered by a line in the page's own colour. The
// test checks for each side when that line is drawn, in which colour and between which points.
TEST_F(TabPaintTest, ActivePageOpensItsEdgeTowardsTheTab) {
    auto pages = AddPages(pager, {"A", "B"});
    pager->SetActivePage(pages[1]);
    TGDIPFill* fill = pages[1]->PageAppearance();
    fill->SetColor(RGB(0, 200, 0));
    fill->SetColorTo(RGB(0, 0, 200));
    // Half opacity on the second colour makes the two ends of the gradient differ in alpha as well
    // as in hue, so a line drawn with the wrong opacity is noticed too.
    fill->SetOpacityTo(128);
    fill->SetBorderWidth(1);
    // Sets the gradient, paints the page and returns its first line, or nothing. The gradient
    // stays set afterwards, so each check passes the one it needs and the order of the calls
    // doesn't matter.
    const auto line = [&](TAdvGradientType gradient) -> std::optional<GdipRecord> {
        fill->SetGradientType(gradient);
        for (const GdipRecord& record : RecordPaint(pages[1]))
            if (record.operation == "GdipDrawLine")
                return record;
        return std::nullopt;
    };
    const ARGB a = Opaque(RGB(0, 200, 0));
    const ARGB b = AlphaColorToARGB(128, RGB(0, 0, 200));
    struct Case {
        TAdvSmoothTabPosition position;
        TAdvGradientType drawn;
        TAdvGradientType skipped;
        ARGB pen;
    };
    // A vertical gradient begins with Color at the top and ends with ColorTo at the bottom, a
    // horizontal one runs from left to right. Tabs at the top or left thus meet Color, those at
    // the right or bottom ColorTo. With the other direction the colour changes along the edge and
    // no single pen would fit.
    const Case cases[] = {{tpTopLeft, gtVertical, gtHorizontal, a},
                          {tpLeftTop, gtHorizontal, gtVertical, a},
                          {tpRightTop, gtHorizontal, gtVertical, b},
                          {tpBottomLeft, gtVertical, gtHorizontal, b}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.position));
        pager->SetTabPosition(c.position);
        const TRect r = pager->TabRect(1);
        const int w = pages[1]->Width() - 1;
        const int h = pages[1]->Height() - 1;
        const int m = pager->PageMargin();
        // The entries stand in the order top, left, right, bottom, because the side's number from
        // TabSideOf is the index into them. The 1 at each start leaves room for the bevel: without
        // it, as checked at the end of the test, the top line starts at r.Left - m.
        const QLineF expected[] = {
            QLineF(r.Left - m + 1, 0, r.Right - m - 1, 0), QLineF(0, r.Top + 1, 0, r.Bottom - 1),
            QLineF(w, r.Top + 1, w, r.Bottom - 1), QLineF(r.Left - m + 1, h, r.Right - 1, h)};
        const auto drawn = line(c.drawn);
        ASSERT_TRUE(drawn.has_value());
        EXPECT_EQ(drawn->colors, std::vector<ARGB>{c.pen});
        EXPECT_EQ(drawn->penWidth, 2);
        // The polygon turns the recorded path back into points, and the first two are the ends of
        // the line.
        const QPolygonF points = drawn->geometry.toFillPolygon();
        ASSERT_GE(points.size(), 2);
        EXPECT_EQ(QLineF(points[0], points[1]), expected[int(TabSideOf(c.position))]);
        EXPECT_FALSE(line(c.skipped).has_value()) << "across the gradient nothing is drawn";
        // A solid fill has one colour along each edge, so the line is expected on all four sides,
        // also where a gradient drew none.
        const auto solid = line(gtSolid);
        ASSERT_TRUE(solid.has_value());
        EXPECT_EQ(solid->colors, std::vector<ARGB>{a}) << "a solid fill uses Color on every side";
    }
    // Only the active page opens its edge; without Bevel the line runs to the tab's ends.
    pager->SetTabPosition(tpTopLeft);
    const std::vector<GdipRecord> inactive = RecordPaint(pages[0]);
    EXPECT_FALSE(std::any_of(inactive.begin(), inactive.end(),
                             [](const GdipRecord& r) { return r.operation == "GdipDrawLine"; }));
    // The bevel was on in all the cases above. Switching it off moves the line's start one pixel
    // outwards, to the tab's own edge.
    pages[1]->TabAppearance()->SetBevel(false);
    const TRect r = pager->TabRect(1);
    const QPolygonF points = line(gtSolid)->geometry.toFillPolygon();
    EXPECT_EQ(points[0].x(), r.Left - pager->PageMargin());
}

TEST_F(TabPaintTest, TransparentPagerShowsTheFormBeneath) {
    auto pages = AddPages(pager, {"A", "B"});
    pager->SetActivePage(pages[0]);
    // A plain blue fill without border or rounding makes the pager's background one colour right
    // up to its edges, and the green form differs from it clearly, so one pixel is enough to tell
    // which of them is seen.
    pager->Fill()->SetColor(RGB(0, 0, 255));
    pager->Fill()->SetColorTo(RGB(0, 0, 255));
    pager->Fill()->SetGradientType(gtSolid);
    pager->Fill()->SetBorderColor(clNone);
    pager->Fill()->SetRounding(0);
    form_->SetColor(RGB(0, 255, 0));
    Show();
    const TRect tabs = pager->TabRect(1);
    // Tab 1 is the last of the two, so 20 pixels beyond its right edge there is nothing but the
    // pager's background.
    const int gapX = tabs.Right + 20;  // beside the tabs, above the page
    const int gapY = 2;

    // The image shows the form, so the pager's own position is added to the coordinates. The
    // memory image further down starts at the pager's corner and takes them unchanged.
    QImage image = Render(form_.get());
    EXPECT_TRUE(
        UiPixels::PixelIs(image, pager->Left() + gapX, pager->Top() + gapY, RGB(0, 0, 255), 2));
    pager->SetTransparent(true);
    image = Render(form_.get());
    EXPECT_TRUE(
        UiPixels::PixelIs(image, pager->Left() + gapX, pager->Top() + gapY, RGB(0, 255, 0), 2));
    // A paint into a given context paints the parent there first, at the pager's place.
    const QImage memory = UiPixels::PaintIntoMemory(pager);
    EXPECT_TRUE(UiPixels::PixelIs(memory, gapX, gapY, RGB(0, 255, 0), 2));
    // Guards the order of painting: if the parent were painted after the tabs, this point would be
    // green as well.
    EXPECT_FALSE(UiPixels::ColorsNear(UiPixels::PixelAt(memory, TabCentre(1).X, TabCentre(1).Y),
                                      RGB(0, 255, 0), 10))
        << "the tabs are painted over it";
}

// ---- styles and tones ----

TEST_F(TabPaintTest, PagerStyleSetsItsFillThenStylesEveryPage) {
    auto pages = AddPages(pager, {"A", "B"});
    pager->SetComponentStyle(tsOffice2007Luna);
    const TGDIPFill* fill = pager->Fill();
    EXPECT_EQ(fill->Color(), RGB(227, 239, 255));
    EXPECT_EQ(fill->ColorTo(), RGB(196, 221, 255));
    EXPECT_EQ(fill->ColorMirror(), RGB(173, 209, 255));
    EXPECT_EQ(fill->ColorMirrorTo(), RGB(192, 219, 255));
    EXPECT_EQ(fill->BorderColor(), RGB(173, 209, 255));
    EXPECT_EQ(fill->GradientMirrorType(), gtVertical);
    // The one call on the pager has to reach its pages too, so tab and page colours are read
    // without setting a style on any page.
    for (TAdvSmoothTabPage* page : pages) {
        EXPECT_EQ(page->TabAppearance()->Color(), RGB(227, 239, 255));
        EXPECT_EQ(page->PageAppearance()->Color(), RGB(218, 229, 243));
        EXPECT_EQ(page->PageAppearance()->ColorMirrorTo(), RGB(227, 244, 255));
    }

    // Where the pager's fill differs from the pages' and where it is the same.
    pager->SetComponentStyle(tsOffice2013Gray);
    // For this style the pager has no mirror colour while its pages have one, so the pages' values
    // can't simply be copied to the pager.
    EXPECT_EQ(pager->Fill()->ColorMirror(), clNone);
    EXPECT_EQ(pages[0]->PageAppearance()->ColorMirror(), RGB(243, 243, 243));
    pager->SetComponentStyle(tsWindows7);
    EXPECT_EQ(pager->Fill()->ColorTo(), RGB(193, 219, 252));
    EXPECT_EQ(pager->Fill()->BorderColor(), RGB(125, 162, 206));
    // Goes back to a style whose values are known, so that the last check below can expect the tab
    // colour of this style to survive tsCustom.
    pager->SetComponentStyle(tsOffice2007Luna);

    // tsCustom keeps every fill and colour.
    pager->Fill()->SetColor(RGB(1, 2, 3));
    // Colours that differ from the style's are set on pager and page, so a reset by tsCustom would
    // be seen on either.
    pages[0]->PageAppearance()->SetColor(RGB(4, 5, 6));
    pager->SetComponentStyle(tsCustom);
    EXPECT_EQ(pager->Fill()->Color(), RGB(1, 2, 3));
    EXPECT_EQ(pages[0]->PageAppearance()->Color(), RGB(4, 5, 6));
    EXPECT_EQ(pages[0]->TabAppearance()->Color(), RGB(227, 239, 255));
}

TEST_F(TabPaintTest, PageStyleTable) {
    auto pages = AddPages(pager, {"A"});
    TAdvSmoothTabPage* page = pages[0];
    const TAdvSmoothTabAppearance* look = page->TabAppearance();
    // The rows are filled by position, and the eight TColor values in a row would compile in any
    // order, so new rows have to follow the declared order. There are no fields for the selected
    // state, which is expected to equal the pressed one in face and bevel.
    struct Row {
        TAdvStyle style;
        TColor color, down, disabled, hot, bevel, bevelDown, bevelHot, bevelDisabled;
        int rounding;
        TColor pageColorTo, pageBorder;
    };
    const Row rows[] = {
        {tsOffice2003Silver, RGB(225, 226, 236), RGB(255, 217, 170), RGB(124, 124, 148), clWhite,
         RGB(124, 124, 148), RGB(118, 116, 146), RGB(118, 116, 146), RGB(118, 116, 146), 8,
         RGB(152, 150, 179), RGB(124, 124, 148)},
        {tsOffice2003Blue, RGB(141, 178, 227), RGB(255, 217, 170), RGB(242, 242, 242), clWhite,
         RGB(0, 45, 150), RGB(0, 45, 150), RGB(0, 45, 150), RGB(0, 45, 150), 8, RGB(125, 165, 224),
         RGB(0, 45, 150)},
        {tsOffice2010Blue, RGB(248, 250, 253), RGB(199, 218, 240), RGB(242, 242, 242),
         RGB(228, 235, 242), RGB(248, 250, 253), RGB(159, 178, 199), RGB(177, 181, 186),
         RGB(248, 250, 253), 8, RGB(199, 218, 240), RGB(159, 178, 199)},
        {tsWindows8, clWhite, RGB(245, 246, 247), RGB(242, 242, 242), RGB(253, 253, 255), clWhite,
         clWhite, clWhite, clWhite, 0, RGB(245, 246, 247), RGB(218, 219, 220)},
        {tsTerminal, clSilver, clHighlight, clBtnFace, clWhite, clGray, clSilver, clSilver,
         clSilver, 8, clBtnFace, clGray},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.style));
        // The same page goes through all the styles, so a value that one style leaves unset would
        // show up as a leftover of the row before. After tsWindows8 with rounding 0, for example,
        // tsTerminal has to restore 8 and leave the simple layout.
        page->SetComponentStyle(row.style);
        EXPECT_EQ(look->Color(), row.color);
        EXPECT_EQ(look->ColorDown(), row.down);
        EXPECT_EQ(look->ColorSelected(), row.down);
        EXPECT_EQ(look->ColorDisabled(), row.disabled);
        EXPECT_EQ(look->ColorHot(), row.hot);
        EXPECT_EQ(look->BevelColor(), row.bevel);
        EXPECT_EQ(look->BevelColorDown(), row.bevelDown);
        EXPECT_EQ(look->BevelColorSelected(), row.bevelDown);
        EXPECT_EQ(look->BevelColorHot(), row.bevelHot);
        EXPECT_EQ(look->BevelColorDisabled(), row.bevelDisabled);
        EXPECT_EQ(look->Appearance()->Rounding(), row.rounding);
        EXPECT_EQ(look->Appearance()->SimpleLayout(), row.rounding == 0);
        EXPECT_EQ(page->PageAppearance()->ColorTo(), row.pageColorTo);
        EXPECT_EQ(page->PageAppearance()->BorderColor(), row.pageBorder);
    }
    // tsCustom: the face colours stay, the bevels follow the face colour.
    page->TabAppearance()->SetColor(RGB(9, 9, 9));
    page->TabAppearance()->SetColorDown(RGB(8, 8, 8));
    page->SetComponentStyle(tsCustom);
    EXPECT_EQ(look->Color(), RGB(9, 9, 9));
    EXPECT_EQ(look->ColorSelected(), RGB(8, 8, 8));
    // ColorHot still has the last row's white, so 9, 9, 9 shows that the hot bevel takes the
    // normal face colour and not the hot one.
    EXPECT_EQ(look->BevelColorHot(), RGB(9, 9, 9));
    EXPECT_EQ(look->Appearance()->Rounding(), 8);
    EXPECT_FALSE(page->MetroStyle());
}

TEST_F(TabPaintTest, TonesColourPagerPagesAndTabs) {
    auto pages = AddPages(pager, {"A", "B"});
    TColorTones tones;
    // The numbers 1 to 15 are used once each, so a wrong result tells which tone and which of its
    // three members was taken. As the checks below read them, the first is for fills, the second
    // for borders and the third for text.
    tones.Background = {RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3)};
    tones.Foreground = {RGB(4, 4, 4), RGB(5, 5, 5), RGB(6, 6, 6)};
    tones.Selected = {RGB(7, 7, 7), RGB(8, 8, 8), RGB(9, 9, 9)};
    tones.Hover = {RGB(10, 10, 10), RGB(11, 11, 11), RGB(12, 12, 12)};
    tones.Disabled = {RGB(13, 13, 13), RGB(14, 14, 14), RGB(15, 15, 15)};
    pager->SetColorTones(tones);
    // The pager itself is coloured from Foreground, its pages and normal tabs from Background,
    // which sets the strip off from the pages.
    EXPECT_EQ(pager->Fill()->Color(), RGB(4, 4, 4));
    EXPECT_EQ(pager->Fill()->ColorMirrorTo(), RGB(4, 4, 4));
    EXPECT_EQ(pager->Fill()->BorderColor(), RGB(5, 5, 5));
    String uiFont;
    DefaultUIFontName(uiFont);
    for (TAdvSmoothTabPage* page : pages) {
        const TAdvSmoothTabAppearance* look = page->TabAppearance();
        EXPECT_TRUE(page->MetroStyle());
        EXPECT_EQ(page->Font()->Name(), uiFont);
        EXPECT_EQ(page->Font()->Color(), RGB(3, 3, 3));
        EXPECT_TRUE(look->Appearance()->SimpleLayout());
        EXPECT_EQ(look->Appearance()->Font()->Color(), RGB(3, 3, 3));
        EXPECT_EQ(page->PageAppearance()->Color(), RGB(1, 1, 1));
        EXPECT_EQ(page->PageAppearance()->ColorTo(), RGB(1, 1, 1));
        EXPECT_EQ(page->PageAppearance()->BorderColor(), RGB(2, 2, 2));
        EXPECT_EQ(look->Color(), RGB(1, 1, 1));
        // Pressed and selected share the Selected tone. The bevels further down equal the face
        // colour of their state, so they don't stand out from it.
        EXPECT_EQ(look->ColorDown(), RGB(7, 7, 7));
        EXPECT_EQ(look->ColorSelected(), RGB(7, 7, 7));
        EXPECT_EQ(look->ColorDisabled(), RGB(13, 13, 13));
        EXPECT_EQ(look->ColorHot(), RGB(10, 10, 10));
        EXPECT_EQ(look->ColorTextHot(), RGB(12, 12, 12));
        EXPECT_EQ(look->ColorTextSelected(), RGB(9, 9, 9));
        EXPECT_EQ(look->ColorTextDisabled(), RGB(15, 15, 15));
        EXPECT_EQ(look->BevelColor(), RGB(1, 1, 1));
        EXPECT_EQ(look->BevelColorDown(), RGB(7, 7, 7));
        EXPECT_EQ(look->BevelColorSelected(), RGB(7, 7, 7));
        EXPECT_EQ(look->BevelColorDisabled(), RGB(13, 13, 13));
        EXPECT_EQ(look->BevelColorHot(), RGB(10, 10, 10));
    }
}

}  // namespace
