/*
 * Lays out, paints and runs a form's menu bar. Layout turns the main menu's shown items into
 * rectangles in window coordinates, and painting, hit testing and the accelerator search all read
 * those, so it has to run again after the items change. Mouse presses and keys lead to Open, which
 * runs one modal drop-down after another: a watcher object notes the item to switch to, closes the
 * current drop-down, and the noted index feeds the next turn. A chosen item is posted to its own
 * menu rather than run on the spot. As the form can be destroyed inside a modal loop, the code
 * tests a weak reference to the bar's alive flag before it touches a member again.
 */
#include "platform/ui/FormMenuBar.h"

#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/graphics/MeasuringCanvas.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MdiCaptionButtons.h"
#include "platform/ui/MenuItemView.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowHooks.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MessageFilter.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowApi.h"

#include <QtCore/QObject>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QMenu>

#include <algorithm>

// While the keyboard highlights a bar item, the form's key presses go to the bar; a mouse
// press anywhere ends the highlight.
class TFormMenuBar::KeyboardLoop {
public:
    // The lambda answers true to let a message go on to its target and false to stop it here. It
    // holds only a weak reference to the bar's flag, so it can tell that the bar has gone before
    // using the reference to it.
    explicit KeyboardLoop(TFormMenuBar& Bar)
        : filter_(
              [&Bar, alive = std::weak_ptr<bool>(Bar.alive_)](TMessageTarget*&, TMessage& Message) {
                  if (alive.expired()) {
                      return true;
                  }
                  switch (Message.Msg) {
                      case WM_KEYDOWN:
                      case WM_SYSKEYDOWN:
                          // KeyDown answers true for a key the bar took, so the result is turned
                          // round: a taken key is stopped.
                          return !Bar.KeyDown(std::uint16_t(Message.WParam));
                      case WM_CHAR:
                      case WM_SYSCHAR:
                      case WM_KEYUP:
                      case WM_SYSKEYUP:
                          return false;  // the bar has taken the key
                      // The highlight ends but the press still goes through, so the same click
                      // also acts on whatever is under it.
                      case WM_LBUTTONDOWN:
                      case WM_RBUTTONDOWN:
                      case WM_MBUTTONDOWN:
                          Bar.EndKeyboardMode();
                          return true;
                      default:
                          return true;
                  }
              }) {}

private:
    MessageFilter::TScopedFilter filter_;
};

namespace {

// Watches an open drop-down for a move to another bar item: the mouse over it, or Left and
// Right where the drop-down has nothing of its own to open or close.
class DropDownSwitch : public QObject {
public:
    // The filter sits on the top drop-down alone, so events delivered to an open sub-menu are not
    // examined. RunDropDown declares this object after the menu, so it is destroyed first.
    DropDownSwitch(QMenu& Menu, const TFormMenuBar& Bar, TCustomForm& Form, int Current)
        : menu_(Menu), bar_(Bar), form_(Form), current_(Current) {
        Menu.installEventFilter(this);
    }
    int Target() const { return target_; }

    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Watched != &menu_) {
            return false;
        }
        if (Event->type() == QEvent::MouseMove) {
            const QPoint global = static_cast<QMouseEvent*>(Event)->globalPosition().toPoint();
            if (menu_.geometry().contains(global)) {
                return false;  // over the drop-down, which may cover the bar's lower rows
            }
            // Item rectangles are in window coordinates and the mouse position is global, so the
            // window's origin is taken off before the lookup.
            const TPoint origin = form_.WindowOrigin();
            const int over = bar_.ItemAt(TPoint(global.x() - origin.X, global.y() - origin.Y));
            // The item whose drop-down is already open does not count as a move; without this
            // test, passing over it would close and reopen the same drop-down.
            if (over >= 0 && over != current_) {
                SwitchTo(over);
                return true;
            }
        } else if (Event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(Event)->key();
            const QAction* const active = menu_.activeAction();
            const bool opensSubMenu = active != nullptr && active->menu() != nullptr;
            if (key == Qt::Key_Left || (key == Qt::Key_Right && !opensSubMenu)) {
                const int step = key == Qt::Key_Left ? -1 : 1;
                const int count = bar_.ItemCount();
                // Adding count keeps the left operand from going negative and wraps at both ends:
                // with 3 items, Left from 0 gives (0 - 1 + 3) % 3 = 2, and Right from 2 gives (2 +
                // 1 + 3) % 3 = 0.
                SwitchTo((current_ + step + count) % count);
                return true;
            }
        }
        return false;
    }

