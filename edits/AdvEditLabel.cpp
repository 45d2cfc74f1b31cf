// The attached label of TAdvEdit: creation, font, place and the states it shares with the field.
#include "edits/AdvEdit.h"

#include "platform/graphics/Font.h"

String TAdvEdit::LabelCaption() const {
    return label_ != nullptr ? label_->Caption() : String();
}

void TAdvEdit::SetLabelCaption(const String& Value) {
    // The label is made the first time a caption is set, even an empty one. Until then label_ is
    // null, and the other methods have to allow for that.
    if (label_ == nullptr) {
        label_ = new TEditLabel(this);
        // Makes Notification report the label's destruction, so that label_ can be cleared.
        label_->FreeNotification(this);
        label_->SetParent(Parent());
        label_->SetFocusControl(this);
        label_->Font()->Assign(labelFont_.get());
        label_->SetParentFont(ParentFont());
        // The label's clicks are passed on with the field as sender. The handler is looked up at
        // each click, so it may be assigned after the label is made.
        label_->OnClick = [this](TObject*) {
            if (OnLabelClick) {
                OnLabelClick(this);
            }
        };
        label_->OnDblClick = [this](TObject*) {
            if (OnLabelDblClick) {
                OnLabelDblClick(this);
            }
        };
    }
    label_->SetCaption(Value);
    UpdateLabel();
}

void TAdvEdit::SetLabelPosition(TLabelPosition Value) {
    labelPosition_ = Value;
    UpdateLabel();
}

void TAdvEdit::SetLabelMargin(int Value) {
    labelMargin_ = Value;
    UpdateLabel();
}

void TAdvEdit::SetLabelFont(TFont* Value) {
    // While the field follows its parent's font, the given font is ignored; the label is still
    // refreshed.
    if (!ParentFont()) {
        labelFont_->Assign(Value);
    }
    UpdateLabel();
}

void TAdvEdit::LabelFontChanged() {
    UpdateLabel();
    if (HasState(csDesigning)) {
        SetParentFont(false);
    }
}

bool TAdvEdit::LabelFollowsFieldFont() const {
    // While an error is shown the label does not take the field's font.
    return ParentFont() && !ShowError();
}

void TAdvEdit::HandleFontChanged(TMessage& Message) {
    TCustomEdit::WndProc(Message);
    if (Message.Msg == CM_FONTCHANGED) {
        SetTextRect();
    }
    const bool copies =
        Message.Msg == CM_PARENTFONTCHANGED || HasState(csDesigning) || HasState(csLoading);
    // Runs after the inherited handling, so Font() already holds the new font when it is copied.
    if (copies && label_ != nullptr && LabelFollowsFieldFont()) {
        label_->Font()->Assign(Font());
    }
}

void TAdvEdit::SetLabelTransparent(bool Value) {
    labelTransparent_ = Value;
    UpdateLabel();
}

void TAdvEdit::SetLabelAlwaysEnabled(bool Value) {
    labelAlwaysEnabled_ = Value;
    if (label_ != nullptr) {
        // Switching this on enables the label at once. Switching it off leaves its enabled state
        // as it was.
        if (Value) {
            label_->SetEnabled(true);
        }
        label_->SetAlwaysEnable(Value);
    }
}

void TAdvEdit::UpdateLabel() {
    if (label_ == nullptr || label_->Parent() == nullptr) {
        return;
    }
    label_->SetTransparent(labelTransparent_);
    // UpdateLinkLook clears parentFnt_ when the text becomes a link, and from then on the label
    // uses its own font.
    label_->Font()->Assign(parentFnt_ && LabelFollowsFieldFont() ? Font() : labelFont_.get());
    if (Parent()->HandleAllocated()) {
        PositionLabel();
    }
}

TEditLabelMetrics TAdvEdit::LabelMetrics() const {
    return label_ != nullptr ? MeasureEditLabel(*label_) : TEditLabelMetrics{};
}

// Needs an existing label, which UpdateLabel checks before the call.
void TAdvEdit::PositionLabel() {
    const TPoint origin = EditLabelOrigin(labelPosition_, BoundsRect(), LabelMetrics(),
                                          labelMargin_, BorderStyle() == bsSingle);
    label_->SetBounds(origin.X, origin.Y, label_->Width(), label_->Height());
    label_->SetVisible(Visible());
}

void TAdvEdit::SetParent(TWinControl* AParent) {
    TCustomEdit::SetParent(AParent);
    if (label_ != nullptr) {
        // The label is a sibling of the field, not its child, so it has to move to the new parent
        // separately.
        label_->SetParent(AParent);
        UpdateLabel();
    }
}

void TAdvEdit::SetVisible(bool Value) {
    TCustomEdit::SetVisible(Value);
    if (label_ != nullptr) {
        // Reads the state back from the field instead of using Value, so the label shows what the
        // inherited setter really left.
        label_->SetVisible(Visible());
    }
}

void TAdvEdit::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomEdit::Notification(AComponent, Operation);
    // Without this, label_ would point to a destroyed object. The next SetLabelCaption makes a new
    // label.
    if (Operation == TOperation::opRemove && AComponent == label_) {
        label_ = nullptr;
    }
}
