#include "platform/ui/ControlHost.h"

#include "platform/ui/Application.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Forms.h"
#include "platform/ui/HintManager.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/KeyboardMenu.h"
#include "platform/ui/MessageFilter.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/NonClientHit.h"
#include "platform/ui/WindowDrawing.h"
#include "platform/ui/WindowPaint.h"

#include <QtCore/QPointer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QEnterEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPaintEvent>
#include <QtGui/QPointingDevice>
#include <QtGui/QStyleHints>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>

#include <utility>

namespace {

constexpr LPARAM kAltKeyData = LPARAM(1) << 29;
constexpr LPARAM kReleasedKeyData = LPARAM(1) << 31;

TPoint ScreenPosOf(const QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    return TPoint(global.x(), global.y());
}

// Qt delivers the second press of a double click as a press followed by a double-click
// event; the platform sends one double-click message instead. The press is recognised as the
// second one by its timing and place, and the double-click event after it is dropped.
class DoubleClickDetector {
public:
    enum class Kind { Single, Double, Drop };

    Kind Classify(const QMouseEvent* event) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            if (dropNext_) {
                dropNext_ = false;
                return Kind::Drop;
            }
            return Kind::Double;
        }
        if (event->type() != QEvent::MouseButtonPress) {
            return Kind::Single;
        }
        const QPoint global = event->globalPosition().toPoint();
        const QStyleHints* const hints = QGuiApplication::styleHints();
        const bool second =
            hasLast_ && event->button() == lastButton_ &&
            event->timestamp() - lastTime_ <= std::uint64_t(hints->mouseDoubleClickInterval()) &&
            (global - lastPos_).manhattanLength() <= hints->mouseDoubleClickDistance();
        if (second) {
            hasLast_ = false;
            dropNext_ = true;
            return Kind::Double;
        }
        hasLast_ = true;
        dropNext_ = false;
        lastButton_ = event->button();
        lastTime_ = event->timestamp();
        lastPos_ = global;
        return Kind::Single;
    }

private:
    bool hasLast_ = false;
    bool dropNext_ = false;
    Qt::MouseButton lastButton_ = Qt::NoButton;
    std::uint64_t lastTime_ = 0;
    QPoint lastPos_;
};

DoubleClickDetector doubleClicks;

UINT MouseMessageOf(const QMouseEvent* event, bool doubleClick) {
    static constexpr UINT kDown[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    int button = 0;
    switch (event->button()) {
        case Qt::RightButton:
            button = 1;
            break;
        case Qt::MiddleButton:
            button = 2;
            break;
        default:
            break;
    }
    if (doubleClick) {
        return kDown[button] + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN);
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            return kDown[button];
        case QEvent::MouseButtonRelease:
            return kDown[button] + (WM_LBUTTONUP - WM_LBUTTONDOWN);
        default:
            return WM_MOUSEMOVE;
    }
}

// The window control that receives a mouse message for Control: itself when windowed, else
// its parent (which passes it on).
TWinControl* WindowOf(TControl* Control) {
    if (auto* const windowed = dynamic_cast<TWinControl*>(Control)) {
        return windowed;
    }
    return Control->Parent();
}

// Where an input message from the window system went after the get-message filters.
enum class InputRoute { Control, Elsewhere, Stopped };

bool IsKeyInput(UINT Msg) {
    return Msg == WM_KEYDOWN || Msg == WM_KEYUP || Msg == WM_CHAR || Msg == WM_SYSKEYDOWN ||
           Msg == WM_SYSKEYUP || Msg == WM_SYSCHAR;
}

// Dispatches the message to Control through the filters, which may send it elsewhere or stop
// it. A stopped message counts as handled (Result 1): it types no characters. A key that stays
// with Control goes to it reflected first (CN_...): a non-zero answer, or the control gone
// while answering, takes the key.
InputRoute DispatchInput(TControl* Control, TMessage& Message) {
    TMessageTarget* target = Control;
    if (!MessageFilter::Run(target, Message)) {
        Message.Result = 1;
        return InputRoute::Stopped;
    }
    if (target == Control) {
        if (IsKeyInput(Message.Msg) &&
            (Control->Perform(CN_BASE + Message.Msg, Message.WParam, Message.LParam) != 0 ||
             !IsMessageTarget(Control))) {
            Message.Result = 1;
            return InputRoute::Control;
        }
        target->WindowProc(Message);
        return InputRoute::Control;
    }
    if (IsMessageTarget(target)) {
        target->WindowProc(Message);
    }
    return InputRoute::Elsewhere;
}

