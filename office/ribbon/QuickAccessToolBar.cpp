// The quick access toolbar's life cycle, its items and image lists, key tips, and how it
// follows the pager's styler, tones and glass.
#include "office/ribbon/QuickAccessToolBar.h"

#include "office/glow/GlowAppearance.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/GlassReferenceButton.h"
#include "office/ribbon/RibbonShells.h"
#include "office/ribbon/VistaButton.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/OptionSelector.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/ToolBarButton.h"
#include "office/toolbar/ToolBarEnvironment.h"
#include "platform/core/Exception.h"
#include "platform/graphics/ImageList.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/HintManager.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/WindowPaint.h"

#include <utility>

namespace AdvToolBar {

namespace {

// The cast is unchecked, so ctrlList_ and hiddenCtrlList_ may hold nothing but TControl pointers.
// Callers pass an index below Count() and narrow the result with dynamic_cast.
TControl* QATItemAt(const TDbgList& List, int Index) {
    return static_cast<TControl*>(List.Items(Index));
}

}  // namespace

// The SetBounds call already runs layout code; that works because the member initializers have
// created both control lists before this body starts.
TAdvCustomQuickAccessToolBar::TAdvCustomQuickAccessToolBar(TComponent* AOwner)
    : TCustomControl(AOwner) {
    // One row of the caption band until the pager sizes it.
    SetBounds(0, 0, 100, 25);
    // Glass needs every one of these conditions at once, and it is never on in the designer.
    // SetParent can later drop it and SetAeroVista can switch it either way.
    isAeroVista_ = IsComCtl32V6() && IsWindowsVistaOrLater() && StyleServicesEnabled() &&
                   IsCompositionEnabled() && !HasState(csDesigning);
    TControlStyle style = (ControlStyle() | csAcceptsControls) & ~csOpaque;
    if (isAeroVista_) {
        style |= csParentBackground;
    }
    SetControlStyle(style);
    winapi::OSVERSIONINFO version;
    winapi::GetVersionEx(version);
    // Version 6.0 gives false, 6.1 gives true, and 10.0 gives true through the major number alone,
    // whatever its minor number is.
    isWin7_ =
        version.dwMajorVersion > 6 || (version.dwMajorVersion == 6 && version.dwMinorVersion >= 1);
    // Before Windows 7 the icon object is kept so it draws with its alpha channel.
    appIconAlphaBlended_ = !isWin7_;
    // Double buffering and glass exclude each other here, a pairing that SetParent and
    // SetAeroVista keep up when glass changes later.
    if (!isAeroVista_) {
        SetDoubleBuffered(true);
    } else {
        refGlowButton_ = NewGlassReferenceButton(this);
    }
}

// Glow buttons that outlive the toolbar keep no handlers that point at it.
TAdvCustomQuickAccessToolBar::~TAdvCustomQuickAccessToolBar() {
    for (int i = 0; i < ControlCount(); ++i) {
        ReleaseGlowButton(Controls(i));
    }
    // The hidden list may name controls freed while the owner form goes; the overflow
    // panel's children are alive.
    if (overflowWindowPanel_ != nullptr) {
        // Every child, listed or not (the panel's own count is of its listed controls).
        const TWinControl& panel = *overflowWindowPanel_;
        for (int i = 0; i < panel.ControlCount(); ++i) {
            ReleaseGlowButton(panel.Controls(i));
        }
    }
}

TAdvToolBarPager* TAdvCustomQuickAccessToolBar::Pager() const {
    return dynamic_cast<TAdvToolBarPager*>(Parent());
}

// Answers null while the toolbar has no parent, so callers must test the result before they read
// an appearance from it.
TCustomAdvToolBarStyler* TAdvCustomQuickAccessToolBar::GetPagerStyler() const {
    const TAdvToolBarPager* const pager = Pager();
    return pager != nullptr ? pager->CurrentToolBarStyler() : nullptr;
}

// Compares addresses only and never looks into the control. Parts that do not exist are null here,
// so a null Control could match one of them; IsUserControl therefore rules out null first.
bool TAdvCustomQuickAccessToolBar::IsSpecialControl(const TControl* Control) const {
    return Control == customizeButton_ || Control == scrollButton_ || Control == refGlowButton_ ||
           Control == app_ || Control == overflowWindow_ || Control == overflowWindowPanel_;
}

bool TAdvCustomQuickAccessToolBar::IsUserControl(const TControl* Control) const {
    return Control != nullptr && !IsSpecialControl(Control);
}

void TAdvCustomQuickAccessToolBar::SetParent(TWinControl* AParent) {
    // The check comes before any change, so after the exception the toolbar still has its old
    // parent and its glass state.
    if (AParent != nullptr && dynamic_cast<TAdvToolBarPager*>(AParent) == nullptr) {
        throw Exception(QStringLiteral("Invalid Parent"));
    }
    // Glass is drawn only on a ribbon form; a missing new parent leaves glass as it is.
    if (isAeroVista_ && !HasState(csDesigning) && Parent() != nullptr && AParent != nullptr &&
        dynamic_cast<TAdvToolBarForm*>(AParent->Parent()) == nullptr) {
        isAeroVista_ = false;
        SetControlStyle(ControlStyle() & ~csParentBackground);
        SetDoubleBuffered(true);
    }
    TCustomControl::SetParent(AParent);
}

// Only the size and the overflow are brought up to date here; the list of shown controls is not
// rebuilt, as no item came or went.
void TAdvCustomQuickAccessToolBar::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    UpdateSize();
    UpdateHiddenControls();
}

