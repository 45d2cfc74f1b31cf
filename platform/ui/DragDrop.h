// In-process drag and drop between controls: the source starts it with BeginDrag, the mouse
// then moves it over targets that accept or refuse it through DragOver, and the release drops
// it on an accepting target (DragDrop) and tells the source (EndDrag).
#pragma once

#include "platform/graphics/Geometry.h"
#include "platform/ui/Messages.h"

class TControl;

namespace DragDrop {

// Arms a drag for Source; Immediate starts it at once, otherwise it starts once the cursor
// has moved Threshold pixels from where it was armed.
void Begin(TControl* Source, bool Immediate, int Threshold);
// A drag is armed or running.
bool Active();
TControl* Source();
// Feeds a mouse message (screen position); true when the drag consumed it.
bool HandleMouse(UINT Msg, TPoint ScreenPos);
// Ends the drag: on the accepting target when Drop, else cancelled.
void End(bool Drop);
// Forgets a control that is being destroyed (a source that goes cancels the drag).
void ControlDestroyed(TControl* Control);

}  // namespace DragDrop
