/*
 * Gives popup menu windows their own frame while their items are painted. DrawPopupMenuFrame finds
 * the window behind the item's canvas, has TakeOver subclass, cut and move it if PopupMenuWndProc
 * isn't installed yet, then draws two nested frames. From then on the window's messages go through
 * PopupMenuWndProc, which finds the replaced procedure in the window's user data, so that slot
 * must not be used for anything else. The item's level and the side its popup opens to decide
 * where the window is moved.
 */
#include "office/menus/PopupFrame.h"

#include "office/menus/AdvMenuStyler.h"
#include "office/menus/GradientBars.h"
#include "office/menus/MenuItemContext.h"
#include "office/menus/WholeWindowCanvas.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/WindowPaint.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WindowProcedures.h"

#include <algorithm>

namespace {

// The system's border and the right strip the frame cuts away; the nudges that put the cut
// window where the system's frame stood.
constexpr int kRegionRightCut = 18;
constexpr int kSubmenuShift = 17;
constexpr int kSubmenuNudge = 3;

// The item's place among the visible items of its parent.
int VisiblePosition(const TMenuItem* Item) {
    // An item that isn't shown gets the count of shown items, one past the last position. Item
    // must have a parent.
    const std::vector<TMenuItem*> shown = Item->Parent()->ShownItems();
    return int(std::find(shown.begin(), shown.end(), Item) - shown.begin());
}

TRect ScreenRectOf(HWND Window, const TMenuItem* Item) {
    TRect rect;
    if (!GetMenuItemRect(Window, Item->Parent()->Handle(), UINT(VisiblePosition(Item)), &rect)) {
        return TRect();
    }
    return rect;
}

void TakeOver(HWND Window, const TRect& WR, int Level, const TMenuItem* Item) {
    const LONG_PTR previous =
        SetWindowLongPtr(Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PopupMenuWndProc));
    // Stored before the region and position change, since those send the window messages that
    // PopupMenuWndProc already has to pass on.
    SetWindowLongPtr(Window, GWLP_USERDATA, previous);
    // Windows owns the region once it is set, so it isn't deleted here.
    SetWindowRgn(Window, CreateRectRgn(1, 1, WR.Width() - kRegionRightCut, WR.Height() - 1), true);
    constexpr UINT kMoveOnly = SWP_NOSIZE | SWP_NOZORDER;
    if (Level == 1) {
        SetWindowPos(Window, HWND_TOP, WR.Left - 1, WR.Top - 2, 0, 0, kMoveOnly);
        return;
    }
    // A window at 300 that opens to the right goes to 300 - 17 + 3 = 286, one that opens to the
    // left to 300 + 17 + 3 = 320.
    const int left = WR.Left + (SubmenuOpensRight(Item) ? -kSubmenuShift : kSubmenuShift);
    SetWindowPos(Window, HWND_TOP, left + kSubmenuNudge, WR.Top, 0, 0, kMoveOnly);
}

void FrameIn(TCanvas* Canvas, const TRect& R, TColor Color) {
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(Color);
    Canvas->FrameRect(R);
}

// The line on the frame's top edge under the bar item that dropped the popup down, in window
// coordinates; nothing when that item's rectangle is unknown.
void DrawJoinLine(TCanvas* Canvas, HWND Window, const TRect& WR, const TMenuItem* BarItem,
                  TColor Color) {
    TRect bar = ScreenRectOf(GetParent(Window), BarItem);
    if (bar.IsEmpty()) {
        return;
    }
    // From screen to window coordinates: a bar item from 100 to 160 over a window at 99 becomes 1
    // to 61. The line then covers 2 to 59, as LineTo leaves out its end point.
    OffsetRect(&bar, -WR.Left, -WR.Top);
    Canvas->Pen()->SetStyle(psSolid);
    Canvas->Pen()->SetColor(Color);
    Canvas->MoveTo(bar.Left + 1, 1);
    Canvas->LineTo(bar.Right - 1, 1);
}

}  // namespace

