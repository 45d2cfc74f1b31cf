// The ribbon compaction's entry points that a ribbon page calls. Until toolbars compact, no
// toolbar has a compact popup or button.
#include "office/toolbar/AdvToolBar.h"

namespace AdvToolBar {

void TAdvCustomToolBar::HideCompactWindow() {}

void TAdvCustomToolBar::UpdateCompactButtonStyle() {}

TAdvCustomGlowButton* TAdvCustomToolBar::CompactButton() const {
    return nullptr;
}

}  // namespace AdvToolBar
