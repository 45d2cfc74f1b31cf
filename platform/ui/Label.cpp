/*
 * Paints a caption and, with AutoSize, fits the label's bounds to it. Measuring and painting share
 * MeasuredText and DrawTextFlags, so the text takes up the size that was computed for it. Changes
 * to the text, font, wrapping or accelerator display lead through AdjustBounds before the repaint.
 * The accelerator arrives as CM_DIALOGCHAR and passes the focus to the linked control.
 */
#include "platform/ui/Label.h"

#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/MeasuringCanvas.h"

namespace {

// The text as DrawText gets it: an empty caption is measured as one blank line.
String MeasuredText(const String& Caption) {
    // A blank still has a line's height, so an empty label does not collapse to nothing.
    return Caption.isEmpty() ? QStringLiteral(" ") : Caption;
}

}  // namespace

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetAlignment(TAlignment Value) {
    alignment_ = Value;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout Value) {
    layout_ = Value;
    Invalidate();
}

void TLabel::SetAutoSize(bool Value) {
    autoSize_ = Value;
    AdjustBounds();
}

void TLabel::SetWordWrap(bool Value) {
    wordWrap_ = Value;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetTransparent(bool Value) {
    transparent_ = Value;
    Invalidate();
}

void TLabel::SetShowAccelChar(bool Value) {
    showAccelChar_ = Value;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetFocusControl(TWinControl* Value) {
    focusControl_ = Value;
    if (Value != nullptr) {
        // The label does not own the control; asking for its free notification lets Notification
        // clear the pointer before it dangles.
        Value->FreeNotification(this);
    }
}

void TLabel::Notification(TComponent* AComponent, TOperation Operation) {
    TGraphicControl::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == focusControl_) {
        focusControl_ = nullptr;
    }
}

unsigned TLabel::DrawTextFlags() const {
    // Indexed by the alignment's value, so the order has to stay left, right, centre as in
    // TAlignment.
    static constexpr unsigned kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    unsigned flags = DT_EXPANDTABS | kAlign[alignment_];
    flags |= wordWrap_ ? DT_WORDBREAK : 0;
    flags |= showAccelChar_ ? 0 : DT_NOPREFIX;
    return flags;
}

void TLabel::AdjustBounds() {
    // While loading, properties arrive one by one; Loaded measures once they are all set.
    if (!autoSize_ || HasState(csLoading)) {
        return;
    }
    const MeasuringCanvas canvas;
    canvas->SetFont(Font());
    // With word wrap the current width is the limit to break lines at; otherwise the measurement
    // starts from 0 and finds the width itself.
    TRect rect(0, 0, wordWrap_ ? Width() : 0, 0);
    DrawText(canvas->Handle(), MeasuredText(Caption()), -1, &rect, DrawTextFlags() | DT_CALCRECT);
    // A right-aligned label keeps its right edge, a centred one its middle.
    int left = Left();
    // For example, a label at 100 that shrinks from 65 to 40 wide moves to 125 when right-aligned
    // and to 112 when centred.
    if (alignment_ == taRightJustify) {
        left += Width() - rect.Right;
    } else if (alignment_ == taCenter) {
        left += (Width() - rect.Right) / 2;
    }
    SetBounds(left, Top(), rect.Right, rect.Bottom);
}

void TLabel::Loaded() {
    TGraphicControl::Loaded();
    AdjustBounds();
}

void TLabel::Paint() {
    TCanvas* const canvas = Canvas();
    if (!transparent_) {
        canvas->Brush()->SetColor(Color());
        canvas->Brush()->SetStyle(bsSolid);
        canvas->FillRect(ClientRect());
    }
    canvas->Brush()->SetStyle(bsClear);
    canvas->SetFont(Font());
    const String text = MeasuredText(Caption());
    TRect rect = ClientRect();
    // The measurement goes into a copy, so rect keeps the full client width for aligning. A
    // 17-pixel text in a 40-pixel label leaves 23 free: the top moves to 23 for tlBottom and to 11
    // for tlCenter.
    if (layout_ != tlTop) {
        TRect measured = rect;
        DrawText(canvas->Handle(), text, -1, &measured, DrawTextFlags() | DT_CALCRECT);
        const int free = rect.Height() - measured.Height();
        rect.Top += layout_ == tlBottom ? free : free / 2;
    }
    if (Enabled()) {
        DrawText(canvas->Handle(), text, -1, &rect, DrawTextFlags());
        return;
    }
    // Disabled: the text engraved, a light copy below right of a shadow.
    TRect light(rect.Left + 1, rect.Top + 1, rect.Right + 1, rect.Bottom + 1);
    // The light copy goes first so that the shadow text lies over it.
    canvas->Font()->SetColor(clBtnHighlight);
    DrawText(canvas->Handle(), text, -1, &light, DrawTextFlags());
    canvas->Font()->SetColor(clBtnShadow);
    DrawText(canvas->Handle(), text, -1, &rect, DrawTextFlags());
}

void TLabel::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case CM_TEXTCHANGED:
        case CM_FONTCHANGED:
            AdjustBounds();
            Invalidate();
            break;
        case CM_DIALOGCHAR:
            // Result is set only when the focus was moved; otherwise it is left as it came, for
            // the character to be offered elsewhere.
            if (focusControl_ != nullptr && Enabled() && showAccelChar_ &&
                IsAccel(Char(char16_t(Message.WParam)), Caption()) && focusControl_->CanFocus()) {
                focusControl_->SetFocus();
                Message.Result = 1;
            }
            return;
        default:
            break;
    }
    TGraphicControl::WndProc(Message);
}
