// What a page does for the keyboard of its toolbars that the fitting of its toolbars does not
// own: its shown toolbars by Left.
#include "office/ribbon/AdvPage.h"

#include "office/toolbar/AdvToolBar.h"

#include <algorithm>

namespace AdvToolBar {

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
