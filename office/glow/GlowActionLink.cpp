/*
 * Carries an action's checked state, group index and image index over to a glow button. Each
 * setter first runs a linked test, and a failed test leaves the button as it was.
 */
#include "office/glow/GlowActionLink.h"

#include "office/glow/AdvGlowButton.h"

TAdvGlowButtonActionLink::TAdvGlowButtonActionLink(TAdvCustomGlowButton* AClient)
    : TControlActionLink(AClient), client_(AClient) {}

bool TAdvGlowButtonActionLink::IsCheckedLinked() const {
    const bool linked =
        TControlActionLink::IsCheckedLinked() && CustomAction()->Checked() == client_->downChecked_;
    // The method is const, yet the flag is written through client_, so each query refreshes it,
    // also when the answer is false.
    client_->checkLinked_ = linked;
    return linked;
}

bool TAdvGlowButtonActionLink::IsGroupIndexLinked() const {
    const TCustomAction* const action = CustomAction();
    const bool linked = action != nullptr && action->GroupIndex() == client_->groupIndex_;
    client_->groupIndexLinked_ = linked;
    return linked;
}

bool TAdvGlowButtonActionLink::IsImageIndexLinked() const {
    // Compares with the link's own copy, which is -1 until SetImageIndex first accepts a value.
    return TControlActionLink::IsImageIndexLinked() && CustomAction()->ImageIndex() == imageIndex_;
}

void TAdvGlowButtonActionLink::SetChecked(bool Value) {
    if (IsCheckedLinked()) {
        client_->SetDown(Value);
    }
}

void TAdvGlowButtonActionLink::SetGroupIndex(int Value) {
    if (IsGroupIndexLinked()) {
        client_->SetGroupIndex(Value);
    }
}

void TAdvGlowButtonActionLink::SetImageIndex(int Value) {
    if (IsGroupIndexLinked()) {
        imageIndex_ = Value;
        client_->Invalidate();
        client_->SetImageIndex(Value);
    }
}
