// TAdvSpinEdit's attached label: a plain label placed by the enhanced edit's rules for the
// positions both share, without the enhanced edit's lift of a centred label over a border.
#include "edits/AdvSpinEdit.h"
#include "edits/EditLabel.h"

#include "platform/ui/Label.h"

namespace {

// The spin edit's positions are the first ten of the enhanced edit's, in the same order.
::TLabelPosition SharedPosition(AdvSpin::TLabelPosition Position) {
    return ::TLabelPosition(int(Position));
}

}  // namespace

String TAdvSpinEdit::LabelCaption() const {
    return label_ != nullptr ? label_->Caption() : String();
}

void TAdvSpinEdit::SetLabelCaption(const String& Value) {
    // The label is made by the first caption, even an empty one. Until then the other label
    // setters only store their values, which UpdateSpinLabel applies once it exists.
    if (label_ == nullptr) {
        label_ = new TLabel(this);
        label_->FreeNotification(this);
        // The label is a sibling of the edit, not its child, because it stands outside the edit's
        // bounds.
        label_->SetParent(Parent());
        label_->SetFocusControl(this);
        label_->Font()->Assign(Font());
    }
    label_->SetCaption(Value);
    UpdateSpinLabel();
}

void TAdvSpinEdit::SetLabelPosition(AdvSpin::TLabelPosition Value) {
    labelPosition_ = Value;
    UpdateSpinLabel();
}

void TAdvSpinEdit::SetLabelMargin(int Value) {
    labelMargin_ = Value;
    UpdateSpinLabel();
}

void TAdvSpinEdit::SetLabelTransparent(bool Value) {
    labelTransparent_ = Value;
    UpdateSpinLabel();
}

void TAdvSpinEdit::SetLabelAlwaysEnabled(bool Value) {
    labelAlwaysEnabled_ = Value;
    // Only switching on acts at once; switching off leaves the label's enabled state as it is.
    if (Value && label_ != nullptr) {
        label_->SetEnabled(true);
    }
}

void TAdvSpinEdit::UpdateSpinLabel() {
    if (label_ == nullptr) {
        return;
    }
    label_->SetTransparent(labelTransparent_);
    // Overwrites the whole label font, including a bold style set by EmboldenLabel, so bolding
    // must come after this call. It must also precede PlaceSpinLabel, which measures the caption
    // in this font.
    label_->Font()->Assign(loadedParentFont_ ? Font() : labelFont_.get());
    PlaceSpinLabel();
}

void TAdvSpinEdit::PlaceSpinLabel() {
    const TPoint origin = EditLabelOrigin(SharedPosition(labelPosition_), BoundsRect(),
                                          MeasureEditLabel(*label_), labelMargin_, false);
    label_->SetBounds(origin.X, origin.Y, label_->Width(), label_->Height());
}

void TAdvSpinEdit::EmboldenLabel(bool Bold) {
    if (label_ == nullptr) {
        return;
    }
    TFontStyles style = label_->Font()->Style();
    label_->Font()->SetStyle(Bold ? style.Include(fsBold) : style.Exclude(fsBold));
    // Bold text is wider, so a label placed by its size has to be placed again.
    PlaceSpinLabel();
}

void TAdvSpinEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Under an alignment the given bounds are the room for edit and label together, so the label's
    // share is taken off first. Without one they are the edit's own bounds and the label simply
    // goes beside them.
    if (label_ != nullptr && Align() != alNone) {
        const TRect bounds = EditBoundsBesideLabel(SharedPosition(labelPosition_), Align(),
                                                   Bounds(ALeft, ATop, AWidth, AHeight),
                                                   MeasureEditLabel(*label_), labelMargin_);
        ALeft = bounds.Left;
        ATop = bounds.Top;
        AWidth = bounds.Width();
        AHeight = bounds.Height();
    }
    TCustomEdit::SetBounds(ALeft, ATop, AWidth, AHeight);
    // Has to follow the inherited call, since the label is placed from the edit's new BoundsRect.
    UpdateSpinLabel();
}
