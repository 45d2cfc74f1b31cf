// The quick access toolbar's looks by their pixels: below the ribbon (plain and with the
// gradient's outline and highlight), the caption bar's concave left end, and the flat look's
// separators.
#include "office/ribbon/QuickAccessToolBar.h"

#include "gdiplus/AdvStyleIF.h"
#include "office/glow/AdvGlowButton.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/stylers/AppColor.h"
#include "office/stylers/OfficeStyler.h"
#include "office/stylers/OfficeTones.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/toolbar/ToolBarColors.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using UiPixels::PixelAt;

// Renders the quick access toolbar into an image and compares single pixels with the colours of
// its styler. The fixture puts the toolbar on a pager with its own styler, gives the styler's
// quick access look recognisable colours and shows the form; each test then changes a setting and
// renders again. After a change of a global flag or of the curve switch the toolbar is invalidated
// first. The border of the plain look and the outline of the gradient look have different colours,
// so a pixel tells which of the two was drawn.
constexpr TColor kQATFill = TColor(0x00E0C0A0);
constexpr TColor kQATFillTo = TColor(0x00A08060);
constexpr TColor kQATBorder = TColor(0x00400000);
constexpr TColor kQATFullBorder = TColor(0x00004000);

// The curve switch is the presets'; the test sets it directly.
class QATCurveStyler : public AdvToolBar::TAdvToolBarOfficeStyler {
public:
    using AdvToolBar::TAdvToolBarOfficeStyler::TAdvToolBarOfficeStyler;
    using AdvToolBar::TCustomAdvToolBarStyler::SetQatSharpCurve;
};

class QuickAccessPaint : public RibbonFixture {
protected:
    void SetUp() override {
        RibbonFixture::SetUp();
        pager_ = NewPager();
        styler_ = new QATCurveStyler(form_.get());
        pager_->SetToolBarStyler(styler_);
        toolBar_ = new AdvToolBar::TAdvQuickAccessToolBar(form_.get());
        toolBar_->SetParent(pager_);
        AdvToolBar::TQATAppearance& look = *styler_->QATAppearance();
        look.SetFullSizeColor(kQATFill);
        look.SetBorderColor(kQATBorder);
        look.SetFullSizeBorderColor(kQATFullBorder);
        UiInput::ShowForm(form_.get());
    }
    QImage Render() { return UiPixels::Render(toolBar_); }

    AdvToolBar::TAdvToolBarPager* pager_ = nullptr;
    QATCurveStyler* styler_ = nullptr;
    AdvToolBar::TAdvQuickAccessToolBar* toolBar_ = nullptr;
};

// Setting the second fill colour to clNone is what selects the plain look.
TEST_F(QuickAccessPaint, BelowTheRibbonWithoutGradientItIsAPlainFramedRectangle) {
    styler_->QATAppearance()->SetFullSizeColorTo(clNone);
    toolBar_->SetFullSize(true);
    const QImage image = Render();
    const int right = toolBar_->Width() - 1;
    const int bottom = toolBar_->Height() - 1;
    // Coordinates run from 0 to size minus 1, so these points are three corners and one pixel on
    // the right edge.
    for (const TPoint p : {TPoint(0, 0), TPoint(right, 0), TPoint(0, bottom), TPoint(right, 5)}) {
        EXPECT_EQ(PixelAt(image, p.X, p.Y), kQATBorder) << p.X << "," << p.Y;
    }
    EXPECT_EQ(PixelAt(image, 5, 5), kQATFill);
}

