// What the pager and its pages do for the keyboard of their toolbars that the collapsed
// ribbon fills: until its popup exists, the pager has no floating ribbon to hide.
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"

#include "office/toolbar/AdvToolBar.h"

#include <algorithm>

namespace AdvToolBar {

void TAdvToolBarPager::HideFloatingRibbon() {}

bool TAdvToolBarPager::IsFloatingRibbonShowing() const {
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
