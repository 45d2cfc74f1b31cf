// What the toolbar unit keeps for all of its classes: the seven window messages registered once
// per process, through which toolbars, ribbon pagers, ribbon forms and the application button
// talk, and the two colour-tone records through which the ribbon passes its colouring on.
#pragma once

#include "gdiplus/AdvStyleIF.h"

#include <cstdint>

namespace AdvToolBar {

// The registered numbers (0xC000 or more, so 16 bits hold them); 0 until the unit starts.
// A toolbar posts itself "TBCompactWinHide" when its compact popup has closed.
extern std::uint16_t WM_TBCOMPACTWINHIDE;
// The pager tells the application button its glass setting.
extern std::uint16_t WM_TBSETAEROVISTA;
// The quick access toolbar tells its pager to stop ignoring the Alt key.
extern std::uint16_t WM_TBPSETIGNOREALT;
// A maximized glass ribbon form refreshes its system menu.
extern std::uint16_t WM_TBFUPDATECONTEXTMENU;
// Colour tones set (WParam 1) or cleared (0); the ribbon form applies CurrentColorTones.
extern std::uint16_t WM_TBSETMETRO;
// Office tones set or cleared; the ribbon form applies AppButtonColorTones.
extern std::uint16_t WM_TBSETOFFICE2013;
// Key-tip mode has ended.
extern std::uint16_t WM_TBSHOWSHORTCUTHINT;

// The tones in force for the ribbon family, and those of the application button; every colour
// clNone until a ribbon pager or ribbon form applies tones.
extern TColorTones CurrentColorTones;
extern TColorTones AppButtonColorTones;

// Clears both tone records, registers the seven messages in the order above and lets the status
// bar read a ribbon's colours. Runs once per process: a later call does nothing.
void StartToolBarUnit();

}  // namespace AdvToolBar
