/*
 * Runs an owner-drawn menu as a stack of windows, windows_, from the first menu to the innermost
 * sub-menu; the menu is running as long as the stack is not empty. TrackMenuWindows builds the
 * loop, pumps events until the stack is empty, then replays the kept presses and returns the
 * choice. Input enters at WindowMessage, which shows key and mouse messages to the MSGF_MENU
 * filter before acting on them, while Redirect steers keys to the innermost window and holds back
 * presses meant for others. Closed windows move to closed_ and are freed by a posted call, because
 * a window may be closed from within its own message.
 */
#include "platform/ui/MenuWindowLoop.h"

#include "platform/ui/Application.h"
#include "platform/ui/Control.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/KeyboardMenu.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowHooks.h"
#include "platform/ui/MessageFilter.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/OpenMenus.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowTimers.h"

#include <QtCore/QEventLoop>

#include <utility>

namespace {

// The same id serves on all levels: the window handle tells the timers apart, and WM_TIMER finds
// the level again with LevelOf.
constexpr UINT_PTR kSubMenuTimer = 1;

TMenuWindowDriver& MenuWindowDriver() {
    static TMenuWindowDriver driver;
    return driver;
}

bool IsMenuKeyInput(UINT Msg) {
    return Msg == WM_KEYDOWN || Msg == WM_KEYUP || Msg == WM_CHAR || Msg == WM_SYSKEYDOWN ||
           Msg == WM_SYSKEYUP || Msg == WM_SYSCHAR;
}

bool IsPressMessage(UINT Msg) {
    return Msg == WM_LBUTTONDOWN || Msg == WM_RBUTTONDOWN || Msg == WM_MBUTTONDOWN ||
           Msg == WM_LBUTTONDBLCLK || Msg == WM_RBUTTONDBLCLK || Msg == WM_MBUTTONDBLCLK;
}

bool IsButtonMessage(UINT Msg) {
    return IsPressMessage(Msg) || Msg == WM_LBUTTONUP || Msg == WM_RBUTTONUP || Msg == WM_MBUTTONUP;
}

// Takes null, so the result of Item() can be passed straight in. A disabled item with sub-items
// counts too, so code that opens a sub-menu has to check Enabled() itself.
bool OpensSubMenu(const TMenuItem* Item) {
    return Item != nullptr && Item->Count() > 0;
}

bool CanBeChosen(const TMenuItem* Item) {
    return Item != nullptr && Item->Enabled() && !Item->IsLine() && !OpensSubMenu(Item);
}

// The id goes into the low 16 bits and the flags into the high 16: id 3 with MF_HILITE |
// MF_OWNERDRAW (0x0180) gives 0x01800003. Higher bits of either are cut off.
WPARAM MenuSelectWParam(UINT Id, UINT Flags) {
    return WPARAM((Id & 0xFFFF) | ((Flags & 0xFFFF) << 16));
}

// WM_MENUSELECT's flags for a hot item.
UINT MenuSelectFlags(const TMenuItem* Item) {
    UINT flags = MF_HILITE | MF_OWNERDRAW;
    if (OpensSubMenu(Item)) {
        flags |= MF_POPUP;
    }
    if (!Item->Enabled()) {
        flags |= MF_DISABLED | MF_GRAYED;
    }
    if (Item->Checked()) {
        flags |= MF_CHECKED;
    }
    if (Item->IsLine()) {
        flags |= MF_SEPARATOR;
    }
    return flags;
}

// ItemRect counts from the window's client area, while the placement of a sub-menu works in screen
// coordinates, hence the shift by the client origin.
TRect ScreenRectOf(TMenuWindow* Window, int Position) {
    const TRect item = Window->ItemRect(Position);
    const TPoint origin = Window->ClientOrigin();
    return TRect(item.Left + origin.X, item.Top + origin.Y, item.Right + origin.X,
                 item.Bottom + origin.Y);
}

}  // namespace

TMenuWindowDriver SetMenuWindowDriver(TMenuWindowDriver Driver) {
    return std::exchange(MenuWindowDriver(), std::move(Driver));
}

