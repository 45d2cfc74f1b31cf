// The toolbar button's interaction: the hot look with its un-hot timer, the press tracking
// of the main part, the drop-down section with its menu, and the click.
#include "office/menus/AdvPopupMenu.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/RibbonHosts.h"
#include "office/toolbar/ToolBarButton.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/Timer.h"
#include "platform/ui/WinControl.h"

namespace AdvToolBar {

namespace {

// The part of a button's far end where a press drops the menu down, wider than the painted
// section.
constexpr int kDropDownZone = 14;

}  // namespace

// The base class handles the enter, leave and text messages before the button reacts; the group
// message CM_BUTTONPRESSED stops here.
void TAdvCustomToolBarButton::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case CM_BUTTONPRESSED:
            ButtonPressed(Message);
            return;
        case CM_MOUSEENTER:
            TAdvCustomToolBarControl::WndProc(Message);
            MouseEnter();
            return;
        case CM_MOUSELEAVE:
            TAdvCustomToolBarControl::WndProc(Message);
            MouseLeave();
            return;
        case CM_TEXTCHANGED:
            TAdvCustomToolBarControl::WndProc(Message);
            AdjustSize();
            Invalidate();
            return;
        default:
            TAdvCustomToolBarControl::WndProc(Message);
    }
}

// ---- hot look ----

void TAdvCustomToolBarButton::SetHot(bool Value) {
    const bool old = propHot_;
    // A button that is pressed, checked or disabled cannot become hot.
    propHot_ = Value && state_ == absUp;
    if (AdvToolBar() != nullptr) {
        // The toolbar is told even when nothing changed, and may cool another button in turn.
        AdvToolBar()->MenuButtonHotChanged(this);
    } else if (AdvQuickAccessToolBar() == nullptr) {
        propHot_ = false;
    }
    if (propHot_ != old) {
        Invalidate();
    }
}

void TAdvCustomToolBarButton::MouseEnter() {
    if (Designing()) {
        return;
    }
    // Recorded for a disabled button as well; only the hot look and the repaint need an enabled
    // one.
    mouseInControl_ = true;
    if (Enabled()) {
        if (AdvToolBar() != nullptr || AdvQuickAccessToolBar() != nullptr) {
            SetHot(true);
        }
        Invalidate();
    }
    unHotTimer_->SetEnabled(true);
    if (OnMouseEnter) {
        OnMouseEnter(this);
    }
}

// A menu-bar button keeps its highlight while its toolbar's menu loop has the keyboard.
bool TAdvCustomToolBarButton::KeepsHotOnLeave() const {
    return AdvQuickAccessToolBar() == nullptr && AdvToolBar() != nullptr &&
           AdvToolBar()->InMenuLoop() && AdvToolBar()->MenuFocused();
}

void TAdvCustomToolBarButton::MouseLeave() {
    if (Designing()) {
        return;
    }
    DropHotLook();
    if (OnMouseLeave) {
        OnMouseLeave(this);
    }
}

// The platform may miss the leave (the cursor jumped to another window); the timer notices.
void TAdvCustomToolBarButton::UnHotTimerTick() {
    const TPoint cursor = ScreenToClient(MouseInput::CursorPos());
    if (ClientRect().Contains(cursor)) {
        // The cursor over the button normally leaves everything as it is and the timer running. A
        // menu-bar button selected with its menu loses the hover state even then.
        const bool menuOpen = IsMenuButton() && dropDownButton_ && menuSel_ &&
                              (dropDownMenu_ != nullptr || MenuItem() != nullptr);
        if (!menuOpen) {
            return;
        }
    }
    DropHotLook();
}

// The cursor is gone: the timer stops and the hot look goes unless a menu keeps it.
void TAdvCustomToolBarButton::DropHotLook() {
    unHotTimer_->SetEnabled(false);
    // Cleared even when a menu keeps the highlight, so the next mouse move checks the position
    // again.
    mouseInControl_ = false;
    if (!KeepsHotOnLeave()) {
        SetHot(false);
    }
    if (Enabled()) {
        Invalidate();
    }
}

void TAdvCustomToolBarButton::RecheckMouseOver() {
    if (!Enabled()) {
        return;
    }
    // Sending the platform's own messages takes the same route through WndProc as a real enter or
    // leave, event handlers included.
    if (MouseInput::FindControlAtScreen(MouseInput::CursorPos(), true) == this) {
        Perform(CM_MOUSEENTER);
    } else {
        Perform(CM_MOUSELEAVE);
    }
}

// ---- press tracking ----

bool TAdvCustomToolBarButton::Inside(int X, int Y) const {
    return X >= 0 && X < ClientWidth() && Y >= 0 && Y <= ClientHeight();
}

bool TAdvCustomToolBarButton::InDropDownZone(int X, int Y) const {
    // The zone lies at the lower end of a vertical button, else at the right: a button 60 wide
    // takes X from 47 on.
    return IsVertical() ? Y > Height() - kDropDownZone : X > Width() - kDropDownZone;
}

