// The quick access toolbar's overflow popup, opened by its scroll button, and its customize
// button with the drop-down menu.
#include "office/glow/GlowAppearance.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/QuickAccessToolBar.h"
#include "office/ribbon/VistaButton.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/CheckListPopup.h"
#include "office/toolbar/OptionSelector.h"
#include "office/toolbar/PopupWindows.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemParameters.h"

#include <utility>

namespace AdvToolBar {

// Runs the two buttons at the toolbar's end and what they open: the scroll button a popup with the
// overflowed controls, the customize button a menu. The buttons, the popup window and its panel
// are created when first needed and then reused. A press on the scroll button goes through
// ShowOverflowWindow to UpdateOverflowWindow, which fills the panel anew from hiddenCtrlList_, and
// the window's OnHide lets the button up again. The customize button can sit on the toolbar or on
// the popup's panel, so code that shows it checks its parent first.
bool TAdvCustomQuickAccessToolBar::ScrollButtonVisible() const {
    return scrollButton_ != nullptr && scrollButton_->Visible();
}

// Hiding keeps the button object for the next time. A button not yet created counts as not
// visible, so a call with false then does nothing.
void TAdvCustomQuickAccessToolBar::SetScrollButtonVisible(bool Value) {
    if (Value == ScrollButtonVisible()) {
        return;
    }
    if (!Value) {
        if (scrollButton_ != nullptr) {
            scrollButton_->SetVisible(false);
        }
        return;
    }
    if (scrollButton_ == nullptr) {
        scrollButton_ = new TAdvVistaButton(this);
        scrollButton_->SetParent(this);
        scrollButton_->SetArrowStyle(asDouble);
        scrollButton_->SetScrollArrow(saRight);
        scrollButton_->SetBounds(0, 0, buttonWidth_, Height());
        // The popup opens on the press itself, not on the click that a release would complete.
        scrollButton_->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            ScrollButtonMouseDown();
        };
    }
    // Place and colours are set on every showing, since the toolbar's width and the pager's styler
    // may have changed while the button was hidden.
    const TRect r = GetScrollButtonRect();
    scrollButton_->SetBounds(r.Left, r.Top, scrollButton_->Width(), scrollButton_->Height());
    if (const TCustomAdvToolBarStyler* const styler = GetPagerStyler()) {
        scrollButton_->Appearance()->Assign(styler->GlowButtonAppearance());
    }
    scrollButton_->SetVisible(true);
}

void TAdvCustomQuickAccessToolBar::ScrollButtonMouseDown() {
    // The button is not let up here; OverflowWindowHide does that when the popup goes.
    scrollButton_->SetDown(true);
    ShowOverflowWindow(0, 0, false);
}

// Creates the window and panel once, but sets colours and contents on every call, so the popup
// follows the current styler and overflow list. At design time no window is made, which is why
// ShowOverflowWindow tests for null afterwards.
void TAdvCustomQuickAccessToolBar::UpdateOverflowWindow() {
    if (HasState(csDesigning)) {
        return;
    }
    if (overflowWindow_ == nullptr) {
        overflowWindow_ = new TOptionSelectorWindow(this);
        overflowWindow_->SetParent(this);
        SetUpDropDownForm(*overflowWindow_);
        overflowWindow_->OnHide = [this](TObject*) { OverflowWindowHide(); };
        overflowWindow_->SetAdvCustomToolBar(nullptr);
    }
    if (overflowWindowPanel_ == nullptr) {
        overflowWindowPanel_ = new TControlSelectorPanel(overflowWindow_);
        overflowWindowPanel_->SetParent(overflowWindow_);
    }
    TControlSelectorPanel& panel = *overflowWindowPanel_;
    panel.SetShowAddAndRemoveBtn(false);
    panel.SetOptionsMenu(nullptr);
    panel.SetTextAutoOptionMenu(String());
    panel.SetTextOptionMenu(String());
    panel.SetCustomizer(nullptr);
    panel.SetAdvToolBar(nullptr);
    panel.SetAdvQuickAccessToolBar(this);
    if (const TCustomAdvToolBarStyler* const styler = GetPagerStyler()) {
        panel.TakeItemColors(*styler->ButtonAppearance());
        panel.SetWindowBorderColor(styler->QATAppearance()->FullSizeBorderColor());
        const TColor back = styler->TabAppearance()->BackGround()->Color();
        panel.SetColor(back);
        panel.SetColorTo(back);
    }
    overflowWindow_->SetOptionsPanel(&panel);
    // Emptied first, or controls from the last showing would be added a second time.
    panel.ClearControls();
    // With the flag up CleanHiddenCtrlList returns at once, so handing controls to the panel does
    // not remove entries from the list this loop walks by index.
    const bool saved = std::exchange(internalUpdatingControlPos_, true);
    for (int i = 0; i < hiddenCtrlList_->Count(); ++i) {
        panel.AddControl(static_cast<TControl*>(hiddenCtrlList_->Items(i)));
    }
    // The customize button comes last in the popup. UpdateHiddenControls made it invisible when
    // the overflow began, so it has to be shown again here.
    if (showCustomizeOption_ && customizeButton_ != nullptr) {
        panel.AddControl(customizeButton_);
        customizeButton_->SetVisible(true);
    }
    internalUpdatingControlPos_ = saved;
    // The controls are arranged before the window is sized, and ShowOverflowWindow reads the
    // resulting width and height.
    panel.ArrangeControls();
    overflowWindow_->SetWindowSize();
}

