// What the ribbon paints under colour tones, by rendered pixels: the flat caption with its
// top rows and left-aligned title, the strip filled from one row lower, square tabs without
// 3D or shadow lines, and the square page with its top and bottom rows.
#include "gdiplus/AdvStyleIF.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/stylers/AppColor.h"
#include "office/stylers/OfficeTones.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "platform/graphics/Colors.h"
#include "platform/ui/Button.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>

namespace {

using UiPixels::CountPixels;
using UiPixels::PixelAt;
using UiPixels::PixelIs;

// Far apart, so each pixel tells which rule painted it.
constexpr TColor kTonesBack = TColor(0x00F0E8E0);
constexpr TColor kTonesText = TColor(0x00202080);
constexpr TColor kTonesBorder = TColor(0x00406020);
constexpr TColor kTonesStrip = TColor(0x0090C0A0);
constexpr TColor kTonesSelectedText = TColor(0x00800000);

// The tests look for the first Background colour on the caption, the selected tab and the page,
// the third in the title, the second Foreground colour in the page's border rows, and the first
// Selected colour on the strip and the caption's top rows. The other values differ from these, so
// a mix-up of fields shows as a wrong pixel.
TColorTones FlatTones() {
    TColorTones tones;
    tones.Background = {kTonesBack, TColor(0x00101010), kTonesText};
    tones.Foreground = {TColor(0x00202020), kTonesBorder, TColor(0x00303030)};
    tones.Selected = {kTonesStrip, TColor(0x00404040), kTonesSelectedText};
    tones.Hover = {TColor(0x0000C0F0), TColor(0x00505050), TColor(0x00606060)};
    tones.Disabled = {TColor(0x00707070), TColor(0x00808080), TColor(0x00909090)};
    return tones;
}

// Repeats the setup of three pages with the first active, but under colour tones, where the pager
// paints flat and square. Several tests probe the same offsets as their counterparts without tones
// and expect the decoration to be gone.
class PagerPaintTones : public RibbonFixture {
protected:
    void SetUp() override {
        RibbonFixture::SetUp();
        pager = NewPager();
        for (const char* caption : {"Home", "Insert", "View"}) {
            NewPage(pager, QString::fromLatin1(caption));
        }
        pager->SetActivePageIndex(0);
        pager->Caption()->SetCaption(QStringLiteral("Ribbon Demo"));
        pager->SetColorTones(FlatTones());
        // A focused pager shows its active tab hot: the button keeps the focus.
        auto* const focusHolder = new TButton(form_.get());
        focusHolder->SetParent(form_.get());
        focusHolder->SetBounds(10, 200, 80, 24);
        UiInput::ShowForm(form_.get());
        focusHolder->SetFocus();
    }

    QImage Shot() {
        pager->Invalidate();
        return UiPixels::Render(pager);
    }

