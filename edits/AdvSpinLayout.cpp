// TAdvSpinEdit's layout and looks: the text rectangle, the button pair's place, the least
// height, flat mode, transparency, the colours that follow focus and enabled state, and the
// painted borders.
#include "edits/AdvSpinEdit.h"
#include "edits/EditBorder.h"
#include "edits/ParentBackground.h"

#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/graphics/Pen.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowPaint.h"

namespace {

constexpr int kHighResolution = 120;

// The text height of the font a context has selected.
int SelectedTextHeight(HDC DC) {
    TEXTMETRIC metrics;
    GetTextMetrics(DC, &metrics);
    return metrics.tmHeight;
}

}  // namespace

// ---- layout ----

int TAdvSpinEdit::GetMinHeight() {
    TCanvas canvas;
    canvas.Font()->Assign(Font());
    const int fieldHeight = SelectedTextHeight(canvas.Handle());
    const HDC dc = CreateCompatibleDC(nullptr);
    // A stock font is not owned by the caller, so deleting the context is all the clean-up needed.
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    const int systemHeight = SelectedTextHeight(dc);
    DeleteDC(dc);
    const int border = BorderStyle() == bsSingle ? 4 * GetSystemMetrics(SM_CYBORDER) : 0;
    // A quarter of the smaller text height serves as spare room. With both heights 16 and a border
    // line of 1, a bsSingle field needs 16 + 4 + 2 + 4 = 26 pixels.
    return fieldHeight + std::min(systemHeight, fieldHeight) / 4 + 2 + border;
}

void TAdvSpinEdit::SetEditRect() {
    // The rectangle is kept by the window, so there is nothing to set before the window exists.
    if (!HandleAllocated()) {
        return;
    }
    const int inset = BorderStyle() == bsNone ? 2 : 0;
    // Keeps the text clear of the buttons. With a client width of 100, buttons 15 wide and no
    // border, the right edge is 100 - 15 - 2 - 2 = 81.
    TRect rect(inset, inset, ClientWidth() - button_->Width() - 2 - inset, ClientHeight() + 1);
    if (!Ctl3D()) {
        rect.Left += Screen->PixelsPerInch() >= kHighResolution ? 3 : 2;
    }
    // The NP form of the message sets the rectangle without repainting the text.
    Perform(EM_SETRECTNP, 0, LPARAM(&rect));
}

void TAdvSpinEdit::PlaceButton() {
    const int width = button_->Width();
    if (Ctl3D()) {
        const int border = BorderStyle() == bsSingle ? 4 : 1;
        // In a field 100 wide with a single border and buttons 15 wide, the pair starts at 100 -
        // 15 - 4 + 1 = 82 and is 4 lower than the field.
        button_->SetBounds(Width() - width - border + 1, 0, width, Height() - border);
    } else {
        button_->SetBounds(Width() - width - 1, 2, width, Height() - 3);
    }
}

void TAdvSpinEdit::HandleSize(TMessage&) {
    const int least = GetMinHeight();
    if (Height() < least) {
        // The new height brings another size message, and that pass places the button and the text
        // rectangle, hence the early return.
        SetHeight(least);
        return;
    }
    PlaceButton();
    SetEditRect();
}

void TAdvSpinEdit::NudgeWidth() {
    // The width ends as it was, but the two changes make the size handling run again and lay out
    // the button and the text anew. Setting the same width once would not be a change.
    SetWidth(Width() + 1);
    SetWidth(Width() - 1);
}

void TAdvSpinEdit::FrameChanged() {
    TCustomEdit::FrameChanged();
    // Both placements depend on Ctl3D and the border style, so they are repeated once the frame
    // has changed.
    PlaceButton();
    SetEditRect();
}

void TAdvSpinEdit::SetDirection(AdvSpin::TSpinDirection Value) {
    button_->SetDirection(Value);
    NudgeWidth();
}

void TAdvSpinEdit::SetSpinFlat(bool Value) {
    spinFlat_ = Value;
    button_->UpButton()->SetFlat(Value);
    button_->DownButton()->SetFlat(Value);
}

void TAdvSpinEdit::SetSpinTransparent(bool Value) {
    spinTransparent_ = Value;
    button_->UpButton()->SetTransparent(Value);
    button_->DownButton()->SetTransparent(Value);
    NudgeWidth();
}

void TAdvSpinEdit::SetEditAlign(AdvSpin::TEditAlign Value) {
    editAlign_ = Value;
    if (HandleAllocated()) {
        // Alignment belongs to the window's creation, so an existing window is made again;
        // otherwise the stored value waits for the first one.
        RecreateWnd();
    }
}

// ---- flat and transparent looks ----

