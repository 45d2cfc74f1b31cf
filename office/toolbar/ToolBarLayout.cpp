// Where the toolbar puts its items and how large it becomes: one line of items for a docked
// or fixed toolbar, columns of three small glow buttons on a ribbon page, the size constraints
// through which the dock panel's rows shrink and grow it, and the change of orientation.
#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanelBase.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/RibbonHosts.h"
#include "office/toolbar/ToolBarSeparator.h"
#include "platform/core/TypInfo.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SizeConstraints.h"

#include <algorithm>
#include <utility>

namespace AdvToolBar {

namespace {

// Space before the first item, and the distance beyond the toolbar's edge at which items that are
// not shown are parked.
constexpr int kItemMargin = 2;
// Measuring starts from this thickness, so a toolbar without items, or with very small ones, keeps
// a usable height or width.
constexpr int kLeastThickness = 26;
// The least length of a toolbar whose items are all hidden.
constexpr int kEmptyItemsLength = 15;
constexpr int kSmallButtonsPerColumn = 3;
// Where a floating caption's text starts.
constexpr int kFloatingCaptionIndent = 3;

TControl* ItemAt(const TDbgList& List, int Index) {
    return static_cast<TControl*>(List.Items(Index));
}

bool IsSeparator(const TControl* Control) {
    return dynamic_cast<const TAdvToolBarSeparator*>(Control) != nullptr;
}

// Each glow button state other than bsLarge counts as small and may be stacked in a column.
bool IsSmallGlowButton(const TControl* Control) {
    const auto* const button = dynamic_cast<const TAdvCustomGlowButton*>(Control);
    return button != nullptr && button->ButtonSizeState() != bsLarge;
}

// Keeps the toolbar's free-bounds flag at a value for one scope.
class BoundChangeScope {
public:
    // The constructor stores the flag's old value and sets the new one in a single step; the
    // destructor puts the old one back on every way out, including early returns and exceptions.
    // Nested scopes on one flag therefore unwind correctly. It also guards
    // internalControlPositioning_.
    BoundChangeScope(bool& Flag, bool Value) : flag_(Flag), saved_(std::exchange(Flag, Value)) {}
    ~BoundChangeScope() { flag_ = saved_; }
    // A copy would restore the flag a second time, perhaps after an outer scope had changed it.
    BoundChangeScope(const BoundChangeScope&) = delete;
    BoundChangeScope& operator=(const BoundChangeScope&) = delete;

private:
    bool& flag_;
    bool saved_;
};

}  // namespace

bool TAdvCustomToolBar::OnRibbonLayout() const {
    return dynamic_cast<IRibbonPage*>(Parent()) != nullptr ||
           dynamic_cast<TCompactWindow*>(Parent()) != nullptr;
}

// A ribbon page, a compact window and the floating state each suppress the grip, whatever style is
// set.
bool TAdvCustomToolBar::ShowsGrip() const {
    return DragGripStyle() != dsNone && !OnRibbonLayout() && toolBarState_ != tsFloating;
}

// Offset of the first item along the toolbar: with a grip 8 wide it is 10, without one 2.
int TAdvCustomToolBar::Lead() const {
    return ShowsGrip() ? dragGripWidth_ + kItemMargin : kItemMargin;
}

// Floating items run in rows even when position_ is vertical, so their width is what counts.
int TAdvCustomToolBar::ItemExtent(const TControl* Control) const {
    return IsHorizontal() || toolBarState_ == tsFloating ? Control->Width() : Control->Height();
}

// The list is made by SortToolBarControls when it does not exist yet, and PositionControls can be
// called before that.
bool TAdvCustomToolBar::ItemsReady() const {
    return atbControls_ != nullptr;
}

// ---- rectangles ----

TRect TAdvCustomToolBar::GetCaptionRect() const {
    // Floating always has a caption across the top, whatever showCaption_ says. Docked, cpTop on a
    // vertical toolbar means the left edge and the caption's height becomes its width.
    TRect r = ClientRect();
    if (toolBarState_ == tsFloating) {
        r.Bottom = r.Top + captionHeight_;
        return r;
    }
    if (!showCaption_) {
        return TRect(0, 0, 0, 0);
    }
    if (IsHorizontal()) {
        if (captionPosition_ == cpTop) {
            r.Bottom = r.Top + captionHeight_;
        } else {
            r.Top = r.Bottom - captionHeight_;
        }
    } else if (captionPosition_ == cpTop) {
        r.Right = r.Left + captionHeight_;
    } else {
        r.Left = r.Right - captionHeight_;
    }
    return r;
}

TRect TAdvCustomToolBar::GetControlsRect() const {
    TRect r = ClientRect();
    const TRect caption = GetCaptionRect();
    if (toolBarState_ == tsFloating) {
        r.Top = caption.Bottom;
    } else if (showCaption_) {
        // Only the edge that touches the caption moves. With cpTop and a caption 16 high, Top
        // becomes 16 on a horizontal toolbar, and Left becomes 16 on a vertical one.
        if (IsHorizontal()) {
            (captionPosition_ == cpTop ? r.Top : r.Bottom) =
                captionPosition_ == cpTop ? caption.Bottom : caption.Top;
        } else {
            (captionPosition_ == cpTop ? r.Left : r.Right) =
                captionPosition_ == cpTop ? caption.Right : caption.Left;
        }
    }
    return r;
}

// The button is as wide as the caption is high and stays one pixel inside the bar. For a bar 200
// wide and 16 high it spans 183 to 199 across and 1 to 15 down.
TRect TAdvCustomToolBar::CloseButtonRectIn(const TRect& Bar) const {
    return TRect(Bar.Right - captionHeight_ - 1, Bar.Top + 1, Bar.Right - 1, Bar.Bottom - 1);
}

TRect TAdvCustomToolBar::OptionButtonRectIn(const TRect& Bar) const {
    if (showClose_) {
        const TRect x = CloseButtonRectIn(Bar);
        // Sits two pixels left of the close button: with that at 183 and a caption height of 16,
        // it spans 165 to 181. Without a close button it takes the close button's place.
        return TRect(x.Left - 2 - captionHeight_, x.Top, x.Left - 2, x.Bottom);
    }
    return TRect(Bar.Right - 1 - captionHeight_, Bar.Top + 1, Bar.Right - 1, Bar.Bottom - 1);
}

TRect TAdvCustomToolBar::FloatingCaptionTextRect(const TRect& Bar) const {
    TRect t = Bar;
    t.Left += kFloatingCaptionIndent;
    // The option button lies left of the close button, so when both are shown it is the one that
    // limits the text.
    if (showOptionIndicator_) {
        t.Right = OptionButtonRectIn(Bar).Left;
    } else if (showClose_) {
        t.Right = CloseButtonRectIn(Bar).Left;
    }
    return t;
}

TRect TAdvCustomToolBar::GetCloseButtonRect() const {
    if (toolBarState_ != tsFloating || !showClose_) {
        return TRect(0, 0, 0, 0);
    }
    return CloseButtonRectIn(GetCaptionRect());
}

TRect TAdvCustomToolBar::GetOptionButtonRect() const {
    if (toolBarState_ != tsFloating || !showOptionIndicator_) {
        return TRect(0, 0, 0, 0);
    }
    return OptionButtonRectIn(GetCaptionRect());
}

TRect TAdvCustomToolBar::GetOptionIndicatorRect() const {
    // The indicator lives in the caption of a horizontal toolbar that is not floating; in every
    // other case the result is an empty rectangle outside the client area.
    if (!showOptionIndicator_ || showRightHandle_ || toolBarState_ == tsFloating || !showCaption_ ||
        !IsHorizontal()) {
        return TRect(-1, -1, -1, -1);
    }
    const TRect c = GetCaptionRect();
    TRect r(c.Right - captionHeight_ + 1, c.Top + 2, c.Right - 1, c.Bottom - 1);
    if (GetWin7ScenicRibbonFlag()) {
        r.Right -= 2;
    }
    return r;
}

TRect TAdvCustomToolBar::GetRightHandleZone() const {
    const TRect band = GetControlsRect();
    return IsHorizontal() ? TRect(Width() - popupIndicatorWidth_, band.Top, Width(), band.Bottom)
                          : TRect(band.Left, Height() - popupIndicatorWidth_, band.Right, Height());
}

// ---- item order ----

void TAdvCustomToolBar::SortToolBarControls() {
    if (atbControls_ == nullptr) {
        atbControls_ = std::make_unique<TDbgList>();
    }
    atbControls_->Clear();
    // On a ribbon page the buttons of one column share their Left, so Top has to break the tie or
    // their order would be lost.
    const bool byLeftThenTop = dynamic_cast<IRibbonPage*>(Parent()) != nullptr;
    const auto before = [&](const TControl* a, const TControl* b) {
        if (byLeftThenTop) {
            return a->Left() < b->Left() || (a->Left() == b->Left() && a->Top() < b->Top());
        }
        return IsHorizontal() ? a->Left() < b->Left() : a->Top() < b->Top();
    };
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* const control = Controls(i);
        int at = atbControls_->Count();
        // Insertion sort: the new control moves forward only past items that come strictly after
        // it, so controls at the same place keep their child order.
        while (at > 0 && before(control, ItemAt(*atbControls_, at - 1))) {
            --at;
        }
        atbControls_->Insert(at, control);
    }
    if (autoRUL_) {
        // With autoRUL_ the recently used list starts again in visual order, dropping the order it
        // had.
        ruControls_->AssignList(*atbControls_);
    }
}

