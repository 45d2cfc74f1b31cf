// The look of a transparent field: its parent paints what lies under it.
#pragma once

#include "platform/graphics/DeviceContext.h"

class TWinControl;

// Paints into Dc, a context on Control's client area, what lies under that area on the parent:
// the parent's background, then its own paint with its graphic controls. False when there is
// no parent or no context.
bool PaintParentBackground(TWinControl& Control, HDC Dc);
