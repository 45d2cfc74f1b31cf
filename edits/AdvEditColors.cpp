// The colours of TAdvEdit: normal, disabled, error, modified and flat, and what each state
// change restores.
#include "edits/AdvEdit.h"

#include "platform/graphics/Font.h"

void TAdvEdit::Init() {
    normalColor_ = Color();
    fontColor_ = Font()->Color();
    oldBorder_ = BorderStyle();
    if (flat_) {
        flat_ = false;
        SetFlat(true);
    }
    UpdateLabel();
    if (!Enabled()) {
        ShowColor(disabledColor_);
    }
}

void TAdvEdit::ShowColor(TColor Value) {
    showingColor_ = true;
    SetColor(Value);
    showingColor_ = false;
}

TColor TAdvEdit::UnfocusedColor() const {
    // A flat field in its parent's colour stays in it: the normal colour is the one to go back
    // to when the flat look goes.
    if (flat_ && flatParentColor_ && Parent() != nullptr) {
        return Parent()->Color();
    }
    return normalColor_;
}

void TAdvEdit::ShowFontColor(TColor Value) {
    Font()->SetColor(Value);
}

void TAdvEdit::HandleColorChanged(TMessage& Message) {
    if (!showingColor_) {
        normalColor_ = Color();
    }
    TCustomEdit::WndProc(Message);
}

void TAdvEdit::NudgeWidth() {
    SetBounds(Left(), Top(), Width() - 1, Height());
    SetBounds(Left(), Top(), Width() + 1, Height());
}

void TAdvEdit::SetDisabledColor(TColor Value) {
    disabledColor_ = Value;
    if (!Enabled() && !HasState(csLoading)) {
        ShowColor(Value);
    }
}

void TAdvEdit::ApplyErrorColors() {
    if (HasState(csLoading)) {
        return;
    }
    if (error_ && showError_) {
        ShowColor(errorColor_);
        ShowFontColor(errorFontColor_);
    } else if (Focused()) {
        ShowColor(focusColor_ != clNone ? focusColor_ : normalColor_);
        if (focusFontColor_ != clNone) {
            ShowFontColor(focusFontColor_);
        }
    } else {
        ShowColor(UnfocusedColor());
        ShowFontColor(fontColor_);
    }
}

void TAdvEdit::SetEnabled(bool Value) {
    const bool changes = Value != Enabled();
    TCustomEdit::SetEnabled(Value);
    if (label_ != nullptr && !labelAlwaysEnabled_) {
        label_->SetEnabled(Enabled());
    }
    if (!changes || HasState(csLoading) || HasState(csDesigning)) {
        return;
    }
    if (Value) {
        ShowColor(UnfocusedColor());
        if (error_ && showError_) {
            ApplyErrorColors();
        }
    } else {
        // A field in error keeps its normal colour, not the error colour, to come back to.
        if (!error_) {
            normalColor_ = Color();
        }
        ShowColor(disabledColor_);
    }
    NudgeWidth();
}

void TAdvEdit::SetFlat(bool Value) {
    if (HasState(csLoading)) {
        flat_ = Value;
        return;
    }
    if (Value == flat_) {
        return;
    }
    flat_ = Value;
    if (Value) {
        normalColor_ = Color();
        if (flatParentColor_ && Parent() != nullptr) {
            // Focus then keeps the parent's colour too.
            focusColor_ = Parent()->Color();
            ShowColor(focusColor_);
        } else {
            ShowColor(normalColor_);
        }
        oldBorder_ = BorderStyle();
        SetBorderStyle(bsNone);
    } else {
        ShowColor(normalColor_);
        SetBorderStyle(oldBorder_);
    }
    SetTextRect();
    Invalidate();
}
