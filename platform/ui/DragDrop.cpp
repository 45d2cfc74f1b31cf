#include "platform/ui/DragDrop.h"

#include "platform/ui/Control.h"
#include "platform/ui/MouseInput.h"

#include <cstdlib>

namespace {

struct DragState {
    TControl* source = nullptr;
    bool started = false;  // false while waiting for the threshold
    int threshold = 0;
    TPoint origin;
    TControl* target = nullptr;
    bool accepted = false;
};

DragState drag;
// The source of a drag being ended, cleared should a drop handler free it.
TControl* endingSource = nullptr;

TPoint TargetPos(TControl* Target, TPoint ScreenPos) {
    return Target->ScreenToClient(ScreenPos);
}

void SendDragOver(TControl* Target, TPoint ScreenPos, TDragState State, bool& Accept) {
    const TPoint pos = TargetPos(Target, ScreenPos);
    Accept = false;
    Target->DragOver(drag.source, pos.X, pos.Y, State, Accept);
}

// Moves the drag to the control under the cursor, telling the old target it was left.
void MoveTo(TPoint ScreenPos) {
    TControl* const target = MouseInput::FindControlAtScreen(ScreenPos, false);
    if (target != drag.target && drag.target != nullptr) {
        bool ignored = false;
        TControl* const left = drag.target;
        drag.target = nullptr;
        SendDragOver(left, ScreenPos, dsDragLeave, ignored);
    }
    if (target == nullptr) {
        drag.accepted = false;
        return;
    }
    const TDragState state = target != drag.target ? dsDragEnter : dsDragMove;
    drag.target = target;
    bool accept = false;
    SendDragOver(target, ScreenPos, state, accept);
    drag.accepted = accept && drag.target == target;
}

void Start(TPoint ScreenPos) {
    drag.started = true;
    drag.source->SetMouseCapture(true);
    drag.source->DoStartDrag();
    if (drag.source != nullptr) {
        MoveTo(ScreenPos);
    }
}

}  // namespace

namespace DragDrop {

void Begin(TControl* Source, bool Immediate, int Threshold) {
    if (drag.source != nullptr) {
        return;  // one drag at a time
    }
    drag = DragState{};
    drag.source = Source;
    drag.threshold = Threshold;
    drag.origin = MouseInput::CursorPos();
    if (Immediate) {
        Start(drag.origin);
    }
}

bool Active() {
    return drag.source != nullptr;
}

TControl* Source() {
    return drag.source;
}

bool HandleMouse(UINT Msg, TPoint ScreenPos) {
    if (drag.source == nullptr) {
        return false;
    }
    switch (Msg) {
        case WM_MOUSEMOVE:
            if (!drag.started) {
                if (std::abs(ScreenPos.X - drag.origin.X) < drag.threshold &&
                    std::abs(ScreenPos.Y - drag.origin.Y) < drag.threshold) {
                    return false;  // not yet a drag: the source sees the move
                }
                Start(ScreenPos);
            } else {
                MoveTo(ScreenPos);
            }
            return true;
        case WM_LBUTTONUP:
            if (!drag.started) {
                drag = DragState{};  // released before the threshold: a plain click
                return false;
            }
            MoveTo(ScreenPos);
            End(true);
            return true;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            if (drag.started) {
                End(false);  // the right button cancels a running drag
                return true;
            }
            return false;
        default:
            return drag.started;
    }
}

void End(bool Drop) {
    if (drag.source == nullptr) {
        return;
    }
    const DragState finished = drag;
    drag = DragState{};
    endingSource = finished.source;
    // The release went to the drag, so the source's press must not turn into a later click.
    endingSource->SetControlState(endingSource->ControlState() & ~(csClicked | csLButtonDown));
    endingSource->SetMouseCapture(false);
    const TPoint screen = MouseInput::CursorPos();
    TControl* target = nullptr;
    if (Drop && finished.started && finished.accepted && finished.target != nullptr) {
        target = finished.target;
        const TPoint pos = TargetPos(target, screen);
        target->DragDrop(finished.source, pos.X, pos.Y);
    } else if (finished.target != nullptr) {
        bool ignored = false;
        SendDragOver(finished.target, screen, dsDragLeave, ignored);
    }
    if (endingSource != nullptr) {
        const TPoint pos = target != nullptr ? TargetPos(target, screen) : TPoint();
        endingSource->DoEndDrag(target, pos.X, pos.Y);
    }
    endingSource = nullptr;
}

void ControlDestroyed(TControl* Control) {
    if (endingSource == Control) {
        endingSource = nullptr;
    }
    if (drag.source == Control) {
        drag = DragState{};
    } else if (drag.target == Control) {
        drag.target = nullptr;
        drag.accepted = false;
    }
}

}  // namespace DragDrop
