// The Window list of an MDI frame with a TAdvMainMenu: the menu takes the client's refresh over
// and lists the children sorted by caption after its marker line, as radio items that activate
// their child; the items it replaces are freed; the client gets its procedure back when the menu
// goes.
#include "office/menus/AdvMainMenu.h"
#include "office/menus/MdiWindowList.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Panel.h"
#include "tests/kit/UiInput.h"
#include "tools/office-demo/OfficeMenusDemo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The procedure as an integer, the form in which GetWindowLongPtr returns it.
const LONG_PTR kListProcedure = reinterpret_cast<LONG_PTR>(&MDIClientMenuWndProc);

class AdvMenuWindowList : public ::testing::Test {
protected:
    // The menu, its items and the Window menu are all in place before EndLoading, because that is
    // when the menu looks for the client to take over.
    AdvMenuWindowList() : frame(std::make_unique<TForm>(nullptr)) {
        frame->SetFormStyle(fsMDIForm);
        frame->SetBounds(50, 50, 500, 400);
        // Built as a loaded form is: the menu's Loaded takes the client over.
        frame->BeginLoading();
        menu = new TAdvMainMenu(frame.get());
        AddOfficeMenuItem(*menu, "&File");
        windowMenu = AddOfficeMenuItem(*menu, "&Window");
        AddOfficeMenuItem(*menu, "&Cascade", windowMenu);
        frame->SetMenu(menu);
        frame->SetWindowMenu(windowMenu);
        frame->EndLoading();
        UiInput::ShowForm(frame.get());
    }

    // The frame owns the child. Showing it also makes it the active one, so the child added last
    // is the one checked in the list.
    TForm* AddChild(const char* Caption) {
        auto* const child = new TForm(frame.get());
        child->SetFormStyle(fsMDIChild);
        child->SetCaption(QString::fromUtf8(Caption));
        child->SetBounds(0, 0, 200, 120);
        child->Show();
        return child;
    }
    HWND Client() const { return frame->ClientHandle(); }
    // The items after the marker.
    std::vector<TMenuItem*> ListItems() const {
        std::vector<TMenuItem*> items;
        const int marker = windowMenu->IndexOf(Marker());
        // Without a marker IndexOf gives a negative index. The test on marker then ends the loop
        // at once; otherwise it would start at 0 and return the fixed items as list items.
        for (int i = marker + 1; marker >= 0 && i < windowMenu->Count(); ++i) {
            items.push_back(windowMenu->Items(i));
        }
        return items;
    }
    // The marker is recognised by its special shortcut value. Its caption is that of an ordinary
    // separator line and would not identify it.
    TMenuItem* Marker() const { return menu->FindItemByShortCut(kWindowListMarker); }
    // Sends the message to the client directly and returns its answer, which is 0 where the list
    // is not served.
    LRESULT Refresh() const { return frame->MDIClient()->Perform(WM_MDIREFRESHMENU); }

    std::unique_ptr<TForm> frame;
    TAdvMainMenu* menu = nullptr;
    TMenuItem* windowMenu = nullptr;
};

