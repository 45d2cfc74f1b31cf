// The ribbon page's toolbars: the list in layout order, their places side by side, and what
// the pager asks of them through the page.
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowStyles.h"
#include "office/ribbon/AdvPage.h"
#include "office/toolbar/AdvToolBar.h"
#include "platform/ui/Messages.h"

namespace AdvToolBar {

// Keeps the page's toolbars in a list whose order is the layout order, and places them from left
// to right by it. Toolbars arrive and leave either through the list methods or by a change of
// parent, which WndProc receives as CM_CONTROLCHANGE; both ways end in the same add and remove
// methods, which must therefore stand being entered twice. Most changes finish in
// ArrangePageToolBars, which holds still while the page loads, is being updated or is already
// arranging. The remaining methods hand a request of the pager on to the listed toolbars.
TAdvToolBar* TAdvPage::CreateAdvToolBar() {
    auto* const toolBar = new TAdvToolBar(this);
    // Listed (and so parented) first: only a toolbar fixed on its parent gives up AutoSize.
    AddAdvToolBar(toolBar);
    toolBar->SetAutoSize(false);
    toolBar->SetShowRightHandle(false);
    toolBar->SetShowCaption(true);
    toolBar->SetCaptionPosition(cpBottom);
    toolBar->SetCaptionAlignment(taCenter);
    toolBar->SetWidth(120);
    toolBar->SetHeight(26);
    toolBar->SetCaption(QStringLiteral("Untitled"));
    toolBar->SetParentStyler(true);
    if (!Designing() && !Loading()) {
        toolBar->MarkPropertiesLoaded();
    }
    // AddAdvToolBar arranged the page before the width became 120. With autoPosition_ on, this
    // call also replaces the height of 26 by the page's height less 6.
    ArrangePageToolBars();
    return toolBar;
}

int TAdvPage::AddAdvToolBar(TAdvToolBar* ToolBar) {
    if (ToolBar == nullptr || cloning_ || IndexOfAdvToolBar(ToolBar) >= 0) {
        return -1;
    }
    // While loading or designing, the toolbar keeps the caption and handle settings it came with.
    const bool settled = !Loading() && !Designing();
    if (settled) {
        ToolBar->SetShowRightHandle(false);
        ToolBar->SetShowCaption(true);
        ToolBar->SetCaptionPosition(cpBottom);
        ToolBar->SetCaptionAlignment(taCenter);
    }
    const int index = advToolBars_->Add(ToolBar);
    FreeNotification(ToolBar);
    // SetParent sends CM_CONTROLCHANGE, which calls this method again. The toolbar is already
    // listed by then, so the inner call returns -1; parented first, it would be listed twice.
    if (ToolBar->Parent() != this) {
        ToolBar->SetParent(this);
    }
    if (settled && ToolBar->ToolBarStyler() == nullptr) {
        ToolBar->SetParentStyler(true);
    }
    ArrangePageToolBars();
    if (settled && !HasState(csReading)) {
        if (!ToolBar->PropertiesLoaded()) {
            ToolBar->MarkPropertiesLoaded();
        }
        ToolBar->HookGlowButtonEvents();
    }
    return index;
}

// Leaves the toolbar's caption, handle and styler alone, unlike AddAdvToolBar. Index is passed on
// unchecked and has to lie between 0 and AdvToolBarCount().
void TAdvPage::InsertAdvToolBar(int Index, TAdvToolBar* ToolBar) {
    if (cloning_ || IndexOfAdvToolBar(ToolBar) >= 0) {
        return;
    }
    advToolBars_->Insert(Index, ToolBar);
    FreeNotification(ToolBar);
    if (ToolBar->Parent() != this) {
        ToolBar->SetParent(this);
    }
    ArrangePageToolBars();
}

void TAdvPage::RemoveAdvToolBar(TAdvToolBar* ToolBar) {
    if (cloning_ || IndexOfAdvToolBar(ToolBar) < 0) {
        return;
    }
    // Unlisted before it loses its parent, so the CM_CONTROLCHANGE that follows no longer finds it
    // and the removal does not start over.
    advToolBars_->Remove(ToolBar);
    // A toolbar that is being freed or is already changing its parent leaves by itself; setting
    // the parent here would cut into that.
    if (ToolBar->Parent() == this && !ToolBar->HasState(csDestroying) &&
        !ToolBar->ChangingParent()) {
        ToolBar->SetParent(nullptr);
    }
}

void TAdvPage::MoveAdvToolBar(int CurIndex, int NewIndex) {
    const int count = AdvToolBarCount();
    // NewIndex must name an existing place: with three toolbars it is 0 to 2, and 3 is ignored.
    if (cloning_ || CurIndex < 0 || CurIndex >= count || NewIndex < 0 || NewIndex >= count) {
        return;
    }
    advToolBars_->Move(CurIndex, NewIndex);
    ArrangePageToolBars();
}

// A toolbar freed while it stands in the copy, or while its owner frees everything at once,
// never tells its page it left: the page forgets it when it is freed.
void TAdvPage::ForgetFreedToolBar(TComponent* AComponent) {
    // Works by address on the lists themselves, as the toolbar can no longer be asked anything and
    // RemoveAdvToolBar would refuse while cloning_ is set.
    advToolBars_->Remove(AComponent);
    if (selfClone_ != nullptr) {
        selfClone_->advToolBars_->Remove(AComponent);
    }
}

int TAdvPage::IndexOfAdvToolBar(const TAdvToolBar* ToolBar) const {
    return advToolBars_->IndexOf(const_cast<TAdvToolBar*>(ToolBar));
}

int TAdvPage::ToolBarIndex(const TAdvCustomToolBar* ToolBar) const {
    return advToolBars_->IndexOf(const_cast<TAdvCustomToolBar*>(ToolBar));
}

TAdvToolBar* TAdvPage::AdvToolBars(int Index) const {
    if (Index < 0 || Index >= AdvToolBarCount()) {
        return nullptr;
    }
    // A dynamic_cast would fail for a toolbar already partly destroyed, and ControlChanged still
    // looks such a toolbar up here.
    return static_cast<TAdvToolBar*>(advToolBars_->Items(Index));
}

TAdvToolBar* TAdvPage::GetFirstToolBar(bool VisibleOnly) const {
    for (int i = 0; i < AdvToolBarCount(); ++i) {
        if (!VisibleOnly || AdvToolBars(i)->Visible()) {
            return AdvToolBars(i);
        }
    }
    return nullptr;
}

void TAdvPage::WndProc(TMessage& Message) {
    TCustomControl::WndProc(Message);
    if (Message.Msg == CM_CONTROLCHANGE) {
        ControlChanged(reinterpret_cast<TControl*>(Message.WParam), Message.LParam != 0);
    } else if (Message.Msg == WM_SIZE && Width() != oldWidth_) {
        // Going from 800 to 600, SetBounds has kept 800 in oldWidth_, so the toolbars are
        // compacted; going back to 800 compares with 600 and expands them.
        if (Width() < oldWidth_) {
            CompactToolBarsToFit();
        } else {
            ExpandToolBarsToFit();
        }
        ResetToolBarScroller();
    }
}

// Follows toolbars that change parent without the list methods. While cloning_ is set, adding and
// removing both refuse, so the lists keep their order as toolbars move to or from the copy.
void TAdvPage::ControlChanged(TControl* Control, bool Inserted) {
    if (Inserted) {
        if (auto* const toolBar = dynamic_cast<TAdvToolBar*>(Control)) {
            AddAdvToolBar(toolBar);
        }
        return;
    }
    // A toolbar being freed is no longer known by its class: it is found by its address.
    const int index = advToolBars_->IndexOf(Control);
    if (index >= 0) {
        RemoveAdvToolBar(AdvToolBars(index));
    }
}

void TAdvPage::ArrangePageToolBars() {
    if (!autoPosition_ || updatingATBPosition_ || Loading() || updateCount_ > 0) {
        return;
    }
    // SetBounds on a toolbar can make the page realign its children, and AlignControls comes back
    // here; the flag stops that inner pass.
    updatingATBPosition_ = true;
    int x = 3;
    for (int i = 0; i < AdvToolBarCount(); ++i) {
        TAdvToolBar* const toolBar = AdvToolBars(i);
        // Hidden or empty toolbars take no room at run time, but do in the designer.
        if (!Designing() && !(toolBar->Visible() && toolBar->Width() > 0)) {
            continue;
        }
        toolBar->SetBounds(x, 3, toolBar->Width(), ToolBarHeight());
        FitCompactPartsToHeight(toolBar);
        // Width() is read again because the toolbar may have settled on another width. Widths of
        // 100 and 50 with a hidden toolbar between them start at 3 and 106.
        x += toolBar->Width() + 3;
    }
    updatingATBPosition_ = false;
}

void TAdvPage::AlignControls(TControl* AControl, TRect& Rect) {
    TCustomControl::AlignControls(AControl, Rect);
    ArrangePageToolBars();
}

void TAdvPage::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if (AWidth != Width()) {
        // Has to be taken before the inherited call changes Width(). A change of height alone
        // leaves oldWidth_ as it was.
        oldWidth_ = Width();
    }
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    ArrangePageToolBars();
}

