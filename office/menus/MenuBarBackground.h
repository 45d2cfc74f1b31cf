// The menu bar's gradient behind a bar item in the normal state: one gradient across the
// bar's items that, behind the last item of a row, reaches the window's right edge.
#pragma once

#include "platform/graphics/Geometry.h"
#include "platform/ui/WindowHandles.h"

class TCanvas;
class TCustomAdvMenuStyler;
class TCustomForm;
class TMainMenu;
class TMenuItem;

// The window whose bar shows the menu's items: its form's, or an MDI child's frame; none while
// no form shows the menu.
HWND MenuBarWindow(const TMainMenu* Menu);
// The maximised MDI child whose border icons stand on the bar of Owner's window: Owner's active
// child when Owner is an MDI frame, Owner itself when it is a child; nullptr when none is.
const TCustomForm* MaximisedMdiChildOnBar(const TCustomForm* Owner);

// Whether the item ends its row of the window's bar: the next item starts another row, or it
// is the bar's last owner-drawn item.
bool IsLastBarItemInRow(const TMenuItem* Item, HWND BarWindow);

// Paints the bar's gradient under the item at R (window coordinates of the canvas); false when
// the bar's window cannot be found (the item is then not drawn at all).
bool DrawMenuBarBackground(TMenuItem* Item, TCanvas* Canvas, const TRect& R,
                           const TCustomAdvMenuStyler& Styler);
