// The pager's link to its toolbar styler: choosing the styler in force, passing it on to the
// toolbars of its pages and to an office popup menu.
#include "office/menus/AdvPopupMenu.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/AdvToolBar.h"
#include "platform/ui/PopupMenu.h"

namespace AdvToolBar {

void TAdvToolBarPager::SetToolBarStyler(TCustomAdvToolBarStyler* Value) {
    if (Value == toolBarStyler_ && Value != nullptr) {
        return;
    }
    if (toolBarStyler_ != nullptr && toolBarStyler_ != internalToolBarStyler_) {
        toolBarStyler_->RemoveControl(this);
    }
    toolBarStyler_ = Value;
    if (Value != nullptr) {
        currentToolBarStyler_ = Value;
        Value->AddControl(this);
        FreeNotification(Value);
    } else {
        // Clearing the property leaves the own plain styler in force, not the office one.
        currentToolBarStyler_ = internalToolBarStyler_;
    }
    if (!HasState(csDestroying | csLoading)) {
        for (int i = 0; i < AdvPageCount(); ++i) {
            TAdvPage* const page = AdvPages(i);
            for (int c = 0; c < page->ControlCount(); ++c) {
                if (auto* const toolBar = dynamic_cast<TAdvToolBar*>(page->Controls(c))) {
                    // Written again so the toolbar reads its styler anew.
                    toolBar->SetParentStyler(toolBar->ParentStyler());
                }
            }
            page->Invalidate();
        }
    }
    StylerChanged(0);
    if (toolBarStyler_ != nullptr) {
        toolBarStyler_->ApplyStyleToPagers(toolBarStyler_->AdvStyle());
    }
    SetPopupMenu(popupMenu_);
    Invalidate();
}

void TAdvToolBarPager::SetPopupMenu(TPopupMenu* Value) {
    if (Value != popupMenu_ && Value != nullptr) {
        FreeNotification(Value);
    }
    popupMenu_ = Value;
    TControl::SetPopupMenu(Value);
    if (auto* const menu = dynamic_cast<TAdvPopupMenu*>(Value);
        menu != nullptr && currentToolBarStyler_ != nullptr) {
        menu->SetMenuStyler(currentToolBarStyler_->CurrentAdvMenuStyler());
    }
}

}  // namespace AdvToolBar