// While the menu is open, the keys the program receives go to its innermost window, and the
// program losing the activation closes it. A press for another window closes it as well and
// waits, with the button messages behind it, until the menu has returned.
class TMenuLoop::Redirect {
public:
    explicit Redirect(TMenuLoop& Loop)
        : filter_([&Loop](TMessageTarget*& Target, TMessage& Message) {
              const bool menuWindow = dynamic_cast<TMenuWindow*>(Target) != nullptr;
              if (Message.Msg == CM_DEACTIVATE && Target == MessageFilter::ApplicationTarget()) {
                  if (Loop.seesDeactivation_) {
                      Loop.CloseAll();
                  }
              } else if (IsMenuKeyInput(Message.Msg) && Loop.Running() && !menuWindow) {
                  Target = Loop.Innermost();
              } else if (!menuWindow && IsButtonMessage(Message.Msg) &&
                         ((IsPressMessage(Message.Msg) && Loop.Running()) || !Loop.kept_.empty())) {
                  // A press is held back only while the menu runs, but once one is kept, the
                  // button messages behind it are kept as well, even though the menu has closed by
                  // then. Otherwise a release could reach its window before its press. A release
                  // with nothing kept passes through.
                  Loop.CloseAll();
                  Loop.kept_.push_back({Target, Message});
                  return false;
              }
              return true;
          }) {}

private:
    MessageFilter::TScopedFilter filter_;
};

TMenuLoop::TMenuLoop(const TMenuTrack& Track) : track_(Track) {
    OpenWindow(track_.Items, track_.At, track_.Alignment, track_.ParentWindow);
    // With no item to show the loop never starts running: neither the redirection nor the mouse
    // capture is taken.
    if (windows_.empty()) {
        return;
    }
    redirect_ = std::make_unique<Redirect>(*this);
    // A deactivation posted before the menu opened is not this menu's: the posted calls run
    // in order, so this one marks where the menu's own begin.
    MessageQueue::Post([this] { seesDeactivation_ = true; }, this);
    // The menu takes the mouse from whoever held it.
    MouseInput::SetCaptureControl(windows_.front().get());
}

// The order matters. Redirect's filter refers to this loop and goes before the members it reads;
// the posted calls capture this and are withdrawn; as the posted FreeClosed may be among them, it
// is then called directly.
TMenuLoop::~TMenuLoop() {
    CloseAll();
    redirect_.reset();
    MessageQueue::RemovePosted(this);
    FreeClosed();
}

// Any level outside the stack gives nullptr, so callers may ask for Level + 1, or pass on the -1
// of LevelOf, without a check of their own.
TMenuWindow* TMenuLoop::Window(int Level) const {
    return Level >= 0 && Level < WindowCount() ? windows_[std::size_t(Level)].get() : nullptr;
}

int TMenuLoop::LevelOf(const TMenuWindow* Window) const {
    for (int level = 0; level < WindowCount(); ++level) {
        if (windows_[std::size_t(level)].get() == Window) {
            return level;
        }
    }
    return -1;
}

TMenuWindow* TMenuLoop::WindowAtScreen(TPoint Screen) const {
    // The innermost lies on top.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        if ((*it)->HitsScreenPoint(Screen)) {
            return it->get();
        }
    }
    return nullptr;
}

void TMenuLoop::OpenWindow(TMenuItem* Items, TPoint At, TPopupAlignment Alignment,
                           HWND ParentWindow) {
    Present(std::make_unique<TMenuWindow>(Items, ParentWindow), [&](TSize Size) {
        return PlacePopupMenu(At, Size, Alignment, Screen->WorkAreaRect());
    });
}