TEST_F(QuickAccessPaint, BelowTheRibbonTheGradientGetsItsOutlineAndHighlight) {
    styler_->QATAppearance()->SetFullSizeColorTo(kQATFillTo);
    toolBar_->SetFullSize(true);
    // Half white and half fill: the lowest byte A0, for example, becomes about CF.
    const TColor highlight = BlendColor(TColor(0x00FFFFFF), kQATFill, 50);
    struct Case {
        const char* look;
        bool scenic;
        int x, y;
        TColor color;
    };
    // The scenic look has square corners, so (0,0) is outline and the highlight lies in row 1.
    // With cut corners the outline starts at (1,0), and the highlight also runs down column 1.
    for (const Case& c :
         {Case{"scenic", true, 0, 0, kQATFullBorder}, Case{"scenic", true, 5, 0, kQATFullBorder},
          Case{"scenic", true, 5, 1, highlight}, Case{"cut corners", false, 1, 0, kQATFullBorder},
          Case{"cut corners", false, 0, 5, kQATFullBorder},
          Case{"cut corners", false, 2, 1, highlight},
          Case{"cut corners", false, 1, 5, highlight}}) {
        SetWin7ScenicRibbonFlag(c.scenic);
        toolBar_->Invalidate();
        EXPECT_EQ(PixelAt(Render(), c.x, c.y), c.color) << c.look << " " << c.x << "," << c.y;
    }
    SetWin7ScenicRibbonFlag(false);
    EXPECT_NE(PixelAt(Render(), 0, 0), kQATFullBorder) << "the corner is cut";
}

// Renders the same toolbar with the curve switch off and on and compares the images pixel by
// pixel, keeping the count of differences and the rightmost column that has one.
TEST_F(QuickAccessPaint, TheSharpCurveWidensTheConcaveLeftEndByAPixel) {
    auto* const button = new TAdvGlowButton(form_.get());
    button->SetBounds(1000, 0, 22, 22);
    button->SetParent(toolBar_);
    const QImage round = Render();
    styler_->SetQatSharpCurve(true);
    toolBar_->Invalidate();
    const QImage sharp = Render();
    int differing = 0;
    int rightMost = -1;
    for (int y = 0; y < round.height(); ++y) {
        for (int x = 0; x < round.width(); ++x) {
            if (round.pixel(x, y) != sharp.pixel(x, y)) {
                ++differing;
                rightMost = std::max(rightMost, x);
            }
        }
    }
    // Needed beside the next check: with identical images rightMost would stay -1 and pass it.
    EXPECT_GT(differing, 0);
    EXPECT_LT(rightMost, toolBar_->Height()) << "only the left end changes";
}

TEST_F(QuickAccessPaint, TheFlatLookDrawsItsSeparators) {
    AdvToolBar::TOfficeTones tones;
    tones.Buttons = tones.Tab = tones.Pager =
        MetroColorTones(true, TColor(0x00D77800), TColor(0x00D77800));
    AdvToolBar::TAppColor app;
    tones.App = &app;
    pager_->SetOfficeTones(tones, AdvToolBar::gsOffice2013);
    ASSERT_TRUE(toolBar_->IsOffice2013Look());
    // The second separator stands 19 px left of the frame's right edge, and it is drawn only once
    // the toolbar has at least three child controls.
    const int second = toolBar_->GetFrameRect().Right - 14 - 2 - 3;
    const int childrenBefore = toolBar_->ControlCount();
    QImage image = Render();
    const int left = toolBar_->GetFrameRect().Left + 22;
    // The first separator covers rows 7 to 19; row 20 is checked below to be past its end.
    for (int y = 7; y < 20; ++y) {
        EXPECT_EQ(PixelAt(image, left, y), TColor(0x00808080)) << y;
    }
    EXPECT_NE(PixelAt(image, left, 20), TColor(0x00808080));
    // Counts the children the toolbar has already, since it may hold controls of its own; the
    // check is skipped if there are three or more.
    if (childrenBefore < 3) {
        EXPECT_NE(PixelAt(image, second, 10), TColor(0x00C0C0C0));
    }
    for (int i = childrenBefore; i < 3; ++i) {
        auto* const button = new TAdvGlowButton(form_.get());
        button->SetBounds(1000 + i, 0, 22, 22);
        button->SetParent(toolBar_);
    }
    image = Render();
    // Worked out again because the added buttons can widen the toolbar and move its right edge.
    const int secondNow = toolBar_->GetFrameRect().Right - 14 - 2 - 3;
    EXPECT_EQ(PixelAt(image, secondNow, 10), TColor(0x00C0C0C0));
}

}  // namespace
