// The quick access toolbar's part of the ribbon's key tips: its buttons' badges come and go
// with the tabs', and typed text is offered to it after the tabs.
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/QuickAccessToolBar.h"

namespace AdvToolBar {

void TAdvToolBarPager::ShowQATShortCutHints() {
    if (quickAccessToolBar_ != nullptr) {
        quickAccessToolBar_->ShowShortCutHints();
    }
}

void TAdvToolBarPager::HideQATShortCutHints() {
    if (quickAccessToolBar_ != nullptr) {
        quickAccessToolBar_->HideShortCutHints();
    }
}

bool TAdvToolBarPager::MatchQATShortCut(const String& Typed, int& Shown) {
    return quickAccessToolBar_ != nullptr &&
           quickAccessToolBar_->HandleShortCutHintKey(Typed, Shown);
}

}  // namespace AdvToolBar