// Fills the caller's list from the child controls and leaves atbControls_ alone. The order is by
// Left and then Top for either orientation.
void TAdvCustomToolBar::BuildSequenceList(TDbgList* List, bool VisibleOnly) const {
    if (List == nullptr) {
        return;
    }
    List->Clear();
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* const control = Controls(i);
        if (VisibleOnly && !control->Visible()) {
            continue;
        }
        int at = List->Count();
        while (at > 0) {
            const TControl* const previous = ItemAt(*List, at - 1);
            if (control->Left() < previous->Left() ||
                (control->Left() == previous->Left() && control->Top() < previous->Top())) {
                --at;
            } else {
                break;
            }
        }
        List->Insert(at, control);
    }
}

// ---- placing items ----

void TAdvCustomToolBar::PositionControls(bool Resize) {
    // During loading or an open update the items stay where they are, so whoever ends that state
    // has to lay them out again.
    if (Loading() || updateCount_ > 0 || !ItemsReady()) {
        return;
    }
    if (toolBarState_ == tsFixed && !autoPositionControls_) {
        return;
    }
    if (toolBarState_ == tsFloating && floatingRows_ != 1) {
        // The wrapped rows take the width the floating size decides, so that comes first.
        if (Resize) {
            UpdateSize();
        }
        const BoundChangeScope positioning(internalControlPositioning_, true);
        PositionFloatingRows();
        return;
    }
    {
        // SetBounds on an item comes back through AlignControls to ItemRealigned. Without this
        // flag each placement would start another layout from inside this one.
        const BoundChangeScope positioning(internalControlPositioning_, true);
        // Room for the caption across the item line: a caption 16 high at cpTop makes the items
        // start at 18, otherwise at 2. For a vertical toolbar the same value is the items' Left.
        const int captionLead =
            showCaption_ && captionPosition_ == cpTop ? captionHeight_ + kItemMargin : kItemMargin;
        if (toolBarState_ == tsFloating) {
            PositionRow(kItemMargin, captionHeight_ + kItemMargin);
        } else if (IsHorizontal()) {
            if (OnRibbonLayout()) {
                PositionRibbonRow(Lead(), captionLead);
            } else {
                PositionRow(Lead(), captionLead);
            }
        } else {
            PositionColumn(Lead(), captionLead);
        }
    }
    // Sizing comes after placing, because LeastLength reads the end of the last item from its new
    // bounds.
    if (Resize) {
        UpdateSize();
    }
}

