// The text a menu shows for an item's shortcut: the platform's, or the keyboard layout's own
// key names.
#pragma once

#include "platform/core/String.h"
#include "platform/ui/MenuItem.h"

// The flag of a shortcut shown with the Windows key in front.
inline constexpr TShortCut scWinKey = 0x200;
// The text in front of such a shortcut.
inline constexpr const char16_t* kWinKeyPrefix = u"Win+";

// International off: the platform's text ("Win+" in front for scWinKey). On: "F1" to "F24" by
// number, other keys by the layout's names, after the names of Alt, Ctrl and Shift.
String ShortCutToTextIntl(TShortCut ShortCut, bool International);

// The first character kept, the rest lower case, and the character right after the first "("
// upper case.
String CapitaliseKeyName(const String& Name);
