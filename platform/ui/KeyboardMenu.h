// Keyboard menus of a form without a menu bar: Alt's press, Alt pressed and released alone,
// and F10, go to the form as CM_DIALOGKEY (broadcast to its controls); when no control answers, and
// for Alt with a character no control takes, the form is posted WM_SYSCOMMAND SC_KEYMENU, which it
// hands to its control with csMenuEvents in its ControlStyle.
#pragma once

#include "platform/ui/Messages.h"

#include <cstdint>

class TControl;
class TWinControl;

namespace KeyboardMenu {

// Every key press seen, auto-repeats included: a key other than Alt spoils "Alt alone".
void NoteKeyDown(std::uint16_t Key, bool AutoRepeat);
// A mouse press spoils "Alt alone" as well.
void NoteMousePress();
// The Alt pressed has done its work (it closed an open menu): its release opens nothing.
void AltUsed();
// True when this release of Key ends Alt pressed and released alone.
bool AltReleasedAlone(std::uint16_t Key);

// Alt alone or F10 pressed in Control's form: CM_DIALOGKEY first, then SC_KEYMENU with key 0.
// True when something took the key.
bool OfferMenuKey(TWinControl* Control, std::uint16_t Key);
// Alt's first press in Control's form: CM_DIALOGKEY with the key's data. A control that takes
// it owns that Alt: its release opens no keyboard menu. True when taken.
bool OfferAltPress(TWinControl* Control, LPARAM KeyData);
// Posts SC_KEYMENU with Char to Control's form when the form has a control for keyboard
// menus; true when posted.
bool PostKeyMenu(TWinControl* Control, std::uint16_t Char);
// The first control of Form (depth first, in z-order) with csMenuEvents, or nullptr.
TControl* MenuEventsControl(TWinControl* Form);

}  // namespace KeyboardMenu