// The place comes as a function because the size is known only after measuring. A window without
// items is freed on return and never enters windows_.
bool TMenuLoop::Present(std::unique_ptr<TMenuWindow> Window,
                        const std::function<TPoint(TSize)>& Place) {
    Window->MeasureItems();
    if (Window->ItemCount() == 0) {
        return false;
    }
    const TPoint place = Place(TSize{Window->Width(), Window->Height()});
    Window->SetBounds(place.X, place.Y, Window->Width(), Window->Height());
    Window->SetLoop(this);
    // Listed before it is shown, so that a message arriving during Show already finds the window
    // at its level.
    windows_.push_back(std::move(Window));
    windows_.back()->Show();
    if (windows_.size() == 1) {
        // The filter hears that the menu waits for input.
        MSG idle{windows_.front()->Handle(), WM_ENTERIDLE, MSGF_MENU, 0, MouseInput::CursorPos()};
        CallMsgFilter(&idle, MSGF_MENU);
    }
    return true;
}

// Opens the sub-menu of the item that is hot at Level, so the caller has to make the item hot
// first. Without a hot item, or with one that is disabled or has no sub-items, nothing happens.
void TMenuLoop::OpenSubMenu(int Level, bool SelectFirst) {
    TMenuWindow* const parent = Window(Level);
    TMenuItem* const item = parent != nullptr ? parent->Item(parent->HotPosition()) : nullptr;
    if (!OpensSubMenu(item) || !item->Enabled()) {
        return;
    }
    // The sub-menu is dealt with now, so a show delay still running for it must not fire
    // afterwards.
    KillTimer(parent->Handle(), kSubMenuTimer);
    if (TMenuWindow* const open = Window(Level + 1)) {
        // The sub-menu of this very item is already open and stays; opening it by key only adds a
        // hot item if it has none.
        if (open->ParentItem() == item) {
            if (SelectFirst && open->HotPosition() < 0) {
                MoveHot(1);
            }
            return;
        }
        CloseFrom(Level + 1);
    }
    const TRect itemRect = ScreenRectOf(parent, parent->HotPosition());
    const bool shown =
        Present(std::make_unique<TMenuWindow>(item, parent->Handle()), [&](TSize Size) {
            return PlaceSubMenu(parent->BoundsRect(), itemRect, Size, parent->WindowFrameWidth(),
                                Screen->WorkAreaRect());
        });
    // The new window is now the innermost, which is the one MoveHot works on.
    if (shown && SelectFirst) {
        MoveHot(1);
    }
}

// Closes from the innermost window down to Level itself: with three windows open, CloseFrom(1)
// closes levels 2 and 1 and leaves the first. Level 0 ends the menu, and a level beyond the stack
// closes nothing.
void TMenuLoop::CloseFrom(int Level) {
    // Once the stack is empty this is false, so a repeated CloseAll does not tell the owner again.
    const bool ending = Level == 0 && !windows_.empty();
    if (ending) {
        // The owner hears that the menu closes, and the capture goes back.
        TellOwner(MenuSelectWParam(0, 0xFFFF), 0);
        // Marks the capture change as the loop's own. Without it, a WM_CAPTURECHANGED caused by
        // the release would make WindowMessage call CloseAll again in the middle of this close.
        releasing_ = true;
        // If another control has taken the capture meanwhile, it keeps it.
        if (MouseInput::CaptureControl() == windows_.front().get()) {
            MouseInput::SetCaptureControl(nullptr);
        }
        releasing_ = false;
    }
    while (WindowCount() > Level) {
        // Taken off the stack before it is hidden, so code that runs during Hide no longer finds
        // it among the open windows.
        std::unique_ptr<TMenuWindow> window = std::move(windows_.back());
        windows_.pop_back();
        window->SetLoop(nullptr);
        if (window->HandleAllocated()) {
            KillTimer(window->Handle(), kSubMenuTimer);
        }
        // Hidden now (WM_SHOWWINDOW), destroyed once its messages are done (WM_DESTROY).
        window->Hide();
        closed_.push_back(std::move(window));
    }
    if (!closed_.empty()) {
        // Several closes may post this more than once; a later call finds the list empty and does
        // nothing.
        MessageQueue::Post([this] { FreeClosed(); }, this);
    }
}

void TMenuLoop::CloseAll() {
    CloseFrom(0);
}

void TMenuLoop::FreeClosed() {
    // Freeing a window may run code that closes more: the list is taken first.
    auto closed = std::exchange(closed_, {});
    closed.clear();
}

