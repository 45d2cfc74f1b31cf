// What the pager tells the toolbars on its pages about their colours: the tab group of their
// page and that group's look, the page shown.
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/TabGroups.h"

namespace AdvToolBar {

int TAdvToolBarPager::TabGroupOfPage(const IRibbonPage* Page) const {
    for (int index = 0; index < AdvPageCount(); ++index) {
        if (static_cast<const IRibbonPage*>(AdvPages(index)) == Page) {
            return TabGroupOfPage(index);
        }
    }
    return -1;
}

IRibbonPage* TAdvToolBarPager::ActiveRibbonPage() const {
    return ActivePage();
}

bool TAdvToolBarPager::TabGroupDefaultAppearance(int Group) const {
    return tabGroups_->Items(Group)->DefaultAppearance();
}

TGroupAppearance* TAdvToolBarPager::TabGroupAppearance(int Group) const {
    return tabGroups_->Items(Group)->GroupAppearance();
}

}  // namespace AdvToolBar