    AdvToolBar::TAdvToolBarPager* pager = nullptr;
};

TEST_F(PagerPaintTones, TheFlatCaptionFillsTheBandAndWritesTheTitleFromTheLeft) {
    const QImage image = Shot();
    const TRect caption = pager->GetCaptionRect();
    // The strip's colour covers rows 0 to 2 and the band begins at row 3, which is why the text
    // counts below start at row 3 as well.
    for (const int y : {0, 2}) {
        EXPECT_TRUE(PixelIs(image, 50, y, kTonesStrip)) << "top row " << y;
    }
    EXPECT_TRUE(PixelIs(image, 50, 3, kTonesBack));
    EXPECT_TRUE(PixelIs(image, 50, caption.Bottom - 1, kTonesBack));
    // The title starts at the caption's indent, in the tab text colour, and is not centred.
    const int indent = pager->Caption()->Indent();
    // The area left of the indent must hold no text colour. Title and band are at least 96 apart
    // in each channel (red 128 against 224), so a tolerance of 40 takes in smoothed letter edges
    // without ever matching the band.
    const TRect before(0, 3, indent, caption.Bottom);
    EXPECT_EQ(CountPixels(image, before, kTonesText, 40), 0);
    // The first letter has to leave ink within 12 px of the indent; a centred title would start
    // much further right.
    const TRect start(indent, 3, indent + 12, caption.Bottom);
    EXPECT_GT(CountPixels(image, start, kTonesText, 40), 0);
}

TEST_F(PagerPaintTones, TheOffice2013LookDrawsOneLineOnTop) {
    AdvToolBar::TAppColor app;
    AdvToolBar::TOfficeTones office;
    office.Buttons = FlatTones();
    office.Tab = FlatTones();
    office.Pager = FlatTones();
    office.App = &app;
    // Buttons, tabs and pager get the same flat tones as in SetUp, but the style is now Office
    // 2013. That leaves a single line in row 0, where plain tones paint three rows.
    pager->SetOfficeTones(office, AdvToolBar::gsOffice2013);
    // The flag is global state outside the pager, and the rows expected below are those painted
    // with it off.
    ASSERT_FALSE(GetWin7ScenicRibbonFlag());
    const QImage image = Shot();
    const AdvToolBar::TTabAppearance& tabs = *pager->TabAppearance();
    const TColor band = pager->CaptionAppearance()->CaptionColor();
    EXPECT_TRUE(PixelIs(image, 50, 0, tabs.TextColorSelected()));
    EXPECT_TRUE(PixelIs(image, 50, 1, band));
    EXPECT_TRUE(PixelIs(image, 50, 2, band));
}

TEST_F(PagerPaintTones, TheStripAndTheSelectedTabAreFlat) {
    const QImage image = Shot();
    const TRect strip = pager->GetTabStripRect();
    // The strip's rect still includes this row although it keeps the caption's background, so the
    // fill starts at strip.Top + 1.
    EXPECT_TRUE(PixelIs(image, 590, strip.Top, kTonesBack)) << "the strip starts one row lower";
    EXPECT_TRUE(PixelIs(image, 590, strip.Top + 1, kTonesStrip)) << "and has no light line";
    const TRect r = pager->GetTabRect(0);
    // Square: no corner pixels taken from the strip.
    EXPECT_TRUE(PixelIs(image, r.Left, r.Top, kTonesBack));
    EXPECT_TRUE(PixelIs(image, r.Left + 1, r.Top, kTonesBack));
    EXPECT_TRUE(PixelIs(image, r.Right - 2, r.Top, kTonesBack));
    EXPECT_TRUE(PixelIs(image, r.Right - 1, r.Top + 1, kTonesBack));
    // Without tones the 3D line runs through this same point; here it must be plain face.
    EXPECT_TRUE(PixelIs(image, r.Left + 6, r.Top + 3, kTonesBack)) << "no 3D line";
    EXPECT_TRUE(PixelIs(image, r.Right, r.Top + 6, kTonesStrip)) << "no shadow";
    EXPECT_TRUE(PixelIs(image, r.Right + 1, r.Top + 6, kTonesStrip)) << "no shadow";
}

TEST_F(PagerPaintTones, ThePageIsSquareWithItsTopAndBottomRows) {
    AdvToolBar::TAdvPage* const page = pager->ActivePage();
    page->Invalidate();
    const QImage image = UiPixels::Render(page);
    const int w = page->Width();
    const int h = page->Height();
    EXPECT_TRUE(PixelIs(image, w / 2, h / 2, kTonesBack));
    EXPECT_TRUE(PixelIs(image, 1, h / 2, kTonesBack)) << "no highlight lines";
    // The rows are smoothed lines from pixel centre to pixel centre: their first pixel is
    // half covered.
    for (const int x : {1, w / 2, w - 1}) {
        EXPECT_TRUE(PixelIs(image, x, h - 1, kTonesBorder)) << "bottom row at " << x;
    }
    // The border row runs to the very last column, where a rounded page would show the pager's
    // colour.
    EXPECT_TRUE(PixelIs(image, w - 1, 0, kTonesBorder)) << "a square top-right corner";
    EXPECT_TRUE(PixelIs(image, 0, h - 2, kTonesBack)) << "a square bottom-left corner";
    EXPECT_TRUE(PixelIs(image, w - 1, h - 2, kTonesBack)) << "a square bottom-right corner";
    const TRect tab = pager->GetVisibleTabRect(page);
    // Turns the tab's position in the pager into one in the page's own picture by taking off the
    // border and the left margin, which is where the page starts.
    const int shift = pager->GetPageBorder() + pager->PageLeftMargin();
    EXPECT_TRUE(PixelIs(image, (tab.Left + tab.Right) / 2 - shift, 0, kTonesBack))
        << "open under the active tab";
    EXPECT_TRUE(PixelIs(image, w - 20, 0, kTonesBorder)) << "closed beside it";
}

}  // namespace
