// How a control that takes a styler role changes styler: it leaves the list of the one it had
// and joins the list of the new one, so that broadcasts reach exactly the controls using it.
#pragma once

class TCustomControl;

namespace AdvToolBar {

class TCustomAdvToolBarStyler;

// Moves Control from Current's list to Value's and stores Value in Current. False, changing
// nothing, when Value is Current already. None on either side is no list.
bool MoveStylerRegistration(TCustomControl& Control, TCustomAdvToolBarStyler*& Current,
                            TCustomAdvToolBarStyler* Value);

}  // namespace AdvToolBar
