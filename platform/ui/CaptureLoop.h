// The nested message loop of a drag that a control runs itself (a toolbar dragged to dock or
// float): while the control holds the mouse capture, every mouse move goes to the drag, the
// left button's release ends it, and every other message is handled as usual, so timers,
// painting and the other controls keep working.
#pragma once

#include "platform/graphics/Geometry.h"
#include "platform/ui/ControlTypes.h"

#include <functional>

class TControl;

namespace CaptureLoop {

enum class TEnd { Released, CaptureLost, Terminated };

// The cursor in the dragging control's client coordinates, and the shift state.
using TMoveHandler = std::function<void(TShiftState Shift, TPoint Client)>;

// Runs while Control holds the capture (it must hold it when called): each mouse move goes to
// OnMove, converted by the control's parents as they are at that moment (the control may
// change its parent, even its top-level window, during the loop and keeps the capture). Ends
// on the left button's release (the release goes to no window), on the loss of the capture
// (also when Control is freed) and on Application->Terminate, which stays in force.
TEnd Run(TControl* Control, const TMoveHandler& OnMove);

}  // namespace CaptureLoop
