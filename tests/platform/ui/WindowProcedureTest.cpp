/*
 * Checks that procedures put on a window with SetWindowLongPtr run ahead of the window's own
 * handling, can be taken off again and go when the window goes. Procedures A and B each pass a
 * message to what they replaced, and windows built from Logged end the chain; all of them append
 * to one shared log, which the tests clear and then compare. The log and the saved predecessors
 * are namespace-wide, so SetUp resets them and only one window at a time can carry the pair.
 */
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/WindowApi.h"
#include "tests/kit/UiInput.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr UINT kProbe = WM_USER + 1;
constexpr UINT kAnswered = WM_USER + 2;   // procedure B answers it itself
constexpr UINT kUnhandled = WM_USER + 3;  // left to the default handler

// What the procedures and the windows' own handling saw, in order.
QStringList procedureLog;

// A window of class Base whose own handling logs the test's messages.
template <class Base>
class Logged : public Base {
public:
    explicit Logged(TComponent* owner) : Base(owner) {}
    // Ends the chain for the logged messages: Base does not see them, so a mouse press starts none
    // of its handling. Result 1 is what Probe expects back.
    void WndProc(TMessage& message) override {
        if (message.Msg == kProbe || message.Msg == kAnswered || message.Msg == WM_LBUTTONDOWN) {
            procedureLog.append(QStringLiteral("own"));
            message.Result = 1;
            return;
        }
        Base::WndProc(message);
    }
    // Reached through DefWindowProc for kUnhandled. The 7 differs from the 1 of WndProc and the 42
    // of procedure B, so a result tells who answered.
    void DefaultHandler(TMessage& message) override {
        if (message.Msg == kUnhandled) {
            procedureLog.append(QStringLiteral("default"));
            message.Result = 7;
        }
    }
};

using LoggedForm = Logged<TForm>;

class LoggedControl : public Logged<TCustomControl> {
public:
    LoggedControl(TComponent* owner, TWinControl* parent) : Logged<TCustomControl>(owner) {
        SetParent(parent);
        SetBounds(10, 10, 60, 40);
    }
};

// What each procedure replaced, as SetWindowLongPtr gave it back.
WNDPROC previousA = nullptr;
WNDPROC previousB = nullptr;
HWND removeSelfFrom = nullptr;  // procedure A removes itself from this window on kProbe

bool IsLogged(UINT msg) {
    return msg == kProbe || msg == kAnswered || msg == WM_LBUTTONDOWN;
}

LRESULT ProcedureA(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Copied first because the removal below clears previousA while this message still has to be
    // passed on.
    const WNDPROC previous = previousA;
    if (IsLogged(msg)) {
        procedureLog.append(QStringLiteral("A"));
    }
    if (msg == kProbe && window == removeSelfFrom) {
        // Writes back the value A was handed. With B on top of A the tests expect only A to leave,
        // and B, whose previousB still names ProcedureA, to reach the window's own handling from
        // then on.
        SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousA));
        previousA = nullptr;  // what a removed procedure forgets
    }
    return CallWindowProc(previous, window, msg, wParam, lParam);
}

LRESULT ProcedureB(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (IsLogged(msg)) {
        procedureLog.append(QStringLiteral("B"));
    }
    if (msg == kAnswered) {
        return 42;
    }
    if (msg == kUnhandled) {
        // Goes past A and the window's WndProc straight to DefaultHandler.
        return DefWindowProc(window, msg, wParam, lParam);
    }
    return CallWindowProc(previousB, window, msg, wParam, lParam);
}

LONG_PTR AsLong(WNDPROC procedure) {
    return reinterpret_cast<LONG_PTR>(procedure);
}

// A form with a control on it; either window is the one the procedures go on.
class WindowProcedureTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        procedureLog.clear();
        previousA = previousB = nullptr;
        removeSelfFrom = nullptr;
        form = std::make_unique<LoggedForm>(nullptr);
        form->SetBounds(0, 0, 200, 150);
        control = new LoggedControl(form.get(), form.get());
        UiInput::ShowForm(form.get());
    }

    bool OnControl() const { return GetParam(); }
    TWinControl* Target() const {
        return OnControl() ? static_cast<TWinControl*>(control) : form.get();
    }
    HWND Window() const { return Target()->Handle(); }

    // Order matters: A goes on first and is handed the window's own procedure, then B is handed A.
    // A message therefore runs B, A, own.
    void InstallBoth() {
        previousA = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(Window(), GWLP_WNDPROC, AsLong(&ProcedureA)));
        previousB = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(Window(), GWLP_WNDPROC, AsLong(&ProcedureB)));
    }

    QStringList Probe() {
        procedureLog.clear();
        // Perform returns the 1 set by Logged::WndProc, so each probe also checks that the answer
        // comes back through whatever is installed.
        EXPECT_EQ(Target()->Perform(kProbe), 1);
        return procedureLog;
    }

    std::unique_ptr<LoggedForm> form;
    LoggedControl* control = nullptr;
};

