// What a field's key handler relies on: Backspace and Enter reach OnKeyPress as the characters
// #8 and #13; a handler that moves the focus does not send the key elsewhere; a digits-only
// field filters after OnKeyPress, so the handler sees every typed character.
#include "tests/platform/ui/EditTestForm.h"

#include <gtest/gtest.h>

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <dlfcn.h>

#include <functional>

namespace {

using UiInput::PressKey;
using UiInput::TypeText;

TEST(EditKeyPressTest, BackspaceAndEnterArriveAsTheirControlCharacters) {
    EditTestForm<> f;
    QString pressed;
    f.edit->OnKeyPress = [&](TObject*, Char& key) { pressed += key; };
    TypeText(f.edit, QStringLiteral("ab"));
    // The key events carry no text of their own: the characters are the keys' own codes.
    PressKey(f.edit, VK_BACK);
    PressKey(f.edit, VK_RETURN);
    EXPECT_EQ(pressed, QStringLiteral("ab\b\r"));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("a")) << "Backspace acted, Enter typed nothing";
}

TEST(EditKeyPressTest, FocusMovedInsideTheKeyHandlerLeavesTheKeyWithItsField) {
    EditTestForm<> f;
    auto* const next = new TEdit(f.form.get());
    next->SetParent(f.form.get());
    next->SetBounds(10, 50, 200, 24);
    UiInput::ProcessEvents();
    f.edit->SetText(QStringLiteral("12"));
    f.edit->SetSelStart(2);
    // As an address octet does: two characters there, and the next key moves on.
    f.edit->OnKeyPress = [&](TObject*, Char&) {
        if (f.edit->Text().size() == 2) {
            next->SetFocus();
        }
    };
    TypeText(f.edit, QStringLiteral("3"));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("123"));
    EXPECT_EQ(next->Text(), String());
    EXPECT_TRUE(next->Focused());

    f.edit->SetText(QStringLiteral("45"));
    f.edit->SetFocus();
    f.edit->SetSelStart(2);
    PressKey(f.edit, VK_BACK);
    EXPECT_EQ(f.edit->Text(), QStringLiteral("4"));
    EXPECT_TRUE(next->Focused());
    // What the user types next goes where the focus is now.
    TypeText(UiInput::KeyboardTarget(f.form.get()), QStringLiteral("9"));
    EXPECT_EQ(next->Text(), QStringLiteral("9"));
}

TEST(EditKeyPressTest, DigitsOnlyFieldFiltersAfterTheKeyHandler) {
    EditTestForm<> f;
    f.edit->SetNumbersOnly(true);
    QString pressed;
    f.edit->OnKeyPress = [&](TObject*, Char& key) { pressed += key; };
    TypeText(f.edit, QStringLiteral("1.2a"));
    EXPECT_EQ(pressed, QStringLiteral("1.2a"));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("12"));
}

// Keys pressed on the X server itself (the XTest extension), so that they come through the
// display's keyboard mapping as a user's do. Runs on an X11 display; the run on Xvfb sets
// QV_X11_REQUIRED, where a missing display or extension is a failure rather than a skip.
class ServerKeyboard {
public:
    ServerKeyboard() {
        auto* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        display_ = x11 != nullptr ? x11->display() : nullptr;
        // XTest hooks itself into the display's closing: its code must outlive the display,
        // which the application closes at exit, so neither library is ever unloaded.
        x11Library_ = dlopen("libX11.so.6", RTLD_NOW | RTLD_NODELETE);
        testLibrary_ = dlopen("libXtst.so.6", RTLD_NOW | RTLD_NODELETE);
        if (display_ == nullptr || x11Library_ == nullptr || testLibrary_ == nullptr) {
            return;
        }
        keycodeOf_ = reinterpret_cast<KeycodeOf>(dlsym(x11Library_, "XKeysymToKeycode"));
        sync_ = reinterpret_cast<Sync>(dlsym(x11Library_, "XSync"));
        fakeKey_ = reinterpret_cast<FakeKey>(dlsym(testLibrary_, "XTestFakeKeyEvent"));
        setFocus_ = reinterpret_cast<SetFocus>(dlsym(x11Library_, "XSetInputFocus"));
    }
    ~ServerKeyboard() {
        for (void* const library : {x11Library_, testLibrary_}) {
            if (library != nullptr) {
                dlclose(library);
            }
        }
    }
    ServerKeyboard(const ServerKeyboard&) = delete;
    ServerKeyboard& operator=(const ServerKeyboard&) = delete;

