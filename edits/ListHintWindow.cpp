/*
 * Implements a popup that hosts a list box and draws a one-pixel frame around it. The window
 * handles hit testing and activation itself, passing focus to the list when activated and hiding
 * when deactivated. Other messages go to the base class.
 */
#include "edits/ListHintWindow.h"

#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"

namespace {

// The size of the corner that resizes the drop-down, and its border.
constexpr int kSizeGrip = 10;
constexpr int kDropDownBorder = 1;

}  // namespace

TListBoxTab::TListBoxTab(TComponent* AOwner) : TListBox(AOwner) {
    SetStyle(lbOwnerDrawFixed);
    SetItemHeight(12);
    SetBorderStyle(bsNone);
    SetCtl3D(false);
}

void TListBoxTab::WndProc(TMessage& Message) {
    TListBox::WndProc(Message);
    // The base class must run first: it sets Result, and the OR then adds the Tab request while
    // keeping the keys already asked for.
    if (Message.Msg == WM_GETDLGCODE && handleTab_) {
        Message.Result |= DLGC_WANTTAB;
    }
}

TListHintWindow::TListHintWindow(TComponent* AOwner) : THintWindow(AOwner) {
    SetBounds(0, 0, 0, 0);
    SetColor(clWindow);
}

void TListHintWindow::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_NCHITTEST: {
            const TWMMouse mouse(Message);
            const TPoint at = ScreenToClient(TPoint(mouse.XPos(), mouse.YPos()));
            // Coordinates are client-based by now. In a 100 by 80 window the grip starts at x 90,
            // y 70; both conditions must hold, so only the corner resizes.
            const bool grip = at.X >= Width() - kSizeGrip && at.Y >= Height() - kSizeGrip;
            Message.Result = grip ? HTBOTTOMRIGHT : HTNOWHERE;
            return;
        }
        case WM_ACTIVATE:
            if (Message.WParam == WA_INACTIVE) {
                Hide();
            } else if (listControl_ != nullptr && listControl_->CanFocus() &&
                       !listControl_->HasState(csDestroying)) {
                listControl_->SetFocus();
            }
            return;
        default:
            THintWindow::WndProc(Message);
            return;
    }
}

void TListHintWindow::AdjustClientRect(TRect& Rect) {
    // Negative amounts shrink the rectangle on all sides, leaving free the strip that Paint
    // frames: 100 by 80 becomes 98 by 78.
    InflateRect(&Rect, -kDropDownBorder, -kDropDownBorder);
}

void TListHintWindow::Paint() {
    TCanvas* const canvas = Canvas();
    canvas->Brush()->SetColor(clWindowFrame);
    canvas->FrameRect(ClientRect());
}
