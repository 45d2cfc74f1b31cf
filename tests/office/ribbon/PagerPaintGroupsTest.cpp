// The tab groups the ribbon paints over its strip, by rendered pixels and recorded text: the
// group image placed by the caption's alignment, a long caption shortened with an ellipsis,
// and the bands and caption colours of the Office 2013 and Windows 8 group styles.
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/TabGroups.h"
#include "office/stylers/AppColor.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/OfficeTones.h"
#include "platform/gdip/Recorder.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/ImageList.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/ribbon/RibbonFixture.h"
#include "tests/office/ribbon/ToneRecords.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <vector>

namespace {

using UiPixels::CountPixels;
using UiPixels::PixelIs;

// TColor is 0x00BBGGRR, so 0x000000E0 is a red of 224 and 0x00FF00FF is magenta. The four colours
// differ clearly, so that a pixel tells which part painted it.
constexpr TColor kGroupsBand = TColor(0x0060E060);
constexpr TColor kGroupsText = TColor(0x000000E0);
constexpr TColor kGroupsBackground = TColor(0x00E0E0A0);
constexpr TColor kGroupsImage = TColor(0x00FF00FF);
constexpr int kGroupsImageSize = 12;

class PagerPaintGroups : public RibbonFixture {
protected:
    // The group spans Insert (1) and Design (2), while Home, outside it, stays active. All four
    // colours of the band are the same, so there is no gradient and a band pixel can be compared
    // exactly.
    void SetUp() override {
        RibbonFixture::SetUp();
        pager = NewPager();
        for (const char* caption : {"Home", "Insert", "Design", "View"}) {
            NewPage(pager, QString::fromLatin1(caption));
        }
        pager->SetActivePageIndex(0);
        group = pager->TabGroups()->Add();
        group->SetTabIndexStart(1);
        group->SetTabIndexEnd(2);
        group->SetCaption(QStringLiteral("Tools"));
        // The group's own look, flat.
        group->SetDefaultAppearance(false);
        AdvToolBar::TGroupAppearance& look = *group->GroupAppearance();
        look.SetColor(kGroupsBand);
        look.SetColorTo(kGroupsBand);
        look.SetColorMirror(kGroupsBand);
        look.SetColorMirrorTo(kGroupsBand);
        look.SetTextColor(kGroupsText);
        look.SetBackground(kGroupsBackground);
        form_->Show();
    }

    // Asks the pager on each call, so the answer follows a changed width, caption or style. It can
    // be kNoRect when the group has no band, which callers that shrink the pager have to check.
    TRect Band() const {
        bool left = false;
        bool right = false;
        TRect band;
        pager->GetTabGroupRect(0, left, band, right);
        return band;
    }

    QImage Shot() {
        // Asks for a fresh paint, so that a shot shows what the test has changed since the last
        // one.
        pager->Invalidate();
        return UiPixels::Render(pager);
    }

    void SetGroupStyle(AdvToolBar::TGroupStyle Style) {
        // Each tone set starts from a different base, so the sets can be told apart from one
        // another.
        office.Buttons = ToneRecords::DistinctTones(0x010000);
        office.Tab = ToneRecords::DistinctTones(0x020000);
        office.Pager = ToneRecords::DistinctTones(0x030000);
        // office only points at app; both are members so that they last as long as the fixture.
        office.App = &app;
        pager->SetOfficeTones(office, Style);
    }

    AdvToolBar::TAdvToolBarPager* pager = nullptr;
    AdvToolBar::TTabGroupItem* group = nullptr;
    AdvToolBar::TAppColor app;
    AdvToolBar::TOfficeTones office;
};

// The first column of Image in Rows that has the colour (near it by Tolerance); -1 when none.
int FirstColumnOf(const QImage& Image, const TRect& Rows, TColor Color, int Tolerance = 0) {
    // Looks at one-pixel columns from left to right, with Rows.Right excluded. The result is an x
    // in the image, not an offset from Rows.Left.
    for (int x = Rows.Left; x < Rows.Right; ++x) {
        if (CountPixels(Image, TRect(x, Rows.Top, x + 1, Rows.Bottom), Color, Tolerance) > 0) {
            return x;
        }
    }
    return -1;
}

TEST_F(PagerPaintGroups, TheImageGoesWhereTheCaptionsAlignmentPutsIt) {
    auto* const images = new TImageList(form_.get());
    images->SetSize(kGroupsImageSize, kGroupsImageSize);
    TBitmap square(kGroupsImageSize, kGroupsImageSize);
    square.Canvas()->Brush()->SetColor(kGroupsImage);
    square.Canvas()->FillRect(TRect(0, 0, kGroupsImageSize, kGroupsImageSize));
    images->Add(&square, nullptr);
    pager->SetImages(images);
    group->SetImageIndex(0);

    // The caption's width as placing it counts it: one pixel more per character.
    TBitmap measure(10, 10);
    // Measured in the group's own font, since another font would give another width and shift the
    // expected centre and right positions.
    measure.Canvas()->Font()->Assign(group->GroupAppearance()->Font());
    RECT text(0, 0, 1000, 100);
    // DT_CALCRECT draws nothing and shrinks the rectangle to the text. "Tools" then adds 5 pixels
    // for its five characters.
    DrawText(measure.Canvas()->Handle(), group->Caption(), -1, &text, DT_CALCRECT | DT_SINGLELINE);
    const int w = text.Width() + int(group->Caption().size());

    const TRect band = Band();
    const int bandTop = band.Top + 8;
    const int stripTop = pager->GetTabStripRect().Top;
    const struct {
        TAlignment alignment;
        // The image, a gap of 3 and the caption are placed as one block. With a band 100 wide and
        // a caption of 40, the block is 55 wide, so the image starts at 3 for left, (100 - 55) / 2
        // = 22 for centre and 100 - 12 - 40 - 6 = 42 for right.
        int x;
    } cases[] = {
        {taLeftJustify, band.Left + 3},
        {taCenter, band.Left + (band.Width() - (kGroupsImageSize + 3 + w)) / 2},
        {taRightJustify, band.Right - kGroupsImageSize - w - 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.alignment));
        group->SetCaptionAlignment(c.alignment);
        const QImage image = Shot();
        const TRect rows(band.Left, bandTop, band.Right, stripTop);
        EXPECT_EQ(FirstColumnOf(image, rows, kGroupsImage), c.x);
        const int y = bandTop + (stripTop - bandTop - kGroupsImageSize) / 2;
        EXPECT_TRUE(PixelIs(image, c.x, y, kGroupsImage));
        // The row above must be free of the image, which pins y as its exact top row.
        EXPECT_FALSE(PixelIs(image, c.x, y - 1, kGroupsImage));
        // The caption follows the image, left-aligned.
        const int textFrom = FirstColumnOf(image, rows, kGroupsText, 80);
        EXPECT_GE(textFrom, c.x + kGroupsImageSize + 3);
        EXPECT_LE(textFrom, c.x + kGroupsImageSize + 8);
    }
}

