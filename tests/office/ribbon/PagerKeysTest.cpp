// The ribbon's own keys (arrows, Down, Escape, F1) and its focus bookkeeping around the key
// tips.
#include "office/ribbon/PagerKeysOfficeHint.h"
#include "tests/office/ribbon/PagerKeysFixture.h"

#include <gtest/gtest.h>

namespace {

using Tips = std::vector<bool>;

// A host's rich-hint component showing the hint of one control.
class OfficeHintDouble : public TComponent, public AdvToolBar::IOfficeHintSource {
public:
    using TComponent::TComponent;
    // Null until a test sets shown, so a fresh double has no control to report.
    TControl* HintControl() const override { return shown; }
    TControl* shown = nullptr;
};

class PagerKeys : public PagerKeysFixture {};

TEST_F(PagerKeys, LeftAndRightSelectTheUsableNeighbourAndEndTheMode) {
    // With the middle tab disabled only home and view can be selected, so Right goes from home to
    // view, wraps to home, and Left wraps back to view.
    insert->SetTabEnabled(false);
    TapAlt();
    Type(VK_RIGHT);
    EXPECT_EQ(pager->ActivePage(), view) << "the disabled tab is skipped";
    EXPECT_FALSE(pager->TabShortCutHintShowing());
    // Alt is not tapped again: the first arrow ended the mode, and the arrows go on working
    // without it.
    Type(VK_RIGHT);
    EXPECT_EQ(pager->ActivePage(), home) << "round to the first";
    Type(VK_LEFT);
    EXPECT_EQ(pager->ActivePage(), view) << "and back to the last";
}

TEST_F(PagerKeys, DownFocusesTheFirstToolBar) {
    pager->SetActivePage(insert);
    TapAlt();
    Type(VK_DOWN);
    EXPECT_TRUE(tables->ContainsControl(Target()));
    EXPECT_FALSE(pager->TabShortCutHintShowing());
}

TEST_F(PagerKeys, EscapeMovesTheFocusToThePreviousControl) {
    TapAlt();
    ASSERT_EQ(Target(), pager);
    Type(VK_ESCAPE);
    EXPECT_EQ(Target(), edit);
    EXPECT_FALSE(pager->TabShortCutHintShowing());
}

TEST_F(PagerKeys, F1AsksTheHostsRichHintForItsControl) {
    std::vector<TControl*> asked;
    pager->OnHintHelpF1 = [&](TObject*, TControl* Control) { asked.push_back(Control); };
    pager->SetFocus();
    Type(VK_F1);
    EXPECT_TRUE(asked.empty()) << "no rich hint on the form";

    // The form owns the double. The first F1 found none, so the pager has to look for a hint
    // source at the key press, not once at creation.
    auto* const hint = new OfficeHintDouble(form_.get());
    hint->shown = edit;
    Type(VK_F1);
    EXPECT_EQ(asked, std::vector<TControl*>{edit});
}

TEST_F(PagerKeys, TheFocusLeavingTheRibbonEndsBothModes) {
    TapAlt();
    edit->SetFocus();
    EXPECT_FALSE(pager->TabShortCutHintShowing());
    EXPECT_EQ(TabTips(), (Tips{false, false, false}));

    TapAlt();
    // The letter moves from the tab tips to the tool bar tips of insert, the second of the two
    // modes that a lost focus has to end.
    Type('N');
    ASSERT_TRUE(insert->ToolBarShortCutShowing());
    edit->SetFocus();
    EXPECT_FALSE(insert->ToolBarShortCutShowing());
}

TEST_F(PagerKeys, AFocusedChildOfTheRibbonKeepsTheTabMode) {
    pager->SetActivePage(insert);
    TapAlt();
    picture->SetFocus();
    EXPECT_TRUE(pager->TabShortCutHintShowing());
}

TEST_F(PagerKeys, RestoringTheFocusGoesBackOutsideTheRibbonOnly) {
    TapAlt();
    pager->RestoreFocusControl();
    EXPECT_EQ(Target(), edit);

    // Ends the first round's mode, so that the second Alt starts from hidden tips.
    pager->HideShortCutHint();
    pager->SetActivePage(insert);
    // The table lies inside the ribbon, so this time Alt finds no outside control to go back to,
    // and restoring leaves the focus on the pager.
    table->SetFocus();
    TapAlt();
    ASSERT_EQ(Target(), pager);
    pager->RestoreFocusControl();
    EXPECT_EQ(Target(), pager) << "Alt found the focus inside the ribbon";
}

}  // namespace
