/*
 * Creates a transparent child button that its parent both owns and hosts, placed at (1, 1) and
 * skipped by the Tab key.
 */
#include "office/ribbon/GlassReferenceButton.h"

#include "office/glow/AdvGlowButton.h"

namespace AdvToolBar {

TAdvGlowButton* NewGlassReferenceButton(TWinControl* Parent) {
    auto* const button = new TAdvGlowButton(Parent);
    button->SetParent(Parent);
    button->SetAlign(alNone);
    button->SetBounds(1, 1, 1, 1);
    button->SetTabStop(false);
    button->SetTransparent(true);
    return button;
}

}  // namespace AdvToolBar
