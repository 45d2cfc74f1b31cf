// The toolbar as a menu bar: the buttons its Menu makes, their refresh, merging a second menu,
// freeing the menus, the owner form and the shortcut check.
#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarContainer.h"
#include "office/toolbar/ToolBarMenuButton.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Menus.h"
#include "tests/office/toolbar/ToolBarButtonTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using AdvToolBar::TAdvCustomToolBarButton;

// NewMenu builds the menus to be shown and MenuCaptions reads back what the bar made of them, so
// most tests come down to comparing captions before and after a change. The form owns the menus,
// and a test may also delete one early to see how the toolbar lets go of it.
class ToolBarMenuBar : public ToolBarButtonForm {
protected:
    void SetUp() override {
        ToolBarButtonForm::SetUp();
        toolBar_->SetBounds(0, 0, 600, 26);
    }
    // A menu owned by the form with top-level items of the captions and group indexes given.
    TMainMenu* NewMenu(const std::vector<std::pair<QString, int>>& Items) {
        auto* const menu = new TMainMenu(form_.get());
        for (const auto& [caption, group] : Items) {
            auto* const item = new TMenuItem(menu);
            item->SetCaption(caption);
            // The group index is narrowed to one byte, so only values from 0 to 255 come through
            // unchanged.
            item->SetGroupIndex(std::uint8_t(group));
            // Each top-level item gets one sub-item, named for example "&File entry", so a menu
            // made from two captions holds four items in all.
            auto* const sub = new TMenuItem(menu);
            sub->SetCaption(caption + QStringLiteral(" entry"));
            item->Add(sub);
            menu->Items()->Add(item);
        }
        return menu;
    }
    // The captions of the toolbar's menu-bar buttons in item-list order.
    std::vector<QString> MenuCaptions() const {
        std::vector<QString> captions;
        for (int i = 0; i < toolBar_->ToolBarControlCount(); ++i) {
            const auto* const button =
                dynamic_cast<TAdvCustomToolBarButton*>(toolBar_->ToolBarControls(i));
            // The test is whether a button belongs to a menu bar, not whether the toolbar made it,
            // so a menu button placed by hand is listed too.
            if (button != nullptr && button->IsMenuButton()) {
                captions.push_back(button->Caption());
            }
        }
        return captions;
    }
    // Null if the control at Index is not a button. The tests use the result unchecked, so they
    // ask only for places they have filled from a menu.
    TAdvCustomToolBarButton* ButtonAt(int Index) const {
        return dynamic_cast<TAdvCustomToolBarButton*>(toolBar_->ToolBarControls(Index));
    }
    using Captions = std::vector<QString>;
};

TEST_F(ToolBarMenuBar, MenuMakesButtonsInMenuOrder) {
    TMainMenu* const menu = NewMenu({{"&File", 0}, {"&Edit", 0}, {"&View", 0}});
    toolBar_->SetMenu(menu);
    EXPECT_EQ(MenuCaptions(), (Captions{"&File", "&Edit", "&View"}));
    for (int i = 0; i < 3; ++i) {
        TAdvCustomToolBarButton* const button = ButtonAt(i);
        EXPECT_TRUE(button->ToolBarCreated());
        EXPECT_TRUE(button->ShowCaption());
        EXPECT_TRUE(button->AutoSize());
        EXPECT_TRUE(button->ParentStyler());
        // The button refers to the menu's own item, not to a copy of it.
        EXPECT_EQ(button->MenuItem(), menu->Items()->Items(i));
        if (i > 0) {
            EXPECT_GT(button->Left(), ButtonAt(i - 1)->Left());
        }
    }
    // The toolbar is a menu bar now: the form hands it its keyboard menus.
    EXPECT_NE(toolBar_->ControlStyle() & csMenuEvents, 0u);
    EXPECT_EQ(toolBar_->ControlStyle() & csAcceptsControls, 0u);
    // The same menu again changes nothing.
    TControl* const first = toolBar_->ToolBarControls(0);
    // The first control is compared by its address, so rebuilding the same captions with new
    // buttons would not pass for "unchanged".
    toolBar_->SetMenu(menu);
    EXPECT_EQ(toolBar_->ToolBarControls(0), first);
    EXPECT_EQ(toolBar_->ToolBarControlCount(), 3);
}

