// TAdvSmoothTabPager's input: keys and accelerators, mouse on tabs and badges, leaving, tab
// dragging, hints per tab, focus.
#include "platform/ui/KeyMapping.h"
#include "platform/ui/MouseInput.h"
#include "smooth/AdvSmoothTabPager.h"
#include "smooth/SmoothParentPaint.h"

namespace {

// The dialog manager leaves arrows and characters to the pager.
constexpr LRESULT kPagerDialogCode = DLGC_WANTARROWS | DLGC_WANTCHARS;
// BeginDrag gets this with Immediate false, so a drag starts only once the mouse has moved that
// many pixels and a plain click on a tab stays a click.
constexpr int kDragThreshold = 4;

}  // namespace

void TAdvSmoothTabPager::WndProc(TMessage& Message) {
    if (transparent_ && PaintOverParent(*this, Message))
        return;
    switch (Message.Msg) {
        case WM_GETDLGCODE:
            Message.Result = kPagerDialogCode;
            return;
        case CM_DIALOGCHAR:
            if (DialogChar(Char(char16_t(Message.WParam)))) {
                Message.Result = 1;
                return;
            }
            break;
        case CM_HINTSHOW:
            HintShow(*reinterpret_cast<THintInfo*>(Message.LParam));
            // A non-zero Result keeps the hint window away, so an empty hint shows nothing.
            Message.Result = reinterpret_cast<THintInfo*>(Message.LParam)->HintStr.isEmpty();
            return;
        default:
            break;
    }
    TCustomControl::WndProc(Message);
    switch (Message.Msg) {
        case CM_MOUSELEAVE:
            MouseLeft();
            break;
        case CM_FOCUSCHANGED:
            // The focus frame follows the focus; only the active tab carries it.
            InvalidateTab(activePageIndex_);
            break;
        default:
            break;
    }
}

void TAdvSmoothTabPager::KeyDown(std::uint16_t& Key, TShiftState Shift) {
    switch (Key) {
        case VK_TAB:
            if (Parent() != nullptr) {
                Parent()->SelectNext(this, (Shift & ssShift) == 0, true);
                Key = 0;  // handled: the form must not move the focus once more
            }
            break;
        case VK_LEFT:
        case VK_UP:
            SelectNextPage(false);
            break;
        case VK_RIGHT:
        case VK_DOWN:
            SelectNextPage(true);
            break;
        default:
            break;
    }
    TCustomControl::KeyDown(Key, Shift);
}

// The first page whose caption has the accelerator decides alone: if its tab is hidden or the
// pager cannot take the focus, the search ends with false and later pages with the same letter are
// not tried.
bool TAdvSmoothTabPager::DialogChar(Char Key) {
    for (int i = 0; i < pages_.Count(); ++i) {
        const TAdvSmoothTabPage* const page = Page(i);
        if (IsAccel(Key, page->Caption())) {
            if (!page->TabVisible() || !CanFocus())
                return false;
            SetActivePageIndex(i);
            return true;
        }
    }
    return false;
}

void TAdvSmoothTabPager::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (TabStop() && !HasState(csDesigning) && CanFocus())
        SetFocus();
    // The old press mark goes before the hit test, so that a press beside the tabs or on a badge
    // leaves no tab pressed.
    MoveTabMark(downPageIndex_, -1);
    lengthsValid_ = false;
    if (!TabBand().Contains(TPoint(X, Y)))
        return;
    const int index = IndexOfTabAt(X, Y);
    if (index < 0)
        return;
    TAdvSmoothTabPage* const page = Page(index);
    // A press on the badge neither activates the tab nor starts a drag; the index is kept for
    // MouseUp, which reports the click.
    if (page->XYToIndicator(X, Y)) {
        statusPageIndex_ = index;
        return;
    }
    MoveTabMark(downPageIndex_, index);
    if (index != activePageIndex_ && page->TabEnabled())
        SetActivePageIndex(index);
    // The press has already asked for this tab to become the active one, which is why DragDrop can
    // take activePageIndex_ as the dragged tab.
    if (Button == mbLeft && page->TabEnabled() && tabReorder_)
        BeginDrag(false, kDragThreshold);
}