// Places the shown items edge to edge from X. An item that is not shown takes no room and is moved
// below the bottom edge.
void TAdvCustomToolBar::PositionRow(int X, int Y0) {
    for (int i = 0; i < atbControls_->Count(); ++i) {
        TControl* const item = ItemAt(*atbControls_, i);
        if (!item->Visible() || IsHidden(item)) {
            // An item hidden for lack of room may already sit in the option drop-down.
            if (!item->Visible() || item->Parent() == this) {
                item->SetTop(Height() + kItemMargin);
            }
            continue;
        }
        item->SetBounds(X, Y0, item->Width(), item->Height());
        // The width is read after SetBounds, so the next item follows the size the item really
        // has.
        X += item->Width();
    }
}

void TAdvCustomToolBar::PositionColumn(int Y, int X0) {
    for (int i = 0; i < atbControls_->Count(); ++i) {
        TControl* const item = ItemAt(*atbControls_, i);
        if (!item->Visible() || IsHidden(item)) {
            // An item hidden for lack of room may already sit in the option drop-down.
            if (!item->Visible() || item->Parent() == this) {
                item->SetLeft(Width() + kItemMargin);
            }
            continue;
        }
        item->SetBounds(X0, Y, item->Width(), item->Height());
        Y += item->Height();
    }
}

