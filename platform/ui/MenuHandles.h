// Menu handles (HMENU) for the lists of items of our menus, and the calls that read them by
// position. A handle names a list of items; positions count its visible items only, as an open
// menu shows them. The handle table itself lives with the system menu (SystemMenu.cpp).
#pragma once

#include "platform/ui/Messages.h"

class TMenuItem;

// Opaque: never dereferenced, only looked up in the table.
using HMENU = struct HMENU__*;

// What MENUITEMINFO's fields are asked for.
inline constexpr UINT MIIM_STATE = 0x0001;
inline constexpr UINT MIIM_ID = 0x0002;
inline constexpr UINT MIIM_SUBMENU = 0x0004;
inline constexpr UINT MIIM_FTYPE = 0x0100;

// An item's type bits.
inline constexpr UINT MFT_STRING = 0x0000;
inline constexpr UINT MFT_SEPARATOR = 0x0800;
inline constexpr UINT MFT_OWNERDRAW = 0x0100;

// An item's state bits.
inline constexpr UINT MFS_ENABLED = 0x0000;
inline constexpr UINT MFS_GRAYED = 0x0003;
inline constexpr UINT MFS_CHECKED = 0x0008;

struct MENUITEMINFO {
    UINT fMask = 0;
    UINT fType = 0;
    UINT fState = 0;
    UINT wID = 0;
    HMENU hSubMenu = nullptr;
};

// The number of items the menu shows; -1 when the handle names no menu.
int GetMenuItemCount(HMENU Menu);

// Fills the fields of Info that its fMask asks for, from the item at the position among the
// shown items (ByPosition) or with the command. False, and Info untouched, when the menu or
// the item does not exist.
bool GetMenuItemInfo(HMENU Menu, UINT Item, bool ByPosition, MENUITEMINFO& Info);

// A new handle for the sub-items of Owner, read from Owner at each call; the owner releases it
// before it goes.
HMENU AllocateItemListHandle(const TMenuItem& Owner);
// Takes the handle out of the table: from then on every call refuses it.
void ReleaseMenuHandle(HMENU Menu);
