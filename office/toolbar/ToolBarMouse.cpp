// The mouse on the toolbar's own elements: the grip cursor, the right handle, the floating
// caption's option and close buttons, the caption option indicator, click suppression over
// those elements, their hints, and closing a floating toolbar.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanelBase.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/ToolBarButton.h"

#include "platform/ui/ControlEvents.h"
#include "platform/ui/HintManager.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Screen.h"

#include <cstdint>

namespace AdvToolBar {

namespace {

// Each half is read as a signed 16-bit number, since a captured mouse can be left of or above the
// toolbar: a low word of 0xFFFE gives X = -2, not 65534.
TPoint MousePosOf(LPARAM LParam) {
    return TPoint(std::int16_t(LParam & 0xFFFF), std::int16_t((LParam >> 16) & 0xFFFF));
}

bool InsideRect(const TRect& R, int X, int Y) {
    return R.Contains(TPoint(X, Y));
}

}  // namespace

// The grip lies along the leading edge, so dragGripWidth_ is its width on a horizontal toolbar and
// its height on a vertical one. Without a shown grip no point is inside.
bool TAdvCustomToolBar::PtInDragGrip(int X, int Y) const {
    if (!ShowsGrip()) {
        return false;
    }
    return InsideRect(IsHorizontal() ? TRect(0, 0, dragGripWidth_, Height())
                                     : TRect(0, 0, Width(), dragGripWidth_),
                      X, Y);
}

bool TAdvCustomToolBar::PtInRightHandle(int X, int Y) const {
    if (!showPopupIndicator_ || !showRightHandle_) {
        return false;
    }
    return InsideRect(GetRightHandleZone(), X, Y);
}

bool TAdvCustomToolBar::PtInFloatingCaption(int X, int Y) const {
    if (toolBarState_ != tsFloating) {
        return false;
    }
    TRect caption = FloatingCaptionTextRect(GetCaptionRect());
    // The text rectangle is stretched to the caption's left end, so the room before the text drags
    // the toolbar too. Its right end stays: a caption from 0 and text from 6 to 160 give 0 to 160.
    caption.Left = GetCaptionRect().Left;
    return InsideRect(caption, X, Y);
}

bool TAdvCustomToolBar::PtInCloseButton(int X, int Y) const {
    return toolBarState_ == tsFloating && InsideRect(GetCloseButtonRect(), X, Y);
}

bool TAdvCustomToolBar::PtInOptionButton(int X, int Y) const {
    return toolBarState_ == tsFloating && InsideRect(GetOptionButtonRect(), X, Y);
}

// Like the other Draw methods here, this only invalidates the area; the change shows at the next
// paint. The area is one pixel deeper than the grip that PtInDragGrip tests.
void TAdvCustomToolBar::DrawDragGrip() {
    InvalidatePart(IsHorizontal() ? TRect(0, 0, dragGripWidth_ + 1, Height())
                                  : TRect(0, 0, Width(), dragGripWidth_ + 1),
                   false);
}

// Stands for whichever option element the toolbar shows, the right handle or else the caption's
// indicator, so the mouse handlers call it for both. With neither shown it does nothing.
void TAdvCustomToolBar::DrawRightHandle() {
    if (ShowsRightHandle()) {
        // The handle reaches a few pixels before its zone, and its corners touch the edges.
        TRect reach = GetRightHandleZone();
        (IsHorizontal() ? reach.Left : reach.Top) -= 2;
        InvalidatePart(reach, false);
    } else if (ShowsCaptionOptionIndicator()) {
        InvalidatePart(GetOptionIndicatorRect(), false);
    }
}

void TAdvCustomToolBar::DrawCloseButton() {
    InvalidatePart(GetCloseButtonRect(), false);
}

void TAdvCustomToolBar::DrawOptionButton() {
    InvalidatePart(GetOptionButtonRect(), false);
}

// The base class goes first, and a drag under way ends the handling. The press is then matched
// against the docked or the floating elements; grip and caption return early, while the others go
// on to the caption indicator's test.
void TAdvCustomToolBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (draging_) {
        return;
    }
    const bool designing = HasState(csDesigning);
    if (toolBarState_ != tsFloating) {
        if (PtInDragGrip(X, Y)) {
            // A press on the grip is used up even when the toolbar is locked or the button is not
            // the left one; only the drag is left out.
            if (!locked_ && Button == mbLeft) {
                DragToolBar(Shift, X, Y);
            }
            return;
        }
        if (!designing && PtInRightHandle(X, Y)) {
            // The pressed state is set and invalidated before RightHandleClick, which clears it
            // again once its drop-down call returns, if there is a handler, an option menu or a
            // customizer. Otherwise MouseUp clears it.
            downPopupIndicator_ = true;
            DrawRightHandle();
            RightHandleClick();
        }
        MDIMouseDown(Button, X, Y);
    } else if (PtInFloatingCaption(X, Y)) {
        if (Button == mbLeft) {
            if (Screen->Cursor() != crSizeAll) {
                Screen->SetCursor(crSizeAll);
            }
            DragToolBar(Shift, X, Y);
        }
        return;
    } else if (PtInOptionButton(X, Y)) {
        // The mark stays set until the release or until the mouse leaves, so a further press
        // meanwhile does not open the drop-down again.
        if (!downCustomizedBtn_) {
            downCustomizedBtn_ = true;
            DrawOptionButton();
            RightHandleClick();
        }
    } else if (PtInCloseButton(X, Y)) {
        // Only the mark is set on the press; MouseUp does the closing.
        if (!downCloseBtn_) {
            downCloseBtn_ = true;
            DrawCloseButton();
        }
    }
    if (!designing && ShowsCaptionOptionIndicator() && InsideRect(GetOptionIndicatorRect(), X, Y)) {
        if (!UsesPagerTones()) {
            StartOptionAnimation(20, gsPush);
        }
        capOptIndicatorDown_ = true;
        DrawRightHandle();
        CaptionOptionClick();
        // The parent is looked up again after the click, whose handler may have changed it.
        if (Parent() != nullptr && Parent()->HandleAllocated()) {
            InvalidateCaptionOptionIndicator();
        }
    }
}

