/*
 * Builds Qt mouse, wheel, key and leave events and hands them over with sendEvent, so their
 * handlers have run by the time a call returns. Mouse positions go from client to screen to window
 * coordinates on the way to the top-level window, while keys go straight to the control's own
 * widget. The mouse calls share the set of held buttons and a made-up clock, both of which outlive
 * a single call or test. A press or release updates that set before its event is built. Work that
 * is only posted waits for ProcessEvents.
 */
#include "tests/kit/UiInput.h"

#include "platform/ui/Forms.h"
#include "platform/ui/KeyMapping.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPointingDevice>
#include <QtGui/QWheelEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

namespace {

// Buttons down after the latest press or release. Moves and wheel turns carry the set too, so a
// move between press and release is a drag. ClickMenuAction neither reads nor changes it.
Qt::MouseButtons pressedButtons;
// Event times in ms. Separate clicks lie far apart, so that only DoubleClick makes doubles.
std::uint64_t eventTime = 0;
// Added before a press: two plain clicks are stamped 10000 and 20000, while the presses of a first
// DoubleClick are stamped 10000 and 10020.
constexpr std::uint64_t kApart = 10000;
constexpr std::uint64_t kWithinDoubleClick = 20;

Qt::MouseButton QtButton(TMouseButton Button) {
    switch (Button) {
        case mbRight:
            return Qt::RightButton;
        case mbMiddle:
            return Qt::MiddleButton;
        default:
            return Qt::LeftButton;
    }
}

// The top-level widget the control's pixels are in.
QWidget* TopLevelOf(TControl* Control) {
    // A control that is no TWinControl has no widget of its own and is drawn in its parent's, so
    // it must have a parent here.
    TWinControl* windowed = dynamic_cast<TWinControl*>(Control);
    if (windowed == nullptr) {
        windowed = Control->Parent();
    }
    return windowed->Widget()->window();
}

// The device a mouse event comes from: a mouse, or the touch screen or pen Shift names. The
// devices belong to the application object (Qt's devices must go before it does).
const QPointingDevice* DeviceOf(TShiftState Shift) {
    // The QPointer turns null when the application object deletes the device, so a later
    // application gets a new device instead of a dangling pointer.
    static QPointer<QPointingDevice> touch;
    static QPointer<QPointingDevice> pen;
    const auto make = [](QPointer<QPointingDevice>& device, const QString& name, qint64 id,
                         QInputDevice::DeviceType type, QPointingDevice::PointerType pointer) {
        if (device.isNull()) {
            device = new QPointingDevice(name, id, type, pointer,
                                         QInputDevice::Capability::Position, 1, 1, QString(),
                                         QPointingDeviceUniqueId(), QCoreApplication::instance());
        }
        return device.data();
    };
    // Touch is tested first and wins when Shift has both flags.
    if ((Shift & ssTouch) != 0) {
        return make(touch, QStringLiteral("kit touch screen"), 9001,
                    QInputDevice::DeviceType::TouchScreen, QPointingDevice::PointerType::Finger);
    }
    if ((Shift & ssPen) != 0) {
        return make(pen, QStringLiteral("kit pen"), 9002, QInputDevice::DeviceType::Stylus,
                    QPointingDevice::PointerType::Pen);
    }
    return QPointingDevice::primaryPointingDevice();
}

// Sends the event to the window's QWindow, as the window system does, or to the widget at Local
// when the window has none yet.
void SendToWindow(QWidget* Window, QPoint Local, QEvent* Event) {
    if (QWindow* const handle = Window->windowHandle()) {
        QCoreApplication::sendEvent(handle, Event);
    } else {
        QWidget* const target = Window->childAt(Local);
        QCoreApplication::sendEvent(target != nullptr ? target : Window, Event);
    }
}

// The caller must have updated pressedButtons already: Qt expects a press event's button set to
// include the button pressed, and a release event's set to lack the one released.
void SendMouse(TControl* Control, QEvent::Type Type, Qt::MouseButton Button, int X, int Y,
               TShiftState Shift) {
    QWidget* const window = TopLevelOf(Control);
    const TPoint screen = Control->ClientToScreen(TPoint(X, Y));
    const QPoint global(screen.X, screen.Y);
    const QPoint local = window->mapFromGlobal(global);
    QMouseEvent event(Type, QPointF(local), QPointF(global), Button, pressedButtons,
                      QtModifiersFromShiftState(Shift), DeviceOf(Shift));
    event.setTimestamp(eventTime);
    SendToWindow(window, local, &event);
}

void SendKey(TWinControl* Control, QEvent::Type Type, std::uint16_t Key, TShiftState Shift,
             const String& Text) {
    Qt::KeyboardModifiers modifiers = QtModifiersFromShiftState(Shift);
    // Qt has the same key code for a digit on the keypad and in the main row; this modifier is
    // what tells them apart.
    if (Key >= VK_NUMPAD0 && Key <= VK_DIVIDE) {
        modifiers |= Qt::KeypadModifier;
    }
    int qtKey = QtKeyFromVirtualKey(Key);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
    if (Key == VK_TAB && (Shift & ssShift) != 0) {
        qtKey = Qt::Key_Backtab;
    }
    QKeyEvent event(Type, qtKey, modifiers, Text);
    // Goes to the named control whether or not it has the focus; KeyboardTarget finds the control
    // that real typing would reach.
    QCoreApplication::sendEvent(Control->Widget(), &event);
}

}  // namespace