void TAdvSpinEdit::SetFlat(bool Value) {
    // While loading, the flag is only stored; colour and border style stay as they are.
    if (Loading()) {
        flat_ = Value;
        return;
    }
    if (Value == flat_) {
        return;
    }
    flat_ = Value;
    if (Value) {
        // Kept so that leaving flat mode can bring the colour back; clNone means that there is
        // none to restore.
        normalColor_ = Color();
    } else if (normalColor_ != clNone) {
        SetColor(normalColor_);
    }
    // Must come before ApplyFlat, which computes the text rectangle from the client size that the
    // border style determines.
    SetBorderStyle(Value ? bsNone : bsSingle);
    ApplyFlat();
}

void TAdvSpinEdit::ApplyFlat() {
    if (!HandleAllocated()) {
        return;
    }
    const int shift = Ctl3D() ? 0 : 2;
    const int right = ClientWidth() - button_->Width();
    // With a client area of 100 by 24, buttons 15 wide and Ctl3D on, flat mode gives (2, 4, 81,
    // 20) and the normal look (0, 0, 83, 24). The flat inset leaves room for the line below the
    // text.
    TRect rect = flat_ ? TRect(2 + shift, 4, right - 4, ClientHeight() - 4)
                       : TRect(shift, 0, right - 2, ClientHeight());
    Perform(EM_SETRECTNP, 0, LPARAM(&rect));
    Invalidate();
}

void TAdvSpinEdit::SetFlatLineColor(TColor Value) {
    flatLineColor_ = Value;
    Invalidate();
}

void TAdvSpinEdit::SetTransparent(bool Value) {
    transparent_ = Value;
    SetTransparentText(Value);
    Invalidate();
}

void TAdvSpinEdit::HandleEraseBackground(TMessage& Message) {
    // A result of 1 tells Windows that the background is done. If the parent's background could
    // not be painted, the normal erasing takes over.
    if (transparent_ && PaintParentBackground(*this, HDC(Message.WParam))) {
        Message.Result = 1;
        return;
    }
    TCustomEdit::WndProc(Message);
}

// ---- borders ----

void TAdvSpinEdit::SetBorderColor(TColor Value) {
    borderColor_ = Value;
    Invalidate();
}

void TAdvSpinEdit::SetBorder3D(bool Value) {
    border3D_ = Value;
    Invalidate();
}

void TAdvSpinEdit::SetDisabledBorder(bool Value) {
    disabledBorder_ = Value;
    Invalidate();
}

void TAdvSpinEdit::SetDisabledColor(TColor Value) {
    disabledColor_ = Value;
    Invalidate();
}

void TAdvSpinEdit::SetFocusBorder(bool Value) {
    focusBorder_ = Value;
    Invalidate();
}

bool TAdvSpinEdit::IsBorderLit() const {
    const bool active = mouseInControl_ || Screen->ActiveControl() == this;
    // Mouse and focus light the border only when focusBorder_ is set; border3D_ lights it
    // regardless of both.
    return (active && focusBorder_) || border3D_;
}

void TAdvSpinEdit::RequestSpinBorder(bool ClientPaint) {
    // border3D_ is a reason to draw only in a client paint, while the colours and the disabled
    // border are reasons at any time.
    const bool asked = (ClientPaint && border3D_) || focusBorderColor_ != clNone ||
                       borderColor_ != clNone || (!Enabled() && disabledBorder_);
    const bool draws = !Enabled() || flat_ || (IsBorderLit() && focusBorder_) || border3D_ ||
                       borderColor_ != clNone || focusBorderColor_ != clNone;
    if (!asked || !draws || !HandleAllocated()) {
        return;
    }
    // The window context covers the whole control including its frame, which a client context
    // would cut off. It must go back through ReleaseDC with the same handle.
    const HDC dc = GetWindowDC(Handle());
    if (dc != nullptr) {
        DrawSpinBorder(dc);
        ReleaseDC(Handle(), dc);
    }
}

void TAdvSpinEdit::DrawSpinBorder(HDC Dc) {
    const TRect rect(0, 0, Width(), Height());
    // The first match wins. With both colours set, an unfocused field gets borderColor_ and a
    // focused one focusBorderColor_. With only focusBorderColor_ set, an unfocused field gets no
    // frame here, and the plain border is left for enabled fields without colours.
    if (!Enabled() && themed_ && disabledBorder_) {
        FrameInColor(Dc, rect, clSilver);
    } else if (borderColor_ != clNone && (!Focused() || focusBorderColor_ == clNone)) {
        FrameInColor(Dc, rect, borderColor_);
    } else if (focusBorderColor_ != clNone) {
        if (Focused()) {
            FrameInColor(Dc, rect, focusBorderColor_);
        }
    } else if (Enabled()) {
        DrawPlainEditBorder(Dc, rect, IsBorderLit(),
                            Parent() != nullptr ? Parent()->Color() : clBtnFace);
    }
}

