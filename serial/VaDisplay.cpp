/*
 * Decides when a graphic control repaints and turns platform messages into its hooks and events.
 * Repaint requests pass through UpdateControl, which stays silent during loading or inside an
 * update bracket. A change of AutoSize may re-apply the bounds instead, and then asks for a
 * repaint only if they came out the same. WndProc lets the base class handle a message before the
 * hook runs.
 */
#include "serial/VaDisplay.h"

#include "platform/ui/Messages.h"

void TVaGraphicControl::EndUpdate() {
    // An unbalanced call must not leave the control unable to repaint.
    if (updateCount_ > 0) {
        --updateCount_;
    }
    // Brackets nest: after two BeginUpdate calls the first EndUpdate leaves the count at 1 and
    // nothing is repainted; the second brings it to 0 and repaints.
    UpdateControl();
}

void TVaGraphicControl::SetAutoSize(bool Value) {
    if (autoSize_ != Value) {
        autoSize_ = Value;
        AdjustControlSize();
    }
}

void TVaGraphicControl::UpdateControl() {
    if (!HasState(csLoading) && updateCount_ == 0) {
        Invalidate();
    }
}

void TVaGraphicControl::ReapplyBounds() {
    if (HasState(csLoading)) {
        return;
    }
    const TRect before = BoundsRect();
    SetBounds(Left(), Top(), Width(), Height());
    const TRect after = BoundsRect();
    if (after.Left == before.Left && after.Top == before.Top && after.Right == before.Right &&
        after.Bottom == before.Bottom) {
        UpdateControl();
    }
}

void TVaGraphicControl::AdjustControlSize() {
    const bool sizable = Align() == alNone || Align() == alTop || Align() == alBottom ||
                         Align() == alLeft || Align() == alRight;
    if (autoSize_ && sizable) {
        ReapplyBounds();
    } else {
        UpdateControl();
    }
}

void TVaGraphicControl::ResetBounds() {
    ReapplyBounds();
}

void TVaGraphicControl::DoFontChanged() {
    if (OnFontChanged) {
        OnFontChanged(this);
    }
}

void TVaGraphicControl::DoTextChanged() {
    if (OnTextChanged) {
        OnTextChanged(this);
    }
}

void TVaGraphicControl::WndProc(TMessage& Message) {
    TGraphicControl::WndProc(Message);
    switch (Message.Msg) {
        case CM_MOUSEENTER:
            DoMouseEnter();
            break;
        case CM_MOUSELEAVE:
            DoMouseLeave();
            break;
        case CM_FONTCHANGED:
            DoFontChanged();
            break;
        case CM_TEXTCHANGED:
            DoTextChanged();
            break;
        default:
            break;
    }
}
