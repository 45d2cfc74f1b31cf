// The hint of a ribbon tab: its own TabHint, or the whole caption of a tab too narrow to show
// it; the pager's hint elsewhere.
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/TabGroups.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/ToolBarText.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/ControlEvents.h"

namespace AdvToolBar {

namespace {

// Room enough to measure any tab caption on one line.
const TRect kTabHintMeasureRect(0, 0, 1000, 100);

}  // namespace

void TAdvToolBarPager::TabHintShow(TMessage& Message) {
    TCustomControl::WndProc(Message);
    auto* const info = reinterpret_cast<THintInfo*>(Message.LParam);
    if (info == nullptr) {
        return;
    }
    if (!showTabHint_) {
        info->HintStr.clear();
        return;
    }
    if (hintPageIndex_ < 0 || hintPageIndex_ >= AdvPageCount() ||
        currentToolBarStyler_ == nullptr) {
        return;
    }
    const TAdvPage& page = *AdvPages(hintPageIndex_);
    // The hint stays for this tab only: another tab asks again.
    info->CursorRect = GetTabRect(hintPageIndex_);
    if (!page.TabHint().isEmpty()) {
        info->HintStr = page.TabHint();
        return;
    }
    TCustomTabAppearance* appearance = currentToolBarStyler_->TabAppearance();
    if (const int group = TabGroupOfPage(hintPageIndex_); group >= 0) {
        const TTabGroupItem& item = *tabGroups_->Items(group);
        appearance = item.DefaultAppearance()
                         ? currentToolBarStyler_->GroupAppearance()->TabAppearance()
                         : item.GroupAppearance()->TabAppearance();
    } else if (itones_ && TabAppearance() != nullptr) {
        appearance = TabAppearance();
    }
    TRect text;
    DrawRibbonText(Canvas(), taLeftJustify, kTabHintMeasureRect, page.Caption(), page.WideCaption(),
                   *appearance->Font(), page.TabEnabled(), false, antiAlias_, false, clNone, false,
                   text);
    if (page.TabWidth() - currentTabLeftMargin_ - currentTabRightMargin_ < text.Width()) {
        info->HintStr = page.Caption();
    }
}

}  // namespace AdvToolBar
