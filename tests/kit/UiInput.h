// Drives controls headless the way a user would: mouse events go to the control's top-level
// window at the control's position (so Qt picks the widget, grabs the mouse on a press and
// sends enter/leave), key events go to the window of the control named.
#pragma once

#include "platform/core/String.h"
#include "platform/ui/ControlTypes.h"

#include <cstdint>

class TControl;
class TCustomForm;
class TWinControl;
class QAction;
class QMenu;

namespace UiInput {

// Shows the form, makes it the active one and lets Qt finish showing it. No mouse button is
// held afterwards.
void ShowForm(TCustomForm* Form);
// Handles the pending Qt events (paints, posted messages, deferred deletes).
void ProcessEvents();

// Positions are in the control's client coordinates. ssTouch or ssPen in Shift makes the
// event come from a touch screen or a pen, as Qt makes mouse events of such input.
void MouseMove(TControl* Control, int X, int Y, TShiftState Shift = 0);
void MousePress(TControl* Control, TMouseButton Button, int X, int Y, TShiftState Shift = 0);
void MouseRelease(TControl* Control, TMouseButton Button, int X, int Y, TShiftState Shift = 0);
// The buttons come up over another program's window (or the window manager's): no release
// reaches the program, and its next moves come with the buttons up.
void ReleaseButtonsElsewhere();
// Move, press and release at one point.
void Click(TControl* Control, int X, int Y, TMouseButton Button = mbLeft, TShiftState Shift = 0);
// Press, release, double-click press and release, as Qt delivers a double click.
void DoubleClick(TControl* Control, int X, int Y);
// A wheel turn over the control (Delta in WHEEL_DELTA units, positive away from the user).
void MouseWheel(TControl* Control, int X, int Y, int Delta, TShiftState Shift = 0);
// The cursor leaves the top-level window the control is in.
void LeaveWindow(TControl* Control);
// A left click on an item of an open menu.
void ClickMenuAction(QMenu& Menu, QAction* Action);
// A left click on the item of an open menu whose text is Text; false when it has none.
bool ClickMenuItem(QMenu& Menu, const String& Text);

// Key events to the control's window. Text is what the key types ("" for none).
void KeyDown(TWinControl* Control, std::uint16_t Key, TShiftState Shift = 0,
             const String& Text = String());
void KeyUp(TWinControl* Control, std::uint16_t Key, TShiftState Shift = 0);
void PressKey(TWinControl* Control, std::uint16_t Key, TShiftState Shift = 0,
              const String& Text = String());
// Each character as a key press (letters and digits with their own keys).
void TypeText(TWinControl* Control, const String& Text);
// Marks a virtual key (or mouse button) held or released for GetKeyState, without sending an
// event.
void SetKeyState(std::uint16_t Key, bool Down);

// The window system telling the program it lost or regained activation (offscreen windows
// never lose it by themselves). What it posts runs when the queue runs.
void TellProgramActive(bool Active);
// The form's focused control (or the form), where keyboard input would go.
TWinControl* KeyboardTarget(TCustomForm* Form);

}  // namespace UiInput
