/*
 * Shows a scrolling list of strings with one selected row. Navigation keys and left presses end in
 * Select, which clamps the index, scrolls it into view through SetItemIndex and fires OnClick;
 * calling SetItemIndex directly selects without the event. Painting and hit testing both count
 * rows from topIndex_, so ItemRect and ItemAtPos have to keep the same geometry. Changes to the
 * strings come back through their OnChange handler, which caps the selection and repaints.
 */
#include "platform/ui/ListBox.h"

#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/ui/KeyMapping.h"

#include <algorithm>

namespace {

constexpr int kTextIndent = 2;

}  // namespace

TListBox::TListBox(TComponent* AOwner)
    : TCustomControl(AOwner), items_(std::make_unique<TStringList>()) {
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    items_->OnChange = [this](TObject*) {
        // If index 4 was selected and three items remain, the selection becomes 2; an emptied list
        // gives -1, meaning none.
        itemIndex_ = std::min(itemIndex_, Count() - 1);
        Invalidate();
    };
}

TListBox::~TListBox() {
    // The handler captures this list, and items_ is destroyed only after this body, so it is
    // detached first.
    items_->OnChange = nullptr;
}

void TListBox::WndProc(TMessage& Message) {
    // Asks for the arrow keys and characters, which dialog navigation would otherwise take before
    // KeyDown sees them.
    if (Message.Msg == WM_GETDLGCODE) {
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return;
    }
    if ((Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONDBLCLK) &&
        DragMode() == dmAutomatic) {
        PressThenArmDrag(Message);
        return;
    }
    TCustomControl::WndProc(Message);
}

// A list in automatic drag mode still selects (and clicks) on the press; the drag starts
// only once the mouse moves past the threshold with the button held, so a press that does
// not move stays a plain click.
void TListBox::PressThenArmDrag(TMessage& Message) {
    {
        // Manual for the press only, so it takes the plain press path; back to automatic
        // even when a handler throws, unless it freed the list.
        struct TManualWhilePressed {
            TListBox* list;
            ~TManualWhilePressed() {
                if (IsMessageTarget(list)) {
                    list->SetDragMode(dmAutomatic);
                }
            }
        } const manual{this};
        SetDragMode(dmManual);
        TCustomControl::WndProc(Message);
    }
    // Handlers run during the press may free the list, so no member is touched until this check
    // has passed.
    if (!IsMessageTarget(this)) {
        return;
    }
    const TWMMouse mouse(Message);
    // A press below the last item arms no drag, and neither does one whose handler has already
    // begun dragging.
    if (ItemAtPos(TPoint(mouse.XPos(), mouse.YPos())) >= 0 && !Dragging()) {
        BeginDrag(false);
    }
}

void TListBox::SetBorderStyle(TBorderStyle Value) {
    if (borderStyle_ != Value) {
        borderStyle_ = Value;
        Perform(CM_BORDERCHANGED);
    }
}

TWindowFrame TListBox::WindowFrame() const {
    if (borderStyle_ == bsNone) {
        return TWindowFrame::None;
    }
    return Ctl3D() ? TWindowFrame::Sunken : TWindowFrame::Single;
}

void TListBox::SetItemHeight(int Value) {
    // The height is a divisor in VisibleRows and ItemAtPos, so zero and negative values are
    // ignored.
    if (Value > 0) {
        itemHeight_ = Value;
        Invalidate();
    }
}

int TListBox::VisibleRows() const {
    // Counts whole rows only: 97 pixels hold 6 rows of 16. At least 1 is returned, so that paging
    // still moves in a very low list.
    return std::max(1, ClientHeight() / itemHeight_);
}

void TListBox::SetTopIndex(int Value) {
    // Ten items with 6 visible rows allow a top of 0 to 4. The inner max keeps the upper bound
    // from falling below 0 in a short list, which std::clamp does not permit.
    const int top = std::clamp(Value, 0, std::max(0, Count() - VisibleRows()));
    if (top != topIndex_) {
        topIndex_ = top;
        Invalidate();
    }
}

