// Input made on the X server itself (the XTest extension), so that it comes through the
// display as a user's does, with the server's own order of focus, enter and leave events; and
// bounded waits for what it causes. Runs on an X11 display: the run on Xvfb sets
// QV_X11_REQUIRED, where a missing display or extension is a failure rather than a skip.
#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtCore/QPoint>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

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
    // Reads as ProcessEventsUntil goes, until Wanted holds for what it read, and answers the
    // last read: what it was at the deadline when it never came. What the window manager and
    // the program do in answer to the user, they do at their own pace; a read at one moment
    // can come before it.
    template <class Read, class Want>
    std::invoke_result_t<Read&> ReadUntil(Read ReadNow, Want Wanted) const {
        std::invoke_result_t<Read&> value{};
        ProcessEventsUntil([&] {
            value = ReadNow();
            return Wanted(std::as_const(value));
        });
        return value;
    }
    // The program has handled every event the server sent it so far (Qt reads some of a
    // window's state when it handles an event, not as the event had it).
    static void CatchUp();
    // The server has handled every request the program made so far, those still in its
    // connection's buffer too.
    static void ProgramRequestsReachTheServer();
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

// Counts the presses and releases of mouse buttons that reach the program while it lives: a
// test that clicks at a user's pace waits until the program has had the click.
class MouseButtonWatch : public QObject {
public:
    MouseButtonWatch() { QCoreApplication::instance()->installEventFilter(this); }
    int presses = 0;
    int releases = 0;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        presses += Event->type() == QEvent::MouseButtonPress ? 1 : 0;
        releases += Event->type() == QEvent::MouseButtonRelease ? 1 : 0;
        return QObject::eventFilter(Watched, Event);
    }
};

// Expects (asserts) that what the expression read reads comes to expected within the deadline:
// read and expected are evaluated again on each round, and a failure shows the last read.
#define QV_COMES_TO(check, input, read, expected)                                        \
    check((input).ReadUntil([&] { return (read); },                                      \
                            [&](const auto& qvValue) { return qvValue == (expected); }), \
          (expected))
#define EXPECT_COMES_TO(input, read, expected) QV_COMES_TO(EXPECT_EQ, input, read, expected)
#define ASSERT_COMES_TO(input, read, expected) QV_COMES_TO(ASSERT_EQ, input, read, expected)

// Fails (QV_X11_REQUIRED) or skips the test when the input cannot be made here.
#define QV_REQUIRE_X_SERVER(input)                                      \
    if (const std::optional<std::string> missing = (input).Missing()) { \
        if (qEnvironmentVariableIsSet("QV_X11_REQUIRED")) {             \
            FAIL() << *missing;                                         \
        }                                                               \
        GTEST_SKIP() << *missing;                                       \
    }
