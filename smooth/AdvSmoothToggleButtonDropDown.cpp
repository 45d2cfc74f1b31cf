// TAdvSmoothToggleButton's drop-down: the menu, and the popup window that holds a control,
// placed below or above the button and left or right aligned so that it stays in the work
// area.
#include "platform/graphics/Canvas.h"
#include "platform/ui/ControlHost.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/PopupWindow.h"
#include "platform/ui/Screen.h"
#include "smooth/AdvSmoothToggleButton.h"

namespace {

// The corner square that resizes the drop-down window.
constexpr int kDropDownGrip = 10;
// Room kept between the window and the work area's edge.
constexpr int kDropDownMargin = 4;
// Taken off on each side, which is why DoDropDown adds 2 to the control's width and height. The
// two must change together.
constexpr int kDropDownFrame = 1;

}  // namespace

TAdvSmoothToggleButtonDropDownWindow::TAdvSmoothToggleButtonDropDownWindow(TComponent* AOwner)
    : THintWindow(AOwner) {}

ControlHost* TAdvSmoothToggleButtonDropDownWindow::CreateWindowHandle(const TCreateParams& Params) {
    ControlHost* const host = THintWindow::CreateWindowHandle(Params);
    // Comes after the base call because it needs the widget of the finished host.
    MakeTopMostPopup(this, host->Widget());
    return host;
}

void TAdvSmoothToggleButtonDropDownWindow::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_NCHITTEST: {
            const TWMMouse mouse(Message);
            // The hit test carries screen coordinates, while the grip is measured from the
            // window's own corner.
            const TPoint at = ScreenToClient(TPoint(mouse.XPos(), mouse.YPos()));
            // In a window of 200 by 100 the grip covers x above 190 and y above 90.
            if (at.X > Width() - kDropDownGrip && at.Y > Height() - kDropDownGrip) {
                Message.Result = HTBOTTOMRIGHT;
                return;
            }
            break;
        }
        case WM_ACTIVATE:
            if (Message.WParam == WA_INACTIVE) {
                // Activation, the other branch, hands the focus to the held control when it can
                // take it. Neither case reaches the base class.
                if (hideOnDeActivate_)
                    Hide();
            } else if (control_ != nullptr && control_->CanFocus()) {
                control_->SetFocus();
            }
            return;
        default:
            break;
    }
    THintWindow::WndProc(Message);
}

void TAdvSmoothToggleButtonDropDownWindow::AdjustClientRect(TRect& Rect) {
    // Negative amounts shrink the rectangle: 0, 0, 200, 100 becomes 1, 1, 199, 99.
    InflateRect(&Rect, -kDropDownFrame, -kDropDownFrame);
}

void TAdvSmoothToggleButtonDropDownWindow::Paint() {
    TCanvas* const canvas = Canvas();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(ClientRect());
    canvas->Brush()->SetColor(clWindowFrame);
    canvas->FrameRect(ClientRect());
}

void TAdvSmoothToggleButton::SetDropDownControl(TWinControl* v) {
    dropDownControl_ = v;
    if (v != nullptr) {
        // Asks for a Notification call when the control is freed, which clears dropDownControl_.
        v->FreeNotification(this);
        v->SetVisible(false);
    }
}

void TAdvSmoothToggleButton::SetDroppedDown(bool v) {
    if (v)
        DoDropDown();
    else
        CloseDropDown();
}

void TAdvSmoothToggleButton::CloseDropDown() {
    if (dropDownForm_ == nullptr)
        return;
    dropDownForm_->Hide();
    droppedDown_ = false;
    Invalidate();
}

void TAdvSmoothToggleButton::DoDropDown() {
    if (!Enabled())
        return;
    // Created on first use and then reused, so its bounds and colour last between drop-downs.
    if (dropDownForm_ == nullptr) {
        dropDownForm_ = new TAdvSmoothToggleButtonDropDownWindow(this);
        dropDownForm_->SetVisible(false);
        dropDownForm_->SetColor(clWhite);
    }
    if (dropDownMenu_ != nullptr && dropDownControl_ == nullptr) {
        // Raised before the menu opens, so a handler can still fill it; the control path raises it
        // after showing the window.
        if (OnDropDown)
            OnDropDown(this);
        const TPoint at = Parent() != nullptr
                              ? Parent()->ClientToScreen(TPoint(Left(), Top() + Height()))
                              : ClientToScreen(TPoint(0, Height()));
        Invalidate();
        dropDownMenu_->Popup(at.X, at.Y);
        return;
    }
    // With both a menu and a control set, or neither, nothing opens.
    if (dropDownControl_ == nullptr || dropDownMenu_ != nullptr)
        return;
    // A second call while the window is showing closes it.
    if (dropDownForm_->Visible()) {
        CloseDropDown();
        return;
    }
    dropDownForm_->SetControl(dropDownControl_);
    dropDownControl_->SetParent(dropDownForm_);
    // The window takes its size from the control, so 198 by 98 gives 200 by 100. This must precede
    // PlaceDropDown, which reads the window's size to choose a side.
    dropDownForm_->SetBounds(dropDownForm_->Left(), dropDownForm_->Top(),
                             dropDownControl_->Width() + 2, dropDownControl_->Height() + 2);
    PlaceDropDown();
    if (dropDownRounding_ > 0) {
        // SetWindowRgn needs an existing handle. The system owns the region afterwards, so it is
        // not deleted here.
        dropDownForm_->HandleNeeded();
        SetWindowRgn(dropDownForm_->Handle(),
                     CreateRoundRectRgn(0, 0, dropDownForm_->Width(), dropDownForm_->Height(),
                                        dropDownRounding_, dropDownRounding_),
                     true);
    }
    dropDownForm_->Show();
    dropDownControl_->Show();
    // Aligned only once the window has been sized from the control; from then on the control
    // follows when the user resizes the window.
    dropDownControl_->SetAlign(alClient);
    droppedDown_ = true;
    if (OnDropDown)
        OnDropDown(this);
    Invalidate();
}

void TAdvSmoothToggleButton::PlaceDropDown() {
    const TPoint p = Parent() != nullptr
                         ? Parent()->ClientToScreen(TPoint(Left(), Top() + Height()))
                         : ClientToScreen(TPoint(0, Height()));
    // A visible badge shifts the window inwards over the button by the two spacings; without one
    // it sits flush.
    const bool badge = status_->Visible();
    const int hs = badge ? horizontalSpacing_ : 0;
    const int vs = badge ? verticalSpacing_ : 0;
    const int w = dropDownForm_->Width();
    const int h = dropDownForm_->Height();
    const TRect area = Screen->WorkAreaRect();
    // With the work area ending at 1040 and a height of 300, a button bottom at 700 needs 1004 and
    // opens below. At 800 it needs 1104, so the window goes above: for a button 35 high without a
    // badge, top is 800 - 35 - 300 = 465.
    const bool below = p.Y + h + kDropDownMargin <= area.Bottom;
    const bool right = p.X + w + kDropDownMargin <= area.Right;
    // When the right side lacks room, the right edges are aligned instead: p.X 1800, button width
    // 160 and window width 200 give a left of 1760 without a badge.
    const int left = right ? p.X + hs : p.X + Width() - w - hs;
    const int top = below ? p.Y - vs : p.Y - Height() - h + vs;
    dropDownForm_->SetBounds(left, top, w, h);
}