// The filter only gets to see the message: its answer is ignored, and the owner receives the
// original values even if a hook changed or stopped them. An owner handle that belongs to no
// control is skipped.
void TMenuLoop::TellOwner(WPARAM WParam, LPARAM LParam) const {
    MSG select{track_.Owner, WM_MENUSELECT, WParam, LParam, MouseInput::CursorPos()};
    CallMsgFilter(&select, MSGF_MENU);
    if (TWinControl* const owner = WindowHandles::ControlOf(track_.Owner)) {
        owner->Perform(WM_MENUSELECT, WParam, LParam);
    }
}

// Setting the position that is already hot does nothing, so the owner is not told twice in a row.
// A position without an item is set on the window, but the owner hears nothing of it.
void TMenuLoop::SetHot(int Level, int Position) {
    TMenuWindow* const window = Window(Level);
    if (window == nullptr || window->HotPosition() == Position) {
        return;
    }
    window->SetHotPosition(Position);
    TMenuItem* const item = window->Item(Position);
    if (item == nullptr) {
        return;
    }
    // An item with a sub-menu is named by its position, any other by its command.
    const UINT id = OpensSubMenu(item) ? UINT(Position) : item->Command();
    TellOwner(MenuSelectWParam(id, MenuSelectFlags(item)), LPARAM(window->ParentItem()->Handle()));
}

// Level must be an open window and Position one of its items; HandleMouse calls this only after
// finding both under the cursor.
void TMenuLoop::Hover(int Level, int Position) {
    TMenuWindow* const window = Window(Level);
    TMenuItem* const item = window->Item(Position);
    if (TMenuWindow* const open = Window(Level + 1);
        open != nullptr && open->ParentItem() != item) {
        // The open sub-menu belongs to another item, so it goes at once, with whatever is open
        // beneath it.
        CloseFrom(Level + 1);
    }
    if (window->HotPosition() == Position) {
        return;  // a move within the hot item leaves its show delay running
    }
    SetHot(Level, Position);
    // A delay still running was started for the item just left. Restarting it gives this item its
    // own full 400 ms.
    KillTimer(window->Handle(), kSubMenuTimer);
    if (OpensSubMenu(item) && item->Enabled() && Window(Level + 1) == nullptr) {
        SetTimer(window->Handle(), kSubMenuTimer, kMenuShowDelay);
    }
}

// Moves the hot item of the innermost window, wrapping at both ends and passing over separators;
// disabled items can become hot.
void TMenuLoop::MoveHot(int Step) {
    TMenuWindow* const window = Innermost();
    const int count = window != nullptr ? window->ItemCount() : 0;
    int position = window != nullptr ? window->HotPosition() : -1;
    for (int tried = 0; tried < count; ++tried) {
        // With 4 items, a step of 1 from position 3 gives (3 + 1 + 4) % 4 = 0, and a step of -1
        // from 0 gives 3; adding count keeps the dividend from going negative. With nothing hot,
        // the search starts at the first or the last item. At most count tries are made, so a menu
        // of separators alone ends the loop too.
        position = position < 0 ? (Step > 0 ? 0 : count - 1) : (position + Step + count) % count;
        if (!window->Item(position)->IsLine()) {
            SetHot(WindowCount() - 1, position);
            return;
        }
    }
}

// Later calls of CloseAll leave chosen_ as it is, so the choice outlasts the clean-up in
// TrackMenuWindows.
void TMenuLoop::Choose(TMenuItem* Item) {
    chosen_ = Item;
    CloseAll();
}

void TMenuLoop::Activate(int Level, int Position, bool SelectFirst) {
    TMenuItem* const item = Window(Level)->Item(Position);
    // Has to come before OpenSubMenu, which works from the hot item. A disabled item only becomes
    // hot, and the menu stays open.
    SetHot(Level, Position);
    if (OpensSubMenu(item)) {
        OpenSubMenu(Level, SelectFirst);
    } else if (CanBeChosen(item)) {
        Choose(item);
    }
}

