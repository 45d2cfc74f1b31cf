// What a field's key handler relies on: Backspace and Enter reach OnKeyPress as the characters
// #8 and #13; a handler that moves the focus does not send the key elsewhere; a digits-only
// field filters after OnKeyPress, so the handler sees every typed character.
#include "tests/platform/ui/EditTestForm.h"

#include <gtest/gtest.h>

#include <QtCore/QEventLoop>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

#include <dlfcn.h>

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
// display's keyboard mapping as a user's do. Runs on an X11 display only.
class ServerKeyboard {
public:
    ServerKeyboard() {
        auto* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        display_ = x11 != nullptr ? x11->display() : nullptr;
        x11Library_ = dlopen("libX11.so.6", RTLD_NOW);
        testLibrary_ = dlopen("libXtst.so.6", RTLD_NOW);
        if (display_ == nullptr || x11Library_ == nullptr || testLibrary_ == nullptr) {
            return;
        }
        keycodeOf_ = reinterpret_cast<KeycodeOf>(dlsym(x11Library_, "XKeysymToKeycode"));
        flush_ = reinterpret_cast<Flush>(dlsym(x11Library_, "XFlush"));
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
        return keycodeOf_ != nullptr && flush_ != nullptr && fakeKey_ != nullptr &&
               setFocus_ != nullptr;
    }

    // The server's keyboard focus to the window (no window manager gives it here).
    void Focus(QWidget* window) const {
        constexpr int kRevertToParent = 2;
        setFocus_(display_, window->winId(), kRevertToParent, 0);
        Settle();
    }

    // Presses and releases the key of the X key symbol, then lets the events arrive.
    void Press(unsigned long keysym) const {
        const unsigned char keycode = keycodeOf_(display_, keysym);
        fakeKey_(display_, keycode, 1, 0);
        fakeKey_(display_, keycode, 0, 0);
        Settle();
    }

private:
    // The requests go round the server: wait for their events as the event loop does.
    void Settle() const {
        flush_(display_);
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            20);
        }
    }

    using KeycodeOf = unsigned char (*)(void*, unsigned long);
    using Flush = int (*)(void*);
    using FakeKey = int (*)(void*, unsigned, int, unsigned long);
    using SetFocus = int (*)(void*, unsigned long, int, unsigned long);

    void* display_ = nullptr;
    void* x11Library_ = nullptr;
    void* testLibrary_ = nullptr;
    KeycodeOf keycodeOf_ = nullptr;
    Flush flush_ = nullptr;
    FakeKey fakeKey_ = nullptr;
    SetFocus setFocus_ = nullptr;
};

TEST(EditKeyPressTest, ServerBackspaceAndEnterArriveAsTheirControlCharacters) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "needs an X11 display (QT_QPA_PLATFORM=xcb)";
    }
    const ServerKeyboard keyboard;
    if (!keyboard.Usable()) {
        GTEST_SKIP() << "no XTest on this display";
    }
    EditTestForm<> f;
    keyboard.Focus(f.form->Handle());
    f.edit->SetFocus();
    f.edit->SetText(QStringLiteral("ab"));
    f.edit->SetSelStart(2);
    QString pressed;
    f.edit->OnKeyPress = [&](TObject*, Char& key) { pressed += key; };
    constexpr unsigned long kBackSpace = 0xFF08;
    constexpr unsigned long kReturn = 0xFF0D;
    keyboard.Press(kBackSpace);
    keyboard.Press(kReturn);
    EXPECT_EQ(pressed, QStringLiteral("\b\r"));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("a"));
}

}  // namespace
