// The non-client hit test of a press: the window under the cursor is asked WM_NCHITTEST with
// the screen point before it gets the press. HTTRANSPARENT hands the point to the window
// beneath (a sibling under it, else its parent), which is asked in turn; HTBOTTOMRIGHT is the
// sizing corner, no client press: a left press there sizes the window's top-level window until
// the button is released. Any other answer leaves the press to the window as a client press.
#pragma once

#include "platform/graphics/Geometry.h"
#include "platform/ui/Messages.h"

class TWinControl;

namespace NonClientHit {

// The window that takes the press Msg at Screen, starting with Window; nullptr when the press
// landed on a sizing corner (it goes to no window).
TWinControl* RoutePress(TWinControl* Window, UINT Msg, TPoint Screen);
// While a sizing drag runs every mouse message belongs to it: a move sizes the window, the
// left button's release ends the drag. True when the message was taken so.
bool HandleSizing(UINT Msg, TPoint Screen);

}  // namespace NonClientHit
