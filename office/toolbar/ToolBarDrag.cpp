// Dragging a toolbar by its grip or floating caption: moving it within and between dock panels,
// tearing it off into a floating window when the pointer leaves its panel far enough, and
// docking it into any dock panel it is dragged over.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/PopupWindows.h"

#include "platform/ui/CaptureLoop.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/Screen.h"

namespace AdvToolBar {

namespace {

// How far the pointer must leave a dock panel before the toolbar tears off.
constexpr int kTearOffDistance = 26;
// A dock panel takes a dragged toolbar this far towards the inside of the form already.
constexpr int kDockReach = 15;

TRect PanelScreenRect(const TControl* Control) {
    const TPoint origin = Control->ClientToScreen(TPoint(0, 0));
    return TRect(origin.X, origin.Y, origin.X + Control->Width(), origin.Y + Control->Height());
}

TRect ExtendedTowardsForm(const TAdvDockPanel* Panel) {
    TRect r = PanelScreenRect(Panel);
    switch (Panel->Align()) {
        case daLeft:
            r.Right += kDockReach;
            break;
        case daTop:
            r.Bottom += kDockReach;
            break;
        case daRight:
            r.Left -= kDockReach;
            break;
        case daBottom:
            r.Top -= kDockReach;
            break;
    }
    return r;
}

}  // namespace

bool TAdvCustomToolBar::CanDockTo(TAdvDockPanelBase* Panel) {
    const auto* const dock = dynamic_cast<const TAdvDockPanel*>(Panel);
    if (dock == nullptr || (dockableTo_ & (1u << dock->Align())) == 0) {
        return false;
    }
    if (Panel->LockHeight() && !Panel->HasState(csDesigning) && Panel->FPropertiesLoaded) {
        return Panel->FindAllowedRow(this) >= 0;
    }
    return true;
}

// Where the candidate search starts. A toolbar that was never docked has no last dock panel:
// its own form (the one it floats above) stands in for the panel's form.
TWinControl* TAdvCustomToolBar::DragSearchStart() const {
    if (lastDock_ != nullptr) {
        if (dockMode_ == dmParentDockPanelOnly) {
            return lastDock_;
        }
        if (dockMode_ == dmAllParentDockPanels && lastDock_->Parent() != nullptr) {
            return lastDock_->Parent();
        }
        return GetParentForm(lastDock_);
    }
    if (toolBarState_ == tsFloating) {
        return parentForm_;
    }
    return GetParentForm(this);
}

void TAdvCustomToolBar::CollectDockCandidates(TControl* Control) {
    auto* const winControl = dynamic_cast<TWinControl*>(Control);
    if (winControl == nullptr || winControl == this || ContainsControl(winControl) ||
        !winControl->Showing()) {
        return;
    }
    if (auto* const panel = dynamic_cast<TAdvDockPanel*>(winControl)) {
        const bool listed =
            std::any_of(dockList_.begin(), dockList_.end(),
                        [panel](const TDockCandidate& C) { return C.Panel == panel; });
        if (!listed && CanDockTo(panel)) {
            dockList_.push_back({panel, ExtendedTowardsForm(panel)});
        }
        return;
    }
    if (dockMode_ == dmParentDockPanelOnly) {
        return;
    }
    for (int i = 0; i < winControl->ControlCount(); ++i) {
        TControl* const child = winControl->Controls(i);
        if (dockMode_ == dmAll || dynamic_cast<TAdvDockPanel*>(child) != nullptr) {
            CollectDockCandidates(child);
        }
    }
}

// The panel the toolbar left may have changed size: the rectangles are read again.
void TAdvCustomToolBar::ExtendCandidateRects() {
    for (TDockCandidate& candidate : dockList_) {
        candidate.Rect = ExtendedTowardsForm(static_cast<TAdvDockPanel*>(candidate.Panel));
    }
}

void TAdvCustomToolBar::DragToolBar(TShiftState, int X, int Y) {
    dockList_.clear();
    CollectDockCandidates(DragSearchStart());
    oldMouseX_ = X;
    oldMouseY_ = Y;
    SetMouseCapture(true);
    draging_ = true;
    // A handler that runs during the loop may free the toolbar: the loop then ends (the
    // capture goes with it) and nothing here touches the toolbar again.
    const std::weak_ptr<int> alive = lifeToken_;
    CaptureLoop::Run(this, [this, &alive](TShiftState MoveShift, TPoint Client) {
        if (!alive.expired()) {
            DragMove(MoveShift, Client.X, Client.Y);
        }
    });
    if (!alive.expired()) {
        StopDragging();
    }
}

void TAdvCustomToolBar::StopDragging() {
    if (Screen->Cursor() == crSizeAll) {
        Screen->SetCursor(crDefault);
    }
    draging_ = false;
    if (MouseCapture()) {
        SetMouseCapture(false);
    }
    dockList_.clear();
}

// One step of a docked horizontal toolbar; true when it should tear off. Along the row the rows
// decide where the toolbar really goes; a pointer above or below it asks for another row.
// It tears off when its row holds it and the pointer is far outside the panel, or when it
// did not follow along the row and the pointer is far past the panel's end.
bool TAdvCustomToolBar::DragHorizontal(int X, int Y) {
    const int dockWidth = Parent()->Width();
    const int dockHeight = Parent()->Height();
    const int row = row_;
    const int oldLeft = Left();
    const int newLeft = Left() + X - oldMouseX_;
    SetLeft(newLeft);
    if (Y > Height()) {
        SetTop(Top() + (Y - Height()));
    } else if (Y < 0) {
        SetTop(Top() + Y);
    }
    bool tearOff = false;
    if (Y != Top() && row_ == row) {
        tearOff = (Y > Height() && Top() + Y > dockHeight + kTearOffDistance) ||
                  (Y < 0 && Y + Top() < -kTearOffDistance);
    }
    if (Left() != newLeft && !tearOff) {
        if (newLeft > Width()) {
            tearOff = newLeft > dockWidth + kTearOffDistance;
        } else if (X < 0) {
            tearOff = X + oldLeft < -kTearOffDistance;
        }
    }
    return tearOff;
}

// The same for a vertical toolbar, the axes swapped.
bool TAdvCustomToolBar::DragVertical(int X, int Y) {
    const int dockWidth = Parent()->Width();
    const int dockHeight = Parent()->Height();
    const int row = row_;
    const int newTop = Top() + Y - oldMouseY_;
    SetTop(newTop);
    if (X > Width()) {
        SetLeft(Left() + (X - Width()));
    } else if (X < 0) {
        SetLeft(Left() + X);
    }
    bool tearOff = false;
    if (X != Left() && row_ == row) {
        tearOff = (X > Width() && Left() + X > dockWidth + kTearOffDistance) ||
                  (X < 0 && Left() + X < -kTearOffDistance);
    }
    if (Top() != newTop && !tearOff) {
        if (newTop > Height()) {
            tearOff = newTop > dockHeight + kTearOffDistance;
        } else if (newTop < 0) {
            tearOff = newTop < -kTearOffDistance;
        }
    }
    return tearOff;
}

bool TAdvCustomToolBar::DockUnderPointer(TPoint Pointer) {
    for (const TDockCandidate& candidate : dockList_) {
        if (candidate.Panel != Parent() && candidate.Rect.Contains(Pointer)) {
            SetParent(candidate.Panel);
            oldMouseX_ = 1;
            FreeFloatingWindow();
            return true;
        }
    }
    return false;
}

void TAdvCustomToolBar::TearOff() {
    bool allow = true;
    if (OnCanFloat) {
        OnCanFloat(this, allow);
    }
    if (allow) {
        const TPoint cursor = MouseInput::CursorPos();
        MakeFloating(cursor.X, cursor.Y, true);
        ExtendCandidateRects();
    }
}

void TAdvCustomToolBar::DragMove(TShiftState, int X, int Y) {
    if (!draging_) {
        return;
    }
    // Where the pointer is, before the toolbar or its window moves under it.
    const TPoint pointer = ClientToScreen(TPoint(X, Y));
    bool tearOff = false;
    if (toolBarState_ == tsDocked && Parent() != nullptr) {
        tearOff = IsHorizontal() ? DragHorizontal(X, Y) : DragVertical(X, Y);
        // The cut corners repaint with the panel showing through them.
        if (IsHorizontal()) {
            InvalidatePart(TRect(Width() - 2, 0, Width(), 2), false);
            InvalidatePart(TRect(Width() - 2, Height() - 2, Width(), Height()), false);
        } else {
            InvalidatePart(TRect(0, Height() - 3, 3, Height()), false);
            InvalidatePart(TRect(Width() - 3, Height() - 3, Width(), Height()), false);
        }
    } else if (toolBarState_ == tsFloating && floatingWindow_ != nullptr) {
        // The grab point stays under the pointer.
        floatingWindow_->SetBounds(floatingWindow_->Left() + X - oldMouseX_,
                                   floatingWindow_->Top() + Y - oldMouseY_,
                                   floatingWindow_->Width(), floatingWindow_->Height());
    }
    if (toolBarState_ != tsFloating && !tearOff) {
        return;
    }
    // Without AllowFloating the toolbar still moves into other panels; it only never floats.
    if (!DockUnderPointer(pointer) && toolBarState_ == tsDocked && allowFloating_) {
        TearOff();
    }
}

}  // namespace AdvToolBar
