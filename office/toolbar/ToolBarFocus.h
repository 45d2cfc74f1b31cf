// The tab-order list of a toolbar's keyboard navigation keeps only what can take the focus.
#pragma once

class TDbgList;

namespace AdvToolBar {

// Deletes hint windows, toolbar containers and windowed controls that cannot take the focus
// from List (of controls); windowless controls stay. Nothing for no list.
void RemoveUnfocusableControls(TDbgList* List);

}  // namespace AdvToolBar
