/*
 * Gives the status bar a function that reads a ribbon pager's caption text colour. The reader
 * receives a plain control, so the cast to the pager type stays here.
 */
#include "office/ribbon/PagerStatusBarLink.h"

#include "edits/StatusBarRibbonLink.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/ToolBarStyler.h"

namespace AdvToolBar {

namespace {

TColor PagerCaptionTextColor(const TControl& Pager) {
    const auto* const pager = dynamic_cast<const TAdvToolBarPager*>(&Pager);
    // A control that is not a pager, or a pager with no styler in force, yields clNone.
    if (pager == nullptr || pager->CurrentToolBarStyler() == nullptr) {
        return clNone;
    }
    return pager->CurrentToolBarStyler()->CaptionAppearance()->CaptionTextColor();
}

}  // namespace

void LinkStatusBarToRibbon() {
    AdvOfficeStatusBar::SetRibbonCaptionTextColorReader(&PagerCaptionTextColor);
}

}  // namespace AdvToolBar