// The hand-made button belongs to the user and must outlive every change of menu. It counts among
// the captions: 3 is "Mine" with A and B, and 2 is "Mine" with X.
TEST_F(ToolBarMenuBar, AnotherMenuFreesOnlyTheToolBarsOwnButtons) {
    auto* const userButton = new AdvToolBar::TAdvToolBarMenuButton(form_.get());
    userButton->SetCaption("Mine");
    userButton->SetParent(toolBar_);
    toolBar_->SetMenu(NewMenu({{"A", 0}, {"B", 0}}));
    EXPECT_EQ(MenuCaptions().size(), 3u);
    toolBar_->SetMenu(NewMenu({{"X", 0}}));
    const Captions captions = MenuCaptions();
    EXPECT_EQ(captions.size(), 2u);
    // The captions are searched instead of compared as a list, since the place of the user's
    // button among the others is not the point here.
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Mine"), captions.end());
    EXPECT_NE(std::find(captions.begin(), captions.end(), "X"), captions.end());
    toolBar_->SetMenu(nullptr);
    EXPECT_EQ(MenuCaptions(), (Captions{"Mine"}));
}

// The first update finds the same items with a new caption and state, which the existing places
// take over. The second finds an item more, inserted at the front, so every button has to move one
// place along.
TEST_F(ToolBarMenuBar, UpdateMenuCopiesStatesAndRebuildsForNewItems) {
    TMainMenu* const menu = NewMenu({{"A", 0}, {"B", 0}});
    toolBar_->SetMenu(menu);
    TMenuItem* const b = menu->Items()->Items(1);
    b->SetCaption("Bee");
    b->SetEnabled(false);
    toolBar_->UpdateMenu();
    EXPECT_EQ(ButtonAt(1)->Caption(), "Bee");
    EXPECT_FALSE(ButtonAt(1)->Enabled());
    auto* const c = new TMenuItem(menu);
    c->SetCaption("C");
    menu->Items()->Insert(0, c);
    toolBar_->UpdateMenu();
    EXPECT_EQ(MenuCaptions(), (Captions{"C", "A", "Bee"}));
}

// Items are matched by group index: 1 and 3 are in both menus and the child's take their places,
// while 2 is only in the toolbar's own menu and stays.
TEST_F(ToolBarMenuBar, MergeReplacesItemsOfTheSameGroupAndUnmergeRestores) {
    TMainMenu* const own = NewMenu({{"One", 1}, {"Two", 2}, {"Three", 3}});
    toolBar_->SetMenu(own);
    TMainMenu* const child = NewMenu({{"ChildOne", 1}, {"ChildThree", 3}});
    toolBar_->MergeMenu(child);
    EXPECT_EQ(toolBar_->MergedMenu(), child);
    EXPECT_EQ(MenuCaptions(), (Captions{"ChildOne", "Two", "ChildThree"}));
    // Merging the same menu again, or the toolbar's own, changes nothing.
    toolBar_->MergeMenu(child);
    toolBar_->MergeMenu(own);
    EXPECT_EQ(MenuCaptions(), (Captions{"ChildOne", "Two", "ChildThree"}));
    // Unmerging another menu changes nothing either.
    toolBar_->UnmergeMenu(own);
    EXPECT_EQ(toolBar_->MergedMenu(), child);
    toolBar_->UnmergeMenu(child);
    EXPECT_EQ(toolBar_->MergedMenu(), nullptr);
    EXPECT_EQ(MenuCaptions(), (Captions{"One", "Two", "Three"}));
    // The toolbar's own menu still has its three items after the round trip, including the two
    // that were replaced on the bar for a while.
    EXPECT_EQ(own->Items()->Count(), 3);
}

// No group is in both menus, so nothing is replaced and the groups interleave: 1 and 5 with 3 and
// 7 give 1, 3, 5, 7.
TEST_F(ToolBarMenuBar, MergedItemsOfNewGroupsStandInGroupOrder) {
    toolBar_->SetMenu(NewMenu({{"One", 1}, {"Five", 5}}));
    toolBar_->MergeMenu(NewMenu({{"Three", 3}, {"Seven", 7}}));
    EXPECT_EQ(MenuCaptions(), (Captions{"One", "Three", "Five", "Seven"}));
}

