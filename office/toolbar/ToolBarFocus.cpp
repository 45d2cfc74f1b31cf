/*
 * Filters a tab-order list in place, dropping what the keyboard should not stop at, in one pass
 * that keeps the order of the rest.
 */
#include "office/toolbar/ToolBarFocus.h"

#include "office/toolbar/ToolBarContainer.h"
#include "platform/core/DbgList.h"
#include "platform/ui/HintWindow.h"

namespace AdvToolBar {

void RemoveUnfocusableControls(TDbgList* List) {
    if (List == nullptr) {
        return;
    }
    int i = 0;
    while (i < List->Count()) {
        auto* const control = static_cast<TControl*>(List->Items(i));
        const auto* const windowed = dynamic_cast<const TWinControl*>(control);
        if (dynamic_cast<const THintWindow*>(control) != nullptr ||
            dynamic_cast<const TAdvToolBarContainer*>(control) != nullptr ||
            (windowed != nullptr && !windowed->CanFocus())) {
            // The next item moves into slot i, so i stays; stepping on would skip it.
            List->Delete(i);
        } else {
            ++i;
        }
    }
}

}  // namespace AdvToolBar
