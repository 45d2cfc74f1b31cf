// The handles of our menus' item lists, and what GetMenuItemCount and GetMenuItemInfo read from
// them by position among the shown items.
#include "platform/ui/MenuHandles.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/SystemMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The fields InfoAt asks for. The caption is not among them.
constexpr UINT kAllFields = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU;

// Open, (Hidden), -, Recent > {a.txt, b.txt}, Exit: four shown, the hidden one between.
class MenuHandleTest : public ::testing::Test {
protected:
    MenuHandleTest() {
        menu.SetOwnerDraw(true);
        open = AddItem(menu.Items(), "Open");
        hidden = AddItem(menu.Items(), "Hidden");
        hidden->SetVisible(false);
        line = AddItem(menu.Items(), "-");
        recent = AddItem(menu.Items(), "Recent");
        AddItem(recent, "a.txt");
        AddItem(recent, "b.txt");
        quit = AddItem(menu.Items(), "Exit");
    }

    // Parent decides only which list the item joins. The owner is the popup menu in each case,
    // also for the items under Recent.
    TMenuItem* AddItem(TMenuItem* Parent, const char* Caption) {
        auto* const item = new TMenuItem(&menu);
        item->SetCaption(QString::fromUtf8(Caption));
        Parent->Add(item);
        return item;
    }

    // A failed lookup is reported but does not stop the test; the caller then gets the record
    // without the item's data.
    static MENUITEMINFO InfoAt(HMENU Menu, UINT Position) {
        MENUITEMINFO info;
        info.fMask = kAllFields;
        EXPECT_TRUE(GetMenuItemInfo(Menu, Position, true, info)) << "position " << Position;
        return info;
    }

    // The pointers below refer to items this menu owns, so they are valid only while it lives and
    // the item has not been deleted.
    TPopupMenu menu{nullptr};
    TMenuItem* open = nullptr;
    TMenuItem* hidden = nullptr;
    TMenuItem* line = nullptr;
    TMenuItem* recent = nullptr;
    TMenuItem* quit = nullptr;
};

TEST_F(MenuHandleTest, PositionsCountTheShownItemsOnly) {
    const HMENU handle = menu.Handle();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(GetMenuItemCount(handle), 4);

    struct Case {
        TMenuItem* item;
        UINT type;
        bool subMenu;
    };
    const std::vector<Case> cases = {
        {open, MFT_OWNERDRAW, false},
        {line, MFT_OWNERDRAW | MFT_SEPARATOR, false},
        {recent, MFT_OWNERDRAW, true},
        {quit, MFT_OWNERDRAW, false},
    };
    for (UINT position = 0; position < cases.size(); ++position) {
        const Case& c = cases[position];
        SCOPED_TRACE(c.item->Caption().toStdString());
        const MENUITEMINFO info = InfoAt(handle, position);
        EXPECT_EQ(info.fType, c.type);
        EXPECT_EQ(info.wID, c.item->Command());
        // Items without sub-items have a null handle, so this comparison holds for them as well as
        // for Recent.
        EXPECT_EQ(info.hSubMenu, c.item->Handle());
        EXPECT_EQ(info.hSubMenu != nullptr, c.subMenu);
    }
    EXPECT_EQ(GetMenuItemCount(recent->Handle()), 2);

    // Past the shown items there is nothing, and the caller's record is left as it was.
    MENUITEMINFO info;
    info.fMask = kAllFields;
    info.wID = 77;
    EXPECT_FALSE(GetMenuItemInfo(handle, 4, true, info));
    EXPECT_EQ(info.wID, 77u);
}

TEST_F(MenuHandleTest, ShowingOrHidingAnItemMovesTheOnesAfterIt) {
    // Taken once, before anything changes. The counts below follow later changes, so the handle
    // reads the list as it is now and need not be fetched again.
    const HMENU handle = menu.Handle();
    hidden->SetVisible(true);
    EXPECT_EQ(GetMenuItemCount(handle), 5);
    EXPECT_EQ(InfoAt(handle, 1).wID, hidden->Command());
    EXPECT_EQ(InfoAt(handle, 3).wID, recent->Command());

    open->SetVisible(false);
    EXPECT_EQ(GetMenuItemCount(handle), 4);
    EXPECT_EQ(InfoAt(handle, 0).wID, hidden->Command());
}

