// The pager's operations that its later parts fill: the key hook, the collapse and the saved
// state.
#include "office/ribbon/AdvToolBarPager.h"

namespace AdvToolBar {

void TAdvToolBarPager::LoadState() {}
void TAdvToolBarPager::SaveState() {}
void TAdvToolBarPager::InstallRibbonKeyHook() {}
void TAdvToolBarPager::RemoveRibbonKeyHook() {}
void TAdvToolBarPager::SubclassParentForm() {}
void TAdvToolBarPager::FreeMinimizedRibbonWindow() {}
void TAdvToolBarPager::SetExpanded(bool) {}

}  // namespace AdvToolBar
