// The Office frame of the popups: each popup window is taken over on the first item drawn in
// it (its own procedure, a region without the system border and the right strip, a nudge into
// place) and framed in two colours on every item drawn, its top edge opened under the bar
// item that dropped it down.
#pragma once

#include "platform/ui/Messages.h"
#include "platform/ui/WindowHandles.h"

class TCanvas;
class TMenuItem;

// 0 for a bar item or an item right under a popup menu's root, one more per nesting, plus one
// for a popup menu's items: 1 is the first popup, 2 and more are sub-menus.
int ItemLevel(const TMenuItem* Item);

// Frames the popup window the canvas draws on, taking it over first when it is new. A canvas
// on no window, on a window that is gone or on the menu bar itself draws nothing.
void DrawPopupMenuFrame(TMenuItem* Item, TCanvas* Canvas);

// The procedure installed on a taken-over popup: keeps the background unerased, gives the
// whole window back before it hides, closes or goes, and passes everything else on to the
// procedure it replaced.
LRESULT PopupMenuWndProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam);

// Whether the item's popup lies to the right of the item that opened it (a bar item's always
// does; a popup whose first item cannot be found counts as opening right; an invisible item or
// parent as not).
bool SubmenuOpensRight(const TMenuItem* Item);