TEST_F(MenuHandleTest, OnlyTheAskedFieldsAreFilledAndACommandFindsItsItem) {
    MENUITEMINFO info;
    info.fMask = MIIM_ID;
    // A marker value: fType was not asked for, so it must still be there after the call.
    info.fType = 0x1234;
    // With false as the third argument the second one is a command number and not a position.
    ASSERT_TRUE(GetMenuItemInfo(menu.Handle(), recent->Command(), false, info));
    EXPECT_EQ(info.wID, recent->Command());
    EXPECT_EQ(info.fType, 0x1234u);
    EXPECT_EQ(info.hSubMenu, nullptr);

    // A hidden item is not in the list, by command either.
    EXPECT_FALSE(GetMenuItemInfo(menu.Handle(), hidden->Command(), false, info));
}

TEST_F(MenuHandleTest, TypeAndStateFollowTheItem) {
    menu.SetOwnerDraw(false);
    // Owner drawing is off for the menu as a whole, but an item with its own OnDrawItem is still
    // reported as owner-drawn.
    open->OnDrawItem = [](TObject*, TCanvas*, TRect, bool) {};
    quit->SetEnabled(false);
    quit->SetChecked(true);
    const HMENU handle = menu.Handle();
    EXPECT_EQ(InfoAt(handle, 0).fType, MFT_OWNERDRAW);
    EXPECT_EQ(InfoAt(handle, 1).fType, MFT_SEPARATOR);
    EXPECT_EQ(InfoAt(handle, 2).fType, MFT_STRING);
    EXPECT_EQ(InfoAt(handle, 0).fState, MFS_ENABLED);
    // Exit is both disabled and checked, and the two state bits are reported together.
    EXPECT_EQ(InfoAt(handle, 3).fState, MFS_GRAYED | MFS_CHECKED);
}

TEST_F(MenuHandleTest, AnItemHasAHandleOnlyWhileItHasSubItems) {
    EXPECT_EQ(open->Handle(), nullptr);
    EXPECT_EQ(hidden->Handle(), nullptr);

    const HMENU recentHandle = recent->Handle();
    ASSERT_NE(recentHandle, nullptr);
    EXPECT_EQ(recent->Handle(), recentHandle) << "the same handle on each call";
    EXPECT_NE(recentHandle, menu.Handle());

    // Clearing the list ends its handle. The count for such a handle is -1, which tells it apart
    // from the 0 of a valid menu without items.
    recent->Clear();
    EXPECT_EQ(recent->Handle(), nullptr);
    EXPECT_FALSE(IsMenu(recentHandle)) << "the emptied list's handle is refused";
    EXPECT_EQ(GetMenuItemCount(recentHandle), -1);

    // A menu without items still has its list.
    TPopupMenu empty(nullptr);
    ASSERT_NE(empty.Handle(), nullptr);
    EXPECT_EQ(GetMenuItemCount(empty.Handle()), 0);
}

TEST_F(MenuHandleTest, CommandsAreUniqueAndKeptWhenAnItemMoves) {
    // Items freed in between must not hand their numbers to newer ones still alive.
    delete AddItem(menu.Items(), "Gone");
    // Twelve items in all: these five, five from a second menu and the two under Recent. Commands
    // must differ across menus, not just within one.
    std::vector<TMenuItem*> items = {open, hidden, line, recent, quit};
    TPopupMenu other(nullptr);
    for (int i = 0; i < 5; ++i) {
        auto* const item = new TMenuItem(&other);
        other.Items()->Add(item);
        items.push_back(item);
    }
    for (int i = 0; i < recent->Count(); ++i) {
        items.push_back(recent->Items(i));
    }
    std::set<UINT> commands;
    for (const TMenuItem* item : items) {
        EXPECT_NE(item->Command(), 0u);
        // The insert reports false when the number is already in the set, which is how a shared
        // command shows up.
        EXPECT_TRUE(commands.insert(item->Command()).second)
            << "command " << item->Command() << " shared";
    }

    const UINT command = quit->Command();
    // Remove takes the item out of the list without freeing it, so it can join another. Under
    // Recent it comes after a.txt and b.txt, at position 2.
    menu.Items()->Remove(quit);
    recent->Add(quit);
    EXPECT_EQ(quit->Command(), command);
    EXPECT_EQ(InfoAt(recent->Handle(), 2).wID, command);
}

