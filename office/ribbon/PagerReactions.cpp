// How the pager follows changes of its caption, tab settings, glass switch and tab groups.
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/RibbonShells.h"
#include "office/ribbon/TabSettings.h"
#include "platform/ui/Messages.h"

namespace AdvToolBar {

void TAdvToolBarPager::ShadeTabBackGroundOnGlass() {
    if (tabSettings_->Glass() && isAeroVista_) {
        tabBackGroundShaded_ = true;
    }
}

void TAdvToolBarPager::CaptionChanged() {
    HoldGlassCaptionHeight();
    AlignPages();
    UpdateCaptionButtons(true);
    if (isAeroVista_ && !HasState(csDesigning | csLoading)) {
        InvalidateCaptionLayer();
    }
    if (quickAccessToolBar_ != nullptr) {
        // A move there and back has the toolbar lay itself out in the new band.
        quickAccessToolBar_->SetLeft(quickAccessToolBar_->Left() + 1);
        quickAccessToolBar_->SetLeft(quickAccessToolBar_->Left() - 1);
    }
    Invalidate();
}

void TAdvToolBarPager::TabSettingsChanged() {
    ShadeTabBackGroundOnGlass();
    AlignPages();
    UpdateTabs();
    QATTabSettingsChanged();
    if (quickAccessToolBar_ != nullptr) {
        quickAccessToolBar_->Invalidate();
    }
    Invalidate();
    if (TAdvPage* const page = ActivePage()) {
        page->Invalidate();
    }
}

void TAdvToolBarPager::GlassChanged() {
    if (HasState(csDesigning | csLoading)) {
        return;
    }
    ShadeTabBackGroundOnGlass();
    Invalidate();
    TWinControl* const parent = Parent();
    if (parent != nullptr && parent->HandleAllocated()) {
        Resize();
        // Deactivated and activated again, the form extends its frame anew.
        SendMessage(parent, WM_ACTIVATE, 0, 0);
        SendMessage(parent, WM_ACTIVATE, 1, 1);
    }
}

void TAdvToolBarPager::TabGroupsChanged() {
    Invalidate();
}

}  // namespace AdvToolBar