void TAdvCustomToolBar::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    if (draging_) {
        return;
    }
    // The grip cursor is left alone while the left button is held or the toolbar is locked.
    if ((Shift & ssLeft) == 0 && !locked_) {
        if (PtInDragGrip(X, Y)) {
            if (Cursor() != crSizeAll) {
                // Saved only on the way in. Saving on each move over the grip would store
                // crSizeAll itself, and leaving the grip could not bring the former cursor back.
                oldCursor_ = Cursor();
                SetCursor(crSizeAll);
            }
        } else if (Cursor() == crSizeAll) {
            SetCursor(oldCursor_);
        }
    }
    const bool designing = HasState(csDesigning);
    if (!designing) {
        // Comparing with the stored state means a repaint only when the pointer crosses the
        // handle's border, not on each move. The floating buttons below work the same way.
        if (PtInRightHandle(X, Y) != hotPopupIndicator_) {
            hotPopupIndicator_ = !hotPopupIndicator_;
            DrawRightHandle();
        }
        MDIMouseMove(X, Y);
        // In keyboard menu mode the highlight follows the mouse over the menu-bar buttons.
        if (menuFocused_) {
            TAdvCustomToolBarButton* const under = MenuButtonAtPos(X, Y);
            if (under != nullptr && under != hotButton_) {
                SetHotMenuButton(under);
            }
        }
        if (ShowsCaptionOptionIndicator()) {
            const bool inside = InsideRect(GetOptionIndicatorRect(), X, Y);
            if (inside && !capOptIndicatorHot_) {
                if (!UsesPagerTones()) {
                    // A positive step on entering and the same step negated on leaving run the
                    // hover animation forwards and back. MouseDown and MouseUp pair up likewise
                    // with gsPush.
                    StartOptionAnimation(20, gsHover);
                }
                capOptIndicatorHot_ = true;
                DrawRightHandle();
            } else if (!inside && capOptIndicatorHot_) {
                if (!UsesPagerTones()) {
                    StartOptionAnimation(-20, gsHover);
                }
                capOptIndicatorHot_ = false;
                InvalidatePart(GetOptionIndicatorRect(), true);
            }
        }
    }
    if (toolBarState_ == tsFloating) {
        if (PtInOptionButton(X, Y) != hotCustomizedBtn_) {
            hotCustomizedBtn_ = !hotCustomizedBtn_;
            DrawOptionButton();
        }
        if (PtInCloseButton(X, Y) != hotCloseBtn_) {
            hotCloseBtn_ = !hotCloseBtn_;
            DrawCloseButton();
        }
    }
    if (ShowsDisabledControlHints() && !designing) {
        TControl* const under = ControlAtPos(TPoint(X, Y), true, true, true);
        // The hint belongs to the control that was under the pointer, so it is cancelled as soon
        // as another control, or none, is there.
        if (under != hintCtrl_) {
            hintCtrl_ = under;
            HintManager::CancelHint();
        }
    }
}