private:
    // The target is stored before the menu closes, because closing ends the modal loop and
    // RunDropDown then reads Target(). It stays -1 when the drop-down closes for another reason,
    // which ends the loop in Open.
    void SwitchTo(int Index) {
        target_ = Index;
        menu_.close();
    }

    QMenu& menu_;
    const TFormMenuBar& bar_;
    TCustomForm& form_;
    int current_;
    int target_ = -1;
};

// The same for a drop-down in menu windows: the menu loop's filter sees the mouse and the keys
// before the loop acts on them. A switch stops the message and cancels the loop.
class MenuWindowSwitch {
public:
    // The hook procedure is static and finds its object through the static pointer, which is set
    // before the hook is installed because members initialise in declaration order. The former
    // pointer is kept so that a nested switch can put it back.
    MenuWindowSwitch(const TFormMenuBar& Bar, TCustomForm& Form, int Current)
        : bar_(Bar),
          form_(Form),
          current_(Current),
          previous_(std::exchange(active, this)),
          hook_(SetWindowsHookEx(WH_MSGFILTER, &Filter, nullptr, 0)) {}
    // Taken down in the reverse order: the hook goes first, then the pointer returns to the
    // enclosing switch, or to null.
    ~MenuWindowSwitch() {
        UnhookWindowsHookEx(hook_);
        active = previous_;
    }
    MenuWindowSwitch(const MenuWindowSwitch&) = delete;
    MenuWindowSwitch& operator=(const MenuWindowSwitch&) = delete;
    int Target() const { return target_; }

private:
    static LRESULT Filter(int Code, WPARAM WParam, LPARAM LParam) {
        auto* const message = reinterpret_cast<MSG*>(LParam);
        // Once a target is set, later messages go on to the next hook. The first switch therefore
        // stands, and the messages that end the loop are not held up here.
        if (Code == MSGF_MENU && active != nullptr && active->target_ < 0 &&
            active->Watch(*message)) {
            return 1;
        }
        return CallNextHookEx(nullptr, Code, WParam, LParam);
    }

    bool Watch(const MSG& Message) {
        if (Message.message == WM_MOUSEMOVE) {
            const TPoint origin = form_.WindowOrigin();
            const int over = bar_.ItemAt(TPoint(Message.pt.X - origin.X, Message.pt.Y - origin.Y));
            // A menu window may cover part of the bar, for example its lower rows. The pointer
            // then belongs to the menu, although the point also lies inside an item's rectangle.
            if (over >= 0 && over != current_ && !OnMenuWindow(Message.pt)) {
                return SwitchTo(Message.hwnd, over);
            }
        } else if (Message.message == WM_KEYDOWN &&
                   (Message.wParam == VK_LEFT || Message.wParam == VK_RIGHT)) {
            // Only the drop-down itself passes the keys on: a sub-menu uses them.
            const auto* const window =
                dynamic_cast<TMenuWindow*>(WindowHandles::ControlOf(Message.hwnd));
            // RunMenuWindows passes the form's handle as the parent window, which is how the
            // drop-down is told from its sub-menus.
            if (window == nullptr || window->ParentWindow() != form_.Handle()) {
                return false;
            }
            const int hot = window->HotPosition();
            // HotPosition may be negative when no item is highlighted, so it is checked before
            // being used as an index. Right then moves to the next bar item.
            const bool opensSubMenu = hot >= 0 && window->Item(hot)->Count() > 0;
            if (Message.wParam == VK_RIGHT && opensSubMenu) {
                return false;
            }
            const int count = bar_.ItemCount();
            const int step = Message.wParam == VK_LEFT ? -1 : 1;
            return SwitchTo(Message.hwnd, (current_ + step + count) % count);
        }
        return false;
    }

    static bool OnMenuWindow(TPoint Screen) {
        const std::vector<TMenuWindow*>& open = TMenuWindow::Open();
        return std::any_of(open.begin(), open.end(), [Screen](TMenuWindow* Window) {
            return Window->HitsScreenPoint(Screen);
        });
    }

