// The quick access toolbar's layout: its margins and rectangles, its size from the pager's
// quick-access rectangle, the row of controls from the left and the controls that move to the
// overflow from the right and come back strictly in order.
#include "gdiplus/AdvStyleIF.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/QuickAccessToolBar.h"
#include "office/ribbon/VistaButton.h"
#include "office/toolbar/OptionSelector.h"

#include <algorithm>
#include <utility>

namespace AdvToolBar {

namespace {

// Keeps the toolbar's controls in one row and moves those that do not fit to an overflow list.
// ctrlList_ holds the row sorted by Left and is rebuilt from the child controls; hiddenCtrlList_
// holds the overflow in the order its controls come back. A full pass, as in SetFullSize, collects
// the row, takes the size from the pager, positions the controls, decides which overflow, then
// positions again, because these steps read the bounds and lists left by earlier ones. The
// internalUpdating flags and updateCount_ make nested calls return early, so that a pass does not
// restart itself.
TControl* QATLayoutItem(const TDbgList& List, int Index) {
    return static_cast<TControl*>(List.Items(Index));
}

bool QATScenicGlassTabs() {
    return GetGlassTabsFlag() && GetWin7ScenicRibbonFlag();
}

}  // namespace

bool TAdvCustomQuickAccessToolBar::IsOffice2013Look() const {
    const TAdvToolBarPager* const pager = Pager();
    return pager != nullptr && pager->UsesColorTones() && pager->GroupStyle() == gsOffice2013;
}

bool TAdvCustomQuickAccessToolBar::IsWideLook() const {
    return GetWin7ScenicRibbonFlag() || IsOffice2013Look();
}

// Inserts into List without clearing it, so the caller passes an empty list. Controls of equal
// Left keep their child order: Lefts of 30, 10 and 30 come out as the second, the first, then the
// third.
void TAdvCustomQuickAccessToolBar::CollectControlsByLeft(TDbgList& List) const {
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* const control = Controls(i);
        // A control on its way out of the toolbar, or already in the overflow, must not take part
        // in the row, or it would be given room there.
        if (!(HasState(csDesigning) || control->Visible()) || !IsUserControl(control) ||
            control == leavingControl_ || hiddenCtrlList_->IndexOf(control) >= 0) {
            continue;
        }
        int at = 0;
        while (at < List.Count() && QATLayoutItem(List, at)->Left() <= control->Left()) {
            ++at;
        }
        List.Insert(at, control);
    }
}

void TAdvCustomQuickAccessToolBar::UpdateCtrlList() {
    ctrlList_->Clear();
    CollectControlsByLeft(*ctrlList_);
    CleanHiddenCtrlList();
}

// A control leaving the overflow panel is no longer listed there while it still has the
// panel as its parent, so the panel's list decides.
bool TAdvCustomQuickAccessToolBar::InOverflowPanel(const TControl* Control) const {
    // The panel exists only once the popup has been built; until then nothing can be in it.
    if (overflowWindowPanel_ == nullptr) {
        return false;
    }
    for (int i = 0; i < overflowWindowPanel_->ControlCount(); ++i) {
        if (overflowWindowPanel_->ListedControl(i) == Control) {
            return true;
        }
    }
    return false;
}

void TAdvCustomQuickAccessToolBar::CleanHiddenCtrlList() {
    // While controls are being moved between the toolbar and the panel their parent may briefly
    // match neither test below, and they would be dropped from the overflow.
    if (internalUpdatingControlPos_) {
        return;
    }
    // Runs from the end, so that a deletion does not shift the entries still to be visited.
    for (int i = hiddenCtrlList_->Count() - 1; i >= 0; --i) {
        const TControl* const control = QATLayoutItem(*hiddenCtrlList_, i);
        if (control == leavingControl_ ||
            (control->Parent() != this && !InOverflowPanel(control))) {
            hiddenCtrlList_->Delete(i);
        }
    }
}

// The area the toolbar's shape is painted in. Full size takes the whole client area; the ordinary
// caption look leaves the button and its gap free at the right, while the wide look reaches one
// pixel past both sides.
TRect TAdvCustomQuickAccessToolBar::GetFrameRect() const {
    TRect r = ClientRect();
    if (fullSize_) {
        return r;
    }
    if (IsWideLook()) {
        r.Top += 1;
        r.Right += 1;
        r.Left -= 1;
    } else {
        r.Right -= buttonWidth_ + buttonGap_;
        r.Top += 3;
    }
    return r;
}

int TAdvCustomQuickAccessToolBar::GetLeftMargin() const {
    if (fullSize_) {
        return 4;
    }
    if (QATScenicGlassTabs() || IsOffice2013Look()) {
        return 11;
    }
    // Room for the round application button at the left.
    return Height() / 2 + 2;
}

int TAdvCustomQuickAccessToolBar::GetRightMargin() const {
    if (fullSize_) {
        return 4;
    }
    return QATScenicGlassTabs() || IsOffice2013Look() ? 5 : 12;
}