TEST_F(AdvMenuWindowList, ListsTheChildrenSortedAfterTheMarker) {
    // Created in the order B, A, C, so that sorting by caption gives a different result from the
    // order of creation.
    TForm* const b = AddChild("B");
    TForm* const a = AddChild("A");
    TForm* const c = AddChild("C");
    ASSERT_EQ(GetWindowLongPtr(Client(), GWLP_WNDPROC), kListProcedure);
    // The client's earlier procedure is kept in its user data as well as in the menu.
    EXPECT_EQ(GetWindowLongPtr(Client(), GWLP_USERDATA), menu->OldMdiClientProcedure());
    EXPECT_EQ(Refresh(), reinterpret_cast<LRESULT>(menu->Handle()));

    TMenuItem* const marker = Marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Caption(), QStringLiteral("-"));
    EXPECT_EQ(marker->Parent(), windowMenu);
    EXPECT_EQ(marker->AutoLineReduction(), maAutomatic);
    const std::vector<TMenuItem*> items = ListItems();
    ASSERT_EQ(items.size(), 3u);
    TForm* const expected[] = {a, b, c};
    const char* const captions[] = {"1 A", "2 B", "3 C"};
    for (std::size_t i = 0; i < 3; ++i) {
        // The number is the position after sorting, so B, created first, becomes "2 B".
        EXPECT_EQ(items[i]->Caption(), QString::fromUtf8(captions[i]));
        EXPECT_TRUE(items[i]->RadioItem());
        EXPECT_EQ(items[i]->GroupIndex(), kWindowListGroup);
        // The tag carries the child's window handle, which ties the item to its form.
        EXPECT_EQ(items[i]->Tag, reinterpret_cast<std::intptr_t>(expected[i]->Handle()));
        EXPECT_EQ(items[i]->Checked(), expected[i] == c) << "the active child, C, is checked";
        // Owned by the Window menu, which is why the number of its components can show later
        // whether replaced items are freed.
        EXPECT_EQ(items[i]->Owner(), windowMenu);
        EXPECT_TRUE(items[i]->OnAdvancedDrawItem) << "painted like the rest of the menu";
    }

    Refresh();
    // The list is read afresh because a refresh replaces the items, and the pointers in the first
    // vector must not be used any more.
    const std::vector<TMenuItem*> again = ListItems();
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[1]->Caption(), QStringLiteral("2 B"));
    EXPECT_EQ(Marker(), marker) << "one marker";
}

TEST_F(AdvMenuWindowList, ClickingAnItemActivatesItsChildAndChecksIt) {
    TForm* const b = AddChild("B");
    AddChild("A");
    AddChild("C");
    TMenuItem* const itemB = ListItems()[1];
    ASSERT_EQ(itemB->Caption(), QStringLiteral("2 B"));
    // The click activates the child, and that rebuilds the list while the item's own click is
    // still running. Freeing the item at once would destroy it under its own handler.
    itemB->Click();
    EXPECT_EQ(frame->ActiveMDIChild(), b);
    EXPECT_TRUE(itemB->Checked()) << "the clicked item, replaced but not yet freed";
    // The new list must agree with the replaced item: B is checked and its neighbours are not.
    const std::vector<TMenuItem*> items = ListItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[1]->Checked());
    EXPECT_FALSE(items[0]->Checked());
    EXPECT_FALSE(items[2]->Checked());
    // The item pointer taken at the start is invalid after this call.
    MessageQueue::Serve();  // the replaced items go
}

TEST_F(AdvMenuWindowList, ReplacedItemsAreFreedOnceTheMessageIsDone) {
    TForm* const first = AddChild("First");
    TForm* const second = AddChild("Second");
    // Clears what creating the children left waiting, so the count taken next is a settled one.
    MessageQueue::Serve();
    const int owned = windowMenu->ComponentCount();
    for (int i = 0; i < 1000; ++i) {
        // Alternating between the two children changes the active one in each round, and with it
        // the list.
        frame->MDIClient()->ActivateChild(i % 2 == 0 ? *first : *second);
        // Serving in every hundredth round lets the items of many rebuilds pile up in between, so
        // they are freed in bulk as well as singly.
        if (i % 100 == 0) {
            MessageQueue::Serve();
        }
    }
    MessageQueue::Serve();
    // A higher count would mean replaced items had been left behind.
    EXPECT_EQ(windowMenu->ComponentCount(), owned);
    EXPECT_EQ(ListItems().size(), 2u);
}

TEST_F(AdvMenuWindowList, TheMarkerHidesOnceTheLastChildHasClosed) {
    TForm* const only = AddChild("Only");
    // A function rather than a stored value, because the shown items are needed both before and
    // after the child closes.
    const auto shown = [this] { return windowMenu->ShownItems(); };
    ASSERT_EQ(shown().size(), 3u);  // Cascade, the marker, "1 Only"
    delete only;
    MessageQueue::Serve();
    // The marker item itself remains in the menu and is merely not shown, so a later child can be
    // listed after it again.
    ASSERT_NE(Marker(), nullptr);
    EXPECT_TRUE(ListItems().empty());
    EXPECT_EQ(shown().size(), 1u) << "the marker would be last: not shown";
}