// The full layout pass, run after items, visibility or alignment change. The list is collected
// first so that the later steps see the current children, and the overflow is settled last, once
// size and positions are known.
void TAdvCustomQuickAccessToolBar::Relayout() {
    UpdateCtrlList();
    UpdateSize();
    UpdateControlPositions(false);
    UpdateHiddenControls();
}

void TAdvCustomQuickAccessToolBar::Loaded() {
    TCustomControl::Loaded();
    UpdateAppIcon();
    Relayout();
    // ControlChanged leaves the styler's look out while the form is loading, so the buttons that
    // were streamed in receive it here.
    UpdateButtonAppearances();
}

void TAdvCustomQuickAccessToolBar::Update() {
    TCustomControl::Update();
    UpdateAppIcon();
    Relayout();
    UpdateButtonAppearances();
}

// Calls nest: two BeginUpdate calls need two EndUpdate calls before drawing and layout resume.
void TAdvCustomQuickAccessToolBar::BeginUpdate() {
    if (!Visible()) {
        return;
    }
    ++updateCount_;
    SendMessage(this, WM_SETREDRAW, 0, 0);
}

void TAdvCustomQuickAccessToolBar::EndUpdate() {
    if (!Visible()) {
        return;
    }
    // The counter never drops below zero. A surplus EndUpdate finds it at zero and merely redraws
    // and lays out once more.
    if (updateCount_ > 0) {
        --updateCount_;
    }
    if (updateCount_ == 0) {
        SendMessage(this, WM_SETREDRAW, 1, 0);
        if (HandleAllocated()) {
            // Windows does not repaint by itself when WM_SETREDRAW is turned on again, so what
            // changed in the meantime has to be invalidated. The background is not erased, which
            // avoids flicker.
            InvalidateRect(Handle(), nullptr, false);
        }
        Relayout();
    }
}

void TAdvCustomQuickAccessToolBar::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case CM_CONTROLCHANGE:
            TCustomControl::WndProc(Message);
            // WParam carries the control and a nonzero LParam means it was inserted, zero that it
            // is being removed.
            ControlChanged(reinterpret_cast<TControl*>(Message.WParam), Message.LParam != 0);
            return;
        case CM_VISIBLECHANGED:
            TCustomControl::WndProc(Message);
            VisibleChanged();
            return;
        case CM_HINTSHOW:
            TCustomControl::WndProc(Message);
            // Runs after the base class so that the hint text chosen for a disabled control is the
            // one that stays.
            HintShow(Message);
            return;
        case WM_ERASEBKGND:
            Message.Result = 1;
            // On glass in the caption the message ends here with the answer "erased", so the base
            // class paints no background over the glass.
            if (isAeroVista_ && !fullSize_) {
                return;
            }
            break;
        default:
            break;
    }
    TCustomControl::WndProc(Message);
}

// ---- items ----

void TAdvCustomQuickAccessToolBar::AddToolBarControl(TControl* AControl) {
    if (AControl == nullptr || AControl->Parent() == this) {
        return;
    }
    // Changing the parent sends CM_CONTROLCHANGE, and ControlChanged then hooks the control up and
    // lays it out; nothing more is needed at run time.
    AControl->SetParent(this);
    if (HasState(csDesigning)) {
        // Items are ordered by Left, so a position at the right edge sorts the new control behind
        // those lying within the toolbar.
        AControl->SetLeft(Width());
    }
}