// Up to three small glow buttons stack in a column as wide as the widest of them; any other
// item stands alone and closes the column.
void TAdvCustomToolBar::PositionRibbonRow(int X, int Y0) {
    // nextX is the first free place right of everything placed, columnX the left edge of the open
    // column. Small buttons 40, 60 and 50 wide starting at 2 all get Left 2 while nextX goes to
    // 42, 62 and 62, so the next column starts at 62.
    int nextX = X;
    int columnX = X;
    int columnY = Y0;
    int inColumn = 1;
    int columnWidth = 0;
    for (int i = 0; i < atbControls_->Count(); ++i) {
        TControl* const item = ItemAt(*atbControls_, i);
        if (!item->Visible()) {
            item->SetTop(Height() + kItemMargin);
            continue;
        }
        if (IsSmallGlowButton(item)) {
            item->SetBounds(columnX, columnY, item->Width(), item->Height());
            // nextX grows only by what this button adds to the column's width; a narrower button
            // changes nothing.
            if (item->Width() > columnWidth) {
                nextX += item->Width() - columnWidth;
                columnWidth = item->Width();
            }
            if (++inColumn > kSmallButtonsPerColumn) {
                columnX = nextX;
                columnY = Y0;
                columnWidth = 0;
                inColumn = 1;
            } else {
                columnY += item->Height();
            }
            continue;
        }
        if (dynamic_cast<TAdvCustomGlowButton*>(item) == nullptr) {
            // Items other than glow buttons may publish LabelMargin, which is kept free on their
            // left. The kind is checked first because ReadOrd applies to ordinal properties.
            const TPropInfo* const margin = GetPropInfo(item, QStringLiteral("LabelMargin"));
            if (margin != nullptr && margin->Kind == TPropKind::Ordinal) {
                nextX += int(margin->ReadOrd(item));
            }
        }
        item->SetBounds(nextX, Y0, item->Width(), item->Height());
        nextX += item->Width();
        // A single item ends a column even when it holds only one or two buttons, so the next
        // small button starts a new one at the top.
        columnX = nextX;
        columnY = Y0;
        columnWidth = 0;
        inColumn = 1;
    }
}

// ---- sizing ----

int TAdvCustomToolBar::LeastLength() const {
    // The length up to the end of the last item now shown, plus the popup indicator. It depends on
    // the items' present places, so it is valid only after they have been laid out. A toolbar
    // without items returns minLength_ alone.
    int least = minLength_;
    if (atbControls_->Count() == 0) {
        return least;
    }
    int last = atbControls_->Count() - 1;
    // Skips items at the end that are invisible or were hidden for lack of room, as neither takes
    // space.
    while (last >= 0 &&
           (IsHidden(ItemAt(*atbControls_, last)) || !ItemAt(*atbControls_, last)->Visible())) {
        --last;
    }
    if (last < 0) {
        least = kEmptyItemsLength;
    } else if (IsHorizontal() && OnRibbonLayout()) {
        // The last button of a column need not be the widest. Up to three visible items are looked
        // at from the end and the farthest right edge wins: edges at 42, 62 and 52 give 62. An
        // item that is not small ends the walk, since it closes the column before it.
        int end = 0;
        int walked = 0;
        for (int i = last; i >= 0 && walked < kSmallButtonsPerColumn; --i) {
            const TControl* const item = ItemAt(*atbControls_, i);
            if (!item->Visible()) {
                continue;
            }
            end = std::max(end, item->Left() + item->Width());
            ++walked;
            if (!IsSmallGlowButton(item)) {
                break;
            }
        }
        if (end > 0) {
            least = end;
        }
    } else {
        const TControl* const item = ItemAt(*atbControls_, last);
        least = IsHorizontal() ? item->Left() + item->Width() : item->Top() + item->Height();
    }
    if (showPopupIndicator_) {
        least += popupIndicatorWidth_;
    }
    return least;
}

void TAdvCustomToolBar::UpdateSize() {
    if (toolBarState_ == tsFloating) {
        const BoundChangeScope ownBounds(allowBoundChange_, true);
        // Zero lifts a limit. The limits set while docked would otherwise cut the floating size.
        Constraints()->SetMinWidth(0);
        Constraints()->SetMaxWidth(0);
        Constraints()->SetMinHeight(0);
        Constraints()->SetMaxHeight(0);
        if (floatingRows_ != 1) {
            int height = 0;
            int width = 0;
            CalcFloatingLayout(height, width);
            SetBounds(Left(), Top(), width, height);
        } else {
            int length = minLength_;
            for (int i = atbControls_->Count() - 1; i >= 0; --i) {
                const TControl* const item = ItemAt(*atbControls_, i);
                if (item->Visible()) {
                    // The last visible item marks the end of the single row: Left 60 and width 23
                    // give 85, unless minLength_ is larger.
                    length = std::max(minLength_, item->Left() + item->Width() + kItemMargin);
                    break;
                }
            }
            SetBounds(Left(), Top(), length, sizeAtDock_ + captionHeight_);
        }
        // The surrounding window takes its size from the toolbar, so it is adjusted after
        // SetBounds.
        if (floatingWindow_ != nullptr && floatingWindow_->Visible()) {
            floatingWindow_->SetWindowSize();
        }
        return;
    }
    // A horizontal toolbar is measured even at full size, because maxLength_ must be kept up to
    // date; that method stops by itself before changing any bounds.
    if (IsHorizontal()) {
        UpdateHorizontalSize(Lead());
    } else if (!fullSize_) {
        UpdateVerticalSize(Lead());
    }
}

