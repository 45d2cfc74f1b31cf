/*
 * Works along the chain of parents between a control and the form: clicks go from the outermost
 * pager inward, while the lookups walk from the control outward.
 */
#include "tests/kit/PageTabs.h"

#include "smooth/AdvSmoothTabPager.h"
#include "tests/kit/UiInput.h"

namespace PageTabs {

bool ClickThroughTo(TAdvSmoothTabPage* Page) {
    TAdvSmoothTabPager* const pager = Page->AdvSmoothTabPager();
    if (pager == nullptr) {
        return false;
    }
    // The outer page has to be up before a tab on it can be clicked, so the recursion runs first;
    // it ends at a pager whose direct parent is no tab page.
    if (auto* const outer = dynamic_cast<TAdvSmoothTabPage*>(pager->Parent())) {
        if (!ClickThroughTo(outer)) {
            return false;
        }
    }
    const TRect tab = pager->TabRect(pager->IndexOfPage(Page));
    if (tab.Width() <= 0) {
        return false;
    }
    UiInput::Click(pager, (tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2);
    UiInput::ProcessEvents();
    return pager->ActivePage() == Page;
}

TAdvSmoothTabPage* TabOf(const TControl& Control) {
    TWinControl* parent = Control.Parent();
    while (parent != nullptr && dynamic_cast<TAdvSmoothTabPage*>(parent) == nullptr) {
        parent = parent->Parent();
    }
    // The loop stops only at nullptr or at a tab page, so the static_cast holds for both.
    return static_cast<TAdvSmoothTabPage*>(parent);
}

bool BroughtUp(const TControl& Control) {
    for (TWinControl* parent = Control.Parent(); parent; parent = parent->Parent()) {
        if (auto* const page = dynamic_cast<TAdvSmoothTabPage*>(parent);
            page && page->AdvSmoothTabPager()->ActivePage() != page) {
            return false;
        }
    }
    return true;
}

}  // namespace PageTabs
