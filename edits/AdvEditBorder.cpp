// The border of TAdvEdit: when it is asked for, and how it is drawn over the window's frame (a
// frame colour, the sunken hot border or the parent's colour). The classic, unthemed look:
// there is no visual-style library here, so the themed branches (a silver frame round a
// disabled field, no border for FocusBorder) never apply.
#include "edits/AdvEdit.h"
#include "edits/EditBorder.h"

#include "platform/ui/WindowPaint.h"

void TAdvEdit::SetFocusBorder(bool Value) {
    focusBorder_ = Value;
    Invalidate();
}

void TAdvEdit::SetFocusBorderColor(TColor Value) {
    focusBorderColor_ = Value;
    Invalidate();
}

void TAdvEdit::SetBorderColor(TColor Value) {
    borderColor_ = Value;
    Invalidate();
}

void TAdvEdit::SetBorder3D(bool Value) {
    border3D_ = Value;
    Invalidate();
}

void TAdvEdit::SetDisabledBorder(bool Value) {
    disabledBorder_ = Value;
    Invalidate();
}

bool TAdvEdit::IsHot() const {
    if (HasState(csDesigning)) {
        return Enabled();
    }
    return mouseInControl_ || Focused();
}

bool TAdvEdit::ShowsHotBorder() const {
    return (IsHot() && focusBorder_) || border3D_;
}

bool TAdvEdit::FrameAsksBorder() const {
    return focusBorderColor_ != clNone || borderColor_ != clNone || (!Enabled() && disabledBorder_);
}

bool TAdvEdit::ClientAsksBorder() const {
    // The mouse entering a FocusBorder field asks too; here that look lasts while the mouse
    // stays, as every paint draws it again.
    return border3D_ || FrameAsksBorder() || (focusBorder_ && mouseInControl_);
}

void TAdvEdit::HandleNcPaint(TMessage& Message) {
    TCustomEdit::WndProc(Message);
    if (FrameAsksBorder()) {
        RequestBorder();
    }
}

void TAdvEdit::RequestBorder() {
    const bool draws = !Enabled() || flat_ || borderColor_ != clNone ||
                       focusBorderColor_ != clNone || border3D_ ||
                       (focusBorder_ && mouseInControl_);
    if (!draws || !HandleAllocated()) {
        return;
    }
    const HDC dc = GetWindowDC(Handle());
    if (dc == nullptr) {
        return;
    }
    DrawBorder(dc, TRect(0, 0, Width(), Height()));
    ReleaseDC(Handle(), dc);
}

void TAdvEdit::DrawBorder(HDC Dc, TRect Rect) {
    if (HasState(csDesigning) && borderColor_ == clNone) {
        return;
    }
    TColor frame = clNone;
    if (borderColor_ != clNone && (!Focused() || focusBorderColor_ == clNone)) {
        frame = borderColor_;
    } else if (focusBorderColor_ != clNone && Focused()) {
        frame = focusBorderColor_;
    }
    if (frame != clNone) {
        FrameInColor(Dc, Rect, frame);
        return;
    }
    if (Enabled()) {
        DrawPlainBorder(Dc, Rect);
    }
}

void TAdvEdit::DrawPlainBorder(HDC Dc, TRect Rect) {
    DrawPlainEditBorder(Dc, Rect, ShowsHotBorder(),
                        Parent() != nullptr ? Parent()->Color() : clBtnFace);
}
