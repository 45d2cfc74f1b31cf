// The system font the stylers and appearances of the toolbar unit start from.
#pragma once

class TFont;

namespace AdvToolBar {

// Vista or later: "Segoe UI" 9 pt, else "Tahoma" 8 pt; nothing else of the font changes.
void ApplySystemFont(TFont& Font, bool Vista);

}  // namespace AdvToolBar