TEST_F(AdvMenuWindowList, FramesTheListDoesNotServeAnswerZeroAndKeepTheirMenus) {
    AddChild("Child");
    // No Window menu.
    frame->SetWindowMenu(nullptr);
    // Counted after the Window menu has been taken away, so the comparison covers the refresh
    // alone.
    const int items = windowMenu->Count();
    EXPECT_EQ(Refresh(), 0);
    EXPECT_EQ(windowMenu->Count(), items);

    // A form that is no MDI frame: a panel's parent is an ordinary form.
    TForm plain(nullptr);
    auto* const panel = new TPanel(&plain);
    panel->SetParent(&plain);
    // The procedure is called directly with the panel's handle, since nothing would install it on
    // a panel. It must find no MDI frame and answer 0.
    EXPECT_EQ(MDIClientMenuWndProc(panel->Handle(), WM_MDIREFRESHMENU, 0, 0), 0);

    // A frame whose menu is the platform's.
    TForm other(nullptr);
    other.SetFormStyle(fsMDIForm);
    auto* const plainMenu = new TMainMenu(&other);
    auto* const plainWindow = new TMenuItem(plainMenu);
    plainMenu->Items()->Add(plainWindow);
    other.SetMenu(plainMenu);
    other.SetWindowMenu(plainWindow);
    // This client was never taken over either. Its frame does have a Window menu, but the main
    // menu is not a TAdvMainMenu, so the list stays empty.
    EXPECT_EQ(MDIClientMenuWndProc(other.ClientHandle(), WM_MDIREFRESHMENU, 0, 0), 0);
    EXPECT_EQ(plainWindow->Count(), 0);
}

TEST_F(AdvMenuWindowList, FreeingTheMenuGivesTheClientItsProcedureBack) {
    AddChild("Child");
    ASSERT_EQ(GetWindowLongPtr(Client(), GWLP_WNDPROC), kListProcedure);
    // The frame lets go of the menu before the menu is deleted.
    frame->SetMenu(nullptr);
    delete menu;
    EXPECT_NE(GetWindowLongPtr(Client(), GWLP_WNDPROC), kListProcedure);
    // The user data held the saved procedure and is cleared together with the takeover.
    EXPECT_EQ(GetWindowLongPtr(Client(), GWLP_USERDATA), 0);

    // The platform's own list comes back.
    auto* const plainMenu = new TMainMenu(frame.get());
    auto* const plainWindow = new TMenuItem(plainMenu);
    plainMenu->Items()->Add(plainWindow);
    frame->SetMenu(plainMenu);
    frame->SetWindowMenu(plainWindow);
    Refresh();
    // A separator and one child. The platform's caption has an ampersand before the number, "&1
    // Child", where the menu's own list would give "1 Child", so the two lists can be told apart.
    ASSERT_EQ(plainWindow->Count(), 2);
    EXPECT_EQ(plainWindow->Items(1)->Caption(), QStringLiteral("&1 Child"));
}

TEST_F(AdvMenuWindowList, TakingOverASecondClientRestoresTheFirst) {
    const HWND first = Client();
    ASSERT_EQ(GetWindowLongPtr(first, GWLP_WNDPROC), kListProcedure);
    TForm second(nullptr);
    second.SetFormStyle(fsMDIForm);
    // The menu changes owner without being set as the second form's menu. The takeover follows the
    // owner, and Refresh makes the menu look for its client again.
    frame->SetMenu(nullptr);
    frame->RemoveComponent(menu);
    second.InsertComponent(menu);
    menu->Refresh();
    EXPECT_EQ(menu->MdiClientWindow(), second.ClientHandle());
    EXPECT_EQ(GetWindowLongPtr(second.ClientHandle(), GWLP_WNDPROC), kListProcedure);
    // A menu serves one client at a time: taking the second gives the first its procedure back and
    // clears the value saved there.
    EXPECT_NE(GetWindowLongPtr(first, GWLP_WNDPROC), kListProcedure);
    EXPECT_EQ(GetWindowLongPtr(first, GWLP_USERDATA), 0);
}

}  // namespace