void TListBox::SetItemIndex(int Value) {
    // An index out of range clears the selection instead of being clamped.
    itemIndex_ = Value < 0 || Value >= Count() ? -1 : Value;
    if (itemIndex_ >= 0) {
        if (itemIndex_ < topIndex_) {
            SetTopIndex(itemIndex_);
        } else if (itemIndex_ >= topIndex_ + VisibleRows()) {
            // Scrolls just far enough to make the item the last whole row: index 8 with 6 rows
            // gives a top of 3.
            SetTopIndex(itemIndex_ - VisibleRows() + 1);
        }
    }
    Invalidate();
}

void TListBox::Select(int Index) {
    // Without items the upper bound below would be -1, under the lower one.
    if (Count() == 0) {
        return;
    }
    SetItemIndex(std::clamp(Index, 0, Count() - 1));
    // Fires even if the index did not change, as with Up on the first row.
    if (OnClick) {
        OnClick(this);
    }
}

TRect TListBox::ItemRect(int Index) const {
    const int top = (Index - topIndex_) * itemHeight_;
    return TRect(0, top, ClientWidth(), top + itemHeight_);
}

int TListBox::ItemAtPos(TPoint Pos) const {
    // Has to come before the division, which rounds toward zero: a Y of -5 would otherwise hit the
    // top row.
    if (!ClientRect().Contains(Pos)) {
        return -1;
    }
    const int index = topIndex_ + Pos.Y / itemHeight_;
    return index < Count() ? index : -1;
}

void TListBox::Paint() {
    TCanvas* const canvas = Canvas();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(ClientRect());
    // One row more than fits whole, so a partly visible row at the bottom is drawn too.
    const int last = std::min(Count(), topIndex_ + VisibleRows() + 1);
    for (int i = topIndex_; i < last; ++i) {
        DrawItem(i, ItemRect(i), i == itemIndex_);
    }
}

void TListBox::DrawItem(int Index, TRect Rect, bool Selected) {
    TCanvas* const canvas = Canvas();
    canvas->SetFont(Font());
    canvas->Brush()->SetColor(Selected ? clHighlight : Color());
    canvas->Font()->SetColor(Selected ? clHighlightText : Font()->Color());
    canvas->FillRect(Rect);
    canvas->TextOut(Rect.Left + kTextIndent, Rect.Top, items_->Get(Index));
}

void TListBox::KeyDown(std::uint16_t& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    // The inherited call above may change Key, and the switch acts on what it left. With nothing
    // selected (-1), Down and Up both land on item 0, through Select's clamping.
    const int page = VisibleRows();
    switch (Key) {
        case VK_UP:
            Select(itemIndex_ - 1);
            break;
        case VK_DOWN:
            Select(itemIndex_ + 1);
            break;
        case VK_HOME:
            Select(0);
            break;
        case VK_END:
            Select(Count() - 1);
            break;
        case VK_PRIOR:
            Select(itemIndex_ - page);
            break;
        case VK_NEXT:
            Select(itemIndex_ + page);
            break;
        default:
            return;
    }
    // Zero marks the key as used; keys not handled here return earlier with their value intact.
    Key = 0;
}

void TListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft) {
        // Selects before the inherited handling, which therefore already finds the new selection.
        const int index = ItemAtPos(TPoint(X, Y));
        if (index >= 0) {
            Select(index);
        }
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

bool TListBox::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
    if (!TCustomControl::DoMouseWheelDown(Shift, MousePos)) {
        // The wheel scrolls one row, leaving the selection alone, unless the inherited method took
        // the turn. It counts as handled even at the end of the list, where SetTopIndex changes
        // nothing.
        SetTopIndex(topIndex_ + 1);
    }
    return true;
}

bool TListBox::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
    if (!TCustomControl::DoMouseWheelUp(Shift, MousePos)) {
        SetTopIndex(topIndex_ - 1);
    }
    return true;
}