// True means that the caller must do nothing more with the message: either a hook stopped it or no
// window is open any longer.
bool TMenuLoop::Filtered(TMenuWindow* Window, TMessage& Message, TPoint Screen) {
    MSG message{Window->Handle(), Message.Msg, Message.WParam, Message.LParam, Screen};
    if (CallMsgFilter(&message, MSGF_MENU)) {
        Message.Result = 1;
        return true;
    }
    // Only wParam is taken back, so a hook can turn one key into another, but its changes to the
    // message number or the position have no effect.
    Message.WParam = message.wParam;
    return !Running();  // a hook may have closed the menu
}

void TMenuLoop::WindowMessage(TMenuWindow* Window, TMessage& Message) {
    switch (Message.Msg) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (!Filtered(Window, Message, MouseInput::CursorPos())) {
                HandleKeyDown(Message);
            }
            return;
        case WM_CHAR:
        case WM_SYSCHAR:
            if (!Filtered(Window, Message, MouseInput::CursorPos())) {
                HandleChar(Message);
            }
            return;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            // A release does nothing in the menu, whatever the filter answers; it is passed along
            // only for the hooks to see.
            Filtered(Window, Message, MouseInput::CursorPos());
            Message.Result = 1;
            return;
        case WM_TIMER:
            if (Message.WParam == kSubMenuTimer) {
                // Killed on its first tick, so the delay opens the sub-menu once and does not
                // repeat.
                KillTimer(Window->Handle(), kSubMenuTimer);
                OpenSubMenu(LevelOf(Window), false);
            }
            return;
        case WM_CANCELMODE:
            CloseAll();
            return;
        case WM_CAPTURECHANGED:
            if (!releasing_) {
                CloseAll();
            }
            return;
        default:
            // Whatever is not handled above is read as a mouse message with a position in LParam,
            // so the window should pass on nothing else.
            HandleMouse(Window, Message);
            return;
    }
}

// The first window holds the capture, so it can receive messages for a cursor that is over another
// menu window. The position is therefore turned into screen coordinates and looked up afresh among
// all open windows.
void TMenuLoop::HandleMouse(TMenuWindow* Window, TMessage& Message) {
    const TWMMouse mouse(Message);
    const TPoint screen = Window->ClientToScreen(TPoint(mouse.XPos(), mouse.YPos()));
    TMenuWindow* const target = WindowAtScreen(screen);
    Message.Result = 1;
    // Hooks are given the window under the cursor, and the receiving window only when the cursor
    // is over none.
    if (Filtered(target != nullptr ? target : Window, Message, screen)) {
        return;
    }
    const int level = LevelOf(target);
    // A separator is no item to the mouse.
    int position = target != nullptr ? target->ItemAt(target->ScreenToClient(screen)) : -1;
    if (position >= 0 && target->Item(position)->IsLine()) {
        position = -1;
    }
    switch (Message.Msg) {
        case WM_MOUSEMOVE:
            if (position >= 0) {
                Hover(level, position);
                // Dragged onto an item with the button of the press that opened the menu
                // held: its release chooses, as a click on the menu would.
                pressed_ = pressed_ || (Message.WParam & (MK_LBUTTON | MK_RBUTTON)) != 0;
            }
            return;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
            if (target == nullptr) {
                KeepPressOutside(Message, screen);
                return;
            }
            pressed_ = true;
            if (position >= 0) {
                Hover(level, position);
                // A click does not wait for the show delay: Hover may just have started the timer,
                // and OpenSubMenu stops it.
                if (OpensSubMenu(target->Item(position))) {
                    OpenSubMenu(level, false);
                }
            }
            return;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
            // Only a release after a press on the menu, or at the end of a drag onto it,
            // chooses: the release of the press that opened the menu, where it was, does not.
            if (pressed_ && CanBeChosen(target != nullptr ? target->Item(position) : nullptr)) {
                Choose(target->Item(position));
            }
            return;
        // The middle button's release ends here: the filter has seen it, but it chooses nothing.
        default:
            return;
    }
}

