/*
 * Runs a chain of popup menus in which each panel can open one sub-menu window for its hot item.
 * Mouse moves pick the hot item, and that opens, moves or closes the sub-menu, while a mouse
 * release flips the check of an item and the visibility of its control. Panels only point at item
 * nodes: the root belongs to a window and each child to its parent node, so a sub-menu shows a
 * branch of the tree above it. While a sub-menu is up, its parent window does not hide on losing
 * activation; hiding the sub-menu turns that back on.
 */
#include "office/toolbar/CheckListPopup.h"

#include "office/toolbar/AdvToolBar.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemParameters.h"
#include "platform/ui/WindowPaint.h"

#include <algorithm>

namespace AdvToolBar {

// ---- item tree ----

TATBMenuItem* TATBMenuItem::GetItem(int Index) const {
    return static_cast<TATBMenuItem*>(list_.GetItemsEx(Index));
}

TATBMenuItem* TATBMenuItem::Add() {
    auto item = std::make_unique<TATBMenuItem>();
    item->parentItem_ = this;
    // The list takes the raw pointer first, because item is empty once it has been moved into
    // items_.
    list_.Add(item.get());
    items_.push_back(std::move(item));
    return items_.back().get();
}

void TATBMenuItem::Clear() {
    // The list lets go of its pointers before the nodes they point at are destroyed.
    list_.Clear();
    items_.clear();
}

// ---- forms ----

void SetUpDropDownForm(TCustomForm& Form) {
    Form.SetBorderIcons(0);
    Form.SetBorderStyle(bsNone);
    Form.SetCtl3D(false);
    Form.SetFormStyle(fsStayOnTop);
    Form.SetVisible(false);
    Form.SetBounds(Form.Left(), Form.Top(), 10, 10);
    Form.SetAutoScroll(false);
}

TATBPopupWindow::TATBPopupWindow(TComponent* AOwner) : TSelfHidingPopupForm(AOwner) {}

TATBPopupWindow::TATBPopupWindow(TComponent* AOwner, int) : TSelfHidingPopupForm(AOwner) {
    popupPanel_ = new TATBPopupPanel(this);
    popupPanel_->SetParent(this);
}

TATBPopupWindow::~TATBPopupWindow() = default;

void TATBPopupWindow::CreateItems() {
    // The assignment frees the former tree, so the panel must be given the new root at once; until
    // then it still points at the freed one.
    items_ = std::make_unique<TATBMenuItem>();
    if (popupPanel_ != nullptr) {
        popupPanel_->SetItems(items_.get());
    }
}

void TATBPopupWindow::ResetPanel() {
    if (popupPanel_ != nullptr) {
        popupPanel_->ResetHotItem();
    }
}

void TATBPopupWindow::Hide() {
    ResetPanel();
    TCustomForm::Hide();
}

void TATBPopupWindow::DoHide() {
    ResetPanel();
    TSelfHidingPopupForm::DoHide();
}

TWinControl* TATBPopupWindow::GetRootOwnerWindow() const {
    TAdvCustomToolBar* const toolBar = AdvCustomToolBar();
    return toolBar != nullptr ? RootWindowOf(toolBar) : TSelfHidingPopupForm::GetRootOwnerWindow();
}

TSelectorPanelBase* TATBPopupWindow::ContentPanel() const {
    return popupPanel_;
}

void TATBPopupWindow::TimedHide() {
    // In a sub-menu this callback is ItemPopupDeActivateHide of the panel above, which hides its
    // own form and calls that form's callback in turn, so the whole chain closes level by level.
    Hide();
    if (OnDeActivateHide) {
        OnDeActivateHide(this);
    }
}

// ---- panel: items, hot item, sub-menu ----

TATBPopupPanel::TATBPopupPanel(TComponent* AOwner) : TATBCustomPopupPanel(AOwner) {}

TATBPopupWindow* TATBPopupPanel::Form() const {
    return dynamic_cast<TATBPopupWindow*>(Parent());
}

TATBMenuItem* TATBPopupPanel::Child(int Index) const {
    // Callers may pass -1 or a stale index and get null, where GetItem would raise an error.
    return items_ != nullptr && Index >= 0 && Index < items_->Count() ? items_->GetItem(Index)
                                                                      : nullptr;
}

void TATBPopupPanel::SetItems(TATBMenuItem* Value) {
    items_ = Value;
    ArrangeItems();
}

int TATBPopupPanel::IndexOfItemAt(int X, int Y) const {
    // Points in the margins between rows, or on a row's right or bottom edge, hit no item and give
    // -1.
    for (int i = 0; items_ != nullptr && i < items_->Count(); ++i) {
        if (PtInRect(items_->GetItem(i)->BoundRect, TPoint(X, Y))) {
            return i;
        }
    }
    return -1;
}

void TATBPopupPanel::InvalidateItem(int ItemIndex) {
    if (const TATBMenuItem* const item = Child(ItemIndex); item != nullptr && HandleAllocated()) {
        InvalidateRect(Handle(), &item->BoundRect, true);
    }
}

void TATBPopupPanel::SetHotItem(int Value) {
    if (Value == hotItem_) {
        return;
    }
    if (hotItem_ >= 0) {
        // The sub-menu belongs to the old hot item, so it closes before the highlight moves. Going
        // from item 0 to item 2 repaints both rows.
        HideItemPopup();
        const int old = hotItem_;
        hotItem_ = -1;
        InvalidateItem(old);
    }
    hotItem_ = Value;
    if (Value >= 0) {
        InvalidateItem(Value);
    }
}

void TATBPopupPanel::ToggleCheck(int Index) {
    TATBMenuItem* const item = Child(Index);
    auto* const control = item != nullptr ? dynamic_cast<TControl*>(item->Objects) : nullptr;
    if (control == nullptr) {
        return;
    }
    control->SetVisible(!control->Visible());
    // The mark is read back from the control, so it shows the state the control really took.
    item->Checked = control->Visible();
    InvalidateItem(Index);
}

void TATBPopupPanel::ResetHotItem() {
    HideItemPopup();
    hotItem_ = -1;
    popupItem_ = -1;
}

void TATBPopupPanel::HideItemPopup() {
    if (itemPopup_ != nullptr && itemPopup_->Visible()) {
        itemPopup_->Hide();
    }
}

void TATBPopupPanel::CreateItemPopup() {
    // One popup window is made on first need and then reused for whichever item is hot.
    itemPopup_ = new TATBPopupWindow(this, 0);
    SetUpDropDownForm(*itemPopup_);
    if (const TATBPopupWindow* const form = Form()) {
        itemPopup_->SetAdvCustomToolBar(form->AdvCustomToolBar());
    }
    itemPopup_->OnHide = [this](TObject*) { ItemPopupHide(); };
    itemPopup_->OnDeActivateHide = [this](TObject*) { ItemPopupDeActivateHide(); };
}

void TATBPopupPanel::ShowItemPopup() {
    if (hotItem_ < 0 || hotItem_ == popupItem_) {
        return;
    }
    // Hiding runs ItemPopupHide, which sets popupItem_ to -1, so this has to come before
    // popupItem_ is assigned below.
    HideItemPopup();
    TATBMenuItem* const hot = Child(hotItem_);
    if (hot == nullptr || !hot->HasChildren()) {
        return;
    }
    if (itemPopup_ == nullptr) {
        CreateItemPopup();
    }
    TATBPopupPanel* const panel = itemPopup_->PopupPanel();
    // The icon bar and styler must be set before SetItems, whose layout adds the icon bar's size
    // to the width.
    panel->SetShowIconBar(true);
    panel->SetAdvMenuStyler(advMenuStyler_);
    panel->SetItems(hot);
    popupItem_ = hotItem_;
    itemPopup_->SetWindowSize();
    if (TATBPopupWindow* const form = Form()) {
        form->SetHideOnDeActivate(false);
    }
    TPoint at = ClientToScreen(TPoint(hot->BoundRect.Right + 2, hot->BoundRect.Top));
    TRect workArea;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    // With a work area ending at 1040, a 60 pixel high popup at 1000 would reach 1062 with its
    // gap, so it moves up to 978.
    if (at.Y + itemPopup_->Height() + 2 > workArea.Bottom) {
        at.Y = workArea.Bottom - itemPopup_->Height() - 2;
    }
    if (at.X + itemPopup_->Width() > workArea.Right) {
        // No room on the right: the popup's right edge goes to the item's left edge instead.
        at.X = ClientToScreen(TPoint(hot->BoundRect.Left, 0)).X - itemPopup_->Width();
    }
    itemPopup_->SetBounds(at.X, at.Y, itemPopup_->Width(), itemPopup_->Height());
    itemPopup_->Show();
}

void TATBPopupPanel::ItemPopupHide() {
    if (TATBPopupWindow* const form = Form()) {
        form->SetHideOnDeActivate(true);
    }
    popupItem_ = -1;
}

void TATBPopupPanel::ItemPopupDeActivateHide() {
    TATBPopupWindow* const form = Form();
    if (form == nullptr) {
        return;
    }
    form->Hide();
    if (form->OnDeActivateHide) {
        form->OnDeActivateHide(form);
    }
}

// ---- panel: mouse ----

void TATBPopupPanel::MouseMove(TShiftState Shift, int X, int Y) {
    TATBCustomPopupPanel::MouseMove(Shift, X, Y);
    const int index = IndexOfItemAt(X, Y);
    // A move with the left button held, or over a margin, leaves the hot item and its sub-menu as
    // they are.
    if (index >= 0 && index != hotItem_ && (Shift & ssLeft) == 0) {
        SetHotItem(index);
        ShowItemPopup();
    }
}

void TATBPopupPanel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TATBCustomPopupPanel::MouseUp(Button, Shift, X, Y);
    const int index = IndexOfItemAt(X, Y);
    if (const TATBMenuItem* const item = Child(index); item != nullptr && item->AutoCheck) {
        ToggleCheck(index);
    }
}

void TATBPopupPanel::WndProc(TMessage& Message) {
    TATBCustomPopupPanel::WndProc(Message);
    // With a sub-menu open the pointer may be on its way there, so the parent item stays hot.
    if (Message.Msg == CM_MOUSELEAVE && popupItem_ < 0) {
        SetHotItem(-1);
    }
}

}  // namespace AdvToolBar