TEST(MenuHandleLifetimeTest, HandlesAreRefusedOnceTheirMenuIsFreed) {
    auto menu = std::make_unique<TPopupMenu>(nullptr);
    auto* const parent = new TMenuItem(menu.get());
    menu->Items()->Add(parent);
    // Without a sub-item the parent would have no handle to test.
    parent->Add(new TMenuItem(menu.get()));
    const HMENU menuHandle = menu->Handle();
    const HMENU subHandle = parent->Handle();
    ASSERT_TRUE(IsMenu(menuHandle));
    ASSERT_TRUE(IsMenu(subHandle));

    menu.reset();
    // Both the menu's handle and its sub-list's must be refused by each call, with the failure
    // value that call uses: false, -1 or 0xFFFFFFFF.
    for (const HMENU handle : {menuHandle, subHandle}) {
        EXPECT_FALSE(IsMenu(handle));
        EXPECT_EQ(GetMenuItemCount(handle), -1);
        MENUITEMINFO info;
        info.fMask = kAllFields;
        EXPECT_FALSE(GetMenuItemInfo(handle, 0, true, info));
        EXPECT_EQ(EnableMenuItem(handle, 0, MF_BYPOSITION | MF_GRAYED), 0xFFFFFFFFu);
    }
}

TEST(MenuHandleLifetimeTest, AFreedSubItemLeavesItsParentsList) {
    TPopupMenu menu(nullptr);
    auto* const parent = new TMenuItem(&menu);
    menu.Items()->Add(parent);
    auto* const first = new TMenuItem(&menu);
    auto* const second = new TMenuItem(&menu);
    parent->Add(first);
    parent->Add(second);
    const HMENU handle = parent->Handle();

    // The list still has one item, so the handle taken before stays valid, and second moves from
    // position 1 to 0.
    delete first;
    EXPECT_EQ(GetMenuItemCount(handle), 1);
    MENUITEMINFO info;
    info.fMask = MIIM_ID;
    ASSERT_TRUE(GetMenuItemInfo(handle, 0, true, info));
    EXPECT_EQ(info.wID, second->Command());
}

TEST_F(MenuHandleTest, DispatchPopupTellsTheListWhoseHandleItIs) {
    std::vector<std::string> told;
    menu.OnPopup = [&](TObject*) { told.push_back("menu"); };
    recent->OnClick = [&](TObject*) { told.push_back("recent"); };
    TPopupMenu other(nullptr);
    auto* const otherItem = new TMenuItem(&other);
    other.Items()->Add(otherItem);
    otherItem->Add(new TMenuItem(&other));

    // The menu's own handle runs OnPopup, and the handle of one of its items runs that item's
    // OnClick.
    EXPECT_TRUE(menu.DispatchPopup(menu.Handle()));
    EXPECT_TRUE(menu.DispatchPopup(recent->Handle()));
    EXPECT_FALSE(menu.DispatchPopup(other.Handle())) << "another menu's own list";
    EXPECT_FALSE(menu.DispatchPopup(otherItem->Handle())) << "another menu's item";
    EXPECT_FALSE(menu.DispatchPopup(nullptr));
    // The order shows one event for each accepted handle and none for the three refused ones.
    EXPECT_EQ(told, (std::vector<std::string>{"menu", "recent"}));
}

}  // namespace
