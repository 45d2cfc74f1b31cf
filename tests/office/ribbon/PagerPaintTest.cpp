// What the ribbon paints, by rendered pixels: the tab strip and its tabs, the tab groups, the
// two-colour title, the shadow under the active page and the page background.
#include "gdiplus/GDIPicture.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/TabGroups.h"
#include "office/ribbon/TabSettings.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/stylers/VistaBackgrounds.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarColors.h"
#include "platform/gdip/Recorder.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/Button.h"
#include "platform/ui/GraphicControl.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QtCore/QBuffer>
#include <QtGui/QImage>

namespace {

using AdvToolBar::BlendColor;
using AdvToolBar::DarkenColor;
using UiPixels::PixelAt;
using UiPixels::PixelIs;

// Flat colours, so each pixel tells which rule painted it.
constexpr TColor kPaintStrip = TColor(0x00D0A070);
// TColor keeps its bytes as 0x00BBGGRR, so this face is red 240, green 192 and blue 64. Keep that
// order in mind when comparing a constant with a QColor, which takes red first.
constexpr TColor kPaintSelectedFace = TColor(0x0040C0F0);
constexpr TColor kPaintHotFace = TColor(0x0030D0FF);
constexpr TColor kPaintTabShadow = TColor(0x00306090);
constexpr TColor kPaintBorderSelected = TColor(0x00204080);
constexpr TColor kPaintGroupBand = TColor(0x0060E060);
constexpr TColor kPaintPageUpper = TColor(0x00F0E0D0);
constexpr TColor kPaintPageLower = TColor(0x00E0C0A0);
constexpr TColor kPaintPageBorder = TColor(0x00805020);
constexpr TColor kPaintPageHighLight = TColor(0x00FFFFF0);
constexpr TColor kPaintPageShadow = TColor(0x00C4AA96);

// Each test starts with three pages, Home, Insert and View, of which Home is active, and with the
// styler's gradients flattened to the constants above. Tests that need a group, a title or other
// colours add them on top and then take a new picture, so expected pixels depend on what SetUp
// leaves behind.
class PagerPaint : public RibbonFixture {
protected:
    void SetUp() override {
        RibbonFixture::SetUp();
        pager = NewPager();
        NewPage(pager, QStringLiteral("Home"));
        NewPage(pager, QStringLiteral("Insert"));
        NewPage(pager, QStringLiteral("View"));
        pager->SetActivePageIndex(0);
        // The looks belong to the styler the pager currently uses, so this pointer has to be set
        // before FlattenLooks writes through it.
        styler = pager->CurrentToolBarStyler();
        FlattenLooks();
        // The pager takes the focus first; the button holds it unless a test moves it.
        focusHolder = new TButton(form_.get());
        focusHolder->SetParent(form_.get());
        focusHolder->SetBounds(10, 200, 80, 24);
        UiInput::ShowForm(form_.get());
        focusHolder->SetFocus();
    }

    // Both ends of a tab gradient get the same colour, so a face pixel has one expected value
    // whatever its row. The page keeps two different colours, one for the upper pair and one for
    // the mirror pair, which lets a test find the row where the bands meet.
    void FlattenLooks() {
        AdvToolBar::TCustomTabAppearance& tabs = *styler->TabAppearance();
        tabs.BackGround()->SetColor(kPaintStrip);
        tabs.BackGround()->SetColorTo(clNone);
        tabs.SetColorSelected(kPaintSelectedFace);
        tabs.SetColorSelectedTo(kPaintSelectedFace);
        tabs.SetColorMirrorSelected(kPaintSelectedFace);
        tabs.SetColorMirrorSelectedTo(kPaintSelectedFace);
        tabs.SetBorderColorSelected(kPaintBorderSelected);
        tabs.SetShadowColor(kPaintTabShadow);
        AdvToolBar::TVistaPageBackground& page = *styler->PageAppearance();
        page.SetColor(kPaintPageUpper);
        page.SetColorTo(kPaintPageUpper);
        page.SetColorMirror(kPaintPageLower);
        page.SetColorMirrorTo(kPaintPageLower);
        page.SetBorderColor(kPaintPageBorder);
        page.SetHighLightColor(kPaintPageHighLight);
        page.SetShadowColor(kPaintPageShadow);
    }