// The area for the row of controls. Left is replaced by the margin, not added to the frame's own
// Left; a full-size client area of 200 by 26 gives 4, 0, 196, 25.
TRect TAdvCustomQuickAccessToolBar::GetButtonsRect() const {
    TRect r = GetFrameRect();
    r.Left = GetLeftMargin();
    r.Right -= GetRightMargin();
    r.Bottom -= 1;
    return r;
}

// The width at which nothing would have to overflow. Controls in the overflow are counted from
// their own list, whichever parent they have, and skipped in the first loop so that none counts
// twice.
int TAdvCustomQuickAccessToolBar::GetFullWidth() const {
    // The application icon counts; the toolbar's own buttons and popup do not.
    const auto counts = [this](const TControl* Control) {
        return Control == app_ || !IsSpecialControl(Control);
    };
    int width = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* const control = Controls(i);
        if ((HasState(csDesigning) || control->Visible()) && counts(control) &&
            hiddenCtrlList_->IndexOf(control) < 0) {
            width += control->Width();
        }
    }
    for (int i = 0; i < hiddenCtrlList_->Count(); ++i) {
        const TControl* const control = QATLayoutItem(*hiddenCtrlList_, i);
        if (counts(control)) {
            width += control->Width();
        }
    }
    return width + GetLeftMargin() + GetRightMargin() + buttonWidth_ + buttonGap_;
}

TRect TAdvCustomQuickAccessToolBar::GetScrollButtonRect() const {
    return {Width() - buttonWidth_, 1, Width(), Height()};
}

void TAdvCustomQuickAccessToolBar::UpdateSize() {
    TAdvToolBarPager* const pager = Pager();
    // Without a pager there is no rectangle to take the size from, and a resize already under way
    // must not start another.
    if (internalUpdatingSize_ || pager == nullptr) {
        return;
    }
    const TRect q = pager->GetQATRect();
    if (fullSize_) {
        // A hidden strip has no height: the toolbar keeps its own for when it shows again.
        if (q.Height() <= 0) {
            return;
        }
        internalUpdatingSize_ = true;
        // The base class's SetBounds is called directly, so an override in this class does not
        // run. The flag also holds off UpdateHiddenControls during the resize.
        TCustomControl::SetBounds(q.Left, q.Top, std::max(q.Width(), GetMinWidth()), q.Height());
        internalUpdatingSize_ = false;
        return;
    }
    if (!pager->Caption()->Visible()) {
        return;
    }
    internalUpdatingSize_ = true;
    // The minimum wins over the pager's rectangle: with a full width of 300 and a minimum of 60, a
    // rectangle 220 wide gives 220, and one 40 wide gives 60.
    const int width = std::max(std::min(GetFullWidth(), q.Width()), GetMinWidth());
    TCustomControl::SetBounds(q.Left, q.Top, width, q.Height());
    internalUpdatingSize_ = false;
    if (!HasState(csDesigning)) {
        pager->InvalidateCaptionLayer();
    }
}

// Places the row from the left, each control starting where the one before it ends, then the one
// end button that applies. It decides nothing about overflow; UpdateHiddenControls does that from
// the bounds set here.
void TAdvCustomQuickAccessToolBar::UpdateControlPositions(bool AlsoSize) {
    if (internalUpdatingControlPos_ || HasState(csLoading) || updateCount_ > 0) {
        return;
    }
    const TRect b = GetButtonsRect();
    // Outside full size the wide look needs room for the application icon, 16 wide at the left
    // edge: a margin of 11 plus 15 starts the row at 26. In full size the icon sits on the pager
    // instead.
    int x = b.Left + (IsWideLook() && !fullSize_ ? 15 : 0);
    internalUpdatingControlPos_ = true;
    for (int i = 0; i < ctrlList_->Count(); ++i) {
        TControl* const control = QATLayoutItem(*ctrlList_, i);
        // Centred in the height of the row, or just above the toolbar when in the overflow: a
        // control 22 high then gets a top of -24.
        const int top = hiddenCtrlList_->IndexOf(control) < 0
                            ? b.Top + (b.Height() - control->Height()) / 2
                            : -control->Height() - 2;
        control->SetBounds(x, top, control->Width(), control->Height());
        x += control->Width();
    }
    // Overflowed controls are moved out of view and not made invisible, so CollectControlsByLeft
    // finds them again by their own Visible once they leave the list. Those on the popup's panel
    // keep the place they have there.
    for (int i = 0; i < hiddenCtrlList_->Count(); ++i) {
        TControl* const control = QATLayoutItem(*hiddenCtrlList_, i);
        if (control->Parent() == this) {
            control->SetTop(-control->Height() - 2);
        }
    }
    // The customize button has the end of the toolbar while nothing overflows, the scroll button
    // as soon as something does. In full size either one follows the last control directly.
    if (customizeButton_ != nullptr && customizeButton_->Visible() &&
        hiddenCtrlList_->Count() == 0) {
        int left = Width() - customizeButton_->Width();
        if (fullSize_) {
            left = x;
        } else if (IsWideLook()) {
            left = GetScrollButtonRect().Left;
        }
        customizeButton_->SetBounds(left, b.Top, customizeButton_->Width(), b.Height());
    }
    if (scrollButton_ != nullptr && scrollButton_->Visible() && hiddenCtrlList_->Count() > 0) {
        const int left = fullSize_ ? x : GetScrollButtonRect().Left;
        scrollButton_->SetBounds(left, b.Top, scrollButton_->Width(), b.Height());
    }
    internalUpdatingControlPos_ = false;
    if (AlsoSize) {
        UpdateSize();
    }
}

