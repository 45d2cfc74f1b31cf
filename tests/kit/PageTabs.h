// Reaching a page of the main form the way a user does: a click on each tab on the way to it,
// the outer pager's first.
#pragma once

class TAdvSmoothTabPage;
class TControl;

namespace PageTabs {

// Clicks the tabs that lead to Page on the shown form; false when one of them has no tab to
// click (a hidden page) or the click did not bring its page up.
bool ClickThroughTo(TAdvSmoothTabPage* Page);

// The tab page the control stands on, the innermost; nullptr when it stands on none.
TAdvSmoothTabPage* TabOf(const TControl& Control);

// Whether every tab on the control's way is the one its pager shows.
bool BroughtUp(const TControl& Control);

}  // namespace PageTabs