void TAdvCustomToolBar::UpdateHorizontalSize(int Lead) {
    // Two lengths steer the sizing: least ends at the last item now shown, while full has room for
    // every visible item, also those hidden for lack of room. The dock panel can let the toolbar
    // grow up to full.
    int least = LeastLength();
    int full = Lead;
    int thickness = kLeastThickness;
    bool anyVisible = false;
    for (int i = 0; i < atbControls_->Count(); ++i) {
        const TControl* const item = ItemAt(*atbControls_, i);
        if (item->Visible()) {
            anyVisible = true;
        }
    }
    if (Visible()) {
        for (int i = 0; i < atbControls_->Count(); ++i) {
            const TControl* const item = ItemAt(*atbControls_, i);
            if (!item->Visible()) {
                continue;
            }
            full += item->Width();
            // A separator adds to the length but does not decide the thickness.
            if (!IsSeparator(item)) {
                thickness = std::max(thickness, item->Height() + 4);
            }
        }
        if (showPopupIndicator_) {
            full += popupIndicatorWidth_;
        }
        // Stacked buttons share their width, so the sum of all widths would be too long on a
        // ribbon; the end of the last column is used instead.
        full = OnRibbonLayout() ? least : std::max(full, least);
    }
    // A hidden toolbar, or an empty one on a ribbon page with hideOnEmpty_, takes no length.
    // RelayoutOnShow measures it again when it appears.
    if (!Visible() ||
        (!anyVisible && hideOnEmpty_ && dynamic_cast<IRibbonPage*>(Parent()) != nullptr)) {
        least = 0;
        full = 0;
    }
    maxLength_ = full;
    if (fullSize_ || !autoSize_) {
        return;
    }
    TSizeConstraints* const constraints = Constraints();
    {
        const BoundChangeScope ownBounds(allowBoundChange_, true);
        constraints->SetMinHeight(0);
        constraints->SetMaxHeight(0);
        // The minimum must not exceed least, or a toolbar with few items could not shrink to them.
        constraints->SetMinWidth(std::min(minLength_, least));
    }
    // The width comes down before the new maximum is set. It is done outside the scope above, so
    // that for a docked toolbar SetBounds still asks the dock panel unless the caller has freed
    // the bounds.
    if (doCheckBoundChange_ && constraints->MaxWidth() != full && full < Width() &&
        Width() != least) {
        SetWidth(least);
    }
    {
        const BoundChangeScope ownBounds(allowBoundChange_, true);
        constraints->SetMaxWidth(full);
    }
    // A width from least to full is left as it is: with least 120 and full 200, a width of 150
    // stays. One below least grows to it.
    if (Width() < least) {
        SetWidth(least);
    } else if (least < Width() && full < Width()) {
        const BoundChangeScope ownBounds(allowBoundChange_, !doCheckBoundChange_);
        SetWidth(least);
    }
    if (showCaption_) {
        thickness += captionHeight_;
    }
    // A given thickness replaces the measured one altogether, including the caption's share just
    // added.
    if (const int given = GivenThickness(); given > 0) {
        thickness = given;
    }
    if (thickness != Height()) {
        SetHeight(thickness);
    }
}

// The clone in a compact popup is as high as the toolbar it stands for. A page that places
// its toolbars gives them their height: their large buttons take theirs from it, so a height
// made from the items would keep the buttons at the size they first had.
int TAdvCustomToolBar::GivenThickness() const {
    // Zero means that nobody prescribes a thickness and the items decide.
    if (HasState(csDesigning)) {
        return 0;
    }
    if (selfClone_ != nullptr && dynamic_cast<TCompactWindow*>(Parent()) != nullptr) {
        return selfClone_->Height();
    }
    const auto* const page = dynamic_cast<const IRibbonPage*>(Parent());
    return page != nullptr ? page->ToolBarHeight() : 0;
}

