// What a toolbar's compact popup asks of the pager when it closes. The pager's own mouse
// handling fills these; until then a closing popup leaves the pager as it is.
#include "office/ribbon/AdvToolBarPager.h"

namespace AdvToolBar {

void TAdvToolBarPager::SetLastDroppedCompactBtn(TAdvCustomGlowButton*) {}

void TAdvToolBarPager::ClickGlowButtonUnderCursor() {}

}  // namespace AdvToolBar
