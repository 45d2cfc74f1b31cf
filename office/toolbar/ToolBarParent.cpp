// The toolbar's parents: docking into a dock panel, floating in its window, fixed anywhere
// else; and the styler that follows from the parent.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanelBase.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/RibbonHosts.h"
#include "platform/ui/SizeConstraints.h"

namespace AdvToolBar {

namespace {

// The pager behind a ribbon page parent: the page's own pager, or that of the minimized-ribbon
// window showing a copy of the page.
IRibbonPager* PagerOfPage(TWinControl* Page) {
    if (Page == nullptr || dynamic_cast<IRibbonPage*>(Page) == nullptr ||
        Page->Parent() == nullptr) {
        return nullptr;
    }
    if (auto* const pager = dynamic_cast<IRibbonPager*>(Page->Parent())) {
        return pager;
    }
    if (auto* const window = dynamic_cast<IMinimizedRibbonWindow*>(Page->Parent())) {
        return window->Pager();
    }
    return nullptr;
}

bool StylerUsable(const TCustomAdvToolBarStyler* Styler) {
    return Styler != nullptr && !Styler->HasState(csDestroying);
}

}  // namespace

void TAdvCustomToolBar::SetParent(TWinControl* AParent) {
    if (!Loading()) {
        HideOptionDropDown();
    }
    if (AParent == Parent()) {
        return;
    }
    TWinControl* const oldParent = Parent();
    changingParent_ = true;
    TCustomControl::SetParent(AParent);
    oldState_ = toolBarState_;
    TAdvDockPanelBase* dockedInto = nullptr;
    bool undocked = false;
    if (auto* const panel = dynamic_cast<TAdvDockPanelBase*>(AParent)) {
        if (panel != currentDock_) {
            LeaveCurrentDock();
            if (dynamic_cast<TFloatingWindow*>(oldParent) != nullptr) {
                timerID_ = 0;
                if (IsHorizontal()) {
                    Constraints()->SetMinHeight(0);
                    Constraints()->SetMaxHeight(0);
                    SetHeight(sizeAtDock_);
                }
            }
            toolBarState_ = tsDocked;
            if (panel->AddToolBar(this) == -1) {
                toolBarState_ = oldState_;
            } else {
                SetDockLink(lastDock_, panel);
                SetParentStyler(parentStyler_);
                if (floatingWindow_ != nullptr) {
                    floatingWindow_->Hide();
                }
                dockedInto = panel;
            }
        }
    } else if (auto* const window = dynamic_cast<TFloatingWindow*>(AParent)) {
        // Both ways, however the toolbar came into the window: the window then fits itself
        // around the toolbar and the toolbar shows and hides the window.
        SetFloatingWindow(window);
        window->SetAdvCustomToolBar(this);
        toolBarState_ = tsFloating;
        LeaveCurrentDock();
        SetPosition(daTop);
        SetHeight(Height() + captionHeight_);
        undocked = true;
    } else {
        if (PagerOfPage(AParent) == nullptr) {
            SetParentStyler(false);
        }
        toolBarState_ = tsFixed;
        LeaveCurrentDock();
    }
    PositionControls(true);
    if (!Loading()) {
        if (dockedInto != nullptr && OnDocked) {
            OnDocked(this, dockedInto);
        } else if (undocked && OnUnDocked) {
            OnUnDocked(this);
        }
    }
    changingParent_ = false;
}

void TAdvCustomToolBar::LeaveCurrentDock() {
    if (currentDock_ != nullptr) {
        currentDock_->RemoveToolBar(this);
    }
    currentDock_ = nullptr;
}

void TAdvCustomToolBar::SetCurrentDock(TAdvDockPanelBase* Value) {
    SetDockLink(currentDock_, Value);
}

// The toolbar learns when a dock panel it knows is freed: a floating toolbar outlives the
// panel it left.
void TAdvCustomToolBar::SetDockLink(TAdvDockPanelBase*& Link, TAdvDockPanelBase* Value) {
    Link = Value;
    if (Value != nullptr) {
        FreeNotification(Value);
    }
}

void TAdvCustomToolBar::SetAdvDockPanel(TAdvDockPanelBase* Value) {
    if (Value == nullptr || Value == currentDock_) {
        return;
    }
    SetParent(Value);
    if (floatingWindow_ != nullptr) {
        TFloatingWindow* const window = std::exchange(floatingWindow_, nullptr);
        delete window;
    }
}

void TAdvCustomToolBar::SetToolBarStyler(TCustomAdvToolBarStyler* Value) {
    if (Value == toolBarStyler_ && Value != nullptr) {
        return;
    }
    SelectStyler(Value);
}

// Keeps the assigned styler: with ParentStyler on, the dock panel's or pager's styler
// replaces it; on a plain form it stays in force.
void TAdvCustomToolBar::SetParentStyler(bool Value) {
    if (Value || Value != parentStyler_) {
        parentStyler_ = Value;
        SelectStyler(toolBarStyler_);
    }
}

void TAdvCustomToolBar::SelectStyler(TCustomAdvToolBarStyler* Value) {
    if (toolBarStyler_ != nullptr && toolBarStyler_ != internalToolBarStyler_) {
        toolBarStyler_->RemoveControl(this);
    }
    toolBarStyler_ = Value;
    if (parentStyler_) {
        // A panel in its destruction is no longer asked anything.
        if (lastDock_ != nullptr && !lastDock_->HasState(csDestroying) &&
            StylerUsable(lastDock_->CurrentToolBarStyler())) {
            toolBarStyler_ = lastDock_->CurrentToolBarStyler();
        }
        // The page rule comes last and wins.
        if (IRibbonPager* const pager = PagerOfPage(Parent())) {
            if (!pager->CurrentToolBarStylerDestroying()) {
                toolBarStyler_ = pager->CurrentToolBarStyler();
            } else if (!pager->InternalToolBarStylerDestroying()) {
                toolBarStyler_ = pager->InternalToolBarStyler();
            }
        }
    }
    if (toolBarStyler_ != nullptr) {
        currentToolBarStyler_ = toolBarStyler_;
        toolBarStyler_->AddControl(this);
    } else {
        currentToolBarStyler_ = internalToolBarStyler_;
    }
    if (Parent() != nullptr) {
        AdjustItemSizes(false);
        ApplyStylerToControls();
    }
}

TDragGripStyle TAdvCustomToolBar::DragGripStyle() const {
    return currentToolBarStyler_->DragGripStyle();
}

void TAdvCustomToolBar::SetDragGripStyle(TDragGripStyle Value) {
    currentToolBarStyler_->SetDragGripStyle(Value);
}

int TAdvCustomToolBar::ToolBarIndex() const {
    if (auto* const page = dynamic_cast<IRibbonPage*>(Parent())) {
        return page->ToolBarIndex(this);
    }
    return -1;
}

void TAdvCustomToolBar::SetToolBarIndex(int Value) {
    auto* const page = dynamic_cast<IRibbonPage*>(Parent());
    if (page == nullptr || page->ToolBarCount() == 0) {
        return;
    }
    const int index = std::clamp(Value, 0, page->ToolBarCount() - 1);
    const int current = page->ToolBarIndex(this);
    if (current >= 0 && index != current) {
        page->MoveToolBar(current, index);
        page->ArrangePageToolBars();
    }
    if (index >= 0) {
        SetTabOrder(index);
    }
}

}  // namespace AdvToolBar