// Ends what MouseDown began: each pressed mark is cleared and its element invalidated, and a
// marked close button closes the toolbar.
void TAdvCustomToolBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (downPopupIndicator_) {
        downPopupIndicator_ = false;
        DrawRightHandle();
    }
    if (capOptIndicatorDown_ && ShowsCaptionOptionIndicator()) {
        const bool tones = UsesPagerTones();
        if (!HasState(csDesigning) && !tones) {
            StartOptionAnimation(-20, gsPush);
        }
        capOptIndicatorDown_ = false;
        // With pager tones no animation runs to repaint the indicator, so it is invalidated
        // directly.
        if (tones) {
            DrawRightHandle();
        }
    }
    if (toolBarState_ == tsFloating) {
        if (downCustomizedBtn_) {
            downCustomizedBtn_ = false;
            DrawOptionButton();
        }
        if (downCloseBtn_) {
            // Both marks go before CloseFloating, which may dock or hide the toolbar, so it does
            // not come back with the button drawn pressed or hot. If CM_MOUSELEAVE has cleared the
            // mark already, the release closes nothing.
            downCloseBtn_ = false;
            hotCloseBtn_ = false;
            DrawCloseButton();
            CloseFloating();
        }
    }
    MDIMouseUp(Button, X, Y);
}

// A release over the grip, the handle or the floating caption and its buttons is no click.
void TAdvCustomToolBar::Click() {
    // The mark holds for one click: HandleMouseMessage sets it on the button release, and it is
    // cleared here so that the next click gets through.
    if (supressClick_) {
        supressClick_ = false;
        return;
    }
    TCustomControl::Click();
}

// Returns true when the message is finished with; those cases call TCustomControl::WndProc
// themselves before adding their own work.
bool TAdvCustomToolBar::HandleMouseMessage(TMessage& Message) {
    switch (Message.Msg) {
        case WM_LBUTTONUP: {
            const TPoint p = MousePosOf(Message.LParam);
            if (toolBarState_ == tsFloating) {
                // An earlier mark is kept rather than overwritten by a release elsewhere.
                // Returning false lets the release go on to normal handling, so the mark has to be
                // set by then for Click to see it.
                supressClick_ = supressClick_ || PtInFloatingCaption(p.X, p.Y) ||
                                PtInOptionButton(p.X, p.Y) || PtInCloseButton(p.X, p.Y);
            } else {
                supressClick_ = supressClick_ || PtInDragGrip(p.X, p.Y) ||
                                PtInRightHandle(p.X, p.Y) || SuppressesMDIClick(p.X, p.Y);
            }
            return false;
        }
        case CM_MOUSELEAVE:
            TCustomControl::WndProc(Message);
            // Once the pointer is outside, no further move would restore the cursor that MouseMove
            // replaced over the grip. During a drag it stays.
            if (!draging_ && Cursor() == crSizeAll) {
                SetCursor(oldCursor_);
            }
            if (hotPopupIndicator_ || downPopupIndicator_) {
                // Pressed marks are dropped along with hot ones, and a repaint is asked for only
                // if one of them was set.
                hotPopupIndicator_ = downPopupIndicator_ = false;
                DrawRightHandle();
            }
            MDIMouseLeave();
            if (toolBarState_ == tsFloating) {
                if (hotCustomizedBtn_ || downCustomizedBtn_) {
                    hotCustomizedBtn_ = downCustomizedBtn_ = false;
                    DrawOptionButton();
                }
                if (hotCloseBtn_ || downCloseBtn_) {
                    hotCloseBtn_ = downCloseBtn_ = false;
                    DrawCloseButton();
                }
            } else if (capOptIndicatorHot_ || capOptIndicatorDown_) {
                capOptIndicatorHot_ = capOptIndicatorDown_ = false;
                InvalidatePart(GetOptionIndicatorRect(), true);
            }
            if (!HasState(csDesigning) && OnPageOrCompactWindow()) {
                StartHover(false);
            }
            return true;
        case CM_HINTSHOW:
            // The base class fills in the hint first, so the texts set afterwards replace its own.
            // LParam points to the sender's THintInfo, which is changed in place.
            TCustomControl::WndProc(Message);
            ShowHints(*reinterpret_cast<THintInfo*>(Message.LParam));
            ShowDisabledControlHint(*reinterpret_cast<THintInfo*>(Message.LParam));
            return true;
        default:
            return false;
    }
}