// Undoes what ControlChanged attached: both handlers capture this toolbar and would point at freed
// memory if the button outlived it. A null or a control of another kind is ignored.
void TAdvCustomQuickAccessToolBar::ReleaseGlowButton(TControl* Control) const {
    auto* const button = dynamic_cast<TAdvCustomGlowButton*>(Control);
    if (button == nullptr || button == refGlowButton_ || button == app_) {
        return;
    }
    button->OnInternalClick = nullptr;
    button->OnInternalDropDown = nullptr;
    button->SetInternalIsOnGlassQAT(false);
}

void TAdvCustomQuickAccessToolBar::ControlChanged(TControl* Control, bool Inserted) {
    // While internalUpdatingControlPos_ is set, children come and go as part of the toolbar's own
    // work, as in Clear, and must not be taken for items added or removed by a user of the class.
    if (Control == nullptr || internalUpdatingControlPos_ || Control == overflowWindow_ ||
        Control == overflowWindowPanel_ || Control == refGlowButton_) {
        return;
    }
    if (!Inserted) {
        // MouseMove and HintShow use this pointer later, so it must not survive the control.
        if (Control == hintCtrl_) {
            hintCtrl_ = nullptr;
        }
        // A control leaving for good also leaves the overflow.
        if (hiddenCtrlList_->IndexOf(Control) >= 0) {
            hiddenCtrlList_->Remove(Control);
            if (overflowWindowPanel_ != nullptr) {
                overflowWindowPanel_->RemoveControl(Control);
            }
        }
        // The back pointer is cleared only if it still names this toolbar; an item that already
        // belongs to another one keeps its new link.
        if (auto* const item = dynamic_cast<TAdvCustomToolBarControl*>(Control);
            item != nullptr && item->AdvQuickAccessToolBar() == this) {
            item->SetAdvQuickAccessToolBar(nullptr);
        }
        ReleaseGlowButton(Control);
        if (!HasState(csDestroying)) {
            // The control is still listed as a child while it is being removed.
            leavingControl_ = Control;
            Relayout();
            leavingControl_ = nullptr;
        }
        return;
    }
    if (auto* const item = dynamic_cast<TAdvCustomToolBarControl*>(Control)) {
        item->SetAdvQuickAccessToolBar(this);
        item->AdjustSize();
    }
    if (auto* const button = dynamic_cast<TAdvCustomToolBarButton*>(Control)) {
        button->SetOffSet(1);
    }
    if (auto* const glow = dynamic_cast<TAdvCustomGlowButton*>(Control);
        glow != nullptr && glow != app_ && !glow->HasState(csDestroying)) {
        const TCustomAdvToolBarStyler* const styler = GetPagerStyler();
        // During loading the styler is skipped, as Loaded applies it to all buttons at the end.
        if (styler != nullptr && !HasState(csLoading)) {
            glow->Appearance()->Assign(styler->GlowButtonAppearance());
        }
        if (!HasState(csDesigning)) {
            // A click and a drop-down both end in ButtonInternalClick. The lambdas hold a bare
            // pointer to the toolbar, which is why ReleaseGlowButton has to remove them when the
            // button leaves.
            glow->OnInternalClick = [this](TObject*) { ButtonInternalClick(); };
            glow->OnInternalDropDown = [this](TObject*) { ButtonInternalClick(); };
            glow->SetInternalIsOnGlassQAT(isAeroVista_);
        }
    }
    Relayout();
}

// Deletes the user controls among the children first, then those that remain in the overflow list.
// The toolbar's own buttons, icon and popup stay.
void TAdvCustomQuickAccessToolBar::Clear() {
    if (HasState(csDestroying)) {
        return;
    }
    // With the flag up, ControlChanged and AlignControls do nothing, so deleting ten items does
    // not cause ten layouts. The old value is kept and restored so that an outer caller's flag is
    // not lost.
    const bool saved = std::exchange(internalUpdatingControlPos_, true);
    // Counts down because each delete takes the control out of the children and moves the later
    // ones up; counting up would skip neighbours.
    for (int i = ControlCount() - 1; i >= 0; --i) {
        TControl* const control = Controls(i);
        if (IsUserControl(control)) {
            // Taken off the overflow list before the delete, or the second loop would free the
            // same control again.
            hiddenCtrlList_->Remove(control);
            delete control;
        }
    }
    // The list still names the controls just deleted and must be emptied before anything reads it.
    ctrlList_->Clear();
    while (hiddenCtrlList_->Count() > 0) {
        TControl* const control = QATItemAt(*hiddenCtrlList_, 0);
        // The entry goes before its control is deleted, so the list shrinks on each pass and the
        // loop ends whatever the delete does.
        hiddenCtrlList_->Delete(0);
        if (IsUserControl(control)) {
            try {
                delete control;
            } catch (...) {  // one control that fails to go must not keep the others
            }
        }
    }
    internalUpdatingControlPos_ = saved;
    if (showCustomizeOption_) {
        ReestablishCustomizeButton();
    }
    // The flag is back to its old value by now, and this single pass replaces the layouts held
    // back above.
    Relayout();
}

