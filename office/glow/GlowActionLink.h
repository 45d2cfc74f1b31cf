// TAdvGlowButtonActionLink: ties a glow button to an action. The button follows the action's
// Checked while they agree, its GroupIndex while they agree, and its image index while the
// group indexes agree; the tests store their last answers in the button for the release.
#pragma once

#include "platform/ui/ActnList.h"

class TAdvCustomGlowButton;

class TAdvGlowButtonActionLink : public TControlActionLink {
public:
    explicit TAdvGlowButtonActionLink(TAdvCustomGlowButton* AClient);

    bool IsCheckedLinked() const override;
    bool IsGroupIndexLinked() const override;
    bool IsImageIndexLinked() const override;
    void SetChecked(bool Value) override;
    void SetGroupIndex(int Value) override;
    void SetImageIndex(int Value) override;

private:
    TAdvCustomGlowButton* client_;
    int imageIndex_ = -1;  // the image index last taken from the action
};