void TAdvSpinEdit::HandlePaint(TMessage& Message) {
    TCustomEdit::WndProc(Message);
    if (!HandleAllocated()) {
        return;
    }
    if (flat_) {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(Handle(), &paint);
        if (dc != nullptr) {
            TCanvas canvas;
            canvas.SetHandle(dc);
            TRect text;
            Perform(EM_GETRECT, 0, LPARAM(&text));
            canvas.Pen()->SetColor(flatLineColor_);
            // The line runs along the last pixel row and only as wide as the text rectangle, so it
            // ends before the buttons.
            canvas.MoveTo(text.Left, Height() - 1);
            canvas.LineTo(text.Right, Height() - 1);
            // The canvas lets go of the context first, because EndPaint makes it invalid.
            canvas.SetHandle(nullptr);
            EndPaint(Handle(), &paint);
        }
    }
    // The button pair is a child window: it paints itself after the field.
    RequestSpinBorder(true);
}

// ---- focus, enabled state and mouse ----

void TAdvSpinEdit::HandleFocusGained() {
    if (focusBorderColor_ != clNone) {
        Invalidate();
    }
    if (focusColor_ != clNone) {
        SetColor(focusColor_);
        NudgeWidth();
    }
    if (focusFontColor_ != clNone) {
        // Saved before the change, for HandleFocusLost to put back.
        savedFontColor_ = Font()->Color();
        Font()->SetColor(focusFontColor_);
        UpdateSpinLabel();
    }
    if (focusLabel_) {
        // Comes after the resizing and UpdateSpinLabel above, as both assign the label's font anew
        // and would wipe out the bold style.
        EmboldenLabel(true);
    }
    if (AutoSelect()) {
        SelectAll();
    }
}

void TAdvSpinEdit::HandleFocusLost() {
    if (focusColor_ != clNone && normalColor_ != clNone) {
        SetColor(normalColor_);
    }
    if (focusLabel_) {
        EmboldenLabel(false);
    }
    if (focusFontColor_ != clNone) {
        Font()->SetColor(savedFontColor_);
    }
    // An empty field that may not stay empty takes the least value.
    if (!allowNullValue_ && checkMinValue_ && Text().isEmpty()) {
        switch (spinType_) {
            case AdvSpin::sptNormal:
                SetValue(minValue_);
                break;
            case AdvSpin::sptHex:
                SetHexValue(minValue_);
                break;
            case AdvSpin::sptFloat:
                // With equal limits and equal check flags there is no float range, so the field
                // stays empty instead of taking a meaningless minimum. The date and time cases
                // follow the same rule.
                if (FloatRangeApplies()) {
                    SetFloatValue(minFloatValue_);
                }
                break;
            case AdvSpin::sptDate:
                if (DateRangeApplies()) {
                    SetDateValue(minDateValue_);
                }
                break;
            case AdvSpin::sptTime:
                if (DateRangeApplies()) {
                    SetTimeValue(minDateValue_);
                }
                break;
        }
    }
    NudgeWidth();
}

void TAdvSpinEdit::HandleEnabledChanged() {
    button_->SetEnabled(Enabled());
    button_->UpButton()->SetEnabled(Enabled());
    button_->DownButton()->SetEnabled(Enabled());
    if (Loading()) {
        return;
    }
    if (Enabled()) {
        if (normalColor_ != Color()) {
            SetColor(normalColor_);
        }
    } else {
        // The current colour has to be saved before the disabled one replaces it, or enabling
        // could not bring it back.
        normalColor_ = Color();
        if (disabledColor_ != clNone) {
            SetColor(disabledColor_);
        }
    }
}

void TAdvSpinEdit::HandleMouseEnter() {
    if (autoFocus_) {
        const TCustomForm* const form = GetParentForm(this);
        // The mouse takes the focus only within the active form, so moving over a window in the
        // background does not pull the focus there.
        if ((form == nullptr || Screen->ActiveForm() == form) && CanFocus()) {
            SetFocus();
        }
    }
    if (Enabled()) {
        mouseInControl_ = true;
        // The mouse affects the border only through focusBorder_, so without it a repaint would
        // change nothing.
        if (focusBorder_) {
            Invalidate();
        }
    }
}

void TAdvSpinEdit::HandleMouseLeave() {
    if (Enabled()) {
        mouseInControl_ = false;
        if (focusBorder_) {
            Invalidate();
        }
    }
}