// Reaches only the shown items in ctrlList_; those in the overflow are not resized here.
void TAdvCustomQuickAccessToolBar::ReSizeItems() {
    for (int i = 0; i < ctrlList_->Count(); ++i) {
        if (auto* const item = dynamic_cast<TAdvCustomToolBarControl*>(QATItemAt(*ctrlList_, i))) {
            item->AdjustSize();
        }
    }
}

void TAdvCustomQuickAccessToolBar::SetImages(TCustomImageList* Value) {
    if (Value == images_) {
        return;
    }
    TCustomImageList* const old = images_;
    images_ = Value;
    if (Value != nullptr) {
        // Asks the list to announce its destruction, on which Notification sets images_ back to
        // null.
        FreeNotification(Value);
    }
    if (old != nullptr) {
        // The height follows the difference between the lists: at height 25, going from 16 to 24
        // pixel images gives 25 + 24 - 16 = 33, and removing the 16 pixel list gives 9. A first
        // list leaves the height alone.
        SetHeight(Height() + (Value != nullptr ? Value->Height() : 0) - old->Height());
    }
    // Each AdjustSize may ask for alignment, which would start a full layout per item; the flag
    // holds that back until UpdateControlPositions places them all at once.
    const bool saved = std::exchange(internalUpdatingControlPos_, true);
    ReSizeItems();
    internalUpdatingControlPos_ = saved;
    UpdateControlPositions(true);
    if (Value != nullptr) {
        ReSizeItems();
        for (int i = 0; i < ctrlList_->Count(); ++i) {
            if (auto* const button =
                    dynamic_cast<TAdvCustomToolBarButton*>(QATItemAt(*ctrlList_, i))) {
                button->GenerateShade();
            }
        }
    }
    Invalidate();
}

void TAdvCustomQuickAccessToolBar::SetDisabledImages(TCustomImageList* Value) {
    if (Value == disabledImages_) {
        return;
    }
    disabledImages_ = Value;
    if (Value != nullptr) {
        FreeNotification(Value);
    }
    ReSizeItems();
    Invalidate();
}

void TAdvCustomQuickAccessToolBar::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove || HasState(csDestroying)) {
        return;
    }
    // The tests are separate rather than chained because one component can fill several roles,
    // such as one image list serving both images_ and disabledImages_.
    if (AComponent == images_) {
        images_ = nullptr;
        Invalidate();
    }
    if (AComponent == disabledImages_) {
        disabledImages_ = nullptr;
        Invalidate();
    }
    if (AComponent == dropDownPopupMenu_) {
        dropDownPopupMenu_ = nullptr;
    }
    if (AComponent == hintCtrl_) {
        hintCtrl_ = nullptr;
    }
}

void TAdvCustomQuickAccessToolBar::VisibleChanged() {
    if (Visible()) {
        // Remembered for the next RequestAlign, which paints the glow buttons once after the
        // toolbar has appeared.
        visibleChanged_ = true;
        // An empty pair forces a repaint and a layout. Inside an open update the counter only goes
        // from 1 to 2 and back, and the work waits for the outer EndUpdate.
        BeginUpdate();
        EndUpdate();
    }
    if (TAdvToolBarPager* const pager = Pager(); pager != nullptr && !HasState(csDesigning)) {
        pager->QATVisibleChanged();
    }
}

void TAdvCustomQuickAccessToolBar::RequestAlign() {
    TCustomControl::RequestAlign();
    if (Parent() == nullptr) {
        return;
    }
    if (visibleChanged_) {
        // Cleared before the conditions are tested, so the request is used up even when an open
        // update prevents the painting.
        visibleChanged_ = false;
        if (updateCount_ <= 0 && Pager() != nullptr && !HasState(csDesigning)) {
            PaintGlowButtons();
        }
    }
    Parent()->Invalidate();
}