namespace UiInput {

void ShowForm(TCustomForm* Form) {
    // A button an earlier test left held would turn this form's moves into drags.
    ReleaseButtonsElsewhere();
    Form->Show();
    // The events of showing are handled before the form is activated. What Activate itself may
    // post stays queued until the next ProcessEvents.
    ProcessEvents();
    Form->Activate();
}

void ProcessEvents() {
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletes alone when no event loop is running, so objects given
    // to deleteLater would live on without this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void MouseMove(TControl* Control, int X, int Y, TShiftState Shift) {
    // A move names no button as its cause; held ones travel in pressedButtons.
    SendMouse(Control, QEvent::MouseMove, Qt::NoButton, X, Y, Shift);
}

void MousePress(TControl* Control, TMouseButton Button, int X, int Y, TShiftState Shift) {
    eventTime += kApart;
    pressedButtons |= QtButton(Button);
    SendMouse(Control, QEvent::MouseButtonPress, QtButton(Button), X, Y, Shift);
}

void MouseRelease(TControl* Control, TMouseButton Button, int X, int Y, TShiftState Shift) {
    // The clock stands still here, so a release has the time of its press.
    pressedButtons &= ~QtButton(Button);
    SendMouse(Control, QEvent::MouseButtonRelease, QtButton(Button), X, Y, Shift);
}

void ReleaseButtonsElsewhere() {
    // Changes the record only and sends nothing: a control that saw the press learns of the change
    // from the next event.
    pressedButtons = Qt::NoButton;
}

void Click(TControl* Control, int X, int Y, TMouseButton Button, TShiftState Shift) {
    MouseMove(Control, X, Y, Shift);
    MousePress(Control, Button, X, Y, Shift);
    MouseRelease(Control, Button, X, Y, Shift);
}

void DoubleClick(TControl* Control, int X, int Y) {
    // As Qt delivers it: press, release, a second press soon after, the double-click event,
    // release.
    MouseMove(Control, X, Y);
    MousePress(Control, mbLeft, X, Y);
    MouseRelease(Control, mbLeft, X, Y);
    // The second press is sent by hand because MousePress would add 10000 ms and put it far
    // outside a double click.
    eventTime += kWithinDoubleClick;
    pressedButtons |= Qt::LeftButton;
    SendMouse(Control, QEvent::MouseButtonPress, Qt::LeftButton, X, Y, 0);
    // Has the same time and held button as the second press; the MouseRelease below then clears
    // the button.
    SendMouse(Control, QEvent::MouseButtonDblClick, Qt::LeftButton, X, Y, 0);
    MouseRelease(Control, mbLeft, X, Y);
}

void MouseWheel(TControl* Control, int X, int Y, int Delta, TShiftState Shift) {
    QWidget* const window = TopLevelOf(Control);
    const TPoint screen = Control->ClientToScreen(TPoint(X, Y));
    const QPoint global(screen.X, screen.Y);
    const QPoint local = window->mapFromGlobal(global);
    // Delta goes into the vertical angle, where 120 is one notch, and the pixel delta stays empty
    // as for a plain wheel. No device is passed, so ssTouch and ssPen do not change the source.
    QWheelEvent event(QPointF(local), QPointF(global), QPoint(), QPoint(0, Delta), pressedButtons,
                      QtModifiersFromShiftState(Shift), Qt::NoScrollPhase, false);
    SendToWindow(window, local, &event);
}

void LeaveWindow(TControl* Control) {
    QWidget* const window = TopLevelOf(Control);
    QEvent leave(QEvent::Leave);
    if (QWindow* const handle = window->windowHandle()) {
        QCoreApplication::sendEvent(handle, &leave);
    } else {
        QCoreApplication::sendEvent(window, &leave);
    }
}

// The events go to the menu itself in its own coordinates, bypassing its window. The move comes
// first so that the menu can make the item current, as it does under a user's pointer.
void ClickMenuAction(QMenu& Menu, QAction* Action) {
    const QPointF at = Menu.actionGeometry(Action).center();
    const QPointF global = Menu.mapToGlobal(at);
    QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&Menu, &move);
    QCoreApplication::sendEvent(&Menu, &press);
    QCoreApplication::sendEvent(&Menu, &release);
}