// The vertical counterpart, with lengths taken from heights and thickness from widths. It does not
// shorten a hidden or empty toolbar to 0.
void TAdvCustomToolBar::UpdateVerticalSize(int Lead) {
    const int least = LeastLength();
    int full = Lead;
    int thickness = kLeastThickness;
    for (int i = 0; i < atbControls_->Count(); ++i) {
        const TControl* const item = ItemAt(*atbControls_, i);
        if (!item->Visible()) {
            continue;
        }
        full += item->Height();
        if (!IsSeparator(item)) {
            thickness = std::max(thickness, item->Width() + 4);
        }
    }
    if (showPopupIndicator_) {
        full += popupIndicatorWidth_;
    }
    full = std::max(full, least);
    maxLength_ = full;
    if (!autoSize_) {
        return;
    }
    TSizeConstraints* const constraints = Constraints();
    {
        const BoundChangeScope ownBounds(allowBoundChange_, true);
        constraints->SetMinWidth(0);
        constraints->SetMaxWidth(0);
        constraints->SetMinHeight(std::min(minLength_, least));
        constraints->SetMaxHeight(full);
    }
    // As in the horizontal case, a height from least to full is kept.
    if (Height() < least || (least < Height() && full < Height())) {
        SetHeight(least);
    }
    if (showCaption_) {
        thickness += captionHeight_;
    }
    if (thickness != Width()) {
        SetWidth(thickness);
    }
}

// The thickness the toolbar has or would have at a dock. Invisible items are measured too, so
// showing one later does not change the result.
int TAdvCustomToolBar::GetDockedSize(bool ForFloating) const {
    int widest = 0;
    int tallest = 0;
    for (int i = 0; i < atbControls_->Count(); ++i) {
        const TControl* const item = ItemAt(*atbControls_, i);
        if (!IsSeparator(item)) {
            widest = std::max(widest, item->Width());
            tallest = std::max(tallest, item->Height());
        }
    }
    int extent = IsHorizontal() ? tallest : widest;
    if ((ForFloating || toolBarState_ == tsFloating) && !IsHorizontal()) {
        // A vertical toolbar about to float measures its items as they stand once horizontal.
        int otherTallest = 0;
        for (int i = 0; i < atbControls_->Count(); ++i) {
            const TControl* const item = ItemAt(*atbControls_, i);
            if (dynamic_cast<const TAdvCustomToolBarControl*>(item) == nullptr) {
                otherTallest = std::max(otherTallest, item->Height());
            }
        }
        // Toolbar buttons still have their vertical shape here, so their height says nothing about
        // the horizontal one; GetMaxButtonExtent answers for them and the other items count with
        // their height.
        extent = std::max(GetMaxButtonExtent(), otherTallest);
    } else if (ForFloating || toolBarState_ == tsFloating) {
        extent = tallest;
    }
    // Two pixels on each side of the thickest item: 24 gives 28, while 20 gives 24 and is raised
    // to 26.
    return std::max(extent + 4, kLeastThickness);
}

// How much the toolbar can give up before it reaches its minimum. With width 150, minimum 40 and
// maximum 200 this is 110, and GetMissingLength returns 50.
int TAdvCustomToolBar::GetShrinkableLength() {
    return IsHorizontal() ? Width() - Constraints()->MinWidth()
                          : Height() - Constraints()->MinHeight();
}

int TAdvCustomToolBar::GetMissingLength() {
    return IsHorizontal() ? Constraints()->MaxWidth() - Width()
                          : Constraints()->MaxHeight() - Height();
}

// Adds up the items' sizes instead of reading their places, so unlike LeastLength it can be used
// before they are laid out.
int TAdvCustomToolBar::GetItemsLength() const {
    int length = kItemMargin;
    for (int i = 0; i < atbControls_->Count(); ++i) {
        const TControl* const item = ItemAt(*atbControls_, i);
        if (item->Visible()) {
            length += ItemExtent(item);
        }
    }
    if (ShowsGrip()) {
        length += dragGripWidth_;
    }
    if (showPopupIndicator_) {
        length += popupIndicatorWidth_;
    }
    return std::max(minLength_, length);
}

// Limits the length only and frees the other direction, which would otherwise keep limits from the
// previous orientation. maxLength_ must be current when this is called.
void TAdvCustomToolBar::SetConstraintsForLength() {
    TSizeConstraints* const constraints = Constraints();
    if (IsHorizontal()) {
        constraints->SetMinHeight(0);
        constraints->SetMaxHeight(0);
        constraints->SetMinWidth(minLength_);
        constraints->SetMaxWidth(maxLength_);
    } else {
        constraints->SetMinWidth(0);
        constraints->SetMaxWidth(0);
        constraints->SetMinHeight(minLength_);
        constraints->SetMaxHeight(maxLength_);
    }
}

