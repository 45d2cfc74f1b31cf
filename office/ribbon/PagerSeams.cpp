// The pager's operation that a later part fills: the watch on its parent form.
#include "office/ribbon/AdvToolBarPager.h"

namespace AdvToolBar {

void TAdvToolBarPager::SubclassParentForm() {}

}  // namespace AdvToolBar