    // The demo's title, the document name in blue and the rest in red; the caption's height.
    int ShowTwoColourTitle() {
        // The extended colour goes to the text before the " - " and the plain text colour to the
        // rest. Pure blue and pure red are used because ScanPaintedTitle tells the two parts apart
        // by which channel leads.
        AdvToolBar::TVistaTextBackground& caption = *styler->PagerCaption();
        caption.SetTextColorExtended(TColor(0x00FF0000));  // blue
        caption.SetTextColor(TColor(0x000000FF));          // red
        pager->Caption()->SetCaption(QStringLiteral("Document1 - Ribbon Demo"));
        return pager->GetCaptionRect().Bottom;
    }

    // The pager is invalidated first so that colours, tabs or captions changed since the last
    // paint are in the picture. The image is in the pager's coordinates, which is why the rects
    // the pager returns can be used on it directly.
    QImage Shot() {
        pager->Invalidate();
        return UiPixels::Render(pager);
    }

    AdvToolBar::TAdvToolBarPager* pager = nullptr;
    AdvToolBar::TCustomAdvToolBarStyler* styler = nullptr;
    TButton* focusHolder = nullptr;
};

TEST_F(PagerPaint, TheSelectedTabStandsOnTheStripWithItsLines) {
    // With the focus, the active tab would show the hot face instead of the selected one, and the
    // face and 3D line checks below would compare against the wrong colour.
    ASSERT_FALSE(pager->Focused());
    const QImage image = Shot();
    const TRect strip = pager->GetTabStripRect();
    const TRect r = pager->GetTabRect(0);
    EXPECT_TRUE(PixelIs(image, 590, strip.Top + 12, kPaintStrip)) << "the strip right of the tabs";
    EXPECT_TRUE(PixelIs(image, r.Left + 2, r.Top + 8, kPaintSelectedFace));
    // A rounded corner shows as the tab's outermost pixel having the colour of the pixel
    // diagonally outside it. The check compares two pixels of the same picture, so it holds
    // whatever is painted around the tab.
    EXPECT_TRUE(PixelIs(image, r.Left, r.Top, PixelAt(image, r.Left - 1, r.Top - 1)));
    EXPECT_TRUE(PixelIs(image, r.Right - 1, r.Top, PixelAt(image, r.Right + 1, r.Top)));
    // The line inside the top edge is the face mixed half and half with white: from red 240, green
    // 192, blue 64 it comes to about 247, 223, 159.
    EXPECT_TRUE(PixelIs(image, r.Left + 6, r.Top + 3, BlendColor(clWhite, kPaintSelectedFace, 50)))
        << "the 3D line";
    EXPECT_TRUE(PixelIs(image, r.Right, r.Top + 3, kPaintTabShadow));
    EXPECT_TRUE(PixelIs(image, r.Right, r.Bottom - 5, kPaintTabShadow));
    // The shadow is two columns wide. The first has the plain shadow colour, and this second one
    // is mixed with the strip, so it fades into the background.
    EXPECT_TRUE(
        PixelIs(image, r.Right + 1, r.Top + 6, BlendColor(kPaintTabShadow, kPaintStrip, 40)));
    // A tab without a face shows only its text on the strip.
    const TRect insert = pager->GetTabRect(1);
    EXPECT_TRUE(PixelIs(image, insert.Left + 2, insert.Top + 8, kPaintStrip));
}

TEST_F(PagerPaint, PaintingIntoAMemoryContextGivesTheScreensPixels) {
    pager->Caption()->SetCaption(QStringLiteral("Document1 - Ribbon Demo"));
    const QImage screen = Shot();
    const QImage memory = UiPixels::PaintIntoMemory(pager);
    // Only rows above the page are compared: from here down the page, a control of its own, covers
    // the pager.
    const int pageTop = pager->ActivePage()->Top();
    // The pager's own paint: its child buttons (caption, help) paint themselves on screen.
    const auto onAChild = [this](int X, int Y) {
        for (int i = 0; i < pager->ControlCount(); ++i) {
            const TControl* const child = pager->Controls(i);
            if (child->Visible() && child->BoundsRect().Contains(TPoint(X, Y))) {
                return true;
            }
        }
        return false;
    };
    int differing = 0;
    for (int y = 0; y < pageTop; ++y) {
        for (int x = 0; x < pager->Width(); ++x) {
            // The condition groups as (not on a child and colours differ), then adds 1 or 0.
            // Counting over the whole area gives one failure with the number of wrong pixels
            // rather than a message for each of them.
            differing += !onAChild(x, y) && PixelAt(screen, x, y) != PixelAt(memory, x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

// A paint limited to a clip has to give the same pixels inside it as a full paint, and must also
// skip the captions of tabs the clip doesn't touch. The first part is checked by comparing pixels,
// the second by recording the text calls.
TEST_F(PagerPaint, APaintOfPartOfThePagerGivesTheWholePaintsPixelsThere) {
    pager->Caption()->SetCaption(QStringLiteral("Document1 - Ribbon Demo"));
    AdvToolBar::TTabGroupItem* const group = pager->TabGroups()->Add();
    group->SetTabIndexStart(1);
    group->SetTabIndexEnd(2);
    group->SetCaption(QStringLiteral("Tools"));
    // The reference is painted without a clip and before the loop, after the title and group are
    // in place, so all four cases are held against the same picture.
    const QImage whole = UiPixels::PaintIntoMemory(pager);
    const TRect caption = pager->GetCaptionRect();
    const TRect home = pager->GetTabRect(0);
    const TRect insert = pager->GetTabRect(1);
    // The clips are taken from the tab and caption rects, so that they cut through a tab edge or
    // the join of band and tab. The flag says whether Home, Insert or View should be written
    // during that paint.
    const struct {
        const char* name;
        TRect clip;
        bool tabText;  // a tab's caption is drawn
    } cases[] = {
        {"the caption's right end", TRect(520, 2, 560, 20), false},
        {"a tab's right edge and the next separator",
         TRect(home.Right - 3, home.Top, insert.Left + 2, home.Bottom), true},
        {"the group's band and a tab",
         TRect(insert.Left, caption.Bottom - 10, insert.Right, insert.Top + 6), true},
        {"the strip right of the tabs", TRect(500, home.Top, 540, home.Bottom + 4), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HDC memory = CreateCompatibleDC(nullptr);
        const HBITMAP bitmap = CreateCompatibleBitmap(memory, pager->Width(), pager->Height());
        // The context's first bitmap is kept because GDI does not delete a bitmap while it is
        // selected; it is put back below before the new one is deleted.
        const HGDIOBJ previous = SelectObject(memory, bitmap);
        // The clip must be in place before WM_PAINT is sent, since it is the only thing that tells
        // the pager which part to paint.
        IntersectClipRect(memory, c.clip.Left, c.clip.Top, c.clip.Right, c.clip.Bottom);
        std::vector<GdipRecord> strings;
        {
            // The recorder lives for this one paint, and its text records are copied out before
            // the block ends. Text drawn for the reference picture or for an earlier case can't be
            // counted here.
            const ScopedGdipRecorder recorder;
            // The context travels in WPARAM, so the pager paints into the bitmap instead of its
            // window.
            pager->Perform(WM_PAINT, WPARAM(memory));
            strings = recorder.RecordsOf("GdipDrawString");
        }
        SelectClipRgn(memory, nullptr);
        int differing = 0;
        for (int y = c.clip.Top; y < c.clip.Bottom; ++y) {
            for (int x = c.clip.Left; x < c.clip.Right; ++x) {
                differing += TColor(GetPixel(memory, x, y)) != PixelAt(whole, x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
        // Just the three page captions count. The title and the group's "Tools" may be written in
        // the same paint without making this true.
        const bool tabText = std::any_of(strings.begin(), strings.end(), [](const auto& r) {
            return r.text == QStringLiteral("Home") || r.text == QStringLiteral("Insert") ||
                   r.text == QStringLiteral("View");
        });
        // This works both ways: a tab the clip crosses must write its caption, and a clip beside
        // the tabs must cause no tab text at all.
        EXPECT_EQ(tabText, c.tabText) << "only tabs the paint reaches are drawn";
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
    }
}

TEST_F(PagerPaint, TheFocusedPagersActiveTabShowsTheHotFace) {
    AdvToolBar::TCustomTabAppearance& tabs = *styler->TabAppearance();
    // The hot colours are flattened here because FlattenLooks leaves them alone. All four are
    // needed, as the face is made of an upper and a mirror gradient with two ends each.
    tabs.SetColorHot(kPaintHotFace);
    tabs.SetColorHotTo(kPaintHotFace);
    tabs.SetColorMirrorHot(kPaintHotFace);
    tabs.SetColorMirrorHotTo(kPaintHotFace);
    pager->SetFocus();
    ASSERT_TRUE(pager->Focused());
    const TRect r = pager->GetTabRect(0);
    const QImage image = Shot();
    EXPECT_TRUE(PixelIs(image, r.Left + 2, r.Top + 8, kPaintHotFace));
    // The hot face takes a weight of 20 where the selected face takes 50, so the line stands out
    // less from the face.
    EXPECT_TRUE(PixelIs(image, r.Left + 6, r.Top + 3, BlendColor(clWhite, kPaintHotFace, 20)))
        << "a softer 3D line";
}

TEST_F(PagerPaint, ASqueezedStripSeparatesTheTabs) {
    // Three tabs asking for 170 px of text each need 510 px before any spacing, which is enough to
    // squeeze them. Fixed widths also keep the result independent of how the font measures the
    // captions.
    for (int i = 0; i < 3; ++i) {
        pager->AdvPages(i)->SetTabClientWidth(170);
        pager->AdvPages(i)->SetTabRealClientWidth(170);
    }
    pager->FitTabs();
    // These two conditions make the separator appear. If the layout rules change so that the tabs
    // fit more loosely, the test stops here instead of failing on pixels.
    ASSERT_EQ(pager->CurrentTabSpacing(), 3);
    ASSERT_TRUE(pager->NeedsTabSeparator(2));
    const QImage image = Shot();
    const TRect r = pager->GetTabRect(2);
    // A gradient from the strip-tinted border colour down to the border colour (the page
    // covers its last rows).
    EXPECT_TRUE(PixelIs(image, r.Left - 2, r.Top + 1,
                        BlendColor(kPaintStrip, kPaintBorderSelected, 60), 8));
    // The last strip row is near the gradient's lower end but need not reach it exactly, hence the
    // wide tolerance of 40, against 8 near the top.
    const int low = pager->GetTabStripRect().Bottom - 1;
    EXPECT_TRUE(PixelIs(image, r.Left - 2, low, kPaintBorderSelected, 40));
    EXPECT_TRUE(PixelIs(image, r.Left - 1, low, kPaintStrip)) << "one pixel wide";
}

TEST_F(PagerPaint, ATabHalfUnderTheScrollButtonIsPaintedOnlyInsideTheTabsArea) {
    constexpr TColor kPaintNormalFace = TColor(0x0080B0F0);
    AdvToolBar::TCustomTabAppearance& tabs = *styler->TabAppearance();
    tabs.SetColor(kPaintNormalFace);
    tabs.SetColorTo(kPaintNormalFace);
    tabs.SetColorMirror(kPaintNormalFace);
    tabs.SetColorMirrorTo(kPaintNormalFace);
    // The border gets the face colour too, so the tab is a single colour from edge to edge and
    // even its last column would be noticed outside the tabs area.
    tabs.SetBorderColor(kPaintNormalFace);
    // Without this, tabs that are not selected show text but no face, and there would be nothing
    // to see spilling over the edge.
    pager->SetShowNonSelectedTabs(true);
    // Ten tabs of 100 px: the strip scrolls, and one tab reaches under the right button.
    for (int i = 3; i < 10; ++i) {
        NewPage(pager, String());
    }
    for (int i = 0; i < 10; ++i) {
        pager->AdvPages(i)->SetTabClientWidth(92);
        pager->AdvPages(i)->SetTabRealClientWidth(92);
    }
    // The scroller has to be worked out again after the widths are set, because the tab rects and
    // the tabs area read below depend on it.
    pager->ResetTabScroller();
    const TRect a = pager->GetTabsRect();
    int cut = -1;
    for (int i = 0; i < pager->AdvPageCount() && cut < 0; ++i) {
        const TRect r = pager->GetTabRect(i);
        // Picks the first tab that crosses the area's right edge by more than 4 px on both sides.
        // With the edge at 550, a tab from 500 to 600 qualifies (500 < 546 and 600 > 554), while
        // one from 450 to 548 does not. Finding one ends the loop.
        cut = r.Left < a.Right - 4 && r.Right > a.Right + 4 ? i : -1;
    }
    ASSERT_GE(cut, 0);
    const TRect r = pager->GetTabRect(cut);
    // The pager's own paint is examined, so that a button painting itself over the edge can't hide
    // tab pixels beneath it.
    const QImage own = UiPixels::PaintIntoMemory(pager);
    const int y = r.Top + 8;
    EXPECT_TRUE(PixelIs(own, a.Right - 2, y, kPaintNormalFace)) << "inside the tabs area";
    // Right is exclusive, so a.Right is already the first column outside. The scan runs to the end
    // of the tab as if it had not been cut.
    for (int x = a.Right; x < r.Right; ++x) {
        EXPECT_FALSE(PixelIs(own, x, y, kPaintNormalFace)) << "outside at " << x;
    }
}

TEST_F(PagerPaint, ATabGroupShowsItsBandOverItsTabs) {
    AdvToolBar::TTabGroupItem* const group = pager->TabGroups()->Add();
    group->SetTabIndexStart(1);
    group->SetTabIndexEnd(2);
    group->SetCaption(QStringLiteral("Tools"));
    AdvToolBar::TGroupAppearance& look = *styler->GroupAppearance();
    look.SetColor(kPaintGroupBand);
    look.SetColorTo(kPaintGroupBand);
    look.SetColorMirror(kPaintGroupBand);
    look.SetColorMirrorTo(kPaintGroupBand);
    const QImage image = Shot();
    bool left = false;
    bool right = false;
    TRect band;
    // Only the rect matters here; the two flags are there because the call needs them.
    pager->GetTabGroupRect(0, left, band, right);
    const int stripTop = pager->GetTabStripRect().Top;
    EXPECT_TRUE(PixelIs(image, band.Left + 2, band.Top + 10, kPaintGroupBand));
    EXPECT_TRUE(PixelIs(image, band.Right - 3, stripTop - 2, kPaintGroupBand));
    // Together with the check at 10 rows down, this places the band's upper edge: at 6 rows below
    // the rect's top the band has not started yet.
    EXPECT_FALSE(PixelIs(image, band.Left + 2, band.Top + 6, kPaintGroupBand)) << "above the band";
    int written = 0;
    for (int x = band.Left; x < band.Right; ++x) {
        for (int y = band.Top + 8; y < stripTop; ++y) {
            written += PixelAt(image, x, y) != kPaintGroupBand ? 1 : 0;
        }
    }
    EXPECT_GT(written, 10) << "the caption is written on the band";
}

// The columns where a colour leads clearly over the others: the text drawn in it.
struct PaintedTitleColumns {
    // -1 stands for a colour that was not found, which tests use to ask whether a part of the
    // title was drawn at all.
    int firstBlue = -1;
    int lastBlue = -1;
    int firstRed = -1;
    int lastRed = -1;
};

// Columns are walked from left to right, so the first hit sets the first column and each later hit
// moves the last one. Height keeps the scan inside the caption, away from the tabs' text.
PaintedTitleColumns ScanPaintedTitle(const QImage& Image, int Height) {
    PaintedTitleColumns columns;
    for (int x = 0; x < Image.width(); ++x) {
        for (int y = 0; y < Height; ++y) {
            const QColor pixel = Image.pixelColor(x, y);
            // A lead of 120 accepts the smoothed edges of letters and rejects tinted backgrounds.
            // Blue half covering white gives about 127, 127, 255, a lead of 128, and counts; the
            // strip's 112, 160, 208 leads by 96 at most and does not.
            if (pixel.blue() - pixel.red() > 120 && pixel.blue() - pixel.green() > 120) {
                columns.lastBlue = x;
                columns.firstBlue = columns.firstBlue < 0 ? x : columns.firstBlue;
            }
            if (pixel.red() - pixel.blue() > 120 && pixel.red() - pixel.green() > 120) {
                columns.lastRed = x;
                columns.firstRed = columns.firstRed < 0 ? x : columns.firstRed;
            }
        }
    }
    return columns;
}

TEST_F(PagerPaint, TheTitleShowsTheDocumentThenTheApplicationInTheirColours) {
    const int height = ShowTwoColourTitle();
    const PaintedTitleColumns two = ScanPaintedTitle(Shot(), height);
    ASSERT_GE(two.firstBlue, 0);
    ASSERT_GE(two.firstRed, 0);
    EXPECT_LT(two.lastBlue, two.firstRed) << "the document name comes first";
    // The space between the name and the "-" stays: about a space's width of 8-pt text
    // between the inks.
    EXPECT_GE(two.firstRed - two.lastBlue, 4) << "Document1 -, not Document1-";
    EXPECT_LE(two.firstRed - two.lastBlue, 7);
    // Centred on the whole caption: the middle lies within the title.
    EXPECT_LT(two.firstBlue, 300);
    EXPECT_GT(two.lastRed, 300);

    // Without a " - " there is no document part, so the whole title takes the plain text colour
    // and the scan finds no blue.
    pager->Caption()->SetCaption(QStringLiteral("Ribbon Demo"));
    const PaintedTitleColumns one = ScanPaintedTitle(Shot(), height);
    EXPECT_LT(one.firstBlue, 0) << "a title without the separator has one colour";
    EXPECT_GE(one.firstRed, 0);

    // Visible tab groups move the title right of them; their band is grey here.
    AdvToolBar::TGroupAppearance& grey = *styler->GroupAppearance();
    // Grey has three equal channels and so never leads in any. With all six colours grey, neither
    // the band nor its border can be mistaken for title text by ScanPaintedTitle.
    for (const auto set :
         {&AdvToolBar::TGroupAppearance::SetColor, &AdvToolBar::TGroupAppearance::SetColorTo,
          &AdvToolBar::TGroupAppearance::SetColorMirror,
          &AdvToolBar::TGroupAppearance::SetColorMirrorTo,
          &AdvToolBar::TGroupAppearance::SetBorderColor,
          &AdvToolBar::TGroupAppearance::SetTextColor}) {
        (grey.*set)(clGray);
    }
    // The group spans all three tabs, which puts the band's right edge at the end of the last tab
    // and leaves the title just the space beyond it.
    AdvToolBar::TTabGroupItem* const group = pager->TabGroups()->Add();
    group->SetTabIndexStart(0);
    group->SetTabIndexEnd(2);
    bool left = false;
    bool right = false;
    TRect band;
    pager->GetTabGroupRect(0, left, band, right);
    const PaintedTitleColumns grouped = ScanPaintedTitle(Shot(), height);
    EXPECT_GT(grouped.firstRed, band.Right);
}

// However narrow the caption, the two-colour title, cut to an ellipsis, ends before the
// caption buttons.
TEST_F(PagerPaint, ANarrowTitleNeverReachesTheCaptionButtons) {
    const int height = ShowTwoColourTitle();
    // The widths go from ample room down to hardly any, so the cut falls at different places in
    // the title. Where no coloured ink is left, both last columns are -1 and the comparison still
    // holds.
    for (const int width : {600, 300, 240, 200, 170, 150, 130}) {
        pager->SetBounds(0, 0, width, pager->Height());
        const PaintedTitleColumns title = ScanPaintedTitle(Shot(), height);
        // The button's position is read after SetBounds because the caption buttons move with the
        // pager's width.
        const int buttons = pager->CaptionMinButton()->Left();
        EXPECT_LT(std::max(title.lastBlue, title.lastRed), buttons) << width;
    }
}

TEST_F(PagerPaint, TheActivePageCastsItsShadowOnTheStrip) {
    const AdvToolBar::TAdvPage& page = *pager->ActivePage();
    const int left = page.Left();
    const int right = page.Left() + page.Width();
    // Bottom and right are exclusive edges: they name the first row and column beyond the page,
    // where the pager paints the shadow.
    const int bottom = page.Top() + page.Height();
    const QImage image = Shot();
    EXPECT_TRUE(PixelIs(image, left + 20, bottom, DarkenColor(kPaintPageShadow, -15)));
    EXPECT_TRUE(PixelIs(image, left + 20, bottom + 1, DarkenColor(kPaintPageShadow, -20)));
    EXPECT_TRUE(PixelIs(image, left + 4, bottom + 1, kPaintStrip))
        << "the lower line starts further right";
    // The side lines are made from the strip's colour, not the page's shadow colour, and the outer
    // one is darkened by half as much: 5 against 10.
    EXPECT_TRUE(PixelIs(image, right, page.Top() + 20, DarkenColor(kPaintStrip, 10)));
    EXPECT_TRUE(PixelIs(image, right + 1, page.Top() + 20, DarkenColor(kPaintStrip, 5)));
    EXPECT_TRUE(PixelIs(image, right, page.Top() + 3, kPaintStrip)) << "the side line starts lower";

    // The same places must fall back to the plain strip, which shows that the colours above came
    // from the shadow and not from the page or its border.
    styler->SetShowShadow(false);
    const QImage plain = Shot();
    EXPECT_TRUE(PixelIs(plain, left + 20, bottom, kPaintStrip));
    EXPECT_TRUE(PixelIs(plain, right + 1, page.Top() + 20, kPaintStrip));
}

TEST_F(PagerPaint, TheActivePageOpensUnderItsTabInItsTwoBands) {
    AdvToolBar::TAdvPage* const page = pager->ActivePage();
    // The page is rendered by itself, so coordinates here start at the page's corner, unlike those
    // of the pictures taken with Shot.
    const QImage image = UiPixels::Render(page);
    const int w = page->Width();
    const int h = page->Height();
    // The two checks pin the join of the bands: row 21 is the last of the upper colour and row 22
    // the first of the lower.
    EXPECT_TRUE(PixelIs(image, w / 2, 21, kPaintPageUpper));
    EXPECT_TRUE(PixelIs(image, w / 2, 22, kPaintPageLower));
    EXPECT_TRUE(PixelIs(image, 0, 40, kPaintPageBorder));
    EXPECT_TRUE(PixelIs(image, w / 2, h - 1, kPaintPageShadow));
    EXPECT_TRUE(PixelIs(image, 1, 10, kPaintPageHighLight));
    EXPECT_TRUE(PixelIs(image, w - 2, 30, kPaintPageHighLight));
    EXPECT_TRUE(PixelIs(image, w / 2, h - 2, kPaintPageHighLight));
    // Row 10 has the highlight and row 9 does not, so the left line starts below the rounded
    // corner.
    EXPECT_FALSE(PixelIs(image, 1, 9, kPaintPageHighLight));
    const TRect tab = pager->GetVisibleTabRect(page);
    // The tab rect is in the pager's coordinates, and the page begins after the pager's border and
    // left margin. With a tab from 60 to 100 and a shift of 5, the middle lies at 80 - 5 = 75 in
    // the page's picture.
    const int shift = pager->GetPageBorder() + pager->PageLeftMargin();
    EXPECT_TRUE(PixelIs(image, (tab.Left + tab.Right) / 2 - shift, 0, kPaintPageUpper)) << "open";
    EXPECT_TRUE(PixelIs(image, w - 20, 0, kPaintPageBorder)) << "closed beside the tab";
    // The rounded corners take the pager's colours around them.
    const QImage whole = UiPixels::Render(pager);
    const int l = page->Left();
    const int t = page->Top();
    EXPECT_TRUE(PixelIs(whole, l, t, PixelAt(whole, l - 1, t - 1)));
    // The comparison steps over column l + w, which belongs to the page's side shadow further
    // down.
    EXPECT_TRUE(PixelIs(whole, l + w - 1, t, PixelAt(whole, l + w + 1, t)));
    EXPECT_TRUE(PixelIs(whole, l, t + h - 1, PixelAt(whole, l - 1, t + h)));
    // The page's toolbars cut their corners in what the page painted.
    EXPECT_EQ(page->PaintedPixel(TPoint(w / 2, 30)), kPaintPageLower);
}

// Counts its paints.
class TPaintCountingPager : public AdvToolBar::TAdvToolBarPager {
public:
    using TAdvToolBarPager::TAdvToolBarPager;
    // Showing the form and rendering already paint the pager, so a test sets this to 0 right
    // before the step it measures.
    int paints = 0;

protected:
    void Paint() override {
        ++paints;
        TAdvToolBarPager::Paint();
    }
};

// A windowless square of one colour.
class TPaintSquare : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(clFuchsia);
        Canvas()->FillRect(ClientRect());
    }
};

// Uses a pager that counts its paints to show when the page can reuse pixels already painted and
// when it must have the pager painted again. The styler's own colours stay, so the corners are
// compared with their neighbours and not with constants.
class PagerPaintOnce : public RibbonFixture {
protected:
    void SetUp() override {
        RibbonFixture::SetUp();
        pager = new TPaintCountingPager(form_.get());
        pager->SetAlign(alNone);
        pager->SetParent(form_.get());
        pager->SetBounds(0, 0, 600, 149);
        pager->Update();
        NewPage(pager, QStringLiteral("Home"));
        NewPage(pager, QStringLiteral("Insert"));
        pager->SetActivePageIndex(0);
        UiInput::ShowForm(form_.get());
    }
    // The page's corner pixels against the pager's just outside them, in a render of both.
    static void ExpectCornersTakeThePagersPixels(const QImage& Whole,
                                                 const AdvToolBar::TAdvPage& Page) {
        const int l = Page.Left();
        const int t = Page.Top();
        const int r = l + Page.Width();
        const int b = t + Page.Height();
        // The pixels cover all four corners. On the left and top a corner is compared with the
        // pixel just outside; r and b are exclusive, so r - 1 and b - 1 are the page's last column
        // and row.
        EXPECT_TRUE(PixelIs(Whole, l, t, PixelAt(Whole, l - 1, t - 1)));
        EXPECT_TRUE(PixelIs(Whole, l + 1, t, PixelAt(Whole, l + 1, t - 1)));
        EXPECT_TRUE(PixelIs(Whole, l, b - 2, PixelAt(Whole, l - 1, b)));
        EXPECT_TRUE(PixelIs(Whole, r - 2, t, PixelAt(Whole, r + 1, t)));
        EXPECT_TRUE(PixelIs(Whole, r - 1, b - 1, PixelAt(Whole, r + 1, b)));
    }

    TPaintCountingPager* pager = nullptr;
};

TEST_F(PagerPaintOnce, ThePagesCornersTakeThePixelsThePagerJustPainted) {
    AdvToolBar::TAdvPage& page = *pager->ActivePage();
    // This render comes first on purpose: it leaves the pager freshly painted, which is what lets
    // the page repaint alone afterwards without a pager paint.
    ExpectCornersTakeThePagersPixels(UiPixels::Render(pager), page);
    pager->paints = 0;
    page.Invalidate();
    UiPixels::Render(&page);
    EXPECT_EQ(pager->paints, 0) << "the page does not paint the pager again";

    // Moved by wider margins, the page has no pixels of the pager at its new corners: it paints
    // the pager.
    const TRect before = page.BoundsRect();
    pager->SetPageLeftMargin(pager->PageLeftMargin() + 6);
    pager->SetPageRightMargin(pager->PageRightMargin() + 6);
    // The expected counts below depend on the page having really moved: 6 px in from the left and
    // 6 px in from the right, with its height unchanged.
    ASSERT_EQ(page.BoundsRect(),
              TRect(before.Left + 6, before.Top, before.Right - 6, before.Bottom));
    page.Invalidate();
    UiPixels::Render(&page);
    EXPECT_EQ(pager->paints, 1);
    ExpectCornersTakeThePagersPixels(UiPixels::Render(pager), page);
}

TEST_F(PagerPaintOnce, AWindowlessControlOverACornerIsTakenAsItPaints) {
    AdvToolBar::TAdvPage& page = *pager->ActivePage();
    auto* const square = new TPaintSquare(form_.get());
    square->SetParent(pager);
    // The 3 by 3 square ends at column Left - 1 and row Top - 1, so its last pixel is the one that
    // the page's top-left corner takes its colour from.
    square->SetBounds(page.Left() - 3, page.Top() - 3, 3, 3);
    const QImage whole = UiPixels::Render(pager);
    EXPECT_TRUE(PixelIs(whole, page.Left(), page.Top(), clFuchsia));
    ExpectCornersTakeThePagersPixels(whole, page);
    pager->paints = 0;
    page.Invalidate();
    UiPixels::Render(&page);
    // With no such control over the corner the page repaints without the pager, as the test before
    // shows; here one pager paint is the price of getting the square's pixels.
    EXPECT_EQ(pager->paints, 1) << "the page paints the pager with its windowless controls";
}

TEST_F(PagerPaint, AGroupPageOfTheClassicStyleTakesTheGroupsPageLook) {
    AdvToolBar::TTabGroupItem* const group = pager->TabGroups()->Add();
    group->SetTabIndexStart(0);
    group->SetTabIndexEnd(1);
    // This is the page look held by the group appearance, separate from the styler's own page look
    // that FlattenLooks set.
    AdvToolBar::TVistaPageBackground& look = *styler->GroupAppearance()->PageAppearance();
    look.SetColor(kPaintGroupBand);
    look.SetColorTo(kPaintGroupBand);
    look.SetColorMirror(kPaintGroupBand);
    look.SetColorMirrorTo(kPaintGroupBand);
    pager->Invalidate();
    const QImage active = UiPixels::Render(pager->ActivePage());
    EXPECT_TRUE(PixelIs(active, active.width() / 2, 40, kPaintGroupBand));
    // Page 2 lies outside the group's range of 0 to 1, so it must keep the usual look. Row 40 is
    // in the lower band, hence the lower colour.
    pager->SetActivePageIndex(2);
    pager->Invalidate();
    const QImage outside = UiPixels::Render(pager->ActivePage());
    EXPECT_TRUE(PixelIs(outside, outside.width() / 2, 40, kPaintPageLower));
}

QByteArray SolidBrandingPng(int Size, QColor Color) {
    return UiPixels::SolidPng(Size, Size, Color);
}

TEST_F(PagerPaint, TheBrandingPictureSitsRightWhereTheToolBarsLeaveRoom) {
    pager->BrandingPicture()->LoadFromBytes(SolidBrandingPng(20, QColor(255, 0, 255)));
    AdvToolBar::TAdvPage* const page = pager->ActivePage();
    const int y = (page->Height() - 20) / 2;
    // The picture is centred vertically and keeps the same distance from the right edge as from
    // top and bottom. For a page of 590 by 90, y is 35 and x is 590 - 20 - 35 = 535.
    const int x = page->Width() - 20 - y;
    // Red and blue are equal in magenta, so the value is the same in TColor's byte order and in
    // QColor's.
    const TColor magenta = TColor(0x00FF00FF);
    pager->Invalidate();
    EXPECT_TRUE(PixelIs(UiPixels::Render(page), x + 10, y + 10, magenta));

    AdvToolBar::TAdvToolBar* const toolBar = page->CreateAdvToolBar();
    // A toolbar as wide as the space left of the picture uses up the free room, and the picture is
    // then left out.
    toolBar->SetWidth(x);
    page->Invalidate();
    EXPECT_FALSE(PixelIs(UiPixels::Render(page), x + 10, y + 10, magenta))
        << "the toolbars reach its place";
}

}  // namespace