void TAdvCustomToolBar::SetPosition(TDockAlign Value) {
    if (Value == position_) {
        return;
    }
    position_ = Value;
    {
        // The first size uses the old maxLength_ in the new direction and goes past the dock
        // panel; it only gives the items a toolbar of the right shape to turn in.
        const BoundChangeScope ownBounds(allowBoundChange_, true);
        SetConstraintsForLength();
        if (IsHorizontal()) {
            SetBounds(Left(), Top(), maxLength_, sizeAtDock_);
        } else {
            SetBounds(Left(), Top(), sizeAtDock_, maxLength_);
        }
    }
    {
        // Items change size as they turn, and each change would otherwise start a layout of a
        // half-turned list.
        const BoundChangeScope positioning(internalControlPositioning_, true);
        for (int i = 0; i < atbControls_->Count(); ++i) {
            if (auto* const item =
                    dynamic_cast<TAdvCustomToolBarControl*>(ItemAt(*atbControls_, i))) {
                item->SetPosition(Value);
            }
        }
    }
    // The turned items have new extents, so length and limits are computed again. The size set
    // below is no longer free and a docked toolbar's goes through its dock panel.
    maxLength_ = GetItemsLength();
    SetConstraintsForLength();
    if (IsHorizontal()) {
        SetWidth(maxLength_);
    } else {
        SetHeight(maxLength_);
    }
    // The length is already final, so the items are placed without sizing the toolbar again.
    PositionControls(false);
    ArrangeRecentlyUsed();
}

void TAdvCustomToolBar::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // While docked, the dock panel has its say on each change of bounds before it is applied. Code
    // that must set bounds itself holds allowBoundChange_ at true meanwhile.
    if (toolBarState_ == tsDocked && currentDock_ != nullptr && !allowBoundChange_) {
        currentDock_->AdjustToolBarBounds(this, ALeft, ATop, AWidth, AHeight);
    }
    const int oldLength = IsHorizontal() ? Width() : Height();
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    // Only a change of length can alter which items fit, so a move or a new thickness does not
    // rearrange them.
    if (!Loading() && oldLength != (IsHorizontal() ? Width() : Height())) {
        ArrangeRecentlyUsed();
    }
}

void TAdvCustomToolBar::AdjustClientRect(TRect& Rect) {
    TCustomControl::AdjustClientRect(Rect);
    // Where the page's toolbar does not place its items itself, aligned children get the area
    // without the caption and so do not cover it.
    if (IsHorizontal() && toolBarState_ != tsFloating && !autoPositionControls_ && showCaption_ &&
        dynamic_cast<IRibbonPage*>(Parent()) != nullptr) {
        Rect = GetControlsRect();
    }
}

void TAdvCustomToolBar::AlignControls(TControl* AControl, TRect& Rect) {
    TCustomControl::AlignControls(AControl, Rect);
    // Toolbar buttons report their own moves, loading or not. A clone in its compact window
    // keeps the places the window was fitted around.
    if (AControl != nullptr && dynamic_cast<TAdvCustomToolBarControl*>(AControl) == nullptr &&
        dynamic_cast<TCompactWindow*>(Parent()) == nullptr) {
        ItemRealigned(AControl);
    }
}

void TAdvCustomToolBar::ItemRealigned(TControl* Control) {
    // Moves made by the toolbar's own layout are ignored; only a change from outside leads to a
    // new layout.
    if (!internalControlPositioning_) {
        ControlRealigned(Control);
    }
}

void TAdvCustomToolBar::ItemsRearranged() {
    // Buttons stretch to the toolbar's thickness, so a thickness an item passing through gave
    // it would stay: the items are measured again from the least thickness up.
    if (toolBarState_ != tsFloating && autoSize_ && !fullSize_) {
        const BoundChangeScope ownBounds(allowBoundChange_, true);
        // With a caption 16 high the measuring starts from 42.
        const int least = kLeastThickness + (showCaption_ ? captionHeight_ : 0);
        if (IsHorizontal()) {
            SetHeight(least);
        } else {
            SetWidth(least);
        }
    }
    // The layout reads the items' sizes, so they must be measured first.
    ReMeasureToolBarControls();
    LayOutItems();
}

void TAdvCustomToolBar::ReMeasureToolBarControls() {
    for (int i = 0; i < atbControls_->Count(); ++i) {
        if (auto* const item = dynamic_cast<TAdvCustomToolBarControl*>(ItemAt(*atbControls_, i))) {
            item->AdjustSize();
        }
    }
}

