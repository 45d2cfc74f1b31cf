// The ribbon's look switches: the process-wide scenic look, the reaction to a styler change,
// the effective 3D and shadow switches, the version and the small writers the painting reads.
#include "gdiplus/AdvGDIPTypes.h"
#include "gdiplus/AdvHintInfo.h"
#include "gdiplus/GDIPicture.h"
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowAppearance.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/RibbonChildNotify.h"
#include "office/ribbon/RibbonShells.h"
#include "office/ribbon/TabSettings.h"
#include "office/stylers/StylerClients.h"
#include "office/stylers/ToolBarStyler.h"
#include "platform/ui/Messages.h"

namespace AdvToolBar {

bool TAdvToolBarPager::Win7ScenicRibbon() const {
    return GetWin7ScenicRibbonFlag();
}

void TAdvToolBarPager::SetWin7ScenicRibbon(bool Value) {
    SetWin7ScenicRibbonFlag(Value);
    const int style = toolBarStyler_ != nullptr ? int(toolBarStyler_->AdvStyle()) : -1;
    for (int i = 0; i < ControlCount(); ++i) {
        if (auto* const child = dynamic_cast<IRibbonChildNotify*>(Controls(i))) {
            child->StyleChanged(Value, style);
        }
    }
    StylerChanged(kStylerPagerCaptionChanged);
    TWinControl* const parent = Parent();
    if (tabSettings_->Glass() && isAeroVista_ && Value && !HasState(csDesigning | csLoading) &&
        parent != nullptr && parent->HandleAllocated()) {
        Resize();
        // Deactivated and activated again, the ribbon form extends its glass anew.
        PostMessage(parent, WM_ACTIVATE, 0, 0);
        PostMessage(parent, WM_ACTIVATE, 1, 1);
    }
    SetBounds(Left(), Top(), Width() + 1, Height());
    SetBounds(Left(), Top(), Width() - 1, Height());
    // The scenic look widens the quick access toolbar's look: its application icon comes or
    // goes with it, so its size and places follow.
    if (quickAccessToolBar_ != nullptr) {
        PlaceQAT();
    }
}

void TAdvToolBarPager::StylerChanged(int Code) {
    Invalidate();
    if (TAdvPage* const page = ActivePage()) {
        page->Invalidate();
    }
    if (toolBarStyler_ != nullptr) {
        RefreshSystemButtons();
    }
    if (Code == kStylerPagerCaptionChanged) {
        UpdateCaptionButtons(true);
    }
    UpdateAppButton();
    UpdateHelpButton();
    UpdateExpCollapsButton();
    QATStylerChanged(Code);
    if (!itones_) {
        DisableMetro();
        // Its toolbars need not be known to the styler: they take the styler's buttons here.
        if (Code == kStylerGeneralChange || Code == kStylerGlowButtonChanged) {
            for (int i = 0; i < AdvPageCount(); ++i) {
                AdvPages(i)->RestyleToolBars();
            }
        }
    }
}

void TAdvToolBarPager::RefreshSystemButtons() {
    for (TAdvGlowButton* const button : {captionMinBtn_, captionMaxBtn_, captionCloseBtn_, helpBtn_,
                                         expCollapsBtn_, mdiCloseBtn_, mdiMinBtn_, mdiMaxBtn_}) {
        if (button != nullptr) {
            button->Appearance()->Assign(toolBarStyler_->GlowButtonAppearance());
            button->Invalidate();
        }
    }
    GiveCloseButtonRedLook(captionCloseBtn_);
}

String TAdvToolBarPager::Version() const {
    const int number = GetVersionNr();
    return QStringLiteral("%1.%2.%3.%4")
        .arg((number >> 24) & 0xFF)
        .arg((number >> 16) & 0xFF)
        .arg((number >> 8) & 0xFF)
        .arg(number & 0xFF);
}

int TAdvToolBarPager::GetVersionNr() {
    return 0x06010300;
}

void TAdvToolBarPager::SetBrandingPicture(TGDIPPicture* Value) {
    brandingPicture_->Assign(Value);
    Invalidate();
}

void TAdvToolBarPager::SetOfficeHint(TAdvHintInfo* Value) {
    officeHint_->Assign(Value);
}

void TAdvToolBarPager::SetAntiAlias(TAntiAlias Value) {
    antiAlias_ = Value;
    Invalidate();
}

bool TAdvToolBarPager::GetShow3D() const {
    if (itones_ || currentToolBarStyler_ == nullptr) {
        return show3D_;
    }
    return currentToolBarStyler_->Show3D();
}

bool TAdvToolBarPager::GetShadow() const {
    if (itones_ || currentToolBarStyler_ == nullptr) {
        return shadow_;
    }
    return currentToolBarStyler_->ShowShadow();
}

}  // namespace AdvToolBar
