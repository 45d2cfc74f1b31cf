// The rows of a ribbon toolbar's items and where its buttons' key tips go by row.
#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "tests/office/toolbar/RibbonPageForm.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// Checks how a ribbon toolbar sorts the Tops of its buttons into at most three rows, and how a
// small button's row then decides the place of its key tip. The fixture turns automatic
// positioning off, so that the Tops a test sets are not moved. Tests call UpdateButtonRows after
// placing or deleting buttons and only then read the rows or ask for a key tip place.
class ToolBarButtonRows : public RibbonPageForm {
protected:
    void SetUp() override {
        RibbonPageForm::SetUp();
        toolBar = PageToolBar(3, {});
        toolBar->SetAutoPositionControls(false);
    }
    // Small buttons at the Tops given, in this item order.
    std::vector<TAdvGlowButton*> SmallButtons(const std::vector<int>& Tops) {
        std::vector<TAdvGlowButton*> placed;
        for (const int top : Tops) {
            TAdvGlowButton* const button = AddGlowButton(toolBar, 4, 40, 22, bsLabel);
            button->SetTop(top);
            placed.push_back(button);
        }
        toolBar->UpdateButtonRows();
        return placed;
    }
    std::array<int, 3> Rows() const {
        return {toolBar->ButtonRow(0), toolBar->ButtonRow(1), toolBar->ButtonRow(2)};
    }
    TShortCutHintPos PosOf(TAdvGlowButton* Button) {
        // Starts from shpAuto, which leaves the choice to the toolbar; a place already chosen,
        // such as shpTop, comes back unchanged.
        TShortCutHintPos pos = shpAuto;
        toolBar->GlowButtonShortCutHintPos(Button, Button->ButtonSizeState(), pos);
        return pos;
    }

    AdvToolBar::TAdvToolBar* toolBar = nullptr;
};

TEST_F(ToolBarButtonRows, RowsFromTheItemsTops) {
    struct Case {
        std::vector<int> tops;
        std::array<int, 3> rows;
    };
    // A row without items reads -100. In the first case 9 joins the row of 5, which keeps the Top
    // 5, and 27 opens the second row.
    const std::vector<Case> cases = {
        {{5, 9, 27}, {5, 27, -100}},     // 4 apart share a row
        {{5, 10}, {5, 10, -100}},        // 5 apart do not
        {{5, 27, 49, 70}, {5, 27, 49}},  // a fourth row is ignored
        {{27, 5, 49}, {5, 27, 49}},      // put in order
        {{49, 27}, {27, 49, -100}},
    };
    for (const Case& c : cases) {
        // Buttons left from the case before would still count towards the rows. Each delete takes
        // the button off the toolbar, so index 0 is the next one.
        while (toolBar->ControlCount() > 0) {
            delete toolBar->Controls(0);
        }
        SmallButtons(c.tops);
        EXPECT_EQ(Rows(), c.rows) << c.tops.size() << " items from " << c.tops[0];
    }
}

TEST_F(ToolBarButtonRows, SmallKeyTipsGoByRowLargeOnesBelow) {
    const std::vector<TAdvGlowButton*> three = SmallButtons({5, 27, 49});
    EXPECT_EQ(PosOf(three[0]), shpTopLeft);
    EXPECT_EQ(PosOf(three[1]), shpLeft);
    EXPECT_EQ(PosOf(three[2]), shpBottomLeft);

    // With two rows there is no middle one, so the key tips move outside the buttons: above the
    // first row and below the second.
    delete three[2];
    toolBar->UpdateButtonRows();
    EXPECT_EQ(PosOf(three[0]), shpAboveTopLeft);
    EXPECT_EQ(PosOf(three[1]), shpBelowBottomLeft);

    // At least the toolbar's Height - CaptionHeight - 15 high.
    TAdvGlowButton* const large = AddGlowButton(toolBar, 100, 40, 90 - 16 - 15, bsLarge);
    EXPECT_EQ(PosOf(large), shpBottom);
    // 90 - 16 - 15 = 59 just reaches the limit; at 58 the button no longer counts as large.
    large->SetHeight(large->Height() - 1);
    toolBar->UpdateButtonRows();
    EXPECT_NE(PosOf(large), shpBottom);
}

TEST_F(ToolBarButtonRows, APlaceChosenByTheButtonStays) {
    const std::vector<TAdvGlowButton*> placed = SmallButtons({5});
    TShortCutHintPos pos = shpTop;
    toolBar->GlowButtonShortCutHintPos(placed[0], bsLabel, pos);
    EXPECT_EQ(pos, shpTop);
}

TEST_F(ToolBarButtonRows, TheBadgeTakesThePlaceItsRowGives) {
    const std::vector<TAdvGlowButton*> placed = SmallButtons({5, 27, 49});
    placed[0]->SetShortCutHintPos(shpAuto);
    placed[0]->SetShortCutHint(u"Q"_s);
    UiInput::ShowForm(form_.get());
    placed[0]->ShowShortCutHint();
    const TShortCutHintWindow* const badge = placed[0]->ShortCutHintWindow();
    ASSERT_NE(badge, nullptr);
    const TPoint corner = placed[0]->ClientToScreen(TPoint(0, 0));
    // The first of three rows gives shpTopLeft, so on this 40 x 22 button the badge starts less
    // than 20 from the left and 11 from the top.
    EXPECT_LT(badge->Left(), corner.X + placed[0]->Width() / 2) << "at the left";
    EXPECT_LT(badge->Top(), corner.Y + placed[0]->Height() / 2) << "at the top";
}

TEST_F(ToolBarButtonRows, NoRowsOffARibbonPage) {
    toolBar->SetParent(form_.get());
    SmallButtons({5, 27});
    EXPECT_EQ(Rows(), (std::array<int, 3>{-100, -100, -100}));
}

}  // namespace
