// The non-client hit test of a press: the window under the cursor is asked WM_NCHITTEST with
// the screen point before it gets the press. HTTRANSPARENT hands the point to the window
// beneath (a sibling under it, else its parent), which is asked in turn. The frame's edges and
// corners (HTLEFT ... HTBOTTOMRIGHT) and HTCAPTION are no client press: a left press there
// sizes the window's top-level window from that side (the opposite sides stay, constraints
// hold), or moves it, until the button is released. Any other answer leaves the press to the
// window as a client press.
#pragma once

#include "platform/graphics/Geometry.h"
#include "platform/ui/Messages.h"

#include <functional>

class TWinControl;

namespace NonClientHit {

// The window that takes the press Msg at Screen, starting with Window; nullptr when the press
// landed on a sizing edge or a caption (it goes to no window).
TWinControl* RoutePress(TWinControl* Window, UINT Msg, TPoint Screen);
// While a sizing or move drag runs every mouse message belongs to it: a move sizes or moves
// the window (a caption's move once the pointer passed the drag threshold), the left button's
// release ends the drag, and so does a move with the left button up (Keys: the MK_ flags).
// True when the message was taken so.
bool HandleSizing(UINT Msg, WPARAM Keys, TPoint Screen);
// Starts the drag a left press at Screen on HitCode makes, for Window's top-level window
// (WM_NCLBUTTONDOWN does so). False, and nothing started, for a code that neither sizes nor
// moves.
bool BeginDrag(TWinControl* Window, LRESULT HitCode, TPoint Screen);
// The same move of Window's top-level window by a left press at Screen, carried out by the
// window manager: asked of it only once the pointer passed the drag threshold with the button
// held, and called off when the release still comes to the program (the window manager took the
// pointer too late to see it). Where there is none to ask, the program moves the window.
void BeginWindowManagerMove(TWinControl* Window, TPoint Screen);

// Told of each drag started, with the window dragged and the hit code (tests).
using TDragStartHook = std::function<void(TWinControl* Window, LRESULT HitCode)>;
// Installs the hook (an empty one removes it); returns the one installed before.
TDragStartHook SetDragStartHook(TDragStartHook Hook);

}  // namespace NonClientHit
