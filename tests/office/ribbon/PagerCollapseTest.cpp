// The ribbon's collapse and expand: heights, events, the expand/collapse button, and the hide
// state of a very narrow ribbon form.
#include "gdiplus/GDIPicture.h"
#include "office/glow/AdvGlowButton.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/PagerPictures.h"
#include "office/ribbon/RibbonShells.h"
#include "office/ribbon/TabSettings.h"
#include "tests/kit/UiInput.h"
#include "tests/office/ribbon/CollapseFixture.h"
#include "tests/office/ribbon/PagerButtonProbes.h"
#include "tests/office/ribbon/RibbonDoubles.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using PagerButtonProbes::PictureImage;
using PagerButtonProbes::ResourceImage;

// Checks how the pager's height, its two events, its expand/collapse button and its hide state
// follow one another. The fixture builds on CollapseFixture, hooks both pager events into one list
// in firing order, and offers helpers that read the button's picture as an image and click the
// button at its centre. Tests then drive the pager by direct calls or by that click and compare
// heights, glyphs and recorded events. The expected heights assume a ribbon that starts expanded
// at 149 and folds to 53.
class PagerCollapse : public CollapseFixture {
protected:
    void SetUp() override {
        CollapseFixture::SetUp();
        pager->OnCollaps = [this](TObject* Sender) { events.push_back({"collaps", Sender}); };
        pager->OnExpand = [this](TObject* Sender) { events.push_back({"expand", Sender}); };
    }
    QImage ButtonGlyph() const { return PictureImage(*pager->ExpandCollapsButton()->Picture()); }
    void ClickExpCollapsButton() const {
        TAdvGlowButton* const button = pager->ExpandCollapsButton();
        UiInput::Click(button, button->Width() / 2, button->Height() / 2);
    }

    struct Event {
        const char* name;
        TObject* sender;
        bool operator==(const Event&) const = default;
    };
    // Both handlers append here, so the list shows the order across the two events as well as
    // their number.
    std::vector<Event> events;
};

TEST_F(PagerCollapse, CollapsesToTheTabStripAndExpandsBack) {
    // The fixture's starting height must hold before the later figures mean anything, hence an
    // assertion that stops the test.
    ASSERT_EQ(pager->Height(), 149);
    pager->Collaps();
    EXPECT_EQ(pager->Height(), 53);
    EXPECT_EQ(pager->Height(), pager->Caption()->Height() + pager->TabSettings()->Height());
    EXPECT_FALSE(pager->Expanded());
    // The full height is remembered while the ribbon is folded; Expand brings the pager back to
    // it.
    EXPECT_EQ(pager->ExpandedHeight(), 149);
    pager->Expand();
    EXPECT_EQ(pager->Height(), 149);
    EXPECT_TRUE(pager->Expanded());
    EXPECT_EQ(events, (std::vector<Event>{{"collaps", pager}, {"expand", pager}}));
}

TEST_F(PagerCollapse, HiddenCaptionCollapsesToTheTabsAlone) {
    pager->Caption()->SetVisible(false);
    pager->Collaps();
    EXPECT_EQ(pager->Height(), pager->TabSettings()->Height());
    pager->Expand();
    // Hiding the caption shortens only the folded ribbon; the expanded height stays at 149.
    EXPECT_EQ(pager->Height(), 149);
}

// The quick access toolbar's strip below the ribbon is added to both heights, never kept in
// the expanded height.
TEST_F(PagerCollapse, TheQuickAccessStripBelowIsCountedOnce) {
    auto* const quickAccess = new AdvToolBar::TAdvQuickAccessToolBar(form_.get());
    quickAccess->SetParent(pager);
    // The strip is two pixels lower than the caption band, so it is derived from the caption and
    // not written as a number.
    const int strip = pager->Caption()->Height() - 2;
    pager->SetShowQATBelow(true);
    EXPECT_TRUE(pager->ShowQATBelow());
    EXPECT_EQ(pager->Height(), 149 + strip);
    pager->Collaps();
    EXPECT_EQ(pager->Height(), 53 + strip);
    // Were the strip kept in this value, the next Expand would add it again and give 149 + 2 *
    // strip.
    EXPECT_EQ(pager->ExpandedHeight(), 149);
    pager->Expand();
    EXPECT_EQ(pager->Height(), 149 + strip);

    // No pager method is called between hiding the toolbar and reading the height.
    quickAccess->Hide();
    EXPECT_EQ(pager->Height(), 149) << "the toolbar tells the pager itself";
    pager->SetShowQATBelow(false);
    EXPECT_EQ(pager->Height(), 149) << "a hidden toolbar takes no strip";
    quickAccess->Show();
    EXPECT_EQ(pager->Height(), 149) << "in the caption band";
}