void TAdvCustomToolBar::SetImages(TCustomImageList* Value) {
    if (Value == images_) {
        return;
    }
    if (images_ != nullptr && images_->HasState(csDestroying)) {
        ImagesFreed();
    }
    // The old list's size as it was taken: a list being freed can no longer be asked.
    const TPoint oldSize = std::exchange(imagesSize_, TPoint(0, 0));
    const bool hadImages = std::exchange(images_, Value) != nullptr;
    if (Value != nullptr) {
        // Asks to be told when the list is freed, since the toolbar does not own it.
        FreeNotification(Value);
        imagesSize_ = TPoint(Value->Width(), Value->Height());
    }
    if (hadImages) {
        // The thickness follows the difference in image size: going from 16 to 24 adds 8, and
        // removing a list of 16 takes 16 away. The first list ever set changes nothing here.
        const int heightChange = imagesSize_.Y - oldSize.Y;
        const int widthChange = imagesSize_.X - oldSize.X;
        if (IsHorizontal()) {
            SetHeight(Height() + heightChange);
        } else {
            SetWidth(Width() + widthChange);
        }
        if (toolBarState_ == tsFloating && !Loading()) {
            sizeAtDock_ += heightChange;
        }
    }
    {
        const BoundChangeScope positioning(internalControlPositioning_, true);
        ReMeasureToolBarControls();
    }
    PositionControls(true);
    if (images_ != nullptr) {
        UpdateImagesShade();
    }
    if (toolBarState_ == tsFloating && !Loading()) {
        // The items have been measured with the new images by now, so the floating height is taken
        // from them, and a second pass applies it.
        sizeAtDock_ = GetDockedSize(true);
        PositionControls(true);
    }
    Invalidate();
}

void TAdvCustomToolBar::SetDisabledImages(TCustomImageList* Value) {
    if (Value != disabledImages_) {
        disabledImages_ = Value;
        if (Value != nullptr) {
            FreeNotification(Value);
        }
        ReMeasureToolBarControls();
        Invalidate();
    }
}

// A hidden toolbar was laid out with lengths 0; it takes its lengths back before anything else
// handles its showing.
void TAdvCustomToolBar::RelayoutOnShow() {
    // The bounds are free here because the dock panel takes the toolbar back into a row only
    // afterwards, in TellDockOfVisibility.
    const BoundChangeScope ownBounds(allowBoundChange_, true);
    PositionControls(true);
}

// A docked toolbar's dock panel keeps its hidden list and rows in step with its visibility.
bool TAdvCustomToolBar::TellDockOfVisibility() {
    if (toolBarState_ != tsDocked || currentDock_ == nullptr || HasState(csDesigning)) {
        return false;
    }
    // Returning true lets WndProc know that the panel has been told, so that one showing is not
    // reported twice.
    currentDock_->ToolBarVisibilityChanged(this, Visible());
    return true;
}

void TAdvCustomToolBar::WndProc(TMessage& Message) {
    // A toolbar shown again takes its row back before anything else handles the showing.
    bool dockTold = false;
    if (Message.Msg == CM_VISIBLECHANGED && Message.WParam != 0) {
        RelayoutOnShow();
        dockTold = TellDockOfVisibility();
    }
    if (Message.Msg == WM_ERASEBKGND) {
        // A result of 1 tells Windows the background is dealt with, so it is not erased before
        // painting, which would flicker.
        Message.Result = 1;
        return;
    }
    BeforeFloatingMessage(Message);
    HandleCompactMessage(Message);
    // The handlers are asked in this order and the first to return true ends the message; the base
    // class then never sees it.
    if (HandleMenuMessage(Message) || HandleMenuKeyMessage(Message) ||
        HandleMouseMessage(Message) || HandleRibbonMessage(Message)) {
        return;
    }
    // A press may run a drag, during which anything may free the toolbar.
    const std::weak_ptr<int> alive = lifeToken_;
    TCustomControl::WndProc(Message);
    if (alive.expired()) {
        return;
    }
    AfterFloatingMessage(Message);
    // Hiding is reported here, after the base class has handled it, while showing was reported
    // before.
    if (Message.Msg == CM_VISIBLECHANGED && !dockTold) {
        TellDockOfVisibility();
    }
    if (Message.Msg == CM_CONTROLCHANGE) {
        auto* const control = reinterpret_cast<TControl*>(Message.WParam);
        // The toolbar's own popup windows are not items and must not enter the list.
        // internalControlUpdation_ likewise keeps the list unchanged while children come and go.
        if (dynamic_cast<TOptionSelectorWindow*>(control) != nullptr ||
            dynamic_cast<TCompactWindow*>(control) != nullptr || internalControlUpdation_) {
            return;
        }
        // A nonzero LParam means the control was inserted, zero that it is leaving.
        if (Message.LParam != 0) {
            ControlInserted(control);
        } else {
            ControlRemoved(control);
            MenuLinkRemoved(control);
        }
    }
}

}  // namespace AdvToolBar
