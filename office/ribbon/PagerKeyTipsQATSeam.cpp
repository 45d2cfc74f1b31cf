// The quick access toolbar's part of the ribbon's key tips. Until that toolbar shows key tips
// of its own, it has none to show, hide or match.
#include "office/ribbon/AdvToolBarPager.h"

namespace AdvToolBar {

void TAdvToolBarPager::ShowQATShortCutHints() {}

void TAdvToolBarPager::HideQATShortCutHints() {}

bool TAdvToolBarPager::MatchQATShortCut(const String&, int&) {
    return false;
}

}  // namespace AdvToolBar
