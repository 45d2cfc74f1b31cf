// The compact button's popup seen from the toolbar: opening it below the button with the
// clone grown back to its full layout, closing it, and what follows its closing.
#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/RibbonHosts.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemParameters.h"

#include <utility>

namespace AdvToolBar {

namespace {

TRect WorkAreaAt(TPoint Point) {
    if (const TMonitor* const monitor = Screen->MonitorFromPoint(Point, mdNearest)) {
        return monitor->WorkareaRect();
    }
    TRect workArea;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    return workArea;
}

// The outermost form above Control: past the compact popup a clone sits in.
TCustomForm* TopParentForm(TControl* Control) {
    TCustomForm* top = nullptr;
    for (TControl* at = Control; at != nullptr; at = at->Parent()) {
        if (auto* const form = dynamic_cast<TCustomForm*>(at)) {
            top = form;
        }
    }
    return top;
}

}  // namespace

bool TAdvCustomToolBar::CtrlVisListCurrent() const {
    if (int(ctrlVisList_.size()) != ToolBarControlCount()) {
        return false;
    }
    for (int i = 0; i < ToolBarControlCount(); ++i) {
        if (ctrlVisList_[size_t(i)] != ToolBarControls(i)->Visible()) {
            return false;
        }
    }
    return true;
}

void TAdvCustomToolBar::RebuildCtrlVisList() {
    ctrlVisList_.clear();
    for (int i = 0; i < ToolBarControlCount(); ++i) {
        ctrlVisList_.push_back(ToolBarControls(i)->Visible());
    }
}

void TAdvCustomToolBar::ShowCompactWindow(TObject* Sender) {
    if (!compact_) {
        return;
    }
    TAdvCustomToolBar* const clone = selfClone_;
    const bool onPage = OnRibbonPage();
    if (clone != nullptr && oldAutoPosition_ && oldAutoSize_ && onPage && compactSmallest_) {
        clone->BuildSequenceList(clone->seqControlList_.get(), true);
        clone->SetAutoPositionControls(oldAutoPosition_);
        clone->SetAutoSize(oldAutoSize_);
        GrowToolBarToLargest(clone);
        compactSmallest_ = false;
    }
    if (clone != nullptr && oldAutoPosition_ && onPage && !clone->CtrlVisListCurrent()) {
        clone->RebuildCtrlVisList();
        const bool positioning = std::exchange(clone->autoPositionControls_, true);
        clone->PositionControls(oldAutoSize_);
        clone->autoPositionControls_ = positioning;
    }
    if (compactWindow_ == nullptr || clone == nullptr) {
        return;
    }
    TPoint at = Parent()->ClientToScreen(TPoint(Left(), Top() + Height() + 1));
    const TRect workArea = WorkAreaAt(at);
    if (const TCustomForm* const form = GetParentForm(this)) {
        compactWindow_->Font()->Assign(form->Font());
    }
    compactWindow_->SetDropDownButton(dynamic_cast<TAdvGlowButton*>(Sender));
    {
        const bool sizing = std::exchange(clone->autoSize_, true);
        clone->UpdateSize();
        clone->autoSize_ = sizing;
    }
    compactWindow_->SetWindowSize();
    const int width = compactWindow_->Width();
    const int height = compactWindow_->Height();
    if (at.X + width > workArea.Right && at.X < workArea.Right) {
        at.X = workArea.Right - width;
    }
    // A collapsed ribbon's popup holding the page stays open while this popup takes the
    // activation from it.
    IMinimizedRibbonWindow* const ribbonPopup =
        dynamic_cast<IMinimizedRibbonWindow*>(Parent()->Parent());
    const bool ribbonPopupHides =
        ribbonPopup != nullptr && ribbonPopup->RibbonPopupHidesOnDeactivate();
    if (ribbonPopup != nullptr) {
        ribbonPopup->SetHideOnDeActivate(false);
    }
    // Shown at 1 x 1 first, so that nothing flickers at the old place.
    compactWindow_->SetBounds(compactWindow_->Left(), compactWindow_->Top(), 1, 1);
    compactWindow_->Show();
    compactWindow_->SetBounds(at.X, at.Y, 1, 1);
    compactWindow_->SetBounds(at.X, at.Y, width, height);
    compactWindow_->SetRoundRegion();
    if (ribbonPopup != nullptr) {
        ribbonPopup->SetHideOnDeActivate(ribbonPopupHides);
    }
}

void TAdvCustomToolBar::HideCompactWindow() {
    if (compact_ && compactWindow_ != nullptr && compactWindow_->Visible()) {
        compactWindow_->Hide();
    }
}

// Until the unit registered its messages there is nothing to post.
void TAdvCustomToolBar::PostCompactWinHide() {
    if (WM_TBCOMPACTWINHIDE != 0) {
        PostMessage(this, WM_TBCOMPACTWINHIDE);
    }
}

// The popup closed: a form with a menu bar lays the bar out again when its height changes.
void TAdvCustomToolBar::HandleCompactMessage(const TMessage& Message) {
    if (WM_TBCOMPACTWINHIDE == 0 || Message.Msg != WM_TBCOMPACTWINHIDE) {
        return;
    }
    if (TCustomForm* const form = TopParentForm(this); form != nullptr && form->Menu() != nullptr) {
        form->SetHeight(form->Height() + 1);
        form->SetHeight(form->Height() - 1);
    }
}

void TAdvCustomToolBar::CompactWindowClosed() {
    if (HasState(csDesigning)) {
        return;
    }
    const TAdvCustomToolBar* toolBar = this;
    if (dynamic_cast<TCompactWindow*>(Parent()) != nullptr && selfClone_ != nullptr) {
        toolBar = selfClone_;
    }
    if (!toolBar->OnRibbonPage() || toolBar->compactBtn_ == nullptr) {
        return;
    }
    if (IRibbonPager* const pager = toolBar->GetToolBarPager()) {
        pager->SetLastDroppedCompactBtn(toolBar->compactBtn_);
        pager->ClickGlowButtonUnderCursor();
    }
}

}  // namespace AdvToolBar
