// Top-level popups that are not forms (drop-down windows built on THintWindow): a borderless
// top-most window whose activation changes arrive as WM_ACTIVATE, whose non-client hit test
// (WM_NCHITTEST with the cursor's screen position) can answer HTBOTTOMRIGHT to let the user
// drag its bottom-right corner, and whose shape a region can cut.
#pragma once

#include "platform/graphics/Gdi.h"
#include "platform/ui/WindowPaint.h"
#include "platform/ui/WindowPlacement.h"

class QWidget;
class TWinControl;

// Makes Window's top-level widget, its native window not made yet, a top-most popup with the
// messages above.
void MakeTopMostPopup(TWinControl* Window, QWidget* Widget);
// Whether the window stays on top of the others.
bool IsTopMostWindow(HWND Window);
// The top-level window that has the activation (nullptr: none of ours).
HWND GetActiveWindow();
