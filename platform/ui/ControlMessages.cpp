// TControl's own message handling: mouse buttons into clicks and mouse events, the context
// menu, and the notifications about inherited font, colour and hint settings.
#include "platform/ui/Control.h"

#include "platform/graphics/Font.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/PopupMenuBase.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WinControl.h"

#include <cstdlib>

namespace {

// Covers the left, right and middle buttons. HandleMouseMessage asks it twice: before a double
// click may be turned into a plain press, and again after that.
bool IsDoubleClick(UINT Msg) {
    return Msg == WM_LBUTTONDBLCLK || Msg == WM_RBUTTONDBLCLK || Msg == WM_MBUTTONDBLCLK;
}

// The point is in whatever coordinates the message carries: client coordinates for the button and
// move messages, screen coordinates for WM_MOUSEWHEEL and WM_CONTEXTMENU. Callers must convert
// where they need the other kind.
TPoint MessagePos(TMessage& Message) {
    const TWMMouse mouse(Message);
    return TPoint(mouse.XPos(), mouse.YPos());
}

}  // namespace

// Each case returns by itself, so DefaultHandler runs from here only for messages not listed.
// Mouse moves and buttons still reach it, through HandleMouseMessage.
void TControl::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_MBUTTONDBLCLK:
            HandleMouseMessage(Message);
            return;
        case WM_CONTEXTMENU:
            HandleContextMenu(Message);
            return;
        case WM_MOUSEWHEEL:
            HandleMouseWheel(Message);
            return;
        case CM_MOUSEWHEEL:
            return;  // unanswered: the turn goes on to the parent, then to the window
        case WM_CANCELMODE:
        case CM_CANCELMODE:
            SetMouseCapture(false);
            return;
        case CM_MOUSEENTER:
            if (OnMouseEnter) {
                OnMouseEnter(this);
            }
            return;
        case CM_MOUSELEAVE:
            if (OnMouseLeave) {
                OnMouseLeave(this);
            }
            return;
        case CM_ENABLEDCHANGED:
        case CM_FONTCHANGED:
        case CM_COLORCHANGED:
            Invalidate();
            return;
        case CM_VISIBLECHANGED:
            InvalidateControl();
            return;
        case CM_PARENTFONTCHANGED:
            // A font that already is the parent's stays as it is: loading a form tells every
            // control once for each of its parents, and each change runs through the control's
            // children again.
            if (parentFont_ && parent_ != nullptr && font_ != nullptr &&
                !font_->SameAs(*parent_->Font())) {
                SetFont(parent_->Font());
                // Set again after SetFont so that the control goes on following its parent,
                // whatever the setter does to the flag. The colour and hint cases below keep the
                // same order.
                parentFont_ = true;
            }
            return;
        case CM_PARENTCOLORCHANGED:
            if (parentColor_ && parent_ != nullptr) {
                SetColor(parent_->Color());
                parentColor_ = true;
            }
            return;
        case CM_PARENTSHOWHINTCHANGED:
            if (parentShowHint_ && parent_ != nullptr) {
                SetShowHint(parent_->ShowHint());
                parentShowHint_ = true;
            }
            return;
        case CM_HITTEST:
            Message.Result = HTCLIENT;
            return;
        default:
            DefaultHandler(Message);
            return;
    }
}

// A turn this control does not handle is performed on the parent with its parameters unchanged,
// and the parent's answer becomes the result. The position is in screen coordinates, so it needs
// no conversion on the way up.
void TControl::HandleMouseWheel(TMessage& Message) {
    const TShiftState shift = ShiftStateFromMouseKeys(Message.WParam & 0xFFFF);
    const TPoint screen = MessagePos(Message);
    if (DoMouseWheel(shift, WheelDeltaOf(Message.WParam), screen)) {
        Message.Result = 1;
    } else if (Parent() != nullptr) {
        Message.Result = Parent()->Perform(Message.Msg, Message.WParam, Message.LParam);
    }
}

// Adds up partial turns and fires one up or down event for each full WHEEL_DELTA (120), keeping
// the rest with its sign. A delta of -300 from zero gives two down events and leaves -60; a
// further -60 then completes a third. The answer is that of the last event fired, and false while
// the sum is still short of a full step.
bool TControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    bool handled = false;
    wheelAccumulator_ += WheelDelta;
    while (std::abs(wheelAccumulator_) >= WHEEL_DELTA) {
        if (wheelAccumulator_ < 0) {
            wheelAccumulator_ += WHEEL_DELTA;
            handled = DoMouseWheelDown(Shift, MousePos);
        } else {
            wheelAccumulator_ -= WHEEL_DELTA;
            handled = DoMouseWheelUp(Shift, MousePos);
        }
    }
    return handled;
}

bool TControl::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
    bool handled = false;
    if (OnMouseWheelUp) {
        OnMouseWheelUp(this, Shift, MousePos, handled);
    }
    return handled;
}

bool TControl::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
    bool handled = false;
    if (OnMouseWheelDown) {
        OnMouseWheelDown(this, Shift, MousePos, handled);
    }
    return handled;
}