    bool SwitchTo(HWND Window, int Index) {
        target_ = Index;
        // Posted: the loop is in the middle of the message that asked for the switch.
        if (TWinControl* const control = WindowHandles::ControlOf(Window)) {
            PostMessage(control, WM_CANCELMODE, 0);
        }
        return true;
    }

    static inline MenuWindowSwitch* active = nullptr;
    const TFormMenuBar& bar_;
    TCustomForm& form_;
    int current_;
    int target_ = -1;
    MenuWindowSwitch* previous_;
    HHOOK hook_;
};

}  // namespace

TFormMenuBar::TFormMenuBar(TCustomForm& Form) : form_(Form) {}

TFormMenuBar::~TFormMenuBar() {
    *alive_ = false;
}

// The slots hold plain pointers to the old menu's items, so Layout has to follow the change of
// menu. With nullptr it leaves no slots and a height of 0. The keyboard mode ends first, while the
// old items are still in place.
void TFormMenuBar::SetMenu(TMainMenu* Value) {
    EndKeyboardMode();
    menu_ = Value;
    hot_ = selected_ = pressed_ = -1;
    Layout();
}

bool TFormMenuBar::OwnerDrawn(const TMenuItem* Item) const {
    return Item->IsOwnerDrawn();
}

// Width is that of the caption without its accelerator mark, and Height starts at the system's
// menu height. An owner-drawn item's handler receives both as defaults and may change them; the
// padding is added later, in Layout.
void TFormMenuBar::Measure(TMenuItem* Item, int& Width, int& Height) const {
    MeasuringCanvas canvas;
    canvas->Font()->Assign(Screen->MenuFont());
    Width = canvas->TextWidth(StripHotkey(Item->Caption()));
    Height = GetSystemMetrics(SM_CYMENU);
    if (OwnerDrawn(Item) && Item->OnMeasureItem) {
        Item->OnMeasureItem(Item, canvas.get(), Width, Height);
    }
}

TCustomForm* TFormMenuBar::MaximizedChild() const {
    TCustomForm* const child = form_.ActiveMDIChild();
    return child != nullptr && child->WindowState() == wsMaximized ? child : nullptr;
}

// Rebuilds all rectangles from scratch, row by row. An item's bottom edge is known only when its
// row is complete, since a taller item further right can still raise the row.
void TFormMenuBar::Layout() {
    const int before = height_;
    slots_.clear();
    buttons_.clear();
    iconRect_ = TRect();
    // The index refers to the button list just cleared, so a press held during a new layout is
    // dropped.
    pressedButton_ = -1;
    height_ = 0;
    // An MDI child's items show on its frame's bar.
    if (menu_ != nullptr && form_.FormStyle() != fsMDIChild) {
        const TPoint client = form_.FrameOrigin();
        TCustomForm* const child = MaximizedChild();
        const int buttonCount =
            child != nullptr ? int(CaptionButtonsFor(child->BorderIcons(), wsMaximized).size()) : 0;
        const int left = client.X + (child != nullptr ? GetSystemMetrics(SM_CXMENUSIZE) : 0);
        // Room for the child's buttons is kept free at the right end, so items wrap before they
        // reach them. The same width is used on every row, though the buttons stand only on the
        // first.
        const int right = form_.Width() - client.X - buttonCount * GetSystemMetrics(SM_CXMENUSIZE);
        int x = left;
        int rowTop = client.Y;
        int rowHeight = GetSystemMetrics(SM_CYMENU);
        std::size_t rowStart = 0;
        const auto endRow = [&] {
            for (std::size_t i = rowStart; i < slots_.size(); ++i) {
                slots_[i].rect.Bottom = rowTop + rowHeight;
            }
        };
        for (TMenuItem* const item : menu_->BarItems()) {
            int width = 0;
            int height = 0;
            Measure(item, width, height);
            // A measuring handler may answer a negative width, which counts as 0. A caption 30
            // pixels wide takes 42 with the padding.
            width = std::max(width, 0) + kMenuBarItemPadding;
            // The first item of a row is placed even if it is too wide, as wrapping it would only
            // leave an empty row. With left 4, right 100 and widths 40, 50 and 30, x runs 4, 44,
            // 94; then 94 + 30 = 124 is past 100, so the third item starts a new row at 4.
            if (x > left && x + width > right) {
                endRow();
                rowTop += rowHeight;
                rowHeight = GetSystemMetrics(SM_CYMENU);
                rowStart = slots_.size();
                x = left;
            }
            rowHeight = std::max(rowHeight, height);
            slots_.push_back({item, TRect(x, rowTop, x + width, rowTop)});
            x += width;
        }
        endRow();
        // A maximised child keeps one row even without items, for its icon and buttons. Two rows
        // of 19 starting at client.Y = 23 give 42 + 19 - 23 = 38.
        height_ = slots_.empty() && child == nullptr ? 0 : rowTop + rowHeight - client.Y;
        if (child != nullptr) {
            LayoutChildParts(child, slots_.empty() ? rowHeight : slots_.front().rect.Height());
        }
    }
    // Fewer items than before pull both indices back to the last one; with no items they become
    // -1, which means none.
    hot_ = std::min(hot_, ItemCount() - 1);
    selected_ = std::min(selected_, ItemCount() - 1);
    // The form has to be told of a new height because its client area lies below the bar. At an
    // unchanged height a repaint is enough.
    if (height_ != before) {
        form_.MenuBarHeightChanged();
    } else {
        Repaint();
    }
}