    bool Usable() const {
        return keycodeOf_ != nullptr && sync_ != nullptr && fakeKey_ != nullptr &&
               setFocus_ != nullptr;
    }

    // The server's keyboard focus to the window (no window manager gives it here), once the
    // server shows it. False when the focus does not arrive.
    bool Focus(QWidget* window) const {
        QWindow* const handle = window->windowHandle();
        if (handle == nullptr || !ProcessEventsUntil([handle] { return handle->isExposed(); })) {
            return false;
        }
        constexpr int kRevertToParent = 2;
        setFocus_(display_, window->winId(), kRevertToParent, 0);
        return ProcessEventsUntil([handle] { return QGuiApplication::focusWindow() == handle; });
    }

    // Presses and releases the key of the X key symbol, then processes events until Arrived
    // says the key is there. False when it does not arrive.
    bool Press(unsigned long keysym, const std::function<bool()>& Arrived) const {
        const unsigned char keycode = keycodeOf_(display_, keysym);
        fakeKey_(display_, keycode, 1, 0);
        fakeKey_(display_, keycode, 0, 0);
        return ProcessEventsUntil(Arrived);
    }

private:
    // The requests go round the server and the events come back through Qt's connection: a
    // bounded number of short rounds of the event loop, as long as Done is not yet true.
    bool ProcessEventsUntil(const std::function<bool()>& Done) const {
        constexpr int kRounds = 200;
        constexpr int kRoundMs = 10;
        sync_(display_, 0);
        for (int round = 0; round < kRounds && !Done(); ++round) {
            QEventLoop loop;
            QTimer::singleShot(kRoundMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return Done();
    }

    using KeycodeOf = unsigned char (*)(void*, unsigned long);
    using Sync = int (*)(void*, int);
    using FakeKey = int (*)(void*, unsigned, int, unsigned long);
    using SetFocus = int (*)(void*, unsigned long, int, unsigned long);

    void* display_ = nullptr;
    void* x11Library_ = nullptr;
    void* testLibrary_ = nullptr;
    KeycodeOf keycodeOf_ = nullptr;
    Sync sync_ = nullptr;
    FakeKey fakeKey_ = nullptr;
    SetFocus setFocus_ = nullptr;
};

TEST(EditKeyPressTest, ServerBackspaceAndEnterArriveAsTheirControlCharacters) {
    const bool required = qEnvironmentVariableIsSet("QV_X11_REQUIRED");
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        if (required) {
            FAIL() << "no X11 display (QT_QPA_PLATFORM=xcb on an X server)";
        }
        GTEST_SKIP() << "needs an X11 display (QT_QPA_PLATFORM=xcb)";
    }
    const ServerKeyboard keyboard;
    if (!keyboard.Usable()) {
        if (required) {
            FAIL() << "no XTest on this display";
        }
        GTEST_SKIP() << "no XTest on this display";
    }
    EditTestForm<> f;
    ASSERT_TRUE(keyboard.Focus(f.form->Widget())) << "the window never got the server's focus";
    f.edit->SetFocus();
    f.edit->SetText(QStringLiteral("ab"));
    f.edit->SetSelStart(2);
    QString pressed;
    f.edit->OnKeyPress = [&](TObject*, Char& key) { pressed += key; };
    constexpr unsigned long kBackSpace = 0xFF08;
    constexpr unsigned long kReturn = 0xFF0D;
    EXPECT_TRUE(keyboard.Press(kBackSpace, [&] { return pressed.size() >= 1; }));
    EXPECT_TRUE(keyboard.Press(kReturn, [&] { return pressed.size() >= 2; }));
    EXPECT_EQ(pressed, QStringLiteral("\b\r"));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("a"));
}

}  // namespace
