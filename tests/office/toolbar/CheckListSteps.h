// What a user does to reach a toolbar's check-list: open the drop-down, point at "Add or Remove
// Buttons", then at the toolbar's entry, whose sub-menu lists the items.
#pragma once

#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/CheckListPopup.h"
#include "office/toolbar/OptionSelector.h"
#include "tests/kit/UiInput.h"

#include <functional>

namespace CheckListSteps {

inline TPoint CentreOfRect(const TRect& R) {
    return TPoint((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
}

// The panel listing the toolbar's items, or nullptr when a step did not open what it should.
// CheckListUp, when given, runs once the check-list shows and before the pointer moves on to its
// entry (a user's hand is that slow: a test can wait there for the window system's word on the
// check-list); its false stops the steps.
inline AdvToolBar::TATBPopupPanel* OpenItemList(
    AdvToolBar::TAdvCustomToolBar* ToolBar,
    const std::function<bool(AdvToolBar::TATBPopupWindow&)>& CheckListUp = {}) {
    ToolBar->ShowOptionDropDown(0, 0, false);
    AdvToolBar::TControlSelectorPanel* const options = ToolBar->OptionWindowPanel();
    const TPoint entry = CentreOfRect(options->AddAndRemoveBtn().BRect);
    UiInput::MouseMove(options, entry.X, entry.Y);
    AdvToolBar::TATBPopupWindow* const checkList = options->AddAndRemovePopup();
    if (checkList == nullptr || !checkList->Visible() ||
        (CheckListUp && !CheckListUp(*checkList))) {
        return nullptr;
    }
    AdvToolBar::TATBPopupPanel* const root = checkList->PopupPanel();
    const TPoint caption = CentreOfRect(checkList->Items()->GetItem(0)->BoundRect);
    UiInput::MouseMove(root, caption.X, caption.Y);
    AdvToolBar::TATBPopupWindow* const items = root->ItemPopup();
    return items != nullptr && items->Visible() ? items->PopupPanel() : nullptr;
}

}  // namespace CheckListSteps
