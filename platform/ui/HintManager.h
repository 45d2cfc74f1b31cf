// Shows the hint of the control under the cursor: after HintPause of rest over a control with
// ShowHint and a hint, the control is asked (CM_HINTSHOW with a THintInfo it may change or
// refuse), then the hint window shows the text until HintHidePause passes, the cursor leaves
// the control or a button or key is pressed. Timing runs on TTimer, so the fake clock drives it.
#pragma once

#include "platform/ui/Messages.h"

class TControl;
class THintWindow;

namespace HintManager {

// The cursor is now over Control (nullptr: none of ours).
void MouseControlChanged(TControl* Control);
// A mouse or key message arrived; presses hide the hint.
void MouseActivity(UINT Msg);
void CancelHint();
// The window showing the hint now, or nullptr.
THintWindow* ActiveHintWindow();

int HintPause();
void SetHintPause(int Milliseconds);
int HintHidePause();
void SetHintHidePause(int Milliseconds);
// Hints on or off for the whole application.
bool ShowHints();
void SetShowHints(bool Value);

// Forgets a control that is being destroyed.
void ControlDestroyed(TControl* Control);
// Frees the hint window and timers (at shutdown, or between tests).
void Shutdown();

}  // namespace HintManager
