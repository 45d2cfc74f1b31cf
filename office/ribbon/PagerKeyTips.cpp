// The tab level of the ribbon's key tips: showing and hiding the badges of the tabs (and of
// the quick access toolbar and the application button), the badge windows themselves, and
// the focus the ribbon gives back once a key tip has done its work.
#include "office/glow/GlowKeyTip.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/RibbonChildNotify.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/ui/Forms.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowHandles.h"
#include "platform/ui/WindowPlacement.h"

namespace AdvToolBar {

namespace {

// How far up the window parents a focus search looks.
constexpr int kMaxKeyTipParentSteps = 50;

}  // namespace

void TAdvToolBarPager::ShowTabShortCutHints() {
    if (!tabShortCutHintShowing_) {
        SetMouseCapture(true);
    }
    for (int i = 0; i < AdvPageCount(); ++i) {
        AdvPages(i)->ShowShortCutHint();
    }
    ShowQATShortCutHints();
    tabShortCutHintShowing_ = true;
    tabShortCutChars_.clear();
    if (TControl* const appButton = FindAppShapeButton(this)) {
        SendMessage(appButton, CM_HINTSHOW, 1, 1);
    }
}

void TAdvToolBarPager::HideTabShortCutHints(bool AllLevels) {
    if (MouseCapture()) {
        SetMouseCapture(false);
    }
    for (int i = 0; i < AdvPageCount(); ++i) {
        TAdvPage* const page = AdvPages(i);
        page->HideShortCutHint();
        if (AllLevels) {
            page->HideToolBarShortCutHints();
        }
    }
    HideQATShortCutHints();
    if (TControl* const appButton = FindAppShapeButton(this)) {
        if (tabShortCutHintShowing_) {
            SendMessage(appButton, CM_HINTSHOW, 1, 0);
        }
        if (AllLevels) {
            SendMessage(appButton, WM_TBSHOWSHORTCUTHINT, 0, 0);
        }
    }
    tabShortCutHintShowing_ = false;
}

// Owned by the pager, the badge stays a window of its own, as the buttons' badges are: given a
// parent it would take the activation from the form.
TShortCutHintWindow* TAdvToolBarPager::CreateShortCutHintWindow() {
    auto* const window = new TShortCutHintWindow(this);
    window->SetColor(clWhite);
    if (currentToolBarStyler_ != nullptr) {
        window->SetColorTo(currentToolBarStyler_->ButtonAppearance()->Color());
    }
    shortCutHintWinList_->Add(window);
    return window;
}

void TAdvToolBarPager::FreeShortCutHintWindow(TShortCutHintWindow* AWindow) {
    const int index = shortCutHintWinList_->IndexOf(AWindow);
    if (AWindow == nullptr || index < 0) {
        return;
    }
    delete AWindow;
    shortCutHintWinList_->SetItemsEx(index, nullptr);
}

bool TAdvToolBarPager::IsTabVisible(int Index) const {
    return Index >= 0 && Index < AdvPageCount() && AdvPages(Index)->TabVisible();
}

bool TAdvToolBarPager::IsDescendantWindow(HWND AParent, HWND AWnd) const {
    if (HasState(csDesigning) || AParent == AWnd || !HandleAllocated()) {
        return false;
    }
    HWND window = AWnd;
    for (int step = 0; step < kMaxKeyTipParentSteps && window != nullptr; ++step) {
        window = GetParent(window);
        if (window == AParent) {
            return true;
        }
    }
    return false;
}

void TAdvToolBarPager::RestoreFocusControl() {
    if (HasState(csDesigning) || focusCtrlH_ == nullptr || !HandleAllocated() ||
        IsDescendantWindow(Handle(), focusCtrlH_)) {
        return;
    }
    TCustomForm* const form = GetParentForm(this);
    if (form == nullptr || !IsDescendantWindow(form->Handle(), GetFocus())) {
        return;
    }
    // A window gone since Alt armed the key tips has no control left to focus.
    if (TWinControl* const control = WindowHandles::ControlOf(focusCtrlH_)) {
        control->SetFocus();
    }
}

void TAdvToolBarPager::FocusByKeyPress() {
    changeByKeyPress_ = true;
    if (CanFocus()) {
        SetFocus();
    }
}

void TAdvToolBarPager::NotifyParentFormChanged() {
    for (int i = 0; i < ControlCount(); ++i) {
        if (auto* const child = dynamic_cast<IRibbonChildNotify*>(Controls(i))) {
            child->ParentFormChanged();
        }
    }
}

}  // namespace AdvToolBar