int ItemLevel(const TMenuItem* Item) {
    const TMenu* const menu = Item->GetParentMenu();
    const TMenuItem* const root = menu != nullptr ? menu->Items() : nullptr;
    int level = dynamic_cast<const TPopupMenu*>(menu) != nullptr ? 1 : 0;
    // In a main menu, an item in the sub-menu of a bar item's entry counts that entry and the bar
    // item, which gives 2.
    for (const TMenuItem* parent = Item->Parent(); parent != nullptr && parent != root;
         parent = parent->Parent()) {
        ++level;
    }
    return level;
}

void DrawPopupMenuFrame(TMenuItem* Item, TCanvas* Canvas) {
    const TAdvMenuItemContext context = AdvMenuItemContext(Item);
    const HWND window = WindowFromDC(Canvas->Handle());
    if (context.Styler == nullptr || window == nullptr || !IsWindow(window) || IsBarItem(Item)) {
        return;
    }
    const auto* const mainMenu = dynamic_cast<const TMainMenu*>(context.Menu);
    if (mainMenu != nullptr && window == mainMenu->WindowHandle()) {
        return;
    }
    TRect WR;
    GetWindowRect(window, &WR);
    const int level = ItemLevel(Item);
    // Done only while another procedure is installed: a second take-over would store
    // PopupMenuWndProc as its own predecessor, and passing a message on would then call itself
    // without end.
    if (GetWindowLongPtr(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&PopupMenuWndProc)) {
        TakeOver(window, WR, level, Item);
    }

    // Every level is framed along the edge its region leaves: a sub-menu framed 17 pixels further
    // in would cut through its items, one framed at the window's edge would lose its right side.
    TRect frame(1, 1, WR.Width() - 1 - kPopupRightStrip, WR.Height() - 1);
    WholeWindowCanvas whole(window);
    if (!whole.Valid()) {
        return;
    }
    TCustomAdvMenuStyler& styler = *context.Styler;
    const TColor background = styler.Background()->Color();
    FrameIn(whole.Canvas(), frame, styler.MenuBorderColor());
    // Has to follow the border, whose top edge it paints over in the background colour.
    if (level == 1 && Item->Parent() != nullptr && IsBarItem(Item->Parent())) {
        DrawJoinLine(whole.Canvas(), window, WR, Item->Parent(), background);
    }
    InflateRect(&frame, -1, -1);
    FrameIn(whole.Canvas(), frame, background);
}

LRESULT PopupMenuWndProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_ERASEBKGND) {
        return 1;
    }
    if ((Msg == WM_SHOWWINDOW && WParam == 0) || Msg == WM_CLOSE || Msg == WM_DESTROY) {
        SetWindowRgn(Window, nullptr, true);
    }
    const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtr(Window, GWLP_USERDATA));
    return CallWindowProc(previous, Window, Msg, WParam, LParam);
}

bool SubmenuOpensRight(const TMenuItem* Item) {
    if (IsBarItem(Item)) {
        return true;
    }
    if (!Item->Visible()) {
        return false;
    }
    const TMenuItem* const parent = Item->Parent();
    if (parent == nullptr) {
        return true;
    }
    TRect first;
    // With a null window, Windows finds the popup's window from the menu handle.
    if (!GetMenuItemRect(nullptr, parent->Handle(), 0, &first) ||
        (first.Width() == 0 && first.Height() == 0)) {
        return true;
    }
    if (!parent->Visible() || parent->Parent() == nullptr) {
        return false;
    }
    const TRect opener = ScreenRectOf(nullptr, parent);
    // With the opener's left edge at 100, a first sub-item at 240 gives true and one at 20 false.
    // On equal left edges the popup has to reach further right than the opener.
    return first.Left > opener.Left || (first.Left == opener.Left && first.Right > opener.Right);
}
