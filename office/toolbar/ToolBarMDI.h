// The window procedure a menu-bar toolbar with MDI buttons puts on its owner form: the toolbar
// repaints whenever the form's window changes place, size or frame.
#pragma once

#include "platform/ui/WindowProcedures.h"

namespace AdvToolBar {

LRESULT MDIFormWndProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam);

}  // namespace AdvToolBar