void TAdvSmoothTabPager::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    if (HasState(csDesigning))
        return;
    lengthsValid_ = false;
    const int index = TabBand().Contains(TPoint(X, Y)) ? IndexOfTabAt(X, Y) : -1;
    if (index < 0) {
        if (hotPageIndex_ >= 0) {
            MoveTabMark(downPageIndex_, -1);
            MoveTabMark(hotPageIndex_, -1);
        }
        return;
    }
    TAdvSmoothTabPage* const page = Page(index);
    if (page->XYToIndicator(X, Y)) {
        MoveTabMark(downPageIndex_, -1);
        MoveTabMark(hotPageIndex_, -1);
        SetCursor(crHandPoint);
    } else {
        SetCursor(crDefault);
    }
    // A disabled tab is not marked hot; the mark gets -1 there. Reaching another tab also ends the
    // pressed look of the one left behind.
    if (index != hotPageIndex_) {
        MoveTabMark(downPageIndex_, -1);
        MoveTabMark(hotPageIndex_, page->TabEnabled() ? index : -1);
    }
}

void TAdvSmoothTabPager::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    // The index comes from MouseDown, and ValidIndex keeps Page from being asked for a page that
    // does not exist. The release must lie on that page's badge to count as a click.
    if (ValidIndex(statusPageIndex_) && Page(statusPageIndex_)->XYToIndicator(X, Y)) {
        if (OnStatusClick)
            OnStatusClick(this, statusPageIndex_);
        return;
    }
    MoveTabMark(downPageIndex_, -1);
}

// Judges by the cursor's present position, with the 4 pixels next to the page cut off the tab
// area. With tabs on top and an area ending at Bottom 30, y 25 still counts as on the tabs and
// keeps the hot mark, while y 27 clears it.
void TAdvSmoothTabPager::MouseLeft() {
    if (HasState(csDesigning))
        return;
    const TPoint pos = ScreenToClient(MouseInput::CursorPos());
    TRect area = TabArea();
    switch (Side()) {
        case TTabSide::Top:
            area.Bottom -= 4;
            break;
        case TTabSide::Left:
            area.Right -= 4;
            break;
        case TTabSide::Right:
            area.Left += 4;
            break;
        case TTabSide::Bottom:
            area.Top += 4;
            break;
    }
    if (area.Contains(pos))
        return;
    MoveTabMark(hotPageIndex_, -1);
}

void TAdvSmoothTabPager::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
    // Only a drag begun by this pager is accepted, and only over a tab.
    Accept = Source == this && IndexOfTabAt(X, Y) >= 0;
}

void TAdvSmoothTabPager::DragDrop(TObject* Source, int X, int Y) {
    const int target = IndexOfTabAt(X, Y);
    // A drop beside the tabs or on the dragged tab itself moves nothing.
    if (ValidIndex(target) && ValidIndex(activePageIndex_) && target != activePageIndex_)
        MoveAdvSmoothTabPage(activePageIndex_, target);
    Invalidate();
    RepaintActivePage();
}

void TAdvSmoothTabPager::HintShow(THintInfo& Info) {
    // The pager's own hint stands unless the cursor is over a tab; there the tab's hint replaces
    // it even when empty, and WndProc then shows none.
    Info.HintStr = Hint();
    const TPoint pos = Info.CursorPos;
    if (!TabBand().Contains(pos))
        return;
    const int index = IndexOfTabAt(pos.X, pos.Y);
    if (index < 0)
        return;
    Info.HintStr = Page(index)->TabHint();
    // Each tab is its own hint area: moving to the next tab asks again.
    Info.CursorRect = TabRect(index);
}

void TAdvSmoothTabPager::DoEnter() {
    TCustomControl::DoEnter();
    focused_ = true;
    InvalidateTab(activePageIndex_);
}

void TAdvSmoothTabPager::DoExit() {
    TCustomControl::DoExit();
    focused_ = false;
    InvalidateTab(activePageIndex_);
}
