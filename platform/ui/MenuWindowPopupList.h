// The application's popup-list window: the window that owns the popup menus while they are
// open (their WM_MENUSELECT goes to it) and answers WM_MEASUREITEM for their items. It is a
// window that is never shown, made on first use and gone with the application.
#pragma once

#include "platform/ui/Messages.h"
#include "platform/ui/WindowHandles.h"

#include <cstdint>

class TMenu;

// WM_MEASUREITEM's control type for a menu item.
inline constexpr UINT ODT_MENU = 1;

// WM_MEASUREITEM's LParam: which item, and its size, which the answer fills in.
struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;  // for a menu item, its command
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    std::uintptr_t itemData = 0;
};

namespace PopupList {

// The window's handle.
HWND Window();
// The menus whose items it measures (the popup menus, while they exist).
void Add(TMenu* Menu);
void Remove(TMenu* Menu);

}  // namespace PopupList
