#include "office/menus/AdvPopupMenu.h"

#include "office/menus/MenuItemContext.h"
#include "platform/ui/FreeWatch.h"
#include "platform/ui/MenuWindowPopupList.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WinControl.h"

namespace {

// Where the measuring of the first item starts.
constexpr UINT kFirstItemMeasureStart = 10;
// Beyond its first item's width, the room a left-aligned popup needs before the desktop's
// right edge.
constexpr int kPopupFrameSlack = 51;
constexpr int kPopupCenterShift = 8;

}  // namespace

int AdvPopupX(int X, int FirstItemWidth, TPopupAlignment Alignment, int DesktopWidth) {
    if (Alignment == paRight && X - kPopupRightStrip - (FirstItemWidth + kPopupRightStrip) >= 0) {
        X += kPopupRightStrip;
    } else if (Alignment == paLeft && DesktopWidth <= X + FirstItemWidth + kPopupFrameSlack) {
        X += kPopupRightStrip;
    } else if (Alignment == paCenter) {
        X += kPopupCenterShift;
    }
    return X >= DesktopWidth ? DesktopWidth - 1 : X;
}

TAdvPopupMenu::TAdvPopupMenu(TComponent* AOwner) : TAdvMenuBase<TPopupMenu>(AOwner) {}

int TAdvPopupMenu::MeasuredFirstItemWidth() {
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_MENU;
    measure.itemID = Items()->Items(0)->Command();
    measure.itemWidth = kFirstItemMeasureStart;
    measure.itemHeight = kFirstItemMeasureStart;
    const HWND window = PopupList::Window();
    WindowHandles::ControlOf(window)->Perform(WM_MEASUREITEM, 0,
                                              reinterpret_cast<LPARAM>(&measure));
    return int(measure.itemWidth);
}

void TAdvPopupMenu::Popup(int X, int Y) {
    if (Items()->Count() == 0) {
        TPopupMenu::Popup(X, Y);
        return;
    }
    const int x = AdvPopupX(X, MeasuredFirstItemWidth(), Alignment(), Screen->Width());
    const TFreeWatch self(this);
    TPopupMenu::Popup(x, Y);
    if (self.Freed()) {
        return;  // freed with its form while it showed
    }
    // The chosen item's click is still queued: a handler here that frees the menu drops it.
    if (OnClose) {
        OnClose(this);
    }
}

void TAdvPopupMenu::PopupAtCursor() {
    Popup(Mouse->CursorPos());
}

void TAdvPopupMenu::MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild) {
    if (DirectUpdate()) {
        HookItems(Source);
        if (!MenuUpdating()) {
            RefreshStyle(false);
        }
    } else if (MenuUpdating()) {
        RefreshStyle(false);
    } else {
        HookItems(Source);
    }
    TPopupMenu::MenuChanged(Sender, Source, Rebuild);
}
