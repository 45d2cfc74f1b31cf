// Input made on the X server itself (the XTest extension), so that it comes through the
// display as a user's does, with the server's own order of focus, enter and leave events; and
// bounded waits for what it causes. Runs on an X11 display: the run on Xvfb sets
// QV_X11_REQUIRED, where a missing display or extension is a failure rather than a skip.
#pragma once

#include <QtCore/QPoint>

#include <functional>
#include <optional>
#include <string>

class QWidget;

class XServerInput {
public:
    XServerInput();
    ~XServerInput();
    XServerInput(const XServerInput&) = delete;
    XServerInput& operator=(const XServerInput&) = delete;

    // Why the tests cannot run here (no X11 display, no XTest); nothing when they can.
    std::optional<std::string> Missing() const;

    // The server's keyboard focus to the window (no window manager gives it here), once the
    // server shows it. False when the focus does not arrive.
    bool Focus(QWidget* Window) const;
    // Presses and releases the key of the X key symbol, then processes events until Arrived
    // says it is there. False when it does not arrive.
    bool Press(unsigned long Keysym, const std::function<bool()>& Arrived) const;
    // The same with a modifier (XK_Alt_L for Alt+Tab or Alt+F4) held until Arrived: a window
    // manager that takes the keyboard for the chord (Alt+Tab) then sees the modifier's release.
    bool PressWith(unsigned long Modifier, unsigned long Keysym,
                   const std::function<bool()>& Arrived) const;
    // Holds the key of the X key symbol down while WhileHeld runs, and answers what it does.
    bool Hold(unsigned long Keysym, const std::function<bool()>& WhileHeld) const;
    // Answers the next modal window the program runs, in place of the user: Answer gets it once
    // it is up, then it is closed as its close box closes it. Called before the program runs it.
    void AnswerNextModalWindow(std::function<void(QWidget&)> Answer) const;
    // Moves the pointer to the screen point, then processes events until Arrived.
    bool MovePointer(QPoint Screen, const std::function<bool()>& Arrived) const;
    // Moves the pointer to the screen point and presses and releases the left button there
    // (the requests are sent; what they cause is waited for with ProcessEventsUntil).
    void Click(QPoint Screen) const;
    // The halves of a click, only sent as Click's are: the left button pressed at the screen
    // point, and released where the pointer is.
    void PressButton(QPoint Screen) const;
    void ReleaseButton() const;
    // The requests go round the server and the events come back through Qt's connection: a
    // bounded number of short rounds of the event loop, as long as Done is not yet true.
    bool ProcessEventsUntil(const std::function<bool()>& Done) const;
    // The program has handled every event the server sent it so far (Qt reads some of a
    // window's state when it handles an event, not as the event had it).
    static void CatchUp();
    // Whether the window is the one the server's keyboard focus is in.
    static bool HasFocus(QWidget* Window);

private:
    using KeycodeOf = unsigned char (*)(void*, unsigned long);
    using Sync = int (*)(void*, int);
    using FakeKey = int (*)(void*, unsigned, int, unsigned long);
    using FakeMotion = int (*)(void*, int, int, int, unsigned long);
    using SetFocus = int (*)(void*, unsigned long, int, unsigned long);
    using FakeButton = int (*)(void*, unsigned, int, unsigned long);

    void* display_ = nullptr;
    void* x11Library_ = nullptr;
    void* testLibrary_ = nullptr;
    KeycodeOf keycodeOf_ = nullptr;
    Sync sync_ = nullptr;
    FakeKey fakeKey_ = nullptr;
    FakeMotion fakeMotion_ = nullptr;
    SetFocus setFocus_ = nullptr;
    FakeButton fakeButton_ = nullptr;
};

// Fails (QV_X11_REQUIRED) or skips the test when the input cannot be made here.
#define QV_REQUIRE_X_SERVER(input)                                      \
    if (const std::optional<std::string> missing = (input).Missing()) { \
        if (qEnvironmentVariableIsSet("QV_X11_REQUIRED")) {             \
            FAIL() << *missing;                                         \
        }                                                               \
        GTEST_SKIP() << *missing;                                       \
    }