void TAdvPage::SetAutoPosition(bool Value) {
    if (Value == autoPosition_) {
        return;
    }
    autoPosition_ = Value;
    ArrangePageToolBars();
}

// Calls nest: after two of them the first EndUpdate only lowers the count to 1, and the second
// arranges. Visible() must be the same at both ends of a pair, since a hidden page does not count.
void TAdvPage::BeginUpdate() {
    if (Visible()) {
        ++updateCount_;
    }
}

void TAdvPage::EndUpdate() {
    if (!Visible()) {
        return;
    }
    if (updateCount_ > 0) {
        --updateCount_;
    }
    if (updateCount_ == 0) {
        ArrangePageToolBars();
    }
}

void TAdvPage::InvalidateToolBars() {
    if (!Visible()) {
        return;
    }
    for (int i = 0; i < AdvToolBarCount(); ++i) {
        AdvToolBars(i)->Invalidate();
    }
}

void TAdvPage::HideCompactWindows() {
    // A page going with its form may still list toolbars the form has freed before it.
    if (!Visible() || Designing() || Loading() || HasState(csDestroying)) {
        return;
    }
    for (int i = 0; i < AdvToolBarCount(); ++i) {
        AdvToolBars(i)->HideCompactWindow();
    }
}

TAdvCustomGlowButton* TAdvPage::FindCompactButton(HWND Wnd) const {
    if (Designing()) {
        return nullptr;
    }
    for (int i = 0; i < AdvToolBarCount(); ++i) {
        TAdvCustomGlowButton* const button = AdvToolBars(i)->CompactButton();
        // Handle() would create a window that does not exist yet, so HandleAllocated() is asked
        // first.
        if (button != nullptr && button->HandleAllocated() && button->Handle() == Wnd) {
            return button;
        }
    }
    return nullptr;
}

// Hidden toolbars are included, so they already have the new look when they are shown.
void TAdvPage::RestyleToolBars() {
    for (int i = 0; i < AdvToolBarCount(); ++i) {
        AdvToolBars(i)->ApplyStylerToControls();
        RoundGlowButtonsOn(*AdvToolBars(i));
    }
}

void TAdvPage::UpdateToolBarTones() {
    for (int i = 0; i < AdvToolBarCount(); ++i) {
        AdvToolBars(i)->UpdateGlowButtonTones();
    }
}

void TAdvPage::UpdateCompactButtonStyles() {
    for (int i = 0; i < AdvToolBarCount(); ++i) {
        AdvToolBars(i)->UpdateCompactButtonStyle();
    }
}

}  // namespace AdvToolBar