// ssTouch or ssPen for mouse events Qt made from touch or tablet input.
TShiftState PointerKindOf(const QMouseEvent* Event) {
    switch (Event->pointerType()) {
        case QPointingDevice::PointerType::Finger:
            return ssTouch;
        case QPointingDevice::PointerType::Pen:
        case QPointingDevice::PointerType::Eraser:
            return ssPen;
        default:
            return 0;
    }
}

void NoteButtonState(const QMouseEvent* Event) {
    const Qt::MouseButtons held = Event->buttons();
    NoteKeyState(VK_LBUTTON, held.testFlag(Qt::LeftButton));
    NoteKeyState(VK_RBUTTON, held.testFlag(Qt::RightButton));
    NoteKeyState(VK_MBUTTON, held.testFlag(Qt::MiddleButton));
}

bool IsButtonPress(UINT Msg) {
    return Msg == WM_LBUTTONDOWN || Msg == WM_RBUTTONDOWN || Msg == WM_MBUTTONDOWN ||
           Msg == WM_LBUTTONDBLCLK || Msg == WM_RBUTTONDBLCLK || Msg == WM_MBUTTONDBLCLK;
}

// A press on an inactive form's window activates the form, unless WM_MOUSEACTIVATE refuses;
// true when the answer eats the press.
bool ClickActivate(TWinControl* Window, UINT Msg) {
    TCustomForm* const form = GetParentForm(Window);
    if (form == nullptr || form->Active() || !form->Showing()) {
        return false;
    }
    const LRESULT answer =
        form->Perform(WM_MOUSEACTIVATE, 0, LPARAM(HTCLIENT) | (LPARAM(Msg) << 16));
    if (answer != MA_NOACTIVATE && answer != MA_NOACTIVATEANDEAT) {
        form->Activate(WA_CLICKACTIVE);
    }
    return answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT;
}

// The control of the window's form that has the focus, else the window itself.
TControl* FocusedControlOf(TWinControl* Window) {
    TCustomForm* const form = GetParentForm(Window);
    if (form != nullptr && form->Active() && form->FocusedControl() != nullptr) {
        return form->FocusedControl();
    }
    return Window;
}

// The window whose context menu Qt asked for on a right press: it opens on the release, after
// WM_RBUTTONUP as on the platform, so the menu never opens under a held button (whose release
// would choose in it).
QPointer<QWidget>& ContextMenuOnRelease() {
    static QPointer<QWidget> window;
    return window;
}

void RequestContextMenu(TWinControl* Control, QPoint Global) {
    GuardedCall([&] { Control->Perform(WM_CONTEXTMENU, 0, MakeMousePos(Global.x(), Global.y())); },
                Control);
}

// CM_MOUSEWHEEL from Control up through its parents until one answers; the answer.
LRESULT PassWheelUp(TControl* Control, WPARAM WParam, LPARAM LParam) {
    for (; Control != nullptr; Control = Control->Parent()) {
        if (const LRESULT answer = Control->Perform(CM_MOUSEWHEEL, WParam, LParam)) {
            return answer;
        }
    }
    return 0;
}

}  // namespace

