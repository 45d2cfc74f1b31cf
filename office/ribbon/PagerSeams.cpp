// The pager's operations that its later parts fill: the caption and its buttons, the glass
// caption layer, the styler's change codes and tones, the key hook and the saved state. Until
// then the pager shows its pages without caption buttons or caption layer.
#include "office/ribbon/AdvToolBarPager.h"

namespace AdvToolBar {

void TAdvToolBarPager::UpdateCaptionButtons(bool) {}
void TAdvToolBarPager::UpdateMDIButtons(bool) {}
void TAdvToolBarPager::UpdateHelpButton() {}
void TAdvToolBarPager::UpdateExpCollapsButton() {}
void TAdvToolBarPager::UpdateCaptionLayer() {}
void TAdvToolBarPager::InvalidateCaptionLayer() {}

void TAdvToolBarPager::LoadState() {}
void TAdvToolBarPager::SaveState() {}
void TAdvToolBarPager::InstallRibbonKeyHook() {}
void TAdvToolBarPager::RemoveRibbonKeyHook() {}
void TAdvToolBarPager::SubclassParentForm() {}
void TAdvToolBarPager::FreeMinimizedRibbonWindow() {}

void TAdvToolBarPager::StylerChanged(int) {}
void TAdvToolBarPager::ClearOfficeTones() {}
void TAdvToolBarPager::SetOfficeTones(const TOfficeTones&, TGroupStyle) {}
void TAdvToolBarPager::SetWin7ScenicRibbon(bool) {}
void TAdvToolBarPager::SetColorTones(const TColorTones&) {}

void TAdvToolBarPager::UpdateMDIState() {}
TTabAppearance* TAdvToolBarPager::TonesTabAppearance() const {
    return nullptr;
}
TVistaPageBackground* TAdvToolBarPager::TonesPageAppearance() const {
    return nullptr;
}
TCaptionAppearance* TAdvToolBarPager::TonesCaptionAppearance() const {
    return nullptr;
}
TGroupAppearance* TAdvToolBarPager::TonesGroupAppearance() const {
    return nullptr;
}

}  // namespace AdvToolBar
