// The hints of the settings pages: a control that carries one (the caption of the button that
// sends its setting) shows it while the pointer rests on it.
#pragma once

class TQV61umM;

namespace pages {

// Run once every page exists.
void ShowPageHints(TQV61umM& form);

}  // namespace pages
