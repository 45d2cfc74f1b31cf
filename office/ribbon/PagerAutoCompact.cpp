// The ribbon's switch that lets its pages fit their toolbars to their width.
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"

namespace AdvToolBar {

void TAdvToolBarPager::SetAutoCompactToolBars(bool Value) {
    if (Value == autoCompactToolBars_) {
        return;
    }
    autoCompactToolBars_ = Value;
    if (!Value) {
        return;
    }
    for (int i = 0; i < AdvPageCount(); ++i) {
        AdvPages(i)->ArrangePageToolBars();
        AdvPages(i)->UpdateAllToolBars();
    }
}

}  // namespace AdvToolBar
