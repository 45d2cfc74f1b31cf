// The measuring and drawing handlers the Office menus give their items, and the hooking that
// gives them.
#pragma once

#include "platform/ui/MenuItem.h"

class TMenu;

// Gives items the two handlers: Item, or every item of Menu when Item is none; with Recursive
// also every item under those at any depth. An item whose drawing handler already
// is Draw is left alone; with KeepExisting an item keeps a measuring handler it has, and gets
// no drawing handler when it has an advanced or a plain one. Nothing while Menu is loading.
void HookMenuItemsOwnerDraw(TMenu* Menu, TMenuItem* Item, bool Recursive, bool KeepExisting,
                            const TAdvancedMenuDrawItemEvent& Draw,
                            const TMenuMeasureItemEvent& Measure);

// The measuring handler of the menu: MeasureMenuItem with the side bar's room.
TMenuMeasureItemEvent ExpandItemWidthHandler(const TMenu* Menu);
// The drawing handler of a popup menu: the item less the strip at the popup's right.
TAdvancedMenuDrawItemEvent PopupDrawItemHandler(const TMenu* Menu);
// The drawing handler of a main menu: nothing while the menu updates; a popup item less the
// strip at the right; the first bar item with the maximised MDI child's icon before it.
TAdvancedMenuDrawItemEvent MainDrawItemHandler(const TMenu* Menu);