// Centres the icon and the buttons in the first row, whatever its height. The buttons end at the
// inner right edge: with a form 400 wide, a frame of 4 and three buttons of 20, x starts at 400 -
// 4 - 60 = 336 and the last one ends at 396.
void TFormMenuBar::LayoutChildParts(TCustomForm* Child, int RowHeight) {
    const TPoint client = form_.FrameOrigin();
    const int room = GetSystemMetrics(SM_CXMENUSIZE);
    const int iconSize = GetSystemMetrics(SM_CXSMICON);
    iconRect_ = Bounds(client.X + (room - iconSize) / 2, client.Y + (RowHeight - iconSize) / 2,
                       iconSize, iconSize);
    const std::vector<TCaptionButton> kinds = CaptionButtonsFor(Child->BorderIcons(), wsMaximized);
    const int width = GetSystemMetrics(SM_CXMENUSIZE);
    const int height = GetSystemMetrics(SM_CYMENUSIZE);
    int x = form_.Width() - client.X - int(kinds.size()) * width;
    for (const TCaptionButton kind : kinds) {
        buttons_.push_back({kind, Bounds(x, client.Y + (RowHeight - height) / 2, width, height)});
        x += width;
    }
}

void TFormMenuBar::PaintChildParts(HDC WindowDc) {
    TCustomForm* const child = MaximizedChild();
    if (child == nullptr) {
        return;
    }
    // A child that answers no icon leaves the room empty; the buttons are drawn all the same.
    if (const auto icon = HICON(child->Perform(WM_GETICON, ICON_SMALL))) {
        DrawIconEx(WindowDc, iconRect_.Left, iconRect_.Top, icon, iconRect_.Width(),
                   iconRect_.Height(), 0, nullptr, DI_NORMAL);
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        DrawCaptionButton(WindowDc, buttons_[i].rect, buttons_[i].kind, int(i) == pressedButton_);
    }
}

int TFormMenuBar::ButtonAt(TPoint Window) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (PtInRect(buttons_[i].rect, Window)) {
            return int(i);
        }
    }
    return -1;
}

TRect TFormMenuBar::BarRect() const {
    const TPoint origin = form_.FrameOrigin();
    return Bounds(origin.X, origin.Y, form_.Width() - 2 * origin.X, height_);
}

// Indices follow the order of the slots. PtInRect leaves out the right and bottom edges, so a
// point on the border of two neighbours belongs to the right one, and a point in the free space
// after a row's last item gives -1.
int TFormMenuBar::ItemAt(TPoint Window) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (PtInRect(slots_[i].rect, Window)) {
            return int(i);
        }
    }
    return -1;
}

