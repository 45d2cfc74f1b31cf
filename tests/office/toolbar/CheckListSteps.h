// What a user does to reach a toolbar's check-list: open the drop-down, point at "Add or Remove
// Buttons", then at the toolbar's entry, whose sub-menu lists the items.
#pragma once

#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/CheckListPopup.h"
#include "office/toolbar/OptionSelector.h"
#include "tests/kit/UiInput.h"

namespace CheckListSteps {

inline TPoint CentreOfRect(const TRect& R) {
    return TPoint((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
}

// The panel listing the toolbar's items, or nullptr when a step did not open what it should.
inline AdvToolBar::TATBPopupPanel* OpenItemList(AdvToolBar::TAdvCustomToolBar* ToolBar) {
    ToolBar->ShowOptionDropDown(0, 0, false);
    AdvToolBar::TControlSelectorPanel* const options = ToolBar->OptionWindowPanel();
    const TPoint entry = CentreOfRect(options->AddAndRemoveBtn().BRect);
    UiInput::MouseMove(options, entry.X, entry.Y);
    AdvToolBar::TATBPopupWindow* const checkList = options->AddAndRemovePopup();
    if (checkList == nullptr || !checkList->Visible()) {
        return nullptr;
    }
    AdvToolBar::TATBPopupPanel* const root = checkList->PopupPanel();
    const TPoint caption = CentreOfRect(checkList->Items()->GetItem(0)->BoundRect);
    UiInput::MouseMove(root, caption.X, caption.Y);
    AdvToolBar::TATBPopupWindow* const items = root->ItemPopup();
    return items != nullptr && items->Visible() ? items->PopupPanel() : nullptr;
}

}  // namespace CheckListSteps
