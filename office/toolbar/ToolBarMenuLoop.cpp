// A menu-bar button's popup: the item's sub-items lent to a styled popup menu placed by the
// toolbar's dock edge and the monitor, given back once it has closed, and the closing message
// that lets the press which closed a popup not open it again.
#include "office/menus/AdvMainMenu.h"
#include "office/menus/AdvPopupMenu.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarButton.h"
#include "office/toolbar/ToolBarMenuHooks.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowPopupList.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemMetrics.h"

#include <memory>
#include <utility>
#include <vector>

namespace AdvToolBar {

namespace {

// Posted by the toolbar to itself: a popup of this toolbar has closed.
constexpr UINT kMenuClosedMessage = WM_USER + 0x1000;
// The room a popup keeps from the monitor's right and bottom edges.
constexpr int kPopupRightMargin = 52;
constexpr int kPopupBottomMargin = 10;
constexpr int kPopupAboveGap = 4;
constexpr UINT kMeasureStart = 10;

// The popup-list window's measure of an entry.
MEASUREITEMSTRUCT MeasureMenuEntry(const TMenuItem* Item) {
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_MENU;
    measure.itemID = Item->Command();
    measure.itemWidth = kMeasureStart;
    measure.itemHeight = kMeasureStart;
    WindowHandles::ControlOf(PopupList::Window())
        ->Perform(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
    return measure;
}

int VisibleEntries(const TMenuItem* Items) {
    int count = 0;
    for (int i = 0; i < Items->Count(); ++i) {
        count += Items->Items(i)->Visible() ? 1 : 0;
    }
    return count;
}

// Moves every sub-item of From under To, order kept.
void MoveSubItems(TMenuItem* From, TMenuItem* To) {
    while (From->Count() > 0) {
        TMenuItem* const item = From->Items(0);
        From->Remove(item);
        To->Add(item);
    }
}

}  // namespace

bool TAdvCustomToolBarButton::TakesMenuPath() const {
    return IsMenuButton() && !dropDownButton_ &&
           (dropDownMenu_ != nullptr || MenuItem() != nullptr);
}

void TAdvCustomToolBarButton::MenuPress() {
    Invalidate();
    const bool popupOpen = AdvToolBar() != nullptr && AdvToolBar()->MenuDropped();
    if ((!popupOpen && !menuBeingClosed_ && !menuDisplayed_) || internalClick_) {
        // Switched to an item without sub-items: the toolbar must not click it.
        const bool keepInternal = MenuItem() != nullptr && MenuItem()->Count() == 0;
        internalClick_ = internalClick_ && keepInternal;
        const std::shared_ptr<bool> alive = alive_;
        DoDropDown();
        if (*alive) {
            internalClick_ = false;
        }
    } else if (menuBeingClosed_) {
        menuBeingClosed_ = false;
    }
}

void TAdvCustomToolBarButton::DoDropDown() {
    if (!IsMenuButton()) {
        return;
    }
    state_ = absDropDown;
    Invalidate();
    CheckMenuDropdown();
}

bool TAdvCustomToolBarButton::CheckMenuDropdown() {
    if (Designing() || AdvToolBar() == nullptr) {
        return false;
    }
    if ((dropDownMenu_ != nullptr && dropDownMenu_->AutoPopup()) || MenuItem() != nullptr) {
        return AdvToolBar()->DropDownButtonMenu(this);
    }
    return false;
}

void TAdvCustomToolBar::PostMenuClosed() {
    PostMessage(this, kMenuClosedMessage);
}

bool TAdvCustomToolBar::HandleMenuMessage(TMessage& Message) {
    if (Message.Msg != kMenuClosedMessage) {
        return false;
    }
    MenuClosed();
    return true;
}

TPoint TAdvCustomToolBar::MenuPopupPoint(TAdvCustomToolBarButton* Button, int Width) const {
    TAdvPopupMenu* const popup = tempMenu_ != nullptr ? tempMenu_ : Button->DropDownMenu();
    if (position_ == daLeft) {
        return Button->ClientToScreen(TPoint(Button->ClientWidth(), 1));
    }
    if (position_ == daRight) {
        const TPoint p = Button->ClientToScreen(TPoint(0, 1));
        return TPoint(p.X - Width, p.Y);
    }
    TPoint p = Button->ClientToScreen(TPoint(0, Button->ClientHeight()));
    if (popup->IsRightToLeft()) {
        p.X += Button->Width();
    }
    const TMenuItem* const items = popup->Items();
    int height = 0;
    if (position_ == daTop) {
        for (int i = 0; i < items->Count(); ++i) {
            if (items->Items(i)->Visible()) {
                height += int(MeasureMenuEntry(items->Items(i)).itemHeight);
            }
        }
    } else {
        height = GetSystemMetrics(SM_CYMENU) * items->Count();
    }
    const TMonitor* const monitor = Screen->MonitorFromPoint(p);
    const int bottom = monitor != nullptr ? monitor->BoundsRect().Bottom : Screen->Height();
    const int right = monitor != nullptr ? monitor->BoundsRect().Right : Screen->Width();
    if (p.Y + height + kPopupBottomMargin > bottom) {
        p.Y -= Button->Height() + height + kPopupAboveGap;
    }
    if (p.X + Width + kPopupRightMargin > right) {
        p.X = right - Width - kPopupRightMargin;
    }
    return p;
}

bool TAdvCustomToolBar::DropDownButtonMenu(TAdvCustomToolBarButton* Button) {
    if (Button == nullptr) {
        return false;
    }
    captureChangeCancels_ = false;
    TAdvPopupMenu* popup = Button->DropDownMenu();
    if (popup == nullptr) {
        TMenuItem* const item = Button->MenuItem();
        if (item == nullptr) {
            PostMenuClosed();
            return false;
        }
        const std::shared_ptr<bool> alive = menuBarAlive_;
        if (!(Button->InternalClick() && item->Count() == 0)) {
            item->Click();
            // The item's handler may have freed the toolbar or changed its menu.
            if (!*alive || IndexOfToolBarControl(Button) < 0 || Button->MenuItem() != item) {
                if (*alive) {
                    PostMenuClosed();
                }
                return false;
            }
        }
        // No popup of this toolbar is open now: one left over gives its items back.
        GiveBackButtonMenu();
        tempMenu_ = new TAdvPopupMenu(this);
        if (TMenu* const parentMenu = item->GetParentMenu()) {
            tempMenu_->SetBiDiMode(parentMenu->BiDiMode());
            tempMenu_->SetAutoHotkeys(parentMenu->AutoHotkeys());
            tempMenu_->SetImages(parentMenu->Images());
            if (auto* const advMenu = dynamic_cast<TAdvMainMenu*>(parentMenu)) {
                tempMenu_->SetDisabledImages(advMenu->DisabledImages());
            }
        }
        tempMenu_->SetHelpContext(item->HelpContext());
        tempMenu_->SetTrackButton(tbLeftButton);
        buttonMenu_ = item;
        FreeNotification(buttonMenu_);
        AddMDIChildItems();
        MoveSubItems(item, tempMenu_->Items());
        popup = tempMenu_;
    }
    const std::shared_ptr<bool> alive = menuBarAlive_;
    const std::shared_ptr<bool> buttonAlive = Button->AliveToken();
    bool hooked = false;
    const auto unhook = [&] {
        if (hooked && *alive && MenuHooks::MenuHookToolBar() == this) {
            MenuHooks::RemoveMenuFilterHook();
        }
    };
    try {
        if (!HasState(csDesigning)) {
            popup->DispatchPopup(popup->Handle());
        }
        const int visible = VisibleEntries(popup->Items());
        SendCancelMode(this);
        popup->SetPopupComponent(this);
        hooked = popup->Items()->Count() > 0 && menu_ != nullptr;
        if (hooked) {
            MenuHooks::InstallMenuFilterHook(this, IndexOfToolBarControl(Button));
        }
        SetHotMenuIndex(-1);
        int width = 0;
        int widest = -1;
        for (int i = 0; i < popup->Items()->Count(); ++i) {
            const TMenuItem* const entry = popup->Items()->Items(i);
            const int text = Canvas()->TextWidth(entry->Caption()) +
                             Canvas()->TextWidth(ShortCutToText(entry->ShortCut()));
            if (text > widest) {
                widest = text;
                width = int(MeasureMenuEntry(entry).itemWidth);
            }
        }
        const TPoint at = MenuPopupPoint(Button, width);
        menuDropped_ = true;
        if (TCustomAdvToolBarStyler* const styler = CurrentToolBarStyler()) {
            popup->SetMenuStyler(styler->CurrentAdvMenuStyler());
        }
        if (popup->Items()->Count() > 0 && visible > 0) {
            Button->SetMenuDisplayed(true);
            const auto orphan = std::make_shared<TAdvPopupMenu*>(nullptr);
            showingPopup_ = orphan;
            popup->Popup(at.X, at.Y);
            if (!*alive) {
                delete *orphan;
                return false;
            }
            showingPopup_.reset();
            lastMenuButton_ = *buttonAlive ? Button : nullptr;
        }
    } catch (...) {
        unhook();
        if (*alive) {
            PostMenuClosed();
        }
        throw;
    }
    unhook();
    if (!*buttonAlive || IndexOfToolBarControl(Button) < 0) {
        PostMenuClosed();
        return false;
    }
    menuButton_ = Button;
    Button->ResetState();
    // Esc or a switch closed the popup: keyboard menu mode goes on from this button.
    if (MenuHooks::KeepModal() && menuFocused_) {
        SetHotMenuButton(Button);
    }
    PromoteControl(Button);
    PostMenuClosed();
    return true;
}

void TAdvCustomToolBar::RestoreButtonMenu() {
    // Only once the popup's call has returned (FMenuButton set): a late closing message of a
    // popup switched away from must not take the items of the one open now.
    if (buttonMenu_ == nullptr || menuButton_ == nullptr || menuButton_->MenuItem() == nullptr ||
        tempMenu_ == nullptr) {
        return;
    }
    GiveBackButtonMenu();
}

void TAdvCustomToolBar::GiveBackButtonMenu() {
    if (buttonMenu_ != nullptr && tempMenu_ != nullptr) {
        MoveSubItems(tempMenu_->Items(), buttonMenu_);
        RemoveFreeNotification(buttonMenu_);
    }
    RemoveMDIChildItems();
    delete tempMenu_;
    tempMenu_ = nullptr;
    menuButton_ = nullptr;
    buttonMenu_ = nullptr;
}

void TAdvCustomToolBar::MenuClosed() {
    TAdvCustomToolBarButton* const button = lastMenuButton_;
    RestoreButtonMenu();
    if (button != nullptr && Parent() != nullptr && menu_ != nullptr && !button->InternalClick()) {
        if (MouseInput::FindControlAtScreen(MouseInput::CursorPos(), true) == button) {
            // The press that closed the popup must not open it again; the mouse-up posted
            // behind it reaches the button and clears the mark.
            button->SetMenuBeingClosed(true);
            const TPoint p = ScreenToClient(button->ClientToScreen(TPoint(1, 1)));
            PostMessage(this, WM_LBUTTONUP, MK_LBUTTON,
                        LPARAM((p.Y & 0xFFFF) << 16 | (p.X & 0xFFFF)));
        }
    }
    menuDropped_ = false;
    if (button != nullptr) {
        button->SetMenuDisplayed(false);
        button->Invalidate();
    }
    captureChangeCancels_ = true;
}

void TAdvCustomToolBar::LeaveMenuBar() {
    *menuBarAlive_ = false;
    // A loop still running for this toolbar ends, and the hooks no longer name it. The items
    // may be gone already: none is told of the highlight.
    inMenuLoop_ = false;
    menuFocused_ = false;
    ReleaseMenuCapture();
    MenuHooks::ToolBarGone(this);
    if (showingPopup_ && tempMenu_ != nullptr) {
        // The popup is open: it closes, and the call showing it frees it once it returns.
        for (TMenuWindow* const window : std::vector<TMenuWindow*>(TMenuWindow::Open())) {
            if (window->ParentItem() != nullptr &&
                window->ParentItem()->GetParentMenu() == tempMenu_) {
                window->Perform(WM_CANCELMODE);
            }
        }
        if (buttonMenu_ != nullptr) {
            MoveSubItems(tempMenu_->Items(), buttonMenu_);
        }
        RemoveComponent(tempMenu_);
        *showingPopup_ = std::exchange(tempMenu_, nullptr);
    }
    // The lent sub-items go back to their menu rather than dying with the popup.
    GiveBackButtonMenu();
}

}  // namespace AdvToolBar