void TMenuLoop::KeepPressOutside(TMessage& Message, TPoint Screen) {
    // Closing comes first, so that the menu's windows are hidden and the capture is given back
    // before the control under the cursor is looked up.
    CloseAll();
    TControl* const under = MouseInput::FindControlAtScreen(Screen, true);
    // Messages are kept for windows only: a control that is no TWinControl hands the press to its
    // parent. With nothing there, or only a menu window, the press is dropped and just ends the
    // menu.
    TWinControl* const window =
        under == nullptr || dynamic_cast<TMenuWindow*>(under) != nullptr ? nullptr
        : dynamic_cast<TWinControl*>(under) != nullptr ? static_cast<TWinControl*>(under)
                                                       : under->Parent();
    if (window != nullptr) {
        const TPoint client = window->ScreenToClient(Screen);
        // The position was relative to the menu window that received the press, so it is rebuilt
        // for the window that will get it.
        kept_.push_back(
            {window, TMessage{Message.Msg, Message.WParam, MakeMousePos(client.X, client.Y), 0}});
    }
}

void TMenuLoop::ReplayPresses() {
    // The list is emptied before posting, because Redirect holds back button messages as long as
    // kept_ has entries. The order is kept, so a press is posted before its release.
    for (const TKeptMessage& kept : std::exchange(kept_, {})) {
        // The targets are bare pointers, and code run since the press may have removed them, so
        // each is checked before it is used.
        if (IsMessageTarget(kept.Target)) {
            PostMessage(kept.Target, kept.Message.Msg, kept.Message.WParam, kept.Message.LParam);
        }
    }
}

// Works on the innermost window, with the key as the hooks left it. Result 1 marks the key as used
// up.
void TMenuLoop::HandleKeyDown(TMessage& Message) {
    const int level = WindowCount() - 1;
    TMenuWindow* const window = Innermost();
    Message.Result = 1;
    switch (Message.WParam) {
        case VK_DOWN:
            MoveHot(1);
            return;
        case VK_UP:
            MoveHot(-1);
            return;
        case VK_RIGHT:
            OpenSubMenu(level, true);
            return;
        case VK_LEFT:
            // Left goes back one level but does not close the first window, unlike Escape, which
            // at level 0 ends the menu.
            if (level > 0) {
                CloseFrom(level);
            }
            return;
        case VK_RETURN:
            if (window->HotPosition() >= 0) {
                Activate(level, window->HotPosition(), true);
            }
            return;
        case VK_ESCAPE:
            CloseFrom(level);
            return;
        case VK_MENU:
            // Alt leaves the menu at once, whatever is open; its release starts nothing.
            CloseAll();
            KeyboardMenu::AltUsed();
            return;
        default:
            Message.Result = 0;  // its character follows
            return;
    }
}

// The first item whose caption matches wins, so a later one with the same accelerator is not
// reached. The character counts as handled even when no item matches.
void TMenuLoop::HandleChar(TMessage& Message) {
    const int level = WindowCount() - 1;
    TMenuWindow* const window = Innermost();
    const Char typed(char16_t(Message.WParam));
    Message.Result = 1;
    for (int position = 0; position < window->ItemCount(); ++position) {
        if (IsAccel(typed, window->Item(position)->Caption())) {
            Activate(level, position, true);
            return;
        }
    }
}

TMenuItem* TrackMenuWindows(const TMenuTrack& Track) {
    TMenuLoop loop(Track);
    // Declared after the loop and so destroyed before it, since its callback refers to the loop.
    const OpenMenus::TOpenMenu open(OpenMenus::HoldersOf(Track.Items, Track.Owner),
                                    [&loop] { loop.CloseAll(); });
    if (const TMenuWindowDriver driver = MenuWindowDriver()) {
        driver(loop);
    } else {
        QEventLoop events;
        while (loop.Running()) {
            // Leaves with windows possibly still open; the CloseAll after the loop takes care of
            // them, as it does after a driver that returns early.
            if (Application != nullptr && Application->Terminated()) {
                break;
            }
            // Every event may end the menu; the calls of worker threads are served too.
            events.processEvents(QEventLoop::WaitForMoreEvents);
            MessageQueue::Serve();
        }
    }
    loop.CloseAll();
    loop.ReplayPresses();
    return loop.Chosen();
}
