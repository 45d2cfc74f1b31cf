/*
 * Rebuilds the Window menu's list of MDI children each time the client is asked to refresh it, and
 * activates a child when its item is clicked. MDIClientMenuWndProc catches the refresh message;
 * RefreshWindowList then clears the old items after the marker line and adds one for each child in
 * caption order. The item's Tag carries the child's window handle from there to
 * WindowListItemClick. Activating a child can cause another refresh, so old items must outlive
 * their removal from the menu.
 */
#include "office/menus/MdiWindowList.h"

#include "office/menus/AdvMainMenu.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WindowProcedures.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct WindowListEntry {
    String caption;
    HWND window;
};

TCustomForm* ScreenFormOfWindow(HWND Window) {
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* const form = Screen->Forms(i);
        // Only forms that already have a window are compared.
        if (form->HandleAllocated() && form->Handle() == Window) {
            return form;
        }
    }
    return nullptr;
}

// The children that are not going, sorted by caption (equal captions all kept).
std::vector<WindowListEntry> SortedChildren(TCustomForm& Frame) {
    std::vector<WindowListEntry> entries;
    for (int i = 0; i < Frame.MDIChildCount(); ++i) {
        TCustomForm* const child = Frame.MDIChildren(i);
        if (!child->HasState(csDestroying)) {
            entries.push_back({child->Caption(), child->Handle()});
        }
    }
    // The stable sort leaves children whose captions differ only in case, or not at all, in the
    // frame's order.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& A, const auto& B) {
        return QString::compare(A.caption, B.caption, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

// The marker line in the Window menu, made when the menu has none; the list after it is taken
// out of the Window menu and handed to the menu to free.
void PrepareMarker(TAdvMainMenu& Menu, TMenuItem& WindowMenu, const TCustomForm& Frame) {
    TMenuItem* marker = Menu.FindItemByShortCut(kWindowListMarker);
    // The shortcut value finds the line; the caption check turns down an item that merely has the
    // same shortcut.
    if (marker == nullptr || marker->Caption() != QStringLiteral("-")) {
        marker = new TMenuItem(&WindowMenu);
        marker->SetCaption(QStringLiteral("-"));
        marker->SetShortCut(kWindowListMarker);
        marker->SetAutoLineReduction(maAutomatic);
        marker->SetVisible(Frame.MDIChildCount() > 0);
        WindowMenu.Add(marker);
        // A new line is added at the end, so there is nothing after it to take out.
        return;
    }
    std::vector<TMenuItem*> previous;
    const int markerIndex = WindowMenu.IndexOf(marker);
    if (markerIndex >= 0) {
        // Delete moves the later items up, so the same index is read and removed until none is
        // left: with the marker at 3 and 6 items, index 4 goes twice. Whatever stands after the
        // marker is taken out, whether the list made it or not.
        while (WindowMenu.Count() > markerIndex + 1) {
            previous.push_back(WindowMenu.Items(markerIndex + 1));
            WindowMenu.Delete(markerIndex + 1);
        }
    }
    if (!previous.empty()) {
        // Not deleted here, because one of them may be the item whose click caused this refresh,
        // and WindowListItemClick still uses it afterwards.
        Menu.RetireWindowListItems(std::move(previous));
    }
}

LRESULT RefreshWindowList(HWND Client) {
    TCustomForm* const frame = ScreenFormOfWindow(GetParent(Client));
    if (frame == nullptr || frame->FormStyle() != fsMDIForm || frame->WindowMenu() == nullptr) {
        return 0;
    }
    auto* const menu = dynamic_cast<TAdvMainMenu*>(frame->Menu());
    if (menu == nullptr) {
        return 0;
    }
    TMenuItem& windowMenu = *frame->WindowMenu();
    // The early returns all lie above, so each BeginUpdate meets its EndUpdate.
    menu->BeginUpdate();
    PrepareMarker(*menu, windowMenu, *frame);
    TCustomForm* const active = frame->ActiveMDIChild();
    const HWND activeWindow = active != nullptr ? active->Handle() : nullptr;
    const std::vector<WindowListEntry> entries = SortedChildren(*frame);
    for (std::size_t j = 0; j < entries.size(); ++j) {
        auto* const item = new TMenuItem(&windowMenu);
        // Numbers start at 1, so "beta" and "Alpha" become "1 Alpha" and "2 beta". The caption is
        // filled in last, so a percent sign in it is not taken for a place marker.
        item->SetCaption(QStringLiteral("%1 %2").arg(j + 1).arg(entries[j].caption));
        item->Tag = reinterpret_cast<std::intptr_t>(entries[j].window);
        item->OnClick = WindowListItemClick;
        item->SetRadioItem(true);
        item->SetGroupIndex(kWindowListGroup);
        item->SetChecked(activeWindow != nullptr && activeWindow == entries[j].window);
        windowMenu.Add(item);
    }
    menu->EndUpdate();
    return reinterpret_cast<LRESULT>(menu->Handle());
}

}  // namespace

LRESULT MDIClientMenuWndProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_MDIREFRESHMENU) {
        return RefreshWindowList(Window);
    }
    // Read again for each message, so the client's user data must go on holding the replaced
    // procedure while this one is installed.
    const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtr(Window, GWLP_USERDATA));
    return CallWindowProc(previous, Window, Msg, WParam, LParam);
}

void WindowListItemClick(TObject* Sender) {
    auto* const item = dynamic_cast<TMenuItem*>(Sender);
    if (item == nullptr || item->Tag == 0) {
        return;
    }
    // The list's items are owned by the Window menu item, which knows its menu even after
    // the refresh this click causes has taken them out of it.
    const auto* const windowMenu = dynamic_cast<const TMenuItem*>(item->Owner());
    const auto* const menu =
        windowMenu != nullptr ? dynamic_cast<TAdvMainMenu*>(windowMenu->GetParentMenu()) : nullptr;
    TControl* const client =
        menu != nullptr ? WindowHandles::ControlOf(menu->MdiClientWindow()) : nullptr;
    // A refresh may run inside this call, so the item can already be out of the Window menu when
    // it is checked.
    if (client != nullptr && client->Perform(WM_MDIACTIVATE, WPARAM(item->Tag)) == 0) {
        item->SetChecked(true);
    }
}
