// The mouse state that spans controls: the control holding the capture, the control under the
// cursor (which gets CM_MOUSEENTER and CM_MOUSELEAVE, once each), and the cursor position.
#pragma once

#include "platform/graphics/Geometry.h"

class QWidget;
class TControl;
class TWinControl;

namespace MouseInput {

TControl* CaptureControl();
// A control losing the capture (released, or taken by another) gets WM_CAPTURECHANGED with
// the new holder's window in LParam (0 when released).
void SetCaptureControl(TControl* Control);
// A window outside the controls (an opening popup menu) takes the capture: the holder gets
// WM_CAPTURECHANGED with that window.
void CaptureTakenBy(QWidget* Window);

// The control the cursor is over, as last told.
TControl* MouseControl();
// The cursor is now over Control (nullptr: over none of ours). The old control gets
// CM_MOUSELEAVE and the new one CM_MOUSEENTER; while a control holds the capture only it is
// told.
void SetMouseControl(TControl* Control);
// The cursor left the window of Host: a mouse control inside it is left.
void HostLeft(TWinControl* Host);

// The last cursor position an event reported (or SetCursorPos set), in screen coordinates.
TPoint CursorPos();
void SetCursorPos(TPoint Pos);

// The deepest visible control at a screen point: a windowed control found through the Qt
// widgets, then a windowless child of it. Disabled controls count only with AllowDisabled
// (without it their parent is found instead).
TControl* FindControlAtScreen(TPoint ScreenPos, bool AllowDisabled);

// Forgets a control that is being destroyed.
void ControlDestroyed(TControl* Control);

}  // namespace MouseInput
