/*
 * Shows one list of sub-items as a window: it lays the items out in columns, paints them through
 * their own drawing and maps points and positions to them. MeasureItems builds the entries that
 * painting, hit testing and position lookups read, so until it has run the window has no items.
 * While a loop is set, menu input goes to that loop instead of the control's own handling. Each
 * window registers itself for its lifetime, which lets GetMenuItemRect search the open ones for a
 * list of items.
 */
#include "platform/ui/MenuWindow.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/MeasuringCanvas.h"
#include "platform/graphics/Pen.h"
#include "platform/ui/ControlHost.h"
#include "platform/ui/FormMenuBar.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TopLevelHints.h"
#include "platform/ui/WindowPaint.h"

#include <QtWidgets/QWidget>

#include <algorithm>

namespace {

// The gap a bar break leaves before its column, where its divider stands.
constexpr int kBarBreakWidth = 2;

std::vector<TMenuWindow*>& OpenMenuWindows() {
    static std::vector<TMenuWindow*> windows;
    return windows;
}

// Timer, cancel and capture messages count as input as well, so the loop receives them along with
// the mouse and the keys.
bool IsMenuInput(UINT Msg) {
    return (Msg >= WM_MOUSEFIRST && Msg <= WM_MBUTTONDBLCLK) || Msg == WM_KEYDOWN ||
           Msg == WM_KEYUP || Msg == WM_CHAR || Msg == WM_SYSKEYDOWN || Msg == WM_SYSKEYUP ||
           Msg == WM_SYSCHAR || Msg == WM_TIMER || Msg == WM_CANCELMODE || Msg == WM_CAPTURECHANGED;
}

}  // namespace

TMenuWindow::TMenuWindow(TMenuItem* Parent, HWND ParentWindow)
    : TCustomControl(nullptr), parent_(Parent), parentWindow_(ParentWindow) {
    SetVisible(false);
    SetColor(clMenu);
    Font()->Assign(Screen->MenuFont());
    OpenMenuWindows().push_back(this);
}

TMenuWindow::~TMenuWindow() {
    std::erase(OpenMenuWindows(), this);
}

const std::vector<TMenuWindow*>& TMenuWindow::Open() {
    return OpenMenuWindows();
}

ControlHost* TMenuWindow::CreateWindowHandle(const TCreateParams& Params) {
    ControlHost* const host = TCustomControl::CreateWindowHandle(Params);
    // The keys keep going to the form, and the menu loop takes them from there.
    MakePassingWindow(host->Widget());
    return host;
}

// Example: items 50 and 80 wide, then a bar-break item 60 wide, each 20 high. The first column
// spans 0 to 80, the divider 80 to 82 and the second column 82 to 142. The client area is 142 by
// 40, and the window adds the frame on both sides.
void TMenuWindow::MeasureItems() {
    entries_.clear();
    dividers_.clear();
    const MeasuringCanvas canvas;
    canvas->Font()->Assign(Font());
    // Columns: the entries from first up to the next break share the widest width.
    int columnLeft = 0;
    int columnFirst = 0;
    int columnWidth = 0;
    int y = 0;
    int clientHeight = 0;
    // A column's width is known only once its last item is measured, so entries are stored with a
    // left and right of 0 and get their real edges here.
    const auto closeColumn = [&] {
        for (std::size_t i = std::size_t(columnFirst); i < entries_.size(); ++i) {
            entries_[i].rect.Left = columnLeft;
            entries_[i].rect.Right = columnLeft + columnWidth;
        }
        columnLeft += columnWidth;
    };
    for (TMenuItem* const item : parent_->ShownItems()) {
        // A break on the very first item is ignored, as it would only close an empty column.
        if (item->Break() != mbNone && !entries_.empty()) {
            closeColumn();
            if (item->Break() == mbBarBreak) {
                // The bottom stays 0 for now: the tallest column decides it, and later columns are
                // not measured yet.
                dividers_.push_back(TRect(columnLeft, 0, columnLeft + kBarBreakWidth, 0));
                columnLeft += kBarBreakWidth;
            }
            columnFirst = int(entries_.size());
            columnWidth = 0;
            y = 0;
        }
        int width = 0;
        int height = 0;
        item->MeasureItem(canvas.get(), width, height);
        // A measure handler may return a negative size; clamping it keeps y from running backwards
        // and rectangles from turning inside out.
        width = std::max(width, 0);
        height = std::max(height, 0);
        entries_.push_back(Entry{item, TRect(0, y, 0, y + height)});
        columnWidth = std::max(columnWidth, width);
        y += height;
        clientHeight = std::max(clientHeight, y);
    }
    // No break follows the last column, so it is closed here. Without any items this leaves a
    // width of 0, and the window is just its frame.
    closeColumn();
    for (TRect& divider : dividers_) {
        divider.Bottom = clientHeight;
    }
    const int frame = 2 * WindowFrameWidth();
    SetBounds(Left(), Top(), columnLeft + frame, clientHeight + frame);
    // The old position may name another item, or none, in the new list.
    hot_ = -1;
}

