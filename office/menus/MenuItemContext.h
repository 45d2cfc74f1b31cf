// What the painting of an owner-drawn item needs to know about it: its menu and that menu's
// interface and styler, whether it stands on the bar, whether it gets side-bar room, and the
// notes lines of its caption.
#pragma once

#include "platform/core/String.h"
#include "platform/graphics/Geometry.h"
#include "platform/ui/WindowHandles.h"

#include <vector>

class IAdvMenu;
class TCustomAdvMenuStyler;
class TMenu;
class TMenuItem;

// The strip at a popup's right that its frame takes from the items.
inline constexpr int kPopupRightStrip = 17;

// An item of a menu with the owner-drawn menu interface and a styler in force.
struct TAdvMenuItemContext {
    TMenu* Menu = nullptr;
    IAdvMenu* AdvMenu = nullptr;
    TCustomAdvMenuStyler* Styler = nullptr;
};

// The item's menu with its interface and styler; Styler is none when the menu has no
// interface (then nothing here measures or draws the item).
TAdvMenuItemContext AdvMenuItemContext(const TMenuItem* Item);

// The item stands on a main menu's bar.
bool IsBarItem(const TMenuItem* Item);
// The first visible sub-item of Parent, or none.
TMenuItem* FirstVisibleSubItem(const TMenuItem* Parent);
// Whether the styler's side bar shows in the popup that holds the item.
bool SideBarShown(const TMenuItem* Item);
// Whether the item lies in a later column of its popup: it or a visible item before it
// breaks the column.
bool IsInLaterColumn(const TMenuItem* Item);
// The union of the rectangles of the items of the item's popup, as the window the canvas
// draws on shows them, moved to (0, 0); empty when that window shows none of them.
TRect PopupItemArea(const TMenuItem* Item, HWND CanvasWindow);

// The two characters backslash and n that split a caption into the caption proper and its
// notes lines.
inline constexpr const char16_t* kNotesBreak = u"\\n";
// Whether the caption has notes lines that the menu shows.
bool ShowsNotes(const TMenuItem* Item, const String& Caption);
// The caption proper followed by each notes line.
std::vector<String> CaptionLines(const String& Caption);
