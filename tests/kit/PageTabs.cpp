#include "tests/kit/PageTabs.h"

#include "smooth/AdvSmoothTabPager.h"
#include "tests/kit/UiInput.h"

namespace PageTabs {

bool ClickThroughTo(TAdvSmoothTabPage* Page) {
    TAdvSmoothTabPager* const pager = Page->AdvSmoothTabPager();
    if (pager == nullptr) {
        return false;
    }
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

}  // namespace PageTabs