TMenuItem* TMenuWindow::Item(int Position) const {
    return Position >= 0 && Position < ItemCount() ? entries_[std::size_t(Position)].item : nullptr;
}

TRect TMenuWindow::ItemRect(int Position) const {
    return Position >= 0 && Position < ItemCount() ? entries_[std::size_t(Position)].rect : TRect();
}

// A point on no entry, such as one below the last item of a shorter column, gives -1.
int TMenuWindow::ItemAt(TPoint Client) const {
    for (int i = 0; i < ItemCount(); ++i) {
        if (entries_[std::size_t(i)].rect.Contains(Client)) {
            return i;
        }
    }
    return -1;
}

void TMenuWindow::SetHotPosition(int Position) {
    // -1 is let through because it clears the selection; other positions outside the list leave
    // the current one in place.
    if (Position < -1 || Position >= ItemCount() || Position == hot_) {
        return;
    }
    // The old item is invalidated before hot_ changes and the new one after; InvalidateItem skips
    // -1.
    InvalidateItem(hot_);
    hot_ = Position;
    InvalidateItem(hot_);
}

void TMenuWindow::InvalidateItem(int Position) {
    if (Position >= 0 && HandleAllocated()) {
        const TRect rect = ItemRect(Position);
        InvalidateRect(Handle(), &rect, false);
    }
}

bool TMenuWindow::HitsScreenPoint(TPoint Screen) {
    if (!HandleAllocated() || !Showing()) {
        return false;
    }
    const QWidget* const widget = Widget();
    const QPoint local = widget->mapFromGlobal(QPoint(Screen.X, Screen.Y));
    // In Qt an empty mask means that no region was set, so the whole rectangle counts then.
    return widget->rect().contains(local) &&
           (widget->mask().isEmpty() || widget->mask().contains(local));
}

// Position must be in range, because Item gives nullptr otherwise and the result is used
// unchecked. Paint passes only positions below ItemCount.
TOwnerDrawState TMenuWindow::StateOf(int Position) const {
    const TMenuItem* const item = Item(Position);
    TOwnerDrawState state = 0;
    if (Position == hot_) {
        state |= odSelected;
    }
    if (!item->Enabled()) {
        state |= odDisabled | odGrayed;
    }
    if (item->Checked()) {
        state |= odChecked;
    }
    if (item->Default()) {
        state |= odDefault;
    }
    return state;
}

void TMenuWindow::Paint() {
    TCanvas* const canvas = Canvas();
    for (const TRect& divider : dividers_) {
        // A dark line and a light one beside it, each one pixel wide, fill the two pixels of
        // kBarBreakWidth.
        canvas->Pen()->SetColor(clBtnShadow);
        canvas->MoveTo(divider.Left, divider.Top);
        canvas->LineTo(divider.Left, divider.Bottom);
        canvas->Pen()->SetColor(clBtnHighlight);
        canvas->MoveTo(divider.Left + 1, divider.Top);
        canvas->LineTo(divider.Left + 1, divider.Bottom);
    }
    for (int i = 0; i < ItemCount(); ++i) {
        const TRect rect = ItemRect(i);
        // Items of no size or outside the area being painted are skipped, so their draw handlers
        // do not run.
        if (rect.IsEmpty() || !RectVisible(canvas->Handle(), &rect)) {
            continue;
        }
        // Each item starts from the menu's font and colours, whatever the one before left.
        canvas->Font()->Assign(Font());
        canvas->Brush()->SetColor(clMenu);
        canvas->Brush()->SetStyle(bsSolid);
        Item(i)->AdvancedDrawItem(canvas, rect, StateOf(i), false);
    }
}

void TMenuWindow::WndProc(TMessage& Message) {
    // The loop takes the message over completely: the base class does not see it, and nothing here
    // touches the window after the call.
    if (loop_ != nullptr && IsMenuInput(Message.Msg)) {
        loop_->WindowMessage(this, Message);
        return;
    }
    TCustomControl::WndProc(Message);
}

bool GetMenuItemRect(HWND Window, HMENU Menu, UINT Position, RECT* Rect) {
    if (Menu == nullptr || Rect == nullptr) {
        return false;
    }
    // A form's own menu stands on its bar.
    if (Window != nullptr && GetMenu(Window) == Menu) {
        return MenuBarItemRect(Window, Position, Rect);
    }
    for (TMenuWindow* const window : TMenuWindow::Open()) {
        // A window matches only if it is showing, is the one asked for (any will do when Window is
        // null), and its parent item's handle is Menu.
        if (!window->Showing() || !window->HandleAllocated() ||
            (Window != nullptr && window->Handle() != Window) ||
            window->ParentItem()->Handle() != Menu || int(Position) >= window->ItemCount()) {
            continue;
        }
        const TRect item = window->ItemRect(int(Position));
        // Entries are in client coordinates, so the client origin is added to each edge: an item
        // at (0, 20, 80, 40) with the origin at (100, 50) gives (100, 70, 180, 90).
        const TPoint origin = window->ClientOrigin();
        *Rect = TRect(item.Left + origin.X, item.Top + origin.Y, item.Right + origin.X,
                      item.Bottom + origin.Y);
        return true;
    }
    return false;
}
