// A form for drag tests: a top and a bottom dock panel on a form placed away from the screen's
// corner, toolbars docked with a dotted grip, and drags driven by input injection. A drag runs
// its own loop inside the press, so the moves and the release of a drag are posted before the
// press and run from that loop.
#pragma once

#include "office/toolbar/PopupWindows.h"
#include "platform/ui/MessageQueue.h"
#include "tests/kit/UiInput.h"
#include "tests/office/toolbar/DockForm.h"

#include <functional>
#include <utility>

class ToolBarDragForm : public DockForm {
protected:
    using ToolBar = AdvToolBar::TAdvToolBar;

    void SetUp() override {
        DockForm::SetUp();
        form_->SetBounds(100, 100, 700, 400);
        top = NewDock(AdvToolBar::daTop, 600);
        bottom = NewDock(AdvToolBar::daBottom, 600);
        bottom->SetBounds(0, 300, 600, bottom->Height());
    }

    // A docked toolbar 150 px long with a dotted grip 7 px wide, the form shown.
    ToolBar* Docked(AdvToolBar::TAdvDockPanel* Panel) {
        ToolBar* const toolBar = Dock(Panel, 150, 60, 200);
        toolBar->CurrentToolBarStyler()->SetDragGripStyle(AdvToolBar::dsDots);
        UiInput::ShowForm(form_.get());
        return toolBar;
    }

    // Presses the left button at (X, Y) on Control; During runs inside the drag's loop.
    static void Drag(TControl* Control, int X, int Y, std::function<void()> During) {
        MessageQueue::Post(std::move(During));
        UiInput::MousePress(Control, mbLeft, X, Y);
    }
    // The pointer with the left button held, in the form's client coordinates.
    void MoveTo(int X, int Y) { UiInput::MouseMove(form_.get(), X, Y, ssLeft); }
    void ReleaseAt(int X, int Y) { UiInput::MouseRelease(form_.get(), mbLeft, X, Y); }
    // Frees the toolbar and its floating window, for a case that starts afresh.
    static void Discard(ToolBar* T) {
        AdvToolBar::TFloatingWindow* const window = T->FloatingWindow();
        delete T;
        delete window;
    }
    // A point of the toolbar in the form's client coordinates.
    TPoint OnForm(const ToolBar* T, int X, int Y) const {
        return form_->ScreenToClient(T->ClientToScreen(TPoint(X, Y)));
    }

    AdvToolBar::TAdvDockPanel* top = nullptr;
    AdvToolBar::TAdvDockPanel* bottom = nullptr;
};
