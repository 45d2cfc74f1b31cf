// What the pager and its pages do for the keyboard and key tips of their toolbars. Until the
// ribbon's own key tips and collapsed popup exist, the pager has no tab key tips, no saved
// focus and no floating ribbon, and a page has no toolbar key-tip mode to enter.
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"

#include "office/glow/GlowKeyTip.h"
#include "office/toolbar/AdvToolBar.h"

#include <algorithm>

namespace AdvToolBar {

void TAdvToolBarPager::RestoreFocusControl() {}

void TAdvToolBarPager::FocusByKeyPress() {
    if (CanFocus()) {
        SetFocus();
    }
}

void TAdvToolBarPager::ShowTabShortCutHints() {}

bool TAdvPage::ShowsTabShortCutHint() const {
    return shortCutHint_ != nullptr && shortCutHint_->Visible();
}

void TAdvPage::ShowToolBarShortCutHints() {}

void TAdvPage::HideToolBarShortCutHints() {}

bool TAdvPage::HandleToolBarShortCutKey(const String&) {
    return false;
}

// The page's shown toolbars ordered by Left; among equal Lefts, in child order.
void TAdvPage::CollectToolBarsByLeft(std::vector<TAdvCustomToolBar*>* List) {
    if (List == nullptr) {
        return;
    }
    List->clear();
    for (int i = 0; i < ControlCount(); ++i) {
        auto* const toolBar = dynamic_cast<TAdvToolBar*>(Controls(i));
        if (toolBar != nullptr && (Designing() || toolBar->Visible())) {
            List->push_back(toolBar);
        }
    }
    std::ranges::stable_sort(*List, {}, [](const TAdvCustomToolBar* T) { return T->Left(); });
}

}  // namespace AdvToolBar