void TControl::HandleMouseMessage(TMessage& Message) {
    DefaultHandler(Message);  // a native widget sees the mouse first, as its window would
    // A control without double clicks sees the second press as a plain press.
    if (IsDoubleClick(Message.Msg) && (controlStyle_ & csDoubleClicks) == 0) {
        // The three buttons have the same distance between press and double click (0x203 - 0x201 =
        // 2 for the left), so one subtraction serves them all: 0x206 becomes 0x204 for the right.
        // The caller's message is changed too.
        Message.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
    }
    // Worked out after the rewrite above, so a double click turned into a plain press carries no
    // ssDouble.
    const TShiftState dbl = IsDoubleClick(Message.Msg) ? TShiftState(ssDouble) : 0;
    switch (Message.Msg) {
        case WM_MOUSEMOVE:
            if ((controlStyle_ & csNoStdEvents) == 0) {
                const TPoint pos = MessagePos(Message);
                MouseMove(ShiftStateFromMouseKeys(Message.WParam), pos.X, pos.Y);
            }
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // With automatic dragging a left press only begins the drag: it sets neither
            // csLButtonDown nor csClicked, takes no capture here and raises no MouseDown.
            if (dragMode_ == dmAutomatic) {
                BeginDrag(::Mouse->DragImmediate(), -1);
                break;
            }
            controlState_ |= csLButtonDown;
            HandleButtonDown(Message, mbLeft, dbl);
            break;
        case WM_LBUTTONUP:
            controlState_ &= ~csLButtonDown;
            HandleButtonUp(Message, mbLeft);
            break;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            // The right and middle buttons skip HandleButtonDown and HandleButtonUp, so they
            // neither capture the mouse nor lead to Click or DblClick.
            DoMouseDown(Message, mbRight, dbl);
            break;
        case WM_RBUTTONUP:
            DoMouseUp(Message, mbRight);
            break;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
            DoMouseDown(Message, mbMiddle, dbl);
            break;
        case WM_MBUTTONUP:
            DoMouseUp(Message, mbMiddle);
            break;
        default:
            break;
    }
}

// A plain press only arms csClicked; Click itself waits for the release. A double click calls
// DblClick at once and does not arm the flag, so press, release, double click, release gives one
// Click and one DblClick.
void TControl::HandleButtonDown(TMessage& Message, TMouseButton Button, TShiftState Extra) {
    if ((controlStyle_ & csCaptureMouse) != 0) {
        SetMouseCapture(true);
    }
    if ((controlStyle_ & csClickEvents) != 0) {
        if ((Extra & ssDouble) != 0) {
            DblClick();
            if (!IsMessageTarget(this)) {
                return;  // the handler freed the control
            }
        } else {
            controlState_ |= csClicked;
        }
    }
    DoMouseDown(Message, Button, Extra);
}

void TControl::HandleButtonUp(TMessage& Message, TMouseButton Button) {
    if ((controlStyle_ & csCaptureMouse) != 0) {
        // Given up before Click and MouseUp, so their handlers start without the capture taken at
        // the press.
        SetMouseCapture(false);
    }
    // A click needs the press and the release on this control (not on a child over it).
    if ((controlState_ & csClicked) != 0) {
        // Cleared before Click runs and also when the release misses the control, so one press can
        // never give two clicks.
        controlState_ &= ~csClicked;
        const TPoint pos = MessagePos(Message);
        const auto* const windowed = dynamic_cast<const TWinControl*>(this);
        // While captured, the mouse can be released outside the client area. That gives no Click,
        // but MouseUp below still follows.
        if (ClientRect().Contains(pos) &&
            (windowed == nullptr || windowed->ControlAtPos(pos, false, true) == nullptr)) {
            Click();
            if (!IsMessageTarget(this)) {
                return;  // the handler freed the control
            }
        }
    }
    DoMouseUp(Message, Button);
}

// csNoStdEvents silences MouseDown only; capture, Click and DblClick are decided earlier, in
// HandleButtonDown and HandleButtonUp.
void TControl::DoMouseDown(TMessage& Message, TMouseButton Button, TShiftState Extra) {
    if ((controlStyle_ & csNoStdEvents) == 0) {
        const TPoint pos = MessagePos(Message);
        MouseDown(Button, ShiftStateFromMouseKeys(Message.WParam) | Extra, pos.X, pos.Y);
    }
}

void TControl::DoMouseUp(TMessage& Message, TMouseButton Button) {
    if ((controlStyle_ & csNoStdEvents) == 0) {
        const TPoint pos = MessagePos(Message);
        MouseUp(Button, ShiftStateFromMouseKeys(Message.WParam), pos.X, pos.Y);
    }
}

// A result that is already nonzero means the request has been answered, and nothing more happens.
// Otherwise DoContextPopup goes first, and the popup menu opens only if that leaves the request
// unhandled and the menu has AutoPopup set. With neither, the result stays 0.
void TControl::HandleContextMenu(TMessage& Message) {
    if (Message.Result != 0) {
        return;
    }
    // (-1, -1) marks a request from the keyboard: the menu opens at the control's corner.
    TPoint screen = MessagePos(Message);
    const bool fromKeyboard = screen.X == -1 && screen.Y == -1;
    bool handled = false;
    // The keyboard marker is passed on unconverted, since ScreenToClient would turn it into an
    // ordinary point the handler could not recognise.
    DoContextPopup(fromKeyboard ? TPoint(-1, -1) : ScreenToClient(screen), handled);
    if (handled) {
        Message.Result = 1;
        return;
    }
    TPopupMenuBase* const menu = GetPopupMenu();
    if (menu != nullptr && menu->AutoPopup()) {
        SetMouseCapture(false);
        // Set before Popup, so the menu already knows which control it was opened for while it is
        // showing.
        menu->SetPopupComponent(this);
        if (fromKeyboard) {
            screen = ClientToScreen(TPoint(0, 0));
        }
        menu->Popup(screen.X, screen.Y);
        Message.Result = 1;
    }
}
