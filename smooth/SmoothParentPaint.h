// Transparent painting of a smooth control: it erases nothing, and a paint into a given device
// context (a memory one, for double buffering) gets the parent's erase and paint first, moved to
// where the control lies. On the screen Qt composes the parent beneath a non-opaque window.
#pragma once

#include "platform/ui/Messages.h"

class TWinControl;

// Handles WM_ERASEBKGND (nothing to erase) and paints the parent under a WM_PAINT that carries a
// context; true when the message was handled and the control's own handling must not follow.
bool PaintOverParent(TWinControl& Control, TMessage& Message);