// X and Y are screen coordinates and count only when AtPoint is true; otherwise the place is
// worked out from the toolbar's lower right end.
void TAdvCustomQuickAccessToolBar::ShowOverflowWindow(int X, int Y, bool AtPoint) {
    UpdateOverflowWindow();
    if (overflowWindow_ == nullptr || Parent() == nullptr) {
        return;
    }
    const int width = overflowWindow_->Width();
    const int height = overflowWindow_->Height();
    if (!AtPoint) {
        TPoint p = Parent()->ClientToScreen(TPoint(Left() + Width() - 12, Top() + Height() + 1));
        TRect workArea;
        // The monitor nearest the point gives the limits, so on a second screen the popup stays
        // there; the system's work area serves when no monitor is found.
        if (const TMonitor* const monitor = Screen->MonitorFromPoint(p, mdNearest)) {
            workArea = monitor->WorkareaRect();
        } else {
            SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
        }
        // Only the bottom and right edges are tested. With a work area ending at 1920 and 1040, a
        // popup 150 by 100 meant for 1850, 1000 moves to 1770, 938.
        if (p.Y + height + 2 > workArea.Bottom) {
            p.Y = workArea.Bottom - height - 2;
        }
        if (p.X + width > workArea.Right) {
            p.X = workArea.Right - width;
        }
        X = p.X;
        Y = p.Y;
    }
    if (overflowWindowPanel_->IsEmpty()) {
        return;
    }
    // Shown at no size first, so that nothing flickers at the old place.
    overflowWindow_->SetBounds(overflowWindow_->Left(), overflowWindow_->Top(), 0, 0);
    overflowWindow_->Show();
    overflowWindow_->SetBounds(X, Y, 0, 0);
    overflowWindow_->Show();
    overflowWindow_->SetBounds(X, Y, width, height);
}

void TAdvCustomQuickAccessToolBar::HideOverflowWindow() {
    if (overflowWindow_ != nullptr && overflowWindow_->Visible()) {
        overflowWindow_->Hide();
    }
}

void TAdvCustomQuickAccessToolBar::OverflowWindowHide() {
    if (scrollButton_ != nullptr) {
        scrollButton_->SetDown(false);
    }
}

void TAdvCustomQuickAccessToolBar::ButtonInternalClick() {
    HideOverflowWindow();
}

// The field is cleared directly because SetShowCustomizeOption returns early on an unchanged
// value; the second call then does the whole work of reparenting, sizing and showing the button.
void TAdvCustomQuickAccessToolBar::ReestablishCustomizeButton() {
    showCustomizeOption_ = false;
    SetShowCustomizeOption(true);
}

void TAdvCustomQuickAccessToolBar::SetShowCustomizeOption(bool Value) {
    if (showCustomizeOption_ == Value) {
        return;
    }
    showCustomizeOption_ = Value;
    if (Value) {
        if (customizeButton_ != nullptr) {
            // Hidden while its size and parent change, and shown once at the end when it is
            // complete.
            customizeButton_->SetVisible(false);
            customizeButton_->SetBounds(customizeButton_->Left(), customizeButton_->Top(),
                                        buttonWidth_, Height());
        } else {
            customizeButton_ = new TAdvVistaButton(this);
            customizeButton_->SetArrowStyle(asWithLine);
            customizeButton_->SetScrollArrow(saBottom);
            customizeButton_->SetBounds(0, 0, buttonWidth_, Height());
            customizeButton_->OnClick = [this](TObject*) { CustomizeButtonClick(); };
            customizeButton_->SetHint(customizeHint_);
        }
        // After an overflow the button may still belong to the popup's panel.
        if (customizeButton_->Parent() != this) {
            customizeButton_->SetParent(this);
        }
        if (const TCustomAdvToolBarStyler* const styler = GetPagerStyler()) {
            customizeButton_->Appearance()->Assign(styler->GlowButtonAppearance());
        }
        customizeButton_->SetVisible(true);
    } else if (customizeButton_ != nullptr) {
        customizeButton_->SetVisible(false);
        // The button is kept at no size; turning the option on again gives it buttonWidth_ back.
        customizeButton_->SetBounds(customizeButton_->Left(), customizeButton_->Top(), 0, 0);
    }
    // The customize option affects what stands at the toolbar's end, so size, positions and
    // overflow are worked out again in that order.
    UpdateSize();
    UpdateControlPositions(false);
    UpdateHiddenControls();
}

void TAdvCustomQuickAccessToolBar::SetCustomizeHint(const String& Value) {
    // Stored even without a button, since the button takes its hint from here when it is created.
    customizeHint_ = Value;
    if (customizeButton_ != nullptr) {
        customizeButton_->SetHint(Value);
    }
}

void TAdvCustomQuickAccessToolBar::SetDropDownPopupMenu(TPopupMenu* Value) {
    dropDownPopupMenu_ = Value;
    if (Value != nullptr) {
        // Asks the menu to tell this toolbar when it is destroyed, because the stored pointer must
        // not be used after that.
        FreeNotification(Value);
    }
}

void TAdvQuickAccessToolBar::CustomizeButtonClick() {
    // The handler runs before the menu is looked up, so it can still set or change the menu that
    // is about to open.
    if (OnCustomizeClick) {
        OnCustomizeClick(this);
    }
    TAdvVistaButton* const button = CustomizeButton();
    if (DropDownPopupMenu() == nullptr || button == nullptr || button->Parent() == nullptr) {
        return;
    }
    const TPoint p =
        button->Parent()->ClientToScreen(TPoint(button->Left(), button->Top() + button->Height()));
    // The button looks pressed for as long as Popup runs. Its mouse state is cleared by hand
    // afterwards, as the mouse may have moved away while the menu had it.
    button->SetDown(true);
    DropDownPopupMenu()->Popup(p.X, p.Y);
    button->SetDown(false);
    button->SetMouseInside(false);
    if (button->Enabled() && !button->Down()) {
        button->Invalidate();
    }
}

}  // namespace AdvToolBar
