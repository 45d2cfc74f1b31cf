// The pager's operations that its later parts fill: the glass caption layer, the key hook, the
// collapse and the saved state. Until then the pager shows its pages without caption layer.
#include "office/ribbon/AdvToolBarPager.h"

namespace AdvToolBar {

void TAdvToolBarPager::UpdateCaptionLayer() {}
void TAdvToolBarPager::InvalidateCaptionLayer() {}

void TAdvToolBarPager::SubclassParentForm() {}

}  // namespace AdvToolBar