bool ClickMenuItem(QMenu& Menu, const String& Text) {
    for (QAction* const action : Menu.actions()) {
        // The whole text must match, including any "&" mnemonic: "Open" does not find "&Open". The
        // first match wins, submenus are not searched, and true means the click was sent, not that
        // the item acted on it.
        if (action->text() == Text) {
            ClickMenuAction(Menu, action);
            return true;
        }
    }
    return false;
}

void KeyDown(TWinControl* Control, std::uint16_t Key, TShiftState Shift, const String& Text) {
    SendKey(Control, QEvent::KeyPress, Key, Shift, Text);
}

void KeyUp(TWinControl* Control, std::uint16_t Key, TShiftState Shift) {
    SendKey(Control, QEvent::KeyRelease, Key, Shift, String());
}

void PressKey(TWinControl* Control, std::uint16_t Key, TShiftState Shift, const String& Text) {
    KeyDown(Control, Key, Shift, Text);
    KeyUp(Control, Key, Shift);
}

void TypeText(TWinControl* Control, const String& Text) {
    for (const QChar c : Text) {
        const QChar upper = c.toUpper();
        // Virtual key codes of letters and digits equal their capital ASCII codes: "a" gives 0x41,
        // "A" gives 0x41 with ssShift, "5" gives 0x35. Other characters, such as "!", go as key 0
        // and are known only by their text.
        const bool hasOwnKey = (upper >= u'A' && upper <= u'Z') || (c >= u'0' && c <= u'9');
        const auto key = hasOwnKey ? std::uint16_t(upper.unicode()) : std::uint16_t(0);
        const TShiftState shift = c.isUpper() ? TShiftState(ssShift) : TShiftState(0);
        PressKey(Control, key, shift, String(c));
    }
}

void SetKeyState(std::uint16_t Key, bool Down) {
    NoteKeyState(Key, Down);
}

TWinControl* KeyboardTarget(TCustomForm* Form) {
    return Form->FocusedControl() != nullptr ? Form->FocusedControl() : Form;
}

void TellProgramActive(bool Active) {
    // Emits the signal by hand: directly connected slots run at once, but Qt's own
    // applicationState() keeps its value. The application object must be a QGuiApplication, or the
    // cast gives null.
    auto* const app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    app->applicationStateChanged(Active ? Qt::ApplicationActive : Qt::ApplicationInactive);
}

}  // namespace UiInput
