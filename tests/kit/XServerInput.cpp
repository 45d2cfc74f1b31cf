#include "tests/kit/XServerInput.h"

#include "platform/ui/ProgramXConnection.h"
#include "platform/ui/ServerFocus.h"
#include "tests/kit/TestLimits.h"

#include <QtGui/qguiapplication_platform.h>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <dlfcn.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>

namespace {
constexpr unsigned kLeftButton = 1;
}  // namespace

XServerInput::XServerInput() {
    auto* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    display_ = x11 != nullptr ? x11->display() : nullptr;
    // XTest hooks itself into the display's closing: its code must outlive the display, which
    // the application closes at exit, so neither library is ever unloaded.
    x11Library_ = dlopen("libX11.so.6", RTLD_NOW | RTLD_NODELETE);
    testLibrary_ = dlopen("libXtst.so.6", RTLD_NOW | RTLD_NODELETE);
    if (display_ == nullptr || x11Library_ == nullptr || testLibrary_ == nullptr) {
        return;
    }
    keycodeOf_ = reinterpret_cast<KeycodeOf>(dlsym(x11Library_, "XKeysymToKeycode"));
    sync_ = reinterpret_cast<Sync>(dlsym(x11Library_, "XSync"));
    setFocus_ = reinterpret_cast<SetFocus>(dlsym(x11Library_, "XSetInputFocus"));
    fakeKey_ = reinterpret_cast<FakeKey>(dlsym(testLibrary_, "XTestFakeKeyEvent"));
    fakeMotion_ = reinterpret_cast<FakeMotion>(dlsym(testLibrary_, "XTestFakeMotionEvent"));
    fakeButton_ = reinterpret_cast<FakeButton>(dlsym(testLibrary_, "XTestFakeButtonEvent"));
}

XServerInput::~XServerInput() {
    for (void* const library : {x11Library_, testLibrary_}) {
        if (library != nullptr) {
            dlclose(library);
        }
    }
}

std::optional<std::string> XServerInput::Missing() const {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return "needs an X11 display (QT_QPA_PLATFORM=xcb)";
    }
    if (keycodeOf_ == nullptr || sync_ == nullptr || fakeKey_ == nullptr ||
        fakeMotion_ == nullptr || setFocus_ == nullptr || fakeButton_ == nullptr) {
        return "no XTest on this display";
    }
    return std::nullopt;
}

void XServerInput::ProgramRequestsReachTheServer() {
    if (xcb_connection_t* const connection = ProgramXConnection()) {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
}

void XServerInput::CatchUp() {
    // The events come before the reply on Qt's own connection.
    ProgramRequestsReachTheServer();
    QCoreApplication::processEvents();
}

bool XServerInput::HasFocus(QWidget* Window) {
    // The server's word: Qt takes its own activation requests for focus it may never get, and
    // keeps a window it hid as the focus window when the focus did not move on the server.
    if (const std::optional<bool> onServer = HasFocusOnTheServer(Window)) {
        return *onServer;
    }
    const QWindow* const handle = Window->windowHandle();
    return handle != nullptr && QGuiApplication::focusWindow() == handle;
}

bool XServerInput::Focus(QWidget* Window) const {
    QWindow* const handle = Window->windowHandle();
    if (handle == nullptr || !ProcessEventsUntil([handle] { return handle->isExposed(); })) {
        return false;
    }
    constexpr int kRevertToParent = 2;
    setFocus_(display_, Window->winId(), kRevertToParent, 0);
    return ProcessEventsUntil([Window] { return HasFocus(Window); });
}

bool XServerInput::Press(unsigned long Keysym, const std::function<bool()>& Arrived) const {
    const unsigned char keycode = keycodeOf_(display_, Keysym);
    fakeKey_(display_, keycode, 1, 0);
    fakeKey_(display_, keycode, 0, 0);
    return ProcessEventsUntil(Arrived);
}

bool XServerInput::PressWith(unsigned long Modifier, unsigned long Keysym,
                             const std::function<bool()>& Arrived) const {
    return Hold(Modifier, [&] { return Press(Keysym, Arrived); });
}

bool XServerInput::Hold(unsigned long Keysym, const std::function<bool()>& WhileHeld) const {
    const unsigned char keycode = keycodeOf_(display_, Keysym);
    fakeKey_(display_, keycode, 1, 0);
    const bool result = WhileHeld();
    fakeKey_(display_, keycode, 0, 0);
    sync_(display_, 0);
    return result;
}

void XServerInput::AnswerNextModalWindow(std::function<void(QWidget&)> Answer) const {
    QTimer::singleShot(0, [this, Answer = std::move(Answer)] {
        QWidget* modal = nullptr;
        if (ProcessEventsUntil([&] {
                modal = QApplication::activeModalWidget();
                return modal != nullptr;
            })) {
            Answer(*modal);
            modal->close();
        }
    });
}

bool XServerInput::MovePointer(QPoint Screen, const std::function<bool()>& Arrived) const {
    constexpr int kDefaultScreen = -1;
    fakeMotion_(display_, kDefaultScreen, Screen.x(), Screen.y(), 0);
    return ProcessEventsUntil(Arrived);
}

void XServerInput::Click(QPoint Screen) const {
    PressButton(Screen);
    ReleaseButton();
}

void XServerInput::PressButton(QPoint Screen) const {
    constexpr int kDefaultScreen = -1;
    fakeMotion_(display_, kDefaultScreen, Screen.x(), Screen.y(), 0);
    fakeButton_(display_, kLeftButton, 1, 0);
    sync_(display_, 0);
}

void XServerInput::ReleaseButton() const {
    fakeButton_(display_, kLeftButton, 0, 0);
    sync_(display_, 0);
}

bool XServerInput::ProcessEventsUntil(const std::function<bool()>& Done) const {
    // Bounded by the clock, not by rounds: on a loaded machine (sanitizers, parallel tests) the
    // server and the window manager can take seconds for what is otherwise at once.
    const auto limit = ConditionLimit().count();
    constexpr int kRoundMs = 10;
    sync_(display_, 0);
    QElapsedTimer waited;
    waited.start();
    // Asked once a round: a second asking could see the state already gone again (a window
    // manager's passing focus change), and report as never come what did come.
    bool done = Done();
    while (!done && !waited.hasExpired(limit)) {
        QEventLoop loop;
        QTimer::singleShot(kRoundMs, &loop, &QEventLoop::quit);
        loop.exec();
        done = Done();
    }
    return done;
}