// A left press takes one of three ways: the menu path, a tracked press of the main part, or the
// drop-down. Without a split the whole button is the drop-down.
void TAdvCustomToolBarButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TAdvCustomToolBarControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !Enabled() || Designing()) {
        return;
    }
    mouseDownInControl_ = true;
    if (TakesMenuPath()) {
        MenuPress();
        return;
    }
    if (!dropDownButton_ || (dropDownSplit_ && !InDropDownZone(X, Y))) {
        // A group button that is already down keeps its look while pressed; a check button shows
        // the press in either case.
        if (!down_) {
            state_ = absDown;
            Invalidate();
        }
        if (style_ == tasCheck) {
            state_ = absDown;
            Repaint();
        }
        // MouseMove and MouseUp act on the press only while this is set. The drop-down way leaves
        // it unset, so releasing the mouse there causes no click.
        dragging_ = true;
        return;
    }
    state_ = absUp;
    mouseInControl_ = false;
    mouseDownInControl_ = false;
    DropDownPressed();
    // On false the object is gone, and even the repaint below would touch freed memory.
    if (dropDownMenu_ != nullptr && !RunDropDownMenu()) {
        return;
    }
    Invalidate();
}

void TAdvCustomToolBarButton::DropDownPressed() {
    Invalidate();
    if (OnDropDown) {
        OnDropDown(this);
    }
}

bool TAdvCustomToolBarButton::RunDropDownMenu() {
    if (style_ == tasButton) {
        down_ = false;
    }
    // Painted at once, as Popup does not return until the menu closes.
    menuSel_ = true;
    Repaint();
    // The popup opens at the button's lower left corner; Left and Top are relative to the parent,
    // so the parent converts them.
    const TPoint corner = Parent()->ClientToScreen(TPoint(Left(), Top() + Height()));
    TCustomAdvToolBarStyler* styler = nullptr;
    if (AdvToolBar() != nullptr) {
        styler = AdvToolBar()->CurrentToolBarStyler();
    } else if (AdvQuickAccessToolBar() != nullptr) {
        styler = AdvQuickAccessToolBar()->GetPagerStyler();
    }
    // Set at each opening, so the menu follows a change of the host's styler; without one it keeps
    // what it has.
    if (styler != nullptr) {
        dropDownMenu_->SetMenuStyler(styler->CurrentAdvMenuStyler());
    }
    // The menu runs its own message loop; a handler run there may free this button.
    const std::shared_ptr<bool> alive = alive_;
    dropDownMenu_->Popup(corner.X, corner.Y);
    if (!*alive) {
        return false;
    }
    menuSel_ = false;
    Repaint();
    return true;
}

void TAdvCustomToolBarButton::MouseMove(TShiftState Shift, int X, int Y) {
    TAdvCustomToolBarControl::MouseMove(Shift, X, Y);
    if (Designing()) {
        return;
    }
    if (dragging_) {
        // A button that is down stays absExclusive wherever the mouse goes, a check button
        // absDown; one that is up looks pressed only while the mouse is over it.
        TAdvButtonState next = down_ ? absExclusive : (Inside(X, Y) ? absDown : absUp);
        if (style_ == tasCheck && down_) {
            next = absDown;
        }
        if (next != state_) {
            state_ = next;
            Invalidate();
        }
    } else if (!mouseInControl_) {
        // Movement without a recorded enter, as after a drop-down press, restores the hover state.
        RecheckMouseOver();
    }
}

void TAdvCustomToolBarButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TAdvCustomToolBarControl::MouseUp(Button, Shift, X, Y);
    menuBeingClosed_ = false;
    menuDisplayed_ = false;
    if (Designing()) {
        return;
    }
    mouseDownInControl_ = false;
    Invalidate();
    if (TakesMenuPath() || !dragging_) {
        return;
    }
    dragging_ = false;
    const bool inside = Inside(X, Y);
    // Group members toggle through SetDown, and only when released inside. Released outside, a
    // member that was down gets its held look back.
    if (groupIndex_ != 0) {
        if (inside) {
            SetDown(!down_);
            if (down_) {
                Repaint();
            }
        } else {
            if (down_) {
                state_ = absExclusive;
            }
            Repaint();
        }
    } else {
        state_ = absUp;
        mouseInControl_ = false;
        if (style_ == tasCheck && inside) {
            SetDown(!down_);
            state_ = absUp;
        }
        if (inside && state_ != absDown && state_ != absExclusive) {
            Invalidate();
        }
    }
    if (inside) {
        const std::shared_ptr<bool> alive = alive_;
        // The handler may free the button; the local copy of the token outlives it and tells
        // whether members may still be used.
        Click();
        if (!*alive) {
            return;
        }
    }
    // Last, because the hot look needs the state that the release has just set.
    RecheckMouseOver();
}

void TAdvCustomToolBarButton::HostHideOptionDropDown() const {
    if (AdvToolBar() != nullptr) {
        AdvToolBar()->HideOptionDropDown();
    } else if (AdvQuickAccessToolBar() != nullptr) {
        AdvQuickAccessToolBar()->HideOverflowWindow();
    }
}

void TAdvCustomToolBarButton::Click() {
    HostHideOptionDropDown();
    const std::shared_ptr<bool> alive = alive_;
    TAdvCustomToolBarControl::Click();
    // The token has to be tested first: AdvToolBar() reads the button, which the click may have
    // freed.
    if (!*alive || AdvToolBar() == nullptr) {
        return;
    }
    TAdvCustomToolBar* const toolBar = AdvToolBar();
    // A used button is promoted before the toolbar lays out its controls again.
    toolBar->PromoteControl(this);
    toolBar->PositionControls(false);
    toolBar->ArrangeRecentlyUsed();
}

}  // namespace AdvToolBar
