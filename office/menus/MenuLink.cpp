/*
 * Passes the bound menu, or null while none is bound, to RefreshMenuStyle.
 */
#include "office/menus/MenuLink.h"

#include "office/menus/AdvMenuInterface.h"

void TMenuLink::RefreshMenu() const {
    RefreshMenuStyle(menu_, false);
}

void TMenuLink::RebuildMenu() const {
    RefreshMenuStyle(menu_, true);
}