// Compares the row's current bounds with the room, so UpdateControlPositions must have run before.
// One call either moves controls to the overflow or takes some back, not both.
void TAdvCustomQuickAccessToolBar::UpdateHiddenControls() {
    TAdvToolBarPager* const pager = Pager();
    if (pager == nullptr || updateCount_ > 0 || internalUpdatingControlPos_ ||
        internalUpdatingSize_ || HasState(csLoading)) {
        return;
    }
    if (IsWideLook() && app_ != nullptr) {
        app_->SetVisible(pager->Caption()->Visible());
    }
    TRect b = GetButtonsRect();
    if (QATScenicGlassTabs() || IsOffice2013Look()) {
        b.Right -= 14;
    }
    // The first control to cross the right edge takes all later ones with it, which keeps the
    // order. With the edge at 100 and controls ending at 40, 80, 120 and 130, the last two go.
    int first = -1;
    for (int i = 0; i < ctrlList_->Count(); ++i) {
        const TControl* const control = QATLayoutItem(*ctrlList_, i);
        if (control->Left() + control->Width() > b.Right) {
            first = i;
            break;
        }
    }
    if (first >= 0) {
        // Holds off UpdateControlPositions and CleanHiddenCtrlList while the lists are half
        // changed; the former value is put back, not simply false.
        const bool saved = std::exchange(internalUpdatingControlPos_, true);
        if (!ScrollButtonVisible()) {
            SetScrollButtonVisible(true);
        }
        // Inserting at the front from the last control back to the first keeps the order and puts
        // them before those hidden earlier: a row A B C D cut at C, with E already hidden, gives C
        // D E.
        for (int i = ctrlList_->Count() - 1; i >= first; --i) {
            hiddenCtrlList_->Insert(0, QATLayoutItem(*ctrlList_, i));
        }
        if (customizeButton_ != nullptr && customizeButton_->Visible() &&
            customizeButton_->Parent() == this) {
            customizeButton_->SetVisible(false);
        }
        internalUpdatingControlPos_ = saved;
    } else if (hiddenCtrlList_->Count() == 0) {
        return;
    } else {
        // Free room starts after the last control in the row, or at the left margin when the row
        // is empty.
        int x = b.Left;
        if (ctrlList_->Count() > 0) {
            const TControl* const last = QATLayoutItem(*ctrlList_, ctrlList_->Count() - 1);
            x = last->Left() + last->Width();
        }
        int room = b.Right - x;
        const bool saved = std::exchange(internalUpdatingControlPos_, true);
        // Only the first hidden control may come back, so a narrow one never overtakes a wide one.
        // With room for 50 and widths of 30, 30 and 10, the first returns, the second does not fit
        // in the 20 left, and the third waits behind it.
        for (int rounds = hiddenCtrlList_->Count(); rounds > 0 && hiddenCtrlList_->Count() > 0;
             --rounds) {
            TControl* const control = QATLayoutItem(*hiddenCtrlList_, 0);
            if (room <= 0 || room < control->Width()) {
                break;
            }
            if (control->Parent() != this) {
                control->SetParent(this);
                // Left decides the sort order, so it is set to the end of the row before
                // UpdateCtrlList collects the control.
                control->SetLeft(x);
                x += control->Width();
            }
            room -= control->Width();
            hiddenCtrlList_->Delete(0);
        }
        if (hiddenCtrlList_->Count() == 0) {
            if (ScrollButtonVisible()) {
                scrollButton_->SetVisible(false);
            }
            if (showCustomizeOption_ &&
                (customizeButton_ == nullptr || customizeButton_->Parent() != this ||
                 !customizeButton_->Visible())) {
                // Brings the customize button back from the popup's panel. The position and
                // overflow updates it asks for return at once, because the flag is still up here.
                ReestablishCustomizeButton();
            }
        }
        internalUpdatingControlPos_ = saved;
    }
    // The overflow list may have changed in either branch, so the row is collected anew to leave
    // out what went and take in what came back.
    UpdateCtrlList();
}

void TAdvCustomQuickAccessToolBar::SetFullSize(bool Value) {
    if (fullSize_ == Value) {
        return;
    }
    fullSize_ = Value;
    UpdateCtrlList();
    UpdateSize();
    UpdateControlPositions(false);
    UpdateHiddenControls();
    // The second pass moves newly hidden controls out of view and places the end button that now
    // applies.
    UpdateControlPositions(false);
    UpdateAppIcon();
}

}  // namespace AdvToolBar
