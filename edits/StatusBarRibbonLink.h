// What the status bar needs to know of a ribbon it shares a form with. The edits library
// knows no ribbon: it finds one by class name, and the library that has ribbons installs the
// reader of a ribbon's caption text colour when it starts.
#pragma once

#include "platform/graphics/Colors.h"

class TControl;

namespace AdvOfficeStatusBar {

inline constexpr const char* kRibbonPagerClassName = "TAdvToolBarPager";
inline constexpr const char* kRibbonFormClassName = "TAdvToolBarForm";

// The caption text colour of the styler a ribbon pager draws with; clNone when it has none.
using TRibbonCaptionTextColorReader = TColor (*)(const TControl& Pager);

// Installs the reader (none takes it away again).
void SetRibbonCaptionTextColorReader(TRibbonCaptionTextColorReader Reader);
// The pager's caption text colour through the reader; clNone without a reader.
TColor RibbonCaptionTextColor(const TControl& Pager);

}  // namespace AdvOfficeStatusBar