// Leaves HintStr untouched unless the pointer is over an element that has a text of its own. The
// close button's hint needs a floating toolbar; the option hint serves the floating option button
// or the docked right handle.
void TAdvCustomToolBar::ShowHints(THintInfo& Info) const {
    if (!ShowHint()) {
        return;
    }
    const TPoint p = Info.CursorPos;
    const bool floating = toolBarState_ == tsFloating;
    if (floating && showClose_ && !HintCloseButton.isEmpty() &&
        InsideRect(GetCloseButtonRect(), p.X, p.Y)) {
        Info.HintStr = HintCloseButton;
    }
    if (HintOptionButton.isEmpty() || !showOptionIndicator_) {
        return;
    }
    if (floating ? InsideRect(GetOptionButtonRect(), p.X, p.Y) : PtInRightHandle(p.X, p.Y)) {
        Info.HintStr = HintOptionButton;
    }
}

// The point the option drop-down and OnOptionClick are anchored at: below the right end of a
// docked toolbar, left of the caption buttons of a floating one (in the parent's coordinates).
TPoint TAdvCustomToolBar::OptionAnchor(bool Floating) const {
    if (Floating) {
        // Twice the room is kept when a close button is shown: with Left 100 and Width 300, X is
        // 360 with it and 380 without.
        return TPoint(Left() + Width() - (showClose_ ? 40 : 20), Top() + captionHeight_ - 2);
    }
    // A toolbar at (0, 10), 400 wide and 26 high, gives (388, 37), one pixel below its bottom
    // edge.
    return TPoint(Left() + Width() - 12, Top() + Height() + 1);
}

// OnOptionClick does not replace the drop-down: the handler runs first and ShowOptionDropDown is
// called after it. Without a parent nothing happens.
void TAdvCustomToolBar::RightHandleClick() {
    if (Parent() == nullptr) {
        return;
    }
    if (OnOptionClick || optionMenu_ != nullptr || customizer_ != nullptr) {
        const bool floating = toolBarState_ == tsFloating;
        const TPoint anchor = OptionAnchor(floating);
        const TPoint screen = floating ? ClientToScreen(anchor) : Parent()->ClientToScreen(anchor);
        if (OnOptionClick) {
            OnOptionClick(this, anchor, screen);
        }
        ShowOptionDropDown(0, 0, false);
        // Cleared here without waiting for MouseUp or CM_MOUSELEAVE, so the handle is not left
        // looking pressed after the drop-down.
        if (downPopupIndicator_ || hotPopupIndicator_) {
            downPopupIndicator_ = hotPopupIndicator_ = false;
            DrawRightHandle();
        }
        return;
    }
    ShowOptionDropDown(0, 0, false);
}

// Unlike in RightHandleClick, a handler takes the place of the menu here: optionMenu_ pops up only
// when OnOptionClick is not set. A floating toolbar is ignored.
void TAdvCustomToolBar::CaptionOptionClick() {
    if (Parent() == nullptr || toolBarState_ == tsFloating) {
        return;
    }
    const TPoint anchor = OptionAnchor(false);
    const TPoint screen = Parent()->ClientToScreen(anchor);
    if (OnOptionClick) {
        OnOptionClick(this, anchor, screen);
    } else if (optionMenu_ != nullptr) {
        optionMenu_->Popup(screen.X, screen.Y);
    }
}

// Closing means either going back to the last dock or hiding. Docking again returns early, so
// OnClose is not raised then.
void TAdvCustomToolBar::CloseFloating() {
    if (toolBarState_ != tsFloating) {
        return;
    }
    if (autoDockOnClose_ && lastDock_ != nullptr) {
        SetAdvDockPanel(lastDock_);
        return;
    }
    // The window around the toolbar is hidden first, then the toolbar itself, so OnClose runs when
    // both have been told to hide.
    if (floatingWindow_ != nullptr) {
        floatingWindow_->SetVisible(false);
    }
    SetVisible(false);
    if (OnClose) {
        OnClose(this);
    }
}

}  // namespace AdvToolBar
