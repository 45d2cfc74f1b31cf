// Tells the status bar of the edits library how to read a ribbon pager's caption text colour.
#pragma once

namespace AdvToolBar {

// Installs the reader; the toolbar unit does it when it starts.
void LinkStatusBarToRibbon();

}  // namespace AdvToolBar