void TAdvCustomQuickAccessToolBar::AlignControls(TControl* AControl, TRect& Rect) {
    TCustomControl::AlignControls(AControl, Rect);
    // Moving children during a layout asks for alignment again; without this test the toolbar
    // would lay itself out from within its own layout.
    if (!internalUpdatingControlPos_) {
        Relayout();
    }
}

// ---- key tips ----

void TAdvCustomQuickAccessToolBar::ShowShortCutHints() {
    for (int i = 0; i < ctrlList_->Count(); ++i) {
        auto* const button = dynamic_cast<TAdvCustomGlowButton*>(QATItemAt(*ctrlList_, i));
        // The parent test leaves out items that sit in another container, whose key tips would
        // have no place on the toolbar.
        if (button != nullptr && button->Enabled() && button->Visible() &&
            button->Parent() == this) {
            button->ShowShortCutHint();
        }
    }
}

void TAdvCustomQuickAccessToolBar::HideShortCutHints() {
    for (int i = 0; i < ctrlList_->Count(); ++i) {
        if (auto* const button = dynamic_cast<TAdvCustomGlowButton*>(QATItemAt(*ctrlList_, i))) {
            button->HideShortCutHint();
        }
    }
}

// Ignores case. With the tips 01, 02 and 1, typing 0 hides the tip 1, adds 2 to Count and answers
// false; typing 02 then presses that button. Count is added to, never reset, so the caller
// supplies its starting value.
bool TAdvCustomQuickAccessToolBar::HandleShortCutHintKey(const String& Chars, int& Count) {
    const String typed = Chars.toUpper();
    for (int i = 0; i < ctrlList_->Count(); ++i) {
        auto* const button = dynamic_cast<TAdvCustomGlowButton*>(QATItemAt(*ctrlList_, i));
        if (button == nullptr) {
            continue;
        }
        const String key = button->ShortCutHint().toUpper();
        if (key == typed) {
            // A disabled or hidden button is not pressed, yet the key counts as handled and the
            // focus goes back.
            if (button->Enabled() && button->Visible()) {
                button->SetFocus();
                button->Repaint();
                button->KeyboardClick();
            }
            RestorePagerFocus();
            return true;
        }
        if (!key.isEmpty()) {
            // A tip shorter than the typed text fails as well: for the tip 1 and the text 12,
            // left(2) yields 1, which differs.
            if (key.left(typed.size()) != typed) {
                button->HideShortCutHint();
            } else {
                ++Count;
            }
        }
    }
    return false;
}

void TAdvCustomQuickAccessToolBar::RestorePagerFocus() {
    if (TAdvToolBarPager* const pager = Pager(); pager != nullptr && !HasState(csDesigning)) {
        pager->RestoreFocusControl();
    }
}

// ---- styler, tones, glass ----

void TAdvCustomQuickAccessToolBar::UpdateButtonAppearances() {
    TCustomAdvToolBarStyler* const styler = GetPagerStyler();
    if (styler == nullptr) {
        return;
    }
    const TAdvStyle style = styler->AdvStyle();
    const auto restyle = [&](TControl* Control) {
        // A custom style has no preset to hand on, so these controls keep their present look.
        if (auto* const styled = dynamic_cast<IAdvStyle*>(Control);
            styled != nullptr && style != tsCustom) {
            styled->SetComponentStyle(style);
        }
    };
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* const control = Controls(i);
        if (auto* const glow = dynamic_cast<TAdvCustomGlowButton*>(control)) {
            glow->Appearance()->Assign(styler->GlowButtonAppearance());
        } else {
            restyle(control);
        }
    }
    // Items moved to the overflow are not among the toolbar's children, so the loop above misses
    // them.
    for (int i = 0; i < hiddenCtrlList_->Count(); ++i) {
        TControl* const control = QATItemAt(*hiddenCtrlList_, i);
        if (auto* const glow = dynamic_cast<TAdvCustomGlowButton*>(control)) {
            glow->Appearance()->Assign(styler->GlowButtonAppearance());
        }
        restyle(control);
    }
    if (customizeButton_ != nullptr) {
        customizeButton_->Appearance()->Assign(styler->GlowButtonAppearance());
    }
}

// Code 0 does both steps, 10 to 12 only repaint the toolbar, 2 and 7 only restyle the buttons, and
// other codes are ignored.
void TAdvCustomQuickAccessToolBar::StylerChanged(int Code) {
    if (Code == 0 || (Code >= 10 && Code <= 12)) {
        Invalidate();
    }
    if (Code == 0 || Code == 2 || Code == 7) {
        UpdateButtonAppearances();
    }
}

