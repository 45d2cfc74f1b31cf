// The ribbon compaction's entry points that a ribbon page calls. Until toolbars compact, no
// toolbar has a compact popup or button.
#include "office/toolbar/AdvToolBar.h"

namespace AdvToolBar {

void TAdvCustomToolBar::HideCompactWindow() {}

void TAdvCustomToolBar::UpdateCompactButtonStyle() {}

TAdvCustomGlowButton* TAdvCustomToolBar::CompactButton() const {
    return nullptr;
}

// Until toolbars compact, no button shrinks or grows and a toolbar keeps its width.
int ShrinkToolBarButtons(TAdvCustomToolBar*, TButtonSizeState&, bool) {
    return 0;
}

int GrowToolBarButtons(TAdvCustomToolBar*, TButtonSizeState&, bool) {
    return 0;
}

bool TAdvCustomToolBar::IsAutoCompact() const {
    return true;
}

void TAdvCustomToolBar::MarkCompactSmallest() {}

int TAdvCustomToolBar::GetExpandedWidth() const {
    return Width();
}

void TAdvToolBar::SwitchCompact(bool) {}

int TAdvToolBar::GetCompactWidth() const {
    return Width();
}

}  // namespace AdvToolBar
