// The toolbar as a form's menu bar: the menu-bar buttons made for the menu's top-level items,
// their refresh, the merging of a second menu, the owner form and the shortcut check.
#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanelBase.h"
#include "office/toolbar/ToolBarMenuButton.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

#include <memory>
#include <vector>

namespace AdvToolBar {

namespace {

TAdvCustomToolBarButton* AsMenuButton(TControl* Control) {
    auto* const button = dynamic_cast<TAdvCustomToolBarButton*>(Control);
    return button != nullptr && button->IsMenuButton() ? button : nullptr;
}

bool IsOwnMenuButton(TControl* Control) {
    const TAdvCustomToolBarButton* const button = AsMenuButton(Control);
    return button != nullptr && button->ToolBarCreated();
}

int CountItemsBelow(const TMenuItem* Item) {
    int count = 0;
    for (int i = 0; i < Item->Count(); ++i) {
        count += 1 + CountItemsBelow(Item->Items(i));
    }
    return count;
}

// The item's GroupIndex, 0 for a button without an item.
int ItemGroup(TControl* Control) {
    const TAdvCustomToolBarButton* const button = AsMenuButton(Control);
    return button != nullptr && button->MenuItem() != nullptr ? button->MenuItem()->GroupIndex()
                                                              : 0;
}

// Runs the action of a glow button or toolbar button with the shortcut; searches windowed
// controls through their children at every depth.
bool FindActionShortCut(TControl* Control, TShortCut ShortCut) {
    auto* const action = dynamic_cast<TCustomAction*>(Control->Action());
    auto* const glowButton = dynamic_cast<TAdvCustomGlowButton*>(Control);
    auto* const toolBarButton = dynamic_cast<TAdvCustomToolBarButton*>(Control);
    if (action != nullptr && action->ShortCut() == ShortCut &&
        (glowButton != nullptr || toolBarButton != nullptr)) {
        if (!action->Execute()) {
            if (glowButton != nullptr) {
                glowButton->Click();
            } else {
                toolBarButton->ActionClick();
            }
        }
        return true;
    }
    if (auto* const container = dynamic_cast<TWinControl*>(Control)) {
        for (int i = 0; i < container->ControlCount(); ++i) {
            if (FindActionShortCut(container->Controls(i), ShortCut)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void TAdvCustomToolBar::SetMenu(TMainMenu* Value) {
    if (Value == menu_) {
        return;
    }
    if ((ControlStyle() & csAcceptsControls) != 0) {
        // csMenuEvents: the form hands its keyboard-menu command to the menu bar.
        SetControlStyle(csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks |
                        csMenuEvents);
        RecreateWnd();
    }
    if (menu_ != nullptr) {
        FreeToolBarMenuButtons(false);
        RemoveFreeNotification(menu_);
    }
    menu_ = Value;
    if (menu_ == nullptr) {
        return;
    }
    FreeNotification(menu_);
    if (!Loading() || menu_->Images() != nullptr) {
        SetImages(menu_->Images());
    }
    TMenuItem* const items = menu_->Items();
    for (int i = 0; i < items->Count(); ++i) {
        // Owned by the toolbar at once, so nothing leaks when the set-up raises.
        auto* const button = new TAdvToolBarMenuButton(this);
        button->SetGrouped(true);
        button->SetParent(this);
        button->SetShowCaption(true);
        button->SetMenuItem(items->Items(i));
        button->SetToolBarCreated(true);
        button->SetAutoSize(true);
    }
    // The buttons joined the item list where their position put them: give them the items in
    // menu order from left to right.
    int next = 0;
    for (int i = 0; i < ToolBarControlCount() && next < items->Count(); ++i) {
        if (IsOwnMenuButton(ToolBarControls(i))) {
            AsMenuButton(ToolBarControls(i))->SetMenuItem(items->Items(next++));
        }
    }
}

void TAdvCustomToolBar::FreeToolBarMenuButtons(bool MergedOnly) {
    for (int i = ToolBarControlCount() - 1; i >= 0; --i) {
        const TAdvCustomToolBarButton* const button = AsMenuButton(ToolBarControls(i));
        if (button != nullptr &&
            (MergedOnly ? button->MergedMenuButton() : button->ToolBarCreated())) {
            delete button;
        }
    }
}

void TAdvCustomToolBar::UpdateMenu() {
    if (menu_ == nullptr) {
        return;
    }
    const TMenuItem* const items = menu_->Items();
    for (int i = 0; i < items->Count(); ++i) {
        TMenuItem* const item = items->Items(i);
        TAdvCustomToolBarButton* shown = nullptr;
        for (int c = 0; c < ToolBarControlCount() && shown == nullptr; ++c) {
            if (IsOwnMenuButton(ToolBarControls(c)) &&
                AsMenuButton(ToolBarControls(c))->MenuItem() == item) {
                shown = AsMenuButton(ToolBarControls(c));
            }
        }
        if (shown == nullptr) {
            TMainMenu* const menu = menu_;
            SetMenu(nullptr);
            SetMenu(menu);
            return;
        }
        shown->SetMenuItem(item);
    }
}

void TAdvCustomToolBar::MergeMenu(TMainMenu* AMenu) {
    if (AMenu == nullptr || menu_ == nullptr) {
        RemoveMergedMenuButtons();
        if (mergedMenu_ != nullptr) {
            RemoveFreeNotification(mergedMenu_);
        }
        mergedMenu_ = nullptr;
        return;
    }
    if (AMenu == mergedMenu_ || AMenu == menu_) {
        return;
    }
    if (mergedMenu_ != nullptr) {
        RemoveMergedMenuButtons();
        RemoveFreeNotification(mergedMenu_);
    }
    mergedMenu_ = AMenu;
    BuildMergedMenuButtons();
    FreeNotification(mergedMenu_);
}

void TAdvCustomToolBar::UnmergeMenu(TMainMenu* AMenu) {
    if (AMenu != nullptr && AMenu == mergedMenu_) {
        MergeMenu(nullptr);
    }
}

void TAdvCustomToolBar::BuildMergedMenuButtons() {
    std::vector<TControl*> taken;
    TMenuItem* const items = mergedMenu_->Items();
    for (int i = 0; i < items->Count(); ++i) {
        TMenuItem* const item = items->Items(i);
        TAdvCustomToolBarButton* target = nullptr;
        for (int c = 0; item->GroupIndex() != 0 && c < ToolBarControlCount() && !target; ++c) {
            TControl* const control = ToolBarControls(c);
            if (IsOwnMenuButton(control) && ItemGroup(control) == item->GroupIndex() &&
                std::find(taken.begin(), taken.end(), control) == taken.end()) {
                target = AsMenuButton(control);
            }
        }
        if (target == nullptr) {
            auto* const button = new TAdvToolBarMenuButton(this);
            button->SetGrouped(true);
            button->SetShowCaption(true);
            button->SetAutoSize(true);
            button->SetParent(this);
            target = button;
        }
        taken.push_back(target);
        target->SetMenuItem(item);
        target->SetMergedMenuButton(true);
    }
    OrderMenuButtonsByGroup();
}

// A selection sort by GroupIndex within each run of menu buttons up to one of GroupIndex 0.
void TAdvCustomToolBar::OrderMenuButtonsByGroup() {
    for (int i = 0; i < ToolBarControlCount(); ++i) {
        if (AsMenuButton(ToolBarControls(i)) == nullptr) {
            continue;
        }
        int best = -1;
        for (int j = i; j < ToolBarControlCount(); ++j) {
            TAdvCustomToolBarButton* const button = AsMenuButton(ToolBarControls(j));
            if (button == nullptr || !(button->ToolBarCreated() || button->MergedMenuButton())) {
                continue;
            }
            if (ItemGroup(button) == 0) {
                break;
            }
            if (best < 0 || ItemGroup(button) < ItemGroup(ToolBarControls(best))) {
                best = j;
            }
        }
        if (best > i) {
            MoveToolBarControl(best, i);
        }
    }
}

void TAdvCustomToolBar::RemoveMergedMenuButtons() {
    FreeToolBarMenuButtons(true);
    UpdateMenu();
}

void TAdvCustomToolBar::MenuLinkRemoved(TComponent* AComponent) {
    if (AComponent == nullptr) {
        return;
    }
    if (AComponent == menu_) {
        // The menu's items are gone already; only the buttons made for them go with it.
        mergedMenu_ = nullptr;
        SetMenu(nullptr);
    }
    if (AComponent == mergedMenu_) {
        UnmergeMenu(mergedMenu_);
    }
    if (AComponent == buttonMenu_) {
        // The item is gone: its lent sub-items go with the popup.
        buttonMenu_ = nullptr;
    }
    // A handler run from a popup may free the buttons the menu loop still names.
    if (AComponent == menuButton_) {
        // Its popup has closed: the lent sub-items go back before the button is forgotten.
        GiveBackButtonMenu();
    }
    if (AComponent == lastMenuButton_) {
        lastMenuButton_ = nullptr;
    }
    if (AComponent == nextMenuHotButton_) {
        nextMenuHotButton_ = nullptr;
    }
}

int TAdvCustomToolBar::CountMenuItems() const {
    return menu_ != nullptr ? CountItemsBelow(menu_->Items()) : 0;
}

TCustomForm* TAdvCustomToolBar::GetOwnerForm() const {
    TWinControl* control = currentDock_ != nullptr ? static_cast<TWinControl*>(currentDock_)
                           : lastDock_ != nullptr  ? static_cast<TWinControl*>(lastDock_)
                                                   : Parent();
    for (; control != nullptr; control = control->Parent()) {
        if (auto* const form = dynamic_cast<TCustomForm*>(control)) {
            return form;
        }
    }
    return nullptr;
}

bool TAdvCustomToolBar::IsShortCut(std::uint16_t Key, TShiftState Shift, bool ConsiderButtons) {
    if (menu_ != nullptr && menu_->IsShortCut(Key, Shift)) {
        return true;
    }
    if (!ConsiderButtons) {
        return false;
    }
    const TShortCut shortCut = ::ShortCut(Key, Shift);
    for (int i = 0; i < ToolBarControlCount(); ++i) {
        if (FindActionShortCut(ToolBarControls(i), shortCut)) {
            return true;
        }
    }
    return false;
}

}  // namespace AdvToolBar