namespace {

std::uint64_t NextPaintStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

ControlHost::ControlHost(TWinControl* Control) : control_(Control), paintStamp_(NextPaintStamp()) {}

ControlHost::~ControlHost() {
    WindowHandles::Unregister(handle_);
}

void ControlHost::Detach() {
    control_ = nullptr;
    WindowHandles::Unregister(handle_);
}

ControlHost* ControlHost::FromWidget(QWidget* Widget) {
    return dynamic_cast<ControlHost*>(Widget);
}

WindowPaint* ControlHost::BeginWindowPaint() {
    if (!paint_ && paintRegion_) {
        // A native widget has painted itself by now; plain windows draw on an image first,
        // unless they paint the whole client area on a memory context of their own anyway.
        const bool ownBuffer = control_->DoubleBuffered() && !control_->PaintsFrameFirst();
        paint_ = std::make_unique<WindowPaint>(Widget(), handle_, *paintRegion_,
                                               !IsNative() && !ownBuffer, control_->ClientInset(),
                                               control_->WidgetOrigin());
    }
    return paint_.get();
}

HDC ControlHost::WindowContext(bool WholeWindow) {
    if (control_ == nullptr) {
        return nullptr;
    }
    if (WindowPaint* const paint = BeginWindowPaint()) {
        return WholeWindow ? paint->WindowDc() : paint->Dc();
    }
    if (!drawing_) {
        drawing_ = std::make_unique<WindowDrawing>();
    }
    const TRect inset = control_->ClientInset();
    const TPoint origin = control_->WidgetOrigin();
    return drawing_->Begin(
        Widget(), handle_,
        WholeWindow ? TPoint(-origin.X, -origin.Y) : TPoint(inset.Left, inset.Top));
}

bool ControlHost::ReleaseWindowContext(HDC Dc) {
    if (paint_ && (Dc == paint_->Dc() || Dc == paint_->WindowDc())) {
        return true;
    }
    return drawing_ && drawing_->End(Widget(), Dc);
}

void ControlHost::Invalidate(const QRegion& Region) {
    paintStamp_ = NextPaintStamp();
    if (drawing_) {
        drawing_->Drop(Region);
    }
    Widget()->update(Region);
}

bool ControlHost::EndWindowPaint() {
    if (!paint_) {
        return false;
    }
    paint_.reset();
    return true;
}

void ControlHost::DispatchPaint(const QRegion& Region) {
    paintRegion_ = Region;
    if (control_->PaintsFrameFirst() && !IsNative()) {
        GuardedCall([this] { control_->PaintFrameAndBackground(); }, control_);
    }
    GuardedCall([this] { control_->Perform(WM_PAINT); }, control_);
    if (drawing_ && !drawing_->Empty()) {
        if (WindowPaint* const paint = BeginWindowPaint()) {
            paint->PaintOver(*drawing_);
        }
    }
    // A handler that failed or forgot EndPaint still shows what it drew.
    paint_.reset();
    paintRegion_.reset();
    // Each change checks its window again: one change may end the window.
    for (const auto& change : std::exchange(afterPaint_, {})) {
        GuardedCall(change);
    }
}

void ControlHost::AfterPaint(std::function<void()> Change) {
    if (Painting()) {
        afterPaint_.push_back(std::move(Change));
    } else {
        Change();
    }
}

void ControlHost::Setup() {
    handle_ = WindowHandles::Register(this);
    QWidget* const widget = Widget();
    widget->setMouseTracking(true);
    if (!IsNative()) {
        // The control layer decides who gets the focus.
        widget->setFocusPolicy(Qt::NoFocus);
    }
}

bool ControlHost::CallDefault() {
    QEvent* const event = currentEvent_;
    if (event == nullptr || !IsNative()) {
        return false;
    }
    currentEvent_ = nullptr;  // the widget handles each event once
    return BaseEvent(event);
}

bool ControlHost::Dispatch(QEvent* Event) {
    if (control_ == nullptr || control_->HasState(csDestroying)) {
        return false;
    }
    QPointer<QWidget> alive(Widget());
    QEvent* const outer = currentEvent_;
    currentEvent_ = Event;
    bool handled = true;
    switch (Event->type()) {
        case QEvent::Paint:
            DispatchPaint(static_cast<QPaintEvent*>(Event)->region());
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            DispatchMouse(static_cast<QMouseEvent*>(Event));
            break;
        case QEvent::Wheel:
            DispatchWheel(static_cast<QWheelEvent*>(Event));
            break;
        case QEvent::Enter: {
            const QPoint global = static_cast<QEnterEvent*>(Event)->globalPosition().toPoint();
            MouseInput::SetCursorPos(TPoint(global.x(), global.y()));
            GuardedCall([] {
                MouseInput::SetMouseControl(
                    MouseInput::FindControlAtScreen(MouseInput::CursorPos(), true));
            });
            handled = false;
            break;
        }
        case QEvent::Leave:
            GuardedCall([this] { MouseInput::HostLeft(control_); });
            handled = false;
            break;
        case QEvent::KeyPress:
            DispatchKeyPress(static_cast<QKeyEvent*>(Event));
            break;
        case QEvent::KeyRelease:
            DispatchKeyRelease(static_cast<QKeyEvent*>(Event));
            break;
        case QEvent::FocusIn:
            GuardedCall([this] { control_->Perform(WM_SETFOCUS); }, control_);
            handled = currentEvent_ == nullptr;  // the native widget already had it
            break;
        case QEvent::FocusOut:
            // Qt has made the receiving widget the focus widget by now: WParam names it.
            GuardedCall(
                [this] {
                    control_->Perform(
                        WM_KILLFOCUS,
                        WPARAM(WindowHandles::HandleOfWidget(QApplication::focusWidget())));
                },
                control_);
            handled = currentEvent_ == nullptr;
            break;
        case QEvent::ContextMenu: {
            const auto* const request = static_cast<QContextMenuEvent*>(Event);
            if (request->reason() == QContextMenuEvent::Mouse && GetKeyState(VK_RBUTTON) < 0) {
                ContextMenuOnRelease() = Widget();
            } else {
                RequestContextMenu(control_, request->globalPos());
            }
            Event->accept();
            break;
        }
        default:
            handled = DispatchTopLevel(Event);
            break;
    }
    if (alive.isNull()) {
        return true;  // a handler freed the control: Qt must not touch the widget again
    }
    currentEvent_ = outer;
    return handled;
}

bool ControlHost::DispatchTopLevel(QEvent* Event) {
    if (!control_->StandsAlone()) {
        return false;
    }
    switch (Event->type()) {
        case QEvent::Resize:
            if (drawing_) {
                drawing_->Drop(QRegion(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            }
            [[fallthrough]];
        case QEvent::Move:
            GuardedCall([this] { control_->HostGeometryChanged(); }, control_);
            return false;
        case QEvent::Close:
            // The form decides: it hides, frees itself or stays.
            GuardedCall([this] { control_->Perform(WM_CLOSE); }, control_);
            Event->ignore();
            return true;
        case QEvent::WindowActivate:
            if (auto* const form = dynamic_cast<TCustomForm*>(control_)) {
                GuardedCall([form] { form->WindowActivated(); }, form);
            }
            return false;
        case QEvent::WindowStateChange:
            if (auto* const form = dynamic_cast<TCustomForm*>(control_)) {
                GuardedCall([form] { form->WindowStateChanged(); }, form);
            }
            return false;
        default:
            return false;
    }
}

void ControlHost::DispatchMouse(QMouseEvent* Event) {
    const DoubleClickDetector::Kind kind = doubleClicks.Classify(Event);
    if (kind == DoubleClickDetector::Kind::Drop) {
        Event->accept();
        return;
    }
    const TPoint screen = ScreenPosOf(Event);
    MouseInput::SetCursorPos(screen);
    SetCurrentShiftState(ShiftStateFromQt(Event->modifiers(), Qt::NoButton));
    SetPointerShiftState(PointerKindOf(Event));
    NoteButtonState(Event);
    const UINT msg = MouseMessageOf(Event, kind == DoubleClickDetector::Kind::Double);
    const WPARAM keys =
        MouseKeysFromShiftState(ShiftStateFromQt(Event->modifiers(), Event->buttons()));
    GuardedCall(
        [&] {
            if (DragDrop::HandleMouse(msg, screen) ||
                NonClientHit::HandleSizing(msg, keys, screen)) {
                return;
            }
            if (IsButtonPress(msg)) {
                KeyboardMenu::NoteMousePress();
                QPointer<QWidget> pressed(Widget());
                if (ClickActivate(control_, msg) || pressed.isNull() || control_ == nullptr) {
                    return;  // eaten, or an activation handler took the window away
                }
            }
            HintManager::MouseActivity(msg);
            // A control holding the capture gets the message wherever the cursor is; else
            // the window its hit test names does (and passes it to a windowless child).
            TControl* const capture = MouseInput::CaptureControl();
            TWinControl* const target = capture != nullptr && WindowOf(capture) != nullptr
                                            ? WindowOf(capture)
                                            : NonClientHit::RoutePress(control_, msg, screen);
            if (target == nullptr) {
                return;  // the press sizes the window
            }
            const TPoint client = target->ScreenToClient(screen);
            QPointer<QWidget> alive(Widget());
            TMessage message{msg, keys, MakeMousePos(client.X, client.Y), 0};
            DispatchInput(target, message);
            if (msg == WM_MOUSEMOVE && !alive.isNull()) {
                MouseInput::SetMouseControl(MouseInput::FindControlAtScreen(screen, true));
                HintManager::MouseMoved();
            }
        },
        control_);
    if (msg == WM_RBUTTONDOWN || msg == WM_RBUTTONDBLCLK) {
        ContextMenuOnRelease() = nullptr;  // a press whose release never came asks no more
    } else if (msg == WM_RBUTTONUP) {
        const ControlHost* const asked = FromWidget(std::exchange(ContextMenuOnRelease(), nullptr));
        if (asked != nullptr && asked->Control() != nullptr) {
            RequestContextMenu(asked->Control(), QPoint(screen.X, screen.Y));
        }
    }
    Event->accept();
}

void ControlHost::DispatchWheel(QWheelEvent* Event) {
    const QPoint global = Event->globalPosition().toPoint();
    const TShiftState shift = ShiftStateFromQt(Event->modifiers(), Event->buttons());
    const WPARAM wParam = MakeWheelWParam(MouseKeysFromShiftState(shift), Event->angleDelta().y());
    const LPARAM pos = MakeMousePos(global.x(), global.y());
    GuardedCall(
        [&] {
            // The focused control and its parents may take the turn first; unanswered it goes
            // to the window under the cursor.
            if (PassWheelUp(FocusedControlOf(control_), wParam, pos) == 0) {
                control_->Perform(WM_MOUSEWHEEL, wParam, pos);
            }
        },
        control_);
    Event->accept();
}

void ControlHost::DispatchKeyPress(QKeyEvent* Event) {
    SetCurrentShiftState(ShiftStateFromQt(Event->modifiers(), Qt::NoButton));
    NoteModifierKey(Event);
    HintManager::MouseActivity(WM_KEYDOWN);
    const std::uint16_t key = VirtualKeyFromQt(Event->key(), Event->modifiers());
    NoteKeyState(key, true);
    KeyboardMenu::NoteKeyDown(key, Event->isAutoRepeat());
    const TShiftState shift = CurrentShiftState();
    const bool alt = (shift & ssAlt) != 0;
    const LPARAM keyData = (alt ? kAltKeyData : 0) |
                           (Event->isAutoRepeat() ? kPreviousDownKeyData : 0) |
                           ScanCodeKeyData(key, Event->modifiers().testFlag(Qt::KeypadModifier));
    QPointer<QWidget> alive(Widget());
    const auto gone = [&] { return alive.isNull() || control_ == nullptr; };
    bool consumed = false;
    // A key a filter sent elsewhere is not this window's: its native widget leaves it alone.
    bool elsewhere = false;
    const String typed = CharCodesOfKey(key, shift, Event->text());
    String chars = typed;
    GuardedCall(
        [&] {
            if (key != 0) {
                TMessage down{alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, keyData, 0};
                elsewhere = DispatchInput(control_, down) == InputRoute::Elsewhere;
                consumed = down.Result != 0;
            }
            // The characters of the key follow unless the key was consumed.
            for (qsizetype i = 0; !consumed && !gone() && i < chars.size(); ++i) {
                TMessage message{alt ? WM_SYSCHAR : WM_CHAR, chars[i].unicode(), keyData, 0};
                elsewhere = DispatchInput(control_, message) == InputRoute::Elsewhere || elsewhere;
                consumed = message.Result != 0;
                chars[i] = QChar(char16_t(message.WParam));
            }
        },
        control_);
    if (!consumed && !elsewhere && !gone() && IsNative() && !HandlesKeysInMessages()) {
        // The native widget gets the key, with the characters the handlers left when they
        // changed any.
        QKeyEvent passed(Event->type(), Event->key(), Event->modifiers(),
                         chars == typed ? Event->text() : chars, Event->isAutoRepeat(),
                         ushort(Event->count()));
        BaseEvent(&passed);
    }
    Event->accept();
}

void ControlHost::DispatchKeyRelease(QKeyEvent* Event) {
    SetCurrentShiftState(ShiftStateFromQt(Event->modifiers(), Qt::NoButton));
    NoteModifierKey(Event);
    const std::uint16_t key = VirtualKeyFromQt(Event->key(), Event->modifiers());
    // Alt's own release is a system key, as its press was.
    const bool alt = (CurrentShiftState() & ssAlt) != 0 || key == VK_MENU;
    NoteKeyState(key, false);
    const bool altAlone = KeyboardMenu::AltReleasedAlone(key);
    const LPARAM keyData = (alt ? kAltKeyData : 0) | kPreviousDownKeyData | kReleasedKeyData |
                           ScanCodeKeyData(key, Event->modifiers().testFlag(Qt::KeypadModifier));
    QPointer<QWidget> alive(Widget());
    bool consumed = false;
    if (key != 0) {
        GuardedCall(
            [&] {
                TMessage up{alt ? WM_SYSKEYUP : WM_KEYUP, key, keyData, 0};
                consumed = DispatchInput(control_, up) != InputRoute::Control || up.Result != 0;
                // Alt pressed and released with no key between opens the keyboard menu.
                if (!consumed && altAlone && !alive.isNull() && control_ != nullptr) {
                    consumed = KeyboardMenu::OfferMenuKey(control_, VK_MENU);
                }
            },
            control_);
    }
    if (!consumed && !alive.isNull() && control_ != nullptr && IsNative() &&
        !HandlesKeysInMessages()) {
        BaseEvent(Event);
    }
    Event->accept();
}
