// The ribbon's collapse and expand, their keyboard toggle, the quick access toolbar below the
// ribbon (whose strip changes the ribbon's height) and the hide state of a very narrow ribbon
// form.
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/RibbonShells.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/Messages.h"

namespace AdvToolBar {

namespace {

// How much taller the ribbon grows to show the quick access toolbar below it.
int GrowthForQATBelow(const TAdvToolBarPager& Pager) {
    return Pager.Caption()->Height() - 2;
}

bool KeyHeld(int VirtKey) {
    return (GetKeyState(VirtKey) & 0x8000) != 0;
}

}  // namespace

// The strip below the ribbon is counted once: the expanded height kept while collapsed leaves
// it out, and both heights add it while it shows.
void TAdvToolBarPager::SetExpanded(bool Value) {
    const bool qatBelow =
        ShowQATBelow() && quickAccessToolBar_ != nullptr && quickAccessToolBar_->Visible();
    const int strip = qatBelow ? GrowthForQATBelow(*this) : 0;
    if (Value && !expanded_) {
        HideFloatingRibbon();
        SetHeight(expandedHeight_ + strip);
        expanded_ = true;
        if (OnExpand) {
            OnExpand(this);
        }
    } else if (!Value && expanded_) {
        expandedHeight_ = Height() - strip;
        SetHeight(GetPageRect().Top + strip);
        expanded_ = false;
        if (OnCollaps) {
            OnCollaps(this);
        }
    }
    UpdateExpCollapsGlyph();
}

void TAdvToolBarPager::ToggleOnCtrlF1(std::uint16_t Key) {
    if (Key != VK_F1 || !KeyHeld(VK_CONTROL) || KeyHeld(VK_SHIFT) || KeyHeld(VK_MENU)) {
        return;
    }
    SetExpanded(!expanded_);
}

void TAdvToolBarPager::SetShowQATBelow(bool Value) {
    if (Value == showQATBelow_ || quickAccessToolBar_ == nullptr) {
        return;
    }
    if (quickAccessToolBar_->Visible()) {
        SetHeight(Height() + (Value ? GrowthForQATBelow(*this) : -GrowthForQATBelow(*this)));
    }
    showQATBelow_ = Value;
    AlignPages();
    quickAccessToolBar_->SetFullSize(Value);
    if (isAeroVista_ && Parent() != nullptr) {
        // The glass frame is laid out again only when its form's size changes.
        Parent()->SetWidth(Parent()->Width() - 1);
        Parent()->SetWidth(Parent()->Width() + 1);
    }
    Invalidate();
}

void TAdvToolBarPager::QATVisibleChanged() {
    if (quickAccessToolBar_ == nullptr || !showQATBelow_) {
        return;
    }
    const int strip = GrowthForQATBelow(*this);
    SetHeight(Height() + (quickAccessToolBar_->Visible() ? strip : -strip));
}

void TAdvToolBarPager::SetHideState(bool Value) {
    if (Value == hideState_) {
        return;
    }
    hideState_ = Value;
    TControl* const appButton = FindAppShapeButton(this);
    if (Value) {
        oldHeight_ = Height();
        if (quickAccessToolBar_ != nullptr) {
            qatOldVisible_ = quickAccessToolBar_->Visible() ? 1 : 0;
            quickAccessToolBar_->Hide();
        }
        SetHeight(caption_->Height());
        if (appButton != nullptr) {
            shapeBtnOldVisible_ = appButton->Visible() ? 1 : 0;
            appButton->Hide();
        }
        return;
    }
    if (quickAccessToolBar_ != nullptr && (qatOldVisible_ == 0 || qatOldVisible_ == 1)) {
        quickAccessToolBar_->SetVisible(qatOldVisible_ == 1);
    }
    SetHeight(oldHeight_);
    if (appButton != nullptr && (shapeBtnOldVisible_ == 0 || shapeBtnOldVisible_ == 1)) {
        appButton->SetVisible(shapeBtnOldVisible_ == 1);
    }
}

}  // namespace AdvToolBar