TEST_F(ToolBarMenuBar, FreeingTheMergedMenuRebuildsTheBar) {
    toolBar_->SetMenu(NewMenu({{"One", 1}, {"Two", 2}}));
    auto* const child = NewMenu({{"ChildTwo", 2}});
    toolBar_->MergeMenu(child);
    EXPECT_EQ(MenuCaptions(), (Captions{"One", "ChildTwo"}));
    // Nobody calls UnmergeMenu here. The toolbar has to notice by itself that the menu is gone,
    // and show "Two" again in place of "ChildTwo".
    delete child;
    EXPECT_EQ(toolBar_->MergedMenu(), nullptr);
    EXPECT_EQ(MenuCaptions(), (Captions{"One", "Two"}));
}

TEST_F(ToolBarMenuBar, FreeingTheMenuFreesItsButtons) {
    auto* const menu = NewMenu({{"One", 0}, {"Two", 0}});
    toolBar_->SetMenu(menu);
    // The buttons refer to items that go with the menu, so they must be gone as well and the Menu
    // property must read null.
    delete menu;
    EXPECT_EQ(toolBar_->Menu(), nullptr);
    EXPECT_TRUE(MenuCaptions().empty());
}

TEST_F(ToolBarMenuBar, CountsItemsAtEveryDepthAndFindsTheOwnerForm) {
    EXPECT_EQ(toolBar_->CountMenuItems(), 0);
    TMainMenu* const menu = NewMenu({{"One", 0}, {"Two", 0}});
    auto* const deeper = new TMenuItem(menu);
    // Adds a third level below the entry of "One". The 5 expected further down are two top-level
    // items, their two entries and this one.
    menu->Items()->Items(0)->Items(0)->Add(deeper);
    toolBar_->SetMenu(menu);
    EXPECT_EQ(toolBar_->CountMenuItems(), 5);
    EXPECT_EQ(toolBar_->GetOwnerForm(), form_.get());
    // This toolbar has neither owner nor parent, so no form can be found. It lives on the stack,
    // and as nobody owns it, nobody else frees it.
    AdvToolBar::TAdvToolBar loose(nullptr);
    EXPECT_EQ(loose.GetOwnerForm(), nullptr);
}

TEST_F(ToolBarMenuBar, ShortCutsOfTheMenuAndOfButtonActions) {
    TMainMenu* const menu = NewMenu({{"File", 0}});
    TMenuItem* const entry = menu->Items()->Items(0)->Items(0);
    entry->SetShortCut(ShortCut('O', ssCtrl));
    int menuClicks = 0;
    entry->OnClick = [&](TObject*) { ++menuClicks; };
    toolBar_->SetMenu(menu);
    // IsShortCut does more than answer: it also clicks the item it finds, so the count goes up
    // with this one call.
    EXPECT_TRUE(toolBar_->IsShortCut('O', ssCtrl, false));
    EXPECT_EQ(menuClicks, 1);

    // A glow button inside a container on the toolbar, with an action.
    auto* const container = new AdvToolBar::TAdvToolBarContainer(form_.get());
    container->SetParent(toolBar_);
    auto* const glow = new TAdvGlowButton(form_.get());
    // The button sits in the container and not directly on the toolbar, so the search has to go
    // down more than one level to find its action.
    glow->SetParent(container);
    auto* const action = new TAction(form_.get());
    action->SetShortCut(ShortCut('K', ssCtrl));
    int executed = 0;
    action->OnExecute = [&](TObject*) { ++executed; };
    glow->SetAction(action);
    // With false as the last argument the action is neither found nor run; the same key with true
    // finds and runs it. The menu's shortcut above needed no such flag.
    EXPECT_FALSE(toolBar_->IsShortCut('K', ssCtrl, false));
    EXPECT_EQ(executed, 0);
    EXPECT_TRUE(toolBar_->IsShortCut('K', ssCtrl, true));
    EXPECT_EQ(executed, 1);
    // No item and no action uses this key, so the answer is false even when the buttons are
    // searched.
    EXPECT_FALSE(toolBar_->IsShortCut('J', ssCtrl, true));
}

}  // namespace
