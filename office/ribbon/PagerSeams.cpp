// The pager's operations that its later parts fill: the glass caption layer. Until then the
// pager shows its pages without caption layer.
#include "office/ribbon/AdvToolBarPager.h"

namespace AdvToolBar {

void TAdvToolBarPager::UpdateCaptionLayer() {}
void TAdvToolBarPager::InvalidateCaptionLayer() {}

}  // namespace AdvToolBar
