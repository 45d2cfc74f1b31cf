// The toolbar's side of the option drop-down: making and filling it with the hidden items,
// and placing it below the right handle.
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/AdvPopupMenu.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/CheckListPopup.h"
#include "office/toolbar/OptionSelector.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/ToolBarSeparator.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemParameters.h"

#include <utility>

namespace AdvToolBar {

// Creates the option drop-down on first use, refills it for each showing, works out its place and
// shows it. ShowOptionDropDown starts with PrepareOptionDropDown, which sets up the panel, fills
// it and sizes the window, because OptionDropDownPoint reads that size. The window and its panel
// are kept in optionWindow_ and optionWindowPanel_ from one showing to the next. Hiding comes back
// through the OnHide handler to OptionDropDownHide.
void TAdvCustomToolBar::CreateOptionDropDown() {
    optionWindow_ = new TOptionSelectorWindow(this);
    optionWindow_->SetParent(this);
    SetUpDropDownForm(*optionWindow_);
    optionWindow_->OnHide = [this](TObject*) { OptionDropDownHide(); };
    optionWindow_->SetAdvCustomToolBar(this);
    optionWindowPanel_ = new TControlSelectorPanel(optionWindow_);
    optionWindowPanel_->SetParent(optionWindow_);
}

// The hidden items in list order, with a copy of the separator before a group that follows
// what was added already; no separator leads or ends the list.
void TAdvCustomToolBar::FillOptionDropDown() {
    TControlSelectorPanel& panel = *optionWindowPanel_;
    panel.ClearControls();
    // Put back to its earlier value after the loop rather than to false, so a caller that had
    // already set it still finds it set.
    const bool savedUpdation = std::exchange(internalControlUpdation_, true);
    const int hiddenCount = luHidedControls_->Count();
    int added = 0;
    TAdvToolBarSeparator* lastSeparator = nullptr;
    for (int i = 0; i < ToolBarControlCount(); ++i) {
        TControl* const item = ToolBarControls(i);
        auto* const separator = dynamic_cast<TAdvToolBarSeparator*>(item);
        if (separator != nullptr) {
            // Visible separators are remembered too. With A hidden, separator S visible and B
            // hidden, A is added, S is only noted, and B then gets a copy of S before it.
            lastSeparator = separator;
        }
        if (!IsHidden(item) || (separator != nullptr && (added == 0 || added + 1 == hiddenCount))) {
            continue;
        }
        if (lastSeparator != nullptr && separator == nullptr) {
            if (added > 0) {
                panel.AddSeparator(lastSeparator);
            }
            // Cleared so that only the first item of a group gets the copy; ahead of the very
            // first item it is dropped without one.
            lastSeparator = nullptr;
        }
        panel.AddControl(item);
        ++added;
        // A hidden separator has just been added itself, so it must not be copied again before the
        // next item.
        if (separator != nullptr) {
            lastSeparator = nullptr;
        }
    }
    internalControlUpdation_ = savedUpdation;
}

void TAdvCustomToolBar::PrepareOptionDropDown() {
    // At design time no window is created, which is why ShowOptionDropDown tests optionWindow_ for
    // null afterwards.
    if (HasState(csDesigning)) {
        return;
    }
    if (optionWindow_ == nullptr) {
        CreateOptionDropDown();
    }
    TControlSelectorPanel& panel = *optionWindowPanel_;
    panel.SetShowAddAndRemoveBtn(autoOptionMenu_);
    // The styler is handed over at every opening, so the menu follows a change of the toolbar's
    // styler.
    if (auto* const menu = dynamic_cast<TAdvPopupMenu*>(optionMenu_);
        menu != nullptr && currentToolBarStyler_ != nullptr) {
        menu->SetMenuStyler(currentToolBarStyler_->CurrentAdvMenuStyler());
    }
    panel.SetOptionsMenu(optionMenu_);
    panel.SetCustomizer(customizer_);
    panel.SetTextAutoOptionMenu(TextAutoOptionMenu);
    panel.SetTextOptionMenu(TextOptionMenu);
    panel.SetAdvToolBar(this);
    if (currentToolBarStyler_ != nullptr && menu_ != nullptr) {
        panel.TakeItemColors(*currentToolBarStyler_->CurrentAdvMenuStyler()->RootItem());
    } else if (currentToolBarStyler_ != nullptr) {
        panel.TakeItemColors(*currentToolBarStyler_->ButtonAppearance());
    }
    optionWindow_->SetOptionsPanel(&panel);
    FillOptionDropDown();
    panel.ArrangeControls();
    // Must come before ShowOptionDropDown reads the width and height.
    optionWindow_->SetWindowSize();
}

// Below the right handle, kept on the work area and the monitor; a toolbar docked at the right
// opens it to its left.
TPoint TAdvCustomToolBar::OptionDropDownPoint() const {
    if (toolBarState_ == tsFloating) {
        // The anchor is in the toolbar's own client coordinates here, but in the parent's for the
        // case below.
        return ClientToScreen(OptionAnchor(true));
    }
    const int width = optionWindow_->Width();
    const int height = optionWindow_->Height();
    TPoint at = Parent()->ClientToScreen(OptionAnchor(false));
    TRect workArea;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    // With a work area ending at 1040, a height of 300 and Y at 800, the sum is 1102, so Y becomes
    // 738.
    if (at.Y + height + 2 > workArea.Bottom) {
        at.Y = workArea.Bottom - height - 2;
    }
    const TMonitor* const monitor = Screen->MonitorFromPoint(at, mdNearest);
    const int monitorRight =
        monitor != nullptr ? monitor->Left() + monitor->Width() : Screen->Width();
    if (at.X + width > monitorRight) {
        // Docked right, the window's right edge meets the toolbar's left edge. Otherwise it ends
        // at the monitor's edge: width 200 and a right edge of 1920 give X 1720.
        at.X = position_ == daRight ? Parent()->ClientToScreen(TPoint(Left() - width, 0)).X
                                    : monitorRight - width;
    }
    return at;
}

void TAdvCustomToolBar::ShowOptionDropDown(int X, int Y, bool UsePoint) {
    PrepareOptionDropDown();
    // The order matters: the panel exists only if the window does, and OptionDropDownPoint needs
    // the parent.
    if (optionWindow_ == nullptr || Parent() == nullptr || optionWindowPanel_->IsEmpty()) {
        return;
    }
    const TPoint at = UsePoint ? TPoint(X, Y) : OptionDropDownPoint();
    // Shown at no size first, so that nothing flickers at the old place.
    const int width = optionWindow_->Width();
    // Read before the window shrinks to nothing, as the last SetBounds has to restore it.
    const int height = optionWindow_->Height();
    optionWindow_->SetBounds(optionWindow_->Left(), optionWindow_->Top(), 0, 0);
    optionWindow_->Show();
    optionWindow_->SetBounds(at.X, at.Y, 0, 0);
    optionWindow_->Show();
    optionWindow_->SetBounds(at.X, at.Y, width, height);
}

void TAdvCustomToolBar::HideOptionDropDown() {
    if (optionWindow_ != nullptr && optionWindow_->Visible()) {
        optionWindow_->Hide();
    }
}

void TAdvCustomToolBar::OptionDropDownHide() {
    ArrangeRecentlyUsed();
    Invalidate();
}

}  // namespace AdvToolBar