TEST_F(PagerPaintGroups, ALongCaptionIsShortenedWithAnEllipsis) {
    const String longCaption = QStringLiteral("A group caption far longer than its two tabs");
    group->SetCaption(longCaption);
    std::vector<GdipRecord> strings;
    {
        // The recorder lives for this one paint, and its records are copied out before it ends.
        const ScopedGdipRecorder recorder;
        Shot();
        strings = recorder.RecordsOf("GdipDrawString");
    }
    bool shortened = false;
    for (const GdipRecord& record : strings) {
        // Other strings are drawn in the same paint, so it is enough that one of them starts like
        // the caption, ends in dots and is shorter than the full text.
        shortened =
            shortened || (record.text.endsWith(QStringLiteral("...")) &&
                          record.text.startsWith('A') && record.text.size() < longCaption.size());
    }
    EXPECT_TRUE(shortened);
    const QImage image = Shot();
    const TRect band = Band();
    const TRect right(band.Right, band.Top, band.Right + 40, pager->GetTabStripRect().Top);
    EXPECT_EQ(CountPixels(image, right, kGroupsText, 60), 0) << "nothing written past the band";
}

// A band cut by the caption buttons to a few pixels, narrower than the caption's inset, has no
// room for any text: nothing of the caption, not even an ellipsis, is written past its edge.
TEST_F(PagerPaintGroups, ABandCutToAFewPixelsWritesNoCaptionPastItsEdge) {
    bool narrowBandSeen = false;
    // The width at which the buttons cut the band to a few pixels depends on the layout, so the
    // test tries each one from 600 down to 150.
    for (int width = 600; width >= 150; --width) {
        pager->SetBounds(0, 0, width, pager->Height());
        const TRect band = Band();
        // Skips the widths that leave no band at all and those where the band is wider than 6
        // pixels.
        if (band == AdvToolBar::kNoRect || band.Width() > 6) {
            continue;
        }
        narrowBandSeen = true;
        const QImage image = Shot();
        const TRect past(band.Right, band.Top, width, pager->GetTabStripRect().Top);
        EXPECT_EQ(CountPixels(image, past, kGroupsText, 60), 0) << width;
    }
    // Without this the test would pass even if the sweep never met a narrow band and so checked
    // nothing.
    EXPECT_TRUE(narrowBandSeen);
}

TEST_F(PagerPaintGroups, TheOffice2013BandRunsAlongTheTopRows) {
    SetGroupStyle(AdvToolBar::gsOffice2013);
    const QImage image = Shot();
    const TRect band = Band();
    // Rows 1 and 3 must have the band's colour and row 0 must not, so the band starts below the
    // top edge.
    for (const int y : {1, 3}) {
        EXPECT_TRUE(PixelIs(image, band.Left + 2, y, kGroupsBand)) << y;
        EXPECT_TRUE(PixelIs(image, band.Right - 2, y, kGroupsBand)) << y;
    }
    EXPECT_FALSE(PixelIs(image, band.Left + 2, 0, kGroupsBand));
    // Right is exclusive, so this is the first column outside the group.
    EXPECT_FALSE(PixelIs(image, band.Right, 2, kGroupsBand)) << "as wide as the group";
    EXPECT_TRUE(PixelIs(image, band.Right - 2, 5, kGroupsBackground)) << "the group's background";
    EXPECT_GT(CountPixels(image, TRect(band.Left, 4, band.Right, band.Bottom), kGroupsText, 60), 0)
        << "the caption in the group's own text colour";
}

TEST_F(PagerPaintGroups, TheWindows8CaptionIsBlack) {
    SetGroupStyle(AdvToolBar::gsWindows8);
    const QImage image = Shot();
    const TRect band = Band();
    const int stripTop = pager->GetTabStripRect().Top;
    EXPECT_TRUE(PixelIs(image, band.Right - 3, band.Top + 5, kGroupsBand)) << "the band from +4";
    // Row +3 is still free of the band while row +5 has it, which brackets the start at +4.
    EXPECT_FALSE(PixelIs(image, band.Right - 3, band.Top + 3, kGroupsBand));
    const TRect caption(band.Left, band.Top + 4, band.Right, stripTop + 2);
    EXPECT_GT(CountPixels(image, caption, clBlack, 60), 0);
    // The group's look sets a red text colour, so finding black and no red shows that this style
    // overrides it.
    EXPECT_EQ(CountPixels(image, caption, kGroupsText, 60), 0);
}

}  // namespace