// A second Collaps fires nothing but still puts the glyph right.
TEST_F(PagerCollapse, CollapsingTwiceFiresOnceAndRefreshesTheGlyphEachTime) {
    pager->SetShowExpandCollapsButton(true);
    const QImage down = ResourceImage("ATBECDOWN_BTN");
    pager->Collaps();
    EXPECT_EQ(ButtonGlyph(), down);
    // Puts the wrong glyph in by hand; without this the second Collaps would pass even if it left
    // the picture alone.
    AdvToolBar::LoadPictureFromBitmapResource(*pager->ExpandCollapsButton()->Picture(),
                                              "ATBECUP_BTN");
    pager->Collaps();
    EXPECT_EQ(ButtonGlyph(), down) << "refreshed again";
    EXPECT_EQ(events.size(), 1u);
    pager->Expand();
    pager->Expand();
    EXPECT_EQ(ButtonGlyph(), ResourceImage("ATBECUP_BTN"));
    EXPECT_EQ(events.size(), 2u);
}

// Whether a chevron glyph points up: its tip, in the middle column, stands above the ends of
// its arms. Ink is whatever differs from the corner pixel.
bool PointsUp(const QImage& Glyph) {
    const QRgb paper = Glyph.pixel(0, 0);
    // Gives the first row from the top that holds ink in column X, or -1 for a blank column, since
    // row 0 is a valid answer.
    const auto topInk = [&](int X) {
        for (int y = 0; y < Glyph.height(); ++y) {
            if (Glyph.pixel(X, y) != paper) {
                return y;
            }
        }
        return -1;
    };
    int left = 0;
    // Blank margins are skipped on both sides, so the middle column is that of the chevron and not
    // of the image.
    while (left < Glyph.width() && topInk(left) < 0) {
        ++left;
    }
    int right = Glyph.width() - 1;
    while (right > left && topInk(right) < 0) {
        --right;
    }
    // Rows count downwards, so a smaller row is higher: a tip at row 2 with arms ending at row 6
    // gives 2 < 6, pointing up.
    return topInk((left + right) / 2) < topInk(left);
}

// Expanded, the button shows the chevron that folds the ribbon up; collapsed, the one that
// opens it down.
TEST_F(PagerCollapse, TheExpandCollapseGlyphPointsTheWayTheRibbonWillGo) {
    // The resources themselves are checked first, so a failure further down concerns the button's
    // choice of glyph.
    for (const auto& [name, up] :
         {std::pair{"ATBECUP_BTN", true}, std::pair{"ATBECUPF_BTN", true},
          std::pair{"ATBECDOWN_BTN", false}, std::pair{"ATBECDOWNF_BTN", false}}) {
        EXPECT_EQ(PointsUp(ResourceImage(name)), up) << name;
    }
    pager->SetShowExpandCollapsButton(true);
    EXPECT_TRUE(PointsUp(ButtonGlyph())) << "expanded";
    pager->Collaps();
    EXPECT_FALSE(PointsUp(ButtonGlyph())) << "collapsed";
}

TEST_F(PagerCollapse, TheExpandCollapseButtonTogglesUnlessTheFloatingRibbonShows) {
    pager->SetShowExpandCollapsButton(true);
    ClickExpCollapsButton();
    EXPECT_FALSE(pager->Expanded());
    ClickExpCollapsButton();
    EXPECT_TRUE(pager->Expanded());

    pager->Collaps();
    pager->ShowFloatingRibbon();
    ASSERT_TRUE(pager->IsFloatingRibbonShowing());
    // While the floating ribbon shows, the button carries a third glyph, and a click changes
    // neither the folded state nor the popup.
    EXPECT_EQ(ButtonGlyph(), ResourceImage("ATBECNCH_BTN"));
    ClickExpCollapsButton();
    EXPECT_FALSE(pager->Expanded());
    EXPECT_TRUE(pager->IsFloatingRibbonShowing());
    pager->HideFloatingRibbon();
    // The pager is still collapsed once the popup goes, so the glyph that opens it down returns.
    EXPECT_EQ(ButtonGlyph(), ResourceImage("ATBECDOWN_BTN"));
}

TEST_F(PagerCollapse, HideStateShowsTheCaptionBandAloneAndComesBack) {
    auto* const appButton = new RibbonDoubles::ZAreRavirUduvev(form_.get());
    appButton->SetParent(pager);
    auto* const quickAccess = new AdvToolBar::TAdvQuickAccessToolBar(form_.get());
    quickAccess->SetParent(pager);
    pager->SetHideState(true);
    EXPECT_TRUE(pager->HideState());
    EXPECT_EQ(pager->Height(), pager->Caption()->Height());
    EXPECT_FALSE(appButton->Visible());
    EXPECT_FALSE(quickAccess->Visible());
    // A repeated call must not overwrite what was saved: the caption's height and two hidden
    // controls would replace 149 and two visible ones, and leaving the state would restore those.
    pager->SetHideState(true);
    EXPECT_EQ(pager->Height(), pager->Caption()->Height()) << "unchanged: nothing saved again";
    pager->SetHideState(false);
    EXPECT_EQ(pager->Height(), 149);
    EXPECT_TRUE(appButton->Visible());
    EXPECT_TRUE(quickAccess->Visible());

    // Both controls are hidden beforehand, so leaving the hide state has to restore their earlier
    // visibility and not simply show them.
    appButton->Hide();
    quickAccess->Hide();
    pager->SetHideState(true);
    pager->SetHideState(false);
    EXPECT_FALSE(appButton->Visible()) << "a hidden button stays hidden";
    EXPECT_FALSE(quickAccess->Visible()) << "and a hidden toolbar";
}

}  // namespace
