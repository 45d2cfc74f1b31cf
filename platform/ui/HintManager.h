// Shows the hint of the control under the cursor: after HintPause of rest over a control with
// ShowHint, the control is asked (CM_HINTSHOW with a THintInfo it may change or refuse; a
// control without hint text of its own may give one for the area under the cursor), then
// Application->OnShowHint; a hint text left non-empty shows in the hint window (of the kind
// the info names) until the hide timeout passes, the cursor leaves the control or a button or
// key is pressed. A press keeps the hint of the control under the cursor away until the cursor
// leaves that control.
// A control with several hint areas (tabs, anchors) narrows the info's CursorRect to the area
// under the cursor: leaving that rectangle asks again after HintShortPause, so the next area's
// hint follows. A ReshowTimeout above 0 asks again after that many milliseconds while the hint
// shows. Moving straight from one shown hint to another control's also takes the short pause.
// The control under the mouse sets Application->Hint to its long hint. Timing runs on TTimer,
// so the fake clock drives it.
#pragma once

#include "platform/ui/Messages.h"

class TControl;
class THintWindow;

namespace HintManager {

// The cursor is now over Control (nullptr: none of ours).
void MouseControlChanged(TControl* Control);
// A mouse or key message arrived; presses hide the hint.
void MouseActivity(UINT Msg);
// The cursor moved (to MouseInput::CursorPos); leaving the shown hint's CursorRect asks for
// the hint again.
void MouseMoved();
void CancelHint();
// The window showing the hint now, or nullptr.
THintWindow* ActiveHintWindow();

int HintPause();
void SetHintPause(int Milliseconds);
int HintHidePause();
void SetHintHidePause(int Milliseconds);
int HintShortPause();
void SetHintShortPause(int Milliseconds);
// Hints on or off for the whole application.
bool ShowHints();
void SetShowHints(bool Value);

// Forgets a control that is being destroyed.
void ControlDestroyed(TControl* Control);
// Frees the hint window and timers (at shutdown, or between tests).
void Shutdown();

}  // namespace HintManager