// Does nothing for empty tones, without a pager, or when the pager does not use tones. Shown and
// overflow buttons are both covered, so an item looks right whichever side it is on.
void TAdvCustomQuickAccessToolBar::ApplyColorTones(const TColorTones& Tones) {
    const TAdvToolBarPager* const pager = Pager();
    if (ColorTonesEmpty(Tones) || pager == nullptr || !pager->UsesColorTones()) {
        return;
    }
    for (int i = 0; i < ControlCount(); ++i) {
        if (auto* const glow = dynamic_cast<TAdvCustomGlowButton*>(Controls(i))) {
            glow->SetColorTones(Tones);
        }
    }
    for (int i = 0; i < hiddenCtrlList_->Count(); ++i) {
        if (auto* const glow =
                dynamic_cast<TAdvCustomGlowButton*>(QATItemAt(*hiddenCtrlList_, i))) {
            glow->SetColorTones(Tones);
        }
    }
    // The lines below dereference scrollButton_ and depend on this answer being true only when the
    // button exists.
    if (!ScrollButtonVisible()) {
        return;
    }
    TGlowButtonAppearance& look = *scrollButton_->Appearance();
    look.SetColor(Tones.Background.BrushColor);
    look.SetColorMirror(Tones.Background.BrushColor);
    look.SetBorderColor(Tones.Background.BorderColor);
    look.SetColorHot(Tones.Hover.BrushColor);
    look.SetColorMirrorHot(Tones.Hover.BrushColor);
    look.SetBorderColorHot(Tones.Hover.BorderColor);
    look.SetTextColorHot(Tones.Hover.TextColor);
    look.SetColorDown(Tones.Selected.BrushColor);
    look.SetColorMirrorDown(Tones.Selected.BrushColor);
    look.SetBorderColorDown(Tones.Selected.BorderColor);
    look.SetTextColorDown(Tones.Selected.TextColor);
    // The plain and mirror colours were given the same tone above; with the end colours set to
    // clNone no second colour is mixed in, so each state is drawn flat.
    look.SetColorTo(clNone);
    look.SetColorMirrorTo(clNone);
    look.SetColorHotTo(clNone);
    look.SetColorMirrorHotTo(clNone);
    look.SetColorDownTo(clNone);
    look.SetColorMirrorDownTo(clNone);
}

// In the designer glass can be switched off but not on. An unchanged value returns early, so style
// and buffering are not set again.
void TAdvCustomQuickAccessToolBar::SetAeroVista(bool Value) {
    if ((HasState(csDesigning) && Value) || Value == isAeroVista_) {
        return;
    }
    isAeroVista_ = Value;
    if (Value) {
        SetControlStyle(ControlStyle() | csParentBackground);
    } else {
        SetControlStyle(ControlStyle() & ~csParentBackground);
    }
    SetDoubleBuffered(!Value);
}

// ---- hints of disabled controls ----

void TAdvCustomQuickAccessToolBar::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    const TAdvToolBarPager* const pager = Pager();
    if (pager == nullptr || !pager->ShowDisabledControlsHint() || !Enabled() ||
        HasState(csDesigning)) {
        return;
    }
    // The first true lets disabled controls be found, which is the purpose here; the other two
    // admit windowed controls and search nested levels.
    TControl* const under = ControlAtPos(TPoint(X, Y), true, true, true);
    if (under != hintCtrl_) {
        hintCtrl_ = under;
        // Ends the hint of the previous control, so that a new one can be asked for and HintShow
        // can fill it from hintCtrl_.
        HintManager::CancelHint();
    }
}

void TAdvCustomQuickAccessToolBar::HintShow(TMessage& Message) {
    const TAdvToolBarPager* const pager = Pager();
    if (pager == nullptr || !pager->ShowDisabledControlsHint() || !Enabled() ||
        HasState(csDesigning)) {
        return;
    }
    auto& info = *reinterpret_cast<THintInfo*>(Message.LParam);
    // A hint text that is neither empty nor the toolbar's own was set by someone else and is left
    // as it is.
    if (!(info.HintStr.isEmpty() || info.HintStr == Hint())) {
        return;
    }
    // Only a disabled control needs this help, as an enabled one shows its own hint; ShowHint must
    // be on for it too.
    if (hintCtrl_ != nullptr && !hintCtrl_->Enabled() && hintCtrl_->ShowHint()) {
        info.HintStr = hintCtrl_->Hint();
        info.HintControl = hintCtrl_;
    }
}

}  // namespace AdvToolBar
