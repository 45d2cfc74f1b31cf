// Window handles: a number the platform hands out for each window it makes, valid while the
// window lives. Numbers are never handed out twice in a run, so a handle kept past its
// window's end is refused instead of naming a newer window, and no call on it touches freed
// memory.
#pragma once

struct HWND__;
using HWND = HWND__*;

class ControlHost;
class QWidget;
class TWinControl;

namespace WindowHandles {

// Enters a window made now; its handle is refused again once Unregister has run.
HWND Register(ControlHost* Host);
void Unregister(HWND Window);

// The window's host, widget or control; nullptr for a handle whose window is gone (or none).
ControlHost* HostOf(HWND Window);
QWidget* WidgetOf(HWND Window);
TWinControl* ControlOf(HWND Window);
// The window a Qt widget belongs to: its own, or that of the nearest widget above it that is
// a window (a native widget inside a control's window); nullptr when there is none.
HWND HandleOfWidget(const QWidget* Widget);

}  // namespace WindowHandles
