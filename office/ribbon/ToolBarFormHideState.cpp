// A ribbon form narrower than 300 pixels shows only its ribbon's caption band.
#include "gdiplus/AdvGDIPTypes.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/ToolBarForm.h"

namespace AdvToolBar {

namespace {

constexpr int kHideStateWidth = 300;
// The glass frame's top while only the caption band shows.
constexpr int kHiddenGlassFrameTop = 28;

}  // namespace

void TAdvToolBarForm::FollowWidthWithHideState() {
    TAdvToolBarPager* const pager = Pager();
    if (pager == nullptr) {
        return;
    }
    const bool glassTabs = isAeroVista_ && GetGlassTabsFlag() && GetWin7ScenicRibbonFlag();
    if (Width() < kHideStateWidth && !pager->HideState()) {
        pager->SetHideState(true);
        if (glassTabs) {
            GlassFrame()->SetTop(kHiddenGlassFrameTop);
        }
    } else if (Width() > kHideStateWidth && pager->HideState()) {
        pager->SetHideState(false);
        if (glassTabs) {
            GlassFrame()->SetTop(GetGlassFrameHeight() + 29);
        }
    }
}

}  // namespace AdvToolBar