void TFormMenuBar::Paint(HDC WindowDc) {
    if (height_ == 0) {
        return;
    }
    const TRect bar = BarRect();
    const GdiHandle background(CreateSolidBrush(ColorToRGB(clMenuBar)));
    FillRect(WindowDc, &bar, background.Get());
    PaintChildParts(WindowDc);
    // The items after the icon: an owner-drawn first item may paint its room again.
    for (int i = 0; i < ItemCount(); ++i) {
        PaintItem(WindowDc, i);
    }
}

void TFormMenuBar::PaintItem(HDC WindowDc, int Index) {
    TMenuItem* const item = Item(Index);
    TRect rect = ItemRect(Index);
    TOwnerDrawState state = 0;
    // Selected wins over hot, so an item is never drawn with both states; the disabled flags are
    // added to either.
    if (Index == selected_) {
        state |= odSelected;
    } else if (Index == hot_) {
        state |= odHotLight;
    }
    if (!item->Enabled()) {
        state |= odDisabled | odGrayed;
    }
    TCanvas canvas;
    // The context belongs to the caller. The canvas only borrows it and lets go of it on both ways
    // out, before it is destroyed.
    canvas.SetHandle(WindowDc);
    canvas.Font()->Assign(Screen->MenuFont());
    if (OwnerDrawn(item)) {
        // Over the whole window, not clipped to the item: a drawing may fill the bar to its end.
        item->AdvancedDrawItem(&canvas, rect, state, true);
        canvas.SetHandle(nullptr);
        return;
    }
    if ((state & odSelected) != 0) {
        DrawEdge(WindowDc, &rect, BDR_SUNKENOUTER, BF_RECT);
    } else if ((state & odHotLight) != 0) {
        DrawEdge(WindowDc, &rect, BDR_RAISEDINNER, BF_RECT);
    }
    canvas.Brush()->SetStyle(bsClear);
    canvas.Font()->SetColor(item->Enabled() ? clMenuText : clGrayText);
    TRect text = rect;
    // The text moves one pixel right and down with the sunken edge, so that the item looks pressed
    // in.
    if ((state & odSelected) != 0) {
        OffsetRect(&text, 1, 1);
    }
    // The caption keeps its & here, which DrawText turns into the underline; Measure leaves it out
    // of the width. DT_VCENTER takes effect only together with DT_SINGLELINE.
    DrawText(canvas.Handle(), item->Caption(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    canvas.SetHandle(nullptr);
}

// The bar is in the non-client area, so that part of the window is invalidated. Without a window
// handle or with a height of 0 there is nothing to draw.
void TFormMenuBar::Repaint() {
    if (form_.HandleAllocated() && height_ > 0) {
        form_.InvalidateNonClient();
    }
}

void TFormMenuBar::SetHot(int Index) {
    if (hot_ != Index) {
        hot_ = Index;
        Repaint();
    }
}

void TFormMenuBar::SetSelected(int Index) {
    if (selected_ != Index) {
        selected_ = Index;
        Repaint();
    }
}

// While the keyboard holds the highlight the mouse does not move it. A pending press keeps the
// message with the bar even when the pointer has left it.
bool TFormMenuBar::MouseMove(TPoint Window) {
    const int over = ItemAt(Window);
    if (!keyboard_) {
        SetHot(over);
    }
    return over >= 0 || pressed_ >= 0 || pressedButton_ >= 0;
}

void TFormMenuBar::MouseLeft() {
    if (!keyboard_) {
        SetHot(-1);
    }
}

// Child buttons are tried before items. An item with sub-items opens at once, and the call returns
// only when its drop-down has closed; one without is merely marked and acts on release. A disabled
// item without sub-items still takes the press but does nothing.
bool TFormMenuBar::MousePress(TPoint Window) {
    if (const int button = ButtonAt(Window); button >= 0) {
        pressedButton_ = button;
        Repaint();
        return true;
    }
    const int index = ItemAt(Window);
    if (index < 0) {
        return false;
    }
    // Has to come before the new selection is set, because ending the keyboard mode clears the
    // selection.
    EndKeyboardMode();
    if (Item(index)->Count() > 0) {
        Open(index);
    } else if (Item(index)->Enabled()) {
        pressed_ = index;
        SetSelected(index);
    }
    return true;
}

bool TFormMenuBar::MouseRelease(TPoint Window) {
    if (pressedButton_ >= 0) {
        // The maximised child's button runs its command as the child's caption button would.
        const int button = std::exchange(pressedButton_, -1);
        Repaint();
        TCustomForm* const child = MaximizedChild();
        // The command runs only if the button is released where it was pressed and the child is
        // still maximised, so sliding off the button cancels it.
        if (child != nullptr && ButtonAt(Window) == button) {
            child->Perform(WM_SYSCOMMAND, CaptionButtonCommand(Button(button)));
        }
        return true;
    }
    const int pressed = std::exchange(pressed_, -1);
    if (pressed < 0) {
        // No press is pending: the bar takes the release only when it falls on an item, and
        // nothing is chosen.
        return ItemAt(Window) >= 0;
    }
    SetSelected(-1);
    if (ItemAt(Window) == pressed && pressed < ItemCount()) {
        Choose(Item(pressed));
    }
    return true;
}

int TFormMenuBar::RunDropDown(int Index) {
    TMenuItem* const item = Item(Index);
    // A merged item opens through its own menu.
    if (TMenu* const own = item->GetParentMenu()) {
        // Done before the sub-items are looked at, so that what a popup handler adds or changes
        // counts both for the choice between the two kinds of drop-down and for the contents
        // shown.
        own->DispatchPopup(item->Handle());
    }
    if (item->HasOwnerDrawnItem()) {
        return RunMenuWindows(Index);
    }
    QMenu menu;
    TMenuItem* chosen = nullptr;
    TMenu::FillQtMenu(&menu, item, [&chosen](TMenuItem* Chosen) { chosen = Chosen; });
    const DropDownSwitch watch(menu, *this, form_, Index);
    const TPoint origin = form_.WindowOrigin();
    const TRect rect = ItemRect(Index);
    // The bar holds the only shared reference to the flag, so this weak one expires when the bar
    // is destroyed.
    const std::weak_ptr<bool> alive(alive_);
    TPopupMenu::Track(menu, origin.X + rect.Left, origin.Y + rect.Bottom, {&form_});
    if (alive.expired()) {
        return -1;  // the form went while its drop-down was open
    }
    // A choice is handled before any switch and answers -1, which ends the loop in Open.
    if (chosen != nullptr) {
        Choose(chosen);
        return -1;
    }
    return watch.Target();
}

int TFormMenuBar::RunMenuWindows(int Index) {
    // Its lifetime sets the span of the message hook: installed before the menu loop starts,
    // removed on every way out of this method.
    const MenuWindowSwitch watch(*this, form_, Index);
    const TPoint origin = form_.WindowOrigin();
    const TRect rect = ItemRect(Index);
    TMenuTrack track;
    track.Items = Item(Index);
    track.At = TPoint(origin.X + rect.Left, origin.Y + rect.Bottom);
    track.Owner = form_.Handle();
    track.ParentWindow = form_.Handle();
    const std::weak_ptr<bool> alive(alive_);
    TMenuItem* const chosen = TrackMenuWindows(track);
    if (alive.expired()) {
        return -1;
    }
    if (chosen != nullptr) {
        Choose(chosen);
        return -1;
    }
    return watch.Target();
}

// Each turn runs one drop-down to its end and takes the index it answers; -1 ends the loop. With
// item 0 open and the mouse moving over item 2, RunDropDown answers 2 and the next turn opens that
// one.
void TFormMenuBar::Open(int Index) {
    // Messages still arrive while a drop-down is modal, so a press on the bar can lead back here;
    // the running loop then stays in charge.
    if (dropping_) {
        return;
    }
    dropping_ = true;
    const std::weak_ptr<bool> alive(alive_);
    hot_ = -1;
    // The count is checked again on each turn, because handlers run during a drop-down may have
    // changed the items.
    while (Index >= 0 && Index < ItemCount()) {
        if (Item(Index)->Count() == 0) {
            SetSelected(-1);
            Choose(Item(Index));
            break;
        }
        SetSelected(Index);
        Index = RunDropDown(Index);
        // The bar itself is gone at this point, so not even dropping_ may be written.
        if (alive.expired()) {
            return;
        }
    }
    dropping_ = false;
    SetSelected(-1);
}

void TFormMenuBar::Choose(TMenuItem* Item) {
    TMenu* const own = Item->GetParentMenu();
    if (Item->Enabled() && own != nullptr) {
        // After the drop-down has closed, from the queue, as a chosen command runs; through
        // the item's own menu, which a merged item does not share with the bar.
        own->PostClick(Item);
    }
}

// With no items shown the key is refused and left to the caller. Otherwise 0 starts the keyboard
// mode, and a character is compared in upper case with the accelerators of the enabled items, the
// first match opening.
bool TFormMenuBar::KeyMenu(std::uint16_t Char) {
    if (menu_ == nullptr || slots_.empty()) {
        return false;
    }
    if (Char == 0) {
        keyboard_ = true;
        keyboardLoop_ = std::make_unique<KeyboardLoop>(*this);
        hot_ = -1;
        SetSelected(0);
        return true;
    }
    for (int i = 0; i < ItemCount(); ++i) {
        if (Item(i)->Enabled() && IsAccel(QChar(Char).toUpper().unicode(), Item(i)->Caption())) {
            EndKeyboardMode();
            Open(i);
            return true;
        }
    }
    return false;
}

// Wraps at both ends: with 4 items, one step back from 0 gives (0 - 1 + 4) % 4 = 3. Disabled items
// are not skipped, so the highlight can rest on one.
int TFormMenuBar::NeighbourOf(int Index, int Step) const {
    const int count = ItemCount();
    return count == 0 ? -1 : (Index + Step + count) % count;
}

bool TFormMenuBar::KeyDown(std::uint16_t Key) {
    switch (Key) {
        case VK_LEFT:
        case VK_RIGHT:
            SetSelected(NeighbourOf(selected_, Key == VK_LEFT ? -1 : 1));
            return true;
        case VK_DOWN:
        case VK_RETURN: {
            // Read before the mode ends, since EndKeyboardMode sets selected_ to -1 and Open would
            // then have nothing to open.
            const int index = selected_;
            EndKeyboardMode();
            Open(index);
            return true;
        }
        case VK_ESCAPE:
        case VK_MENU:
        case VK_F10:
            EndKeyboardMode();
            return true;
        default:
            break;
    }
    // The virtual key codes of the letters equal their upper-case characters, so the key is
    // compared as it stands.
    if (Key >= 'A' && Key <= 'Z') {
        for (int i = 0; i < ItemCount(); ++i) {
            if (Item(i)->Enabled() && IsAccel(QChar(Key).unicode(), Item(i)->Caption())) {
                EndKeyboardMode();
                Open(i);
                return true;
            }
        }
    }
    return true;  // every key belongs to the bar while it is highlighted
}

// Callers use this without knowing the mode, so outside it nothing may change: clearing the
// selection then would wipe the mark of a pressed item or an open drop-down.
void TFormMenuBar::EndKeyboardMode() {
    if (!keyboard_) {
        return;
    }
    keyboard_ = false;
    keyboardLoop_.reset();
    SetSelected(-1);
}

HMENU GetMenu(HWND Window) {
    const TCustomForm* const form = FormOfWindow(Window);
    return form != nullptr && form->Menu() != nullptr ? form->Menu()->Handle() : nullptr;
}

bool DrawMenuBar(HWND Window) {
    TCustomForm* const form = FormOfWindow(Window);
    if (form == nullptr) {
        return false;
    }
    // Layout either reports a new height to the form or repaints the bar itself, so no separate
    // repaint is needed.
    form->MenuBar().Layout();
    return true;
}

// Answers false and leaves Rect alone when the window has no form, Rect is null or the position is
// past the last shown item.
bool MenuBarItemRect(HWND Window, unsigned Position, RECT* Rect) {
    TCustomForm* const form = FormOfWindow(Window);
    if (form == nullptr || Rect == nullptr || int(Position) >= form->MenuBar().ItemCount()) {
        return false;
    }
    const TPoint origin = form->WindowOrigin();
    *Rect = form->MenuBar().ItemRect(int(Position));
    // Moves the rectangle from window to screen coordinates: an item at (4, 23) in a window at
    // (100, 50) comes out at (104, 73).
    OffsetRect(Rect, origin.X, origin.Y);
    return true;
}