INSTANTIATE_TEST_SUITE_P(FormAndControl, WindowProcedureTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Control" : "Form"; });

TEST_P(WindowProcedureTest, ProceduresRunLastInstalledFirstThenTheWindowsOwn) {
    const LONG_PTR own = GetWindowLongPtr(Window(), GWLP_WNDPROC);
    ASSERT_NE(own, 0);
    InstallBoth();
    EXPECT_EQ(AsLong(previousA), own);
    EXPECT_EQ(previousB, &ProcedureA);
    EXPECT_EQ(GetWindowLongPtr(Window(), GWLP_WNDPROC), AsLong(&ProcedureB));

    EXPECT_EQ(Probe(), (QStringList{"B", "A", "own"}));

    // The replaceable method and messages from the window system take the same chain.
    procedureLog.clear();
    TMessage message{kProbe, 0, 0, 0};
    Target()->WindowProc(message);
    EXPECT_EQ(procedureLog, (QStringList{"B", "A", "own"}));
    procedureLog.clear();
    UiInput::MousePress(Target(), mbLeft, 5, 5);
    // The release is not logged, so the list holds the press alone.
    UiInput::MouseRelease(Target(), mbLeft, 5, 5);
    EXPECT_EQ(procedureLog, (QStringList{"B", "A", "own"}));
}

TEST_P(WindowProcedureTest, AProcedureAnswersWithoutPassingOn) {
    InstallBoth();
    procedureLog.clear();
    EXPECT_EQ(Target()->Perform(kAnswered), 42);
    EXPECT_EQ(procedureLog, QStringList{"B"});

    procedureLog.clear();
    EXPECT_EQ(Target()->Perform(kUnhandled), 7);
    EXPECT_EQ(procedureLog, QStringList{"default"});
    EXPECT_EQ(DefWindowProc(Window(), kUnhandled, 0, 0), 7);
}

TEST_P(WindowProcedureTest, ProceduresComeOffInEitherOrder) {
    struct Case {
        const char* what;
        bool aFirst;
        QStringList afterFirst;
    };
    const Case cases[] = {
        {"last installed first", false, {"A", "own"}},
        {"first installed first", true, {"B", "own"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LONG_PTR own = GetWindowLongPtr(Window(), GWLP_WNDPROC);
        InstallBoth();
        const WNDPROC a = previousA;
        const WNDPROC b = previousB;
        // Taking a procedure off means writing back the value it was handed: a is the window's own
        // procedure, b is ProcedureA.
        const auto remove = [&](WNDPROC handedBack) {
            SetWindowLongPtr(Window(), GWLP_WNDPROC, AsLong(handedBack));
        };
        // With aFirst the window's own procedure is written while B is still on top, yet B must
        // stay: the log is then B, own. Otherwise ProcedureA is written and the log is A, own.
        remove(c.aFirst ? a : b);
        EXPECT_EQ(Probe(), c.afterFirst);
        remove(c.aFirst ? b : a);
        EXPECT_EQ(Probe(), QStringList{"own"});
        EXPECT_EQ(GetWindowLongPtr(Window(), GWLP_WNDPROC), own);
    }
}

TEST_P(WindowProcedureTest, AProcedureRemovesItselfWhileItsMessageRuns) {
    InstallBoth();
    removeSelfFrom = Window();
    // A has already taken itself off when own is logged, but its local copy of the predecessor
    // carries this message to the end. The next probe skips A.
    EXPECT_EQ(Probe(), (QStringList{"B", "A", "own"}));
    EXPECT_EQ(Probe(), (QStringList{"B", "own"}));

    // The last procedure going while it runs leaves the window as it was.
    SetWindowLongPtr(Window(), GWLP_WNDPROC, AsLong(previousB));
    // removeSelfFrom still names this window, so the freshly installed A leaves again on its first
    // probe.
    previousA =
        reinterpret_cast<WNDPROC>(SetWindowLongPtr(Window(), GWLP_WNDPROC, AsLong(&ProcedureA)));
    EXPECT_EQ(Probe(), (QStringList{"A", "own"}));
    EXPECT_EQ(Probe(), QStringList{"own"});
}

TEST_P(WindowProcedureTest, ADestroyedWindowTakesItsProceduresAlong) {
    InstallBoth();
    SetWindowLongPtr(Window(), GWLP_USERDATA, 5);
    if (OnControl()) {
        // The fixture still destroys the form afterwards, so the control has to drop out of its
        // owner and parent here.
        delete control;
    } else {
        form.reset();
    }
    // A window made next starts without them.
    LoggedForm next(nullptr);
    // Neither the 5 nor the procedures may carry over, even should the new window get the old
    // handle value.
    const HWND window = next.Handle();
    EXPECT_EQ(GetWindowLongPtr(window, GWLP_USERDATA), 0);
    procedureLog.clear();
    EXPECT_EQ(next.Perform(kProbe), 1);
    EXPECT_EQ(procedureLog, QStringList{"own"});
}

TEST(WindowUserDataTest, EachWindowKeepsItsOwnValue) {
    TForm form(nullptr);
    auto* const first = new LoggedControl(&form, &form);
    auto* const second = new LoggedControl(&form, &form);
    const HWND windows[] = {form.Handle(), first->Handle(), second->Handle()};
    for (const HWND window : windows) {
        EXPECT_EQ(GetWindowLongPtr(window, GWLP_USERDATA), 0);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(SetWindowLongPtr(windows[i], GWLP_USERDATA, 100 + i), 0);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(GetWindowLongPtr(windows[i], GWLP_USERDATA), 100 + i);
    }
    // Clearing the middle window hands back its 101 and leaves the 102 of its neighbour alone.
    EXPECT_EQ(SetWindowLongPtr(windows[1], GWLP_USERDATA, 0), 101);
    EXPECT_EQ(GetWindowLongPtr(windows[1], GWLP_USERDATA), 0);
    EXPECT_EQ(GetWindowLongPtr(windows[2], GWLP_USERDATA), 102);
    // Other indexes and no window answer 0.
    EXPECT_EQ(GetWindowLongPtr(windows[0], 12), 0);
    EXPECT_EQ(SetWindowLongPtr(nullptr, GWLP_USERDATA, 3), 0);
    EXPECT_EQ(GetWindowLongPtr(nullptr, GWLP_WNDPROC), 0);
}

}  // namespace
