// A modal window keeps the program's activation to itself, but not the user: a click on the form
// it blocks leaves it in front and active, Alt+Tab from it reaches another program, the program
// picked on the taskbar comes back with it, and once it is closed the form takes the focus again.
// Runs under each window manager, for each way the program runs a modal window.
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/XTopLevelProperties.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/platform/ui/WindowManagerFixture.h"

#include <QtCore/QRect>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class WindowManagerModal : public WindowManagerFixture {
protected:
    // Where the user's other program has its window, clear of the forms.
    static constexpr QPoint kOtherPlace{810, 570};
    // A point of the form that the modal window does not cover, on the screen.
    static std::optional<QPoint> UncoveredPoint(const QWidget& Form, const QWidget& Modal) {
        const QRect form = Form.geometry();
        for (const QPoint inside :
             {QPoint(20, 20), QPoint(form.width() - 20, 20), QPoint(20, form.height() - 20),
              QPoint(form.width() - 20, form.height() - 20)}) {
            const QPoint screen = Form.mapToGlobal(inside);
            if (!Modal.frameGeometry().contains(screen)) {
                return screen;
            }
        }
        return std::nullopt;
    }

    bool SkipsPager(QWidget* Window) const {
        const std::vector<std::string> states = view.WindowStates(XId(Window));
        return std::find(states.begin(), states.end(), "_NET_WM_STATE_SKIP_PAGER") != states.end();
    }
    // The window's whole _NET_WM_STATE but the mark of the focus, which the window manager moves
    // with it.
    std::set<std::string> StatesButTheFocus(QWidget* Window) const {
        std::set<std::string> states;
        for (std::string& state : view.WindowStates(XId(Window))) {
            if (state != "_NET_WM_STATE_FOCUSED") {
                states.insert(std::move(state));
            }
        }
        return states;
    }
};

// KWin's state of a window its Alt+Tab passes over.
constexpr const char* kKWinSwitcherState = "_KDE_NET_WM_STATE_SKIP_SWITCHER";

struct ModalRun {
    const char* name;
    std::function<void()> run;
};

TEST_F(WindowManagerModal, TheUserLeavesAModalWindowForAnotherProgramAndComesBack) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    const ModalRun runs[] = {
        {"modal form",
         [] {
             TForm modal(nullptr);
             modal.SetBounds(300, 250, 240, 160);
             modal.ShowModal();
         }},
        {"file dialog", [] { TSaveDialog(nullptr).Execute(); }},
        {"message box", [] { MessageBox("Saved.", "Modal", MB_OK); }},
        {"input box", [] { InputBox("Modal", "Name:", ""); }},
    };
    for (const ModalRun& modalRun : runs) {
        SCOPED_TRACE(modalRun.name);
        const std::optional<std::uint32_t> other = view.AnotherProgramActive(kOtherPlace, server);
        ASSERT_TRUE(other);
        TForm form(nullptr);
        ASSERT_TRUE(Shown(form, 10, 10, 780, 560));
        ASSERT_TRUE(ActiveForTheUserAndQt(form));

        server.AnswerNextModalWindow([&](QWidget& modal) {
            ASSERT_TRUE(ShownWithTheFocus(modal));
            const std::optional<std::string> wrong = view.AltTabAwayAndBack(&modal, *other, server);
            EXPECT_FALSE(wrong.has_value()) << *wrong;

            const std::optional<QPoint> blocked = UncoveredPoint(*form.Widget(), modal);
            ASSERT_TRUE(blocked.has_value()) << "the modal window covers its form";
            server.Click(*blocked);
            ASSERT_TRUE(view.Settled(server));
            EXPECT_TRUE(view.ActiveWithTheFocus(&modal, server))
                << "a click on the blocked form took it";
            EXPECT_TRUE(view.StackedAbove(XId(&modal), XId(form.Widget()), server))
                << "the form came in front";

            // The user turns away by a click, then picks the form on the taskbar: it comes
            // back with its dialog.
            ASSERT_TRUE(view.TurnToAnotherProgram(kOtherPlace, server));
            ASSERT_TRUE(server.ProcessEventsUntil([&] { return !XServerInput::HasFocus(&modal); }));
            ASSERT_TRUE(view.Settled(server));
            view.RequestActivation(XId(form.Widget()));
            EXPECT_TRUE(view.ActiveWithTheFocus(&modal, server)) << "the taskbar missed the dialog";
        });
        modalRun.run();
        EXPECT_TRUE(view.ActiveWithTheFocus(form.Widget(), server))
            << "the form did not get the focus back";

        // The window manager gives the form the focus again, on a click once it has made the
        // other program's window the active one.
        ASSERT_TRUE(view.AnotherProgramActive(kOtherPlace, server));
        ASSERT_TRUE(server.ProcessEventsUntil([&] { return !form.Active(); }));
        ASSERT_TRUE(view.Settled(server));
        server.Click(form.Widget()->mapToGlobal(QPoint(20, 20)));
        EXPECT_TRUE(view.ActiveWithTheFocus(form.Widget(), server))
            << "a click did not activate the form";
    }
}

// While a dialog is up the user can minimise each form it blocks, the one it belongs to and
// another, from the taskbar, and picks it there to bring it back; Alt+Tab from the dialog still
// passes over both forms to the other program.
TEST_F(WindowManagerModal, TheFormsADialogBlocksCanBeMinimisedWhileAltTabPassesOverThem) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    constexpr std::uint32_t kNormalState = 1;
    constexpr std::uint32_t kIconicState = 3;
    const std::optional<std::uint32_t> other = view.AnotherProgramActive(kOtherPlace, server);
    ASSERT_TRUE(other);
    TForm beside(nullptr);
    ASSERT_TRUE(Shown(beside, 400, 10, 380, 300));
    TForm form(nullptr);
    ASSERT_TRUE(Shown(form, 10, 10, 380, 300));
    ASSERT_TRUE(ActiveForTheUserAndQt(form));

    server.AnswerNextModalWindow([&](QWidget& modal) {
        ASSERT_TRUE(ShownWithTheFocus(modal));
        const std::optional<std::string> wrong = view.AltTabAwayAndBack(&modal, *other, server);
        EXPECT_FALSE(wrong.has_value()) << *wrong;
        for (QWidget* const blocked : {form.Widget(), beside.Widget()}) {
            SCOPED_TRACE(blocked == form.Widget() ? "the dialog's form" : "the other form");
            ASSERT_TRUE(view.Settled(server));
            view.RequestIconify(XId(blocked));
            EXPECT_TRUE(server.ProcessEventsUntil([&] {
                return view.Read(blocked).wmState == kIconicState;
            })) << "the blocked form was not minimised";
            // The user picks it on the taskbar once the program has seen it minimised.
            ASSERT_TRUE(view.Settled(server));
            view.RequestActivation(XId(blocked));
            EXPECT_TRUE(server.ProcessEventsUntil([&] {
                return view.Read(blocked).wmState == kNormalState;
            })) << "the form did not come back";
        }
    });
    TForm modal(nullptr);
    modal.SetBounds(300, 250, 240, 160);
    modal.ShowModal();
}

// While the program has the focus the forms a dialog blocks skip the pager, which keeps xfwm4's
// Alt+Tab off them, where the window manager has that state (fluxbox and awesome have none and
// drop the request), and KWin's switcher, and keep their taskbar buttons; while another program has
// it they are back in the pager; once the dialog is closed each is as it was, a tool window still
// out of it.
TEST_F(WindowManagerModal, TheFormsADialogBlocksAreAsTheyWereOnceItIsClosed) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    const bool pagerState = view.Supports("_NET_WM_STATE_SKIP_PAGER");
    TForm form(nullptr);
    ASSERT_TRUE(Shown(form, 10, 10, 600, 400));
    TForm tool(&form);
    tool.SetBorderStyle(bsToolWindow);
    ASSERT_TRUE(Shown(tool, 620, 10, 160, 120));
    // A window manager that names no pager state (awesome) keeps none in the window's states.
    const auto toolOutOfThePager = [&] { return !pagerState || SkipsPager(tool.Widget()); };
    ASSERT_TRUE(server.ProcessEventsUntil(toolOutOfThePager));
    // A window manager may give the tool window the focus as it shows it, and keep it there
    // whatever the program asks for (fluxbox does): the user turns to the form once the window
    // manager is done with the tool window.
    ASSERT_TRUE(view.Settled(server));
    view.RequestActivation(XId(form.Widget()));
    ASSERT_TRUE(view.ActiveWithTheFocus(form.Widget(), server));
    const std::set<std::string> before = StatesButTheFocus(form.Widget());
    ASSERT_FALSE(before.contains("_NET_WM_STATE_SKIP_PAGER"));

    server.AnswerNextModalWindow([&](QWidget& modal) {
        ASSERT_TRUE(ShownWithTheFocus(modal));
        EXPECT_TRUE(!pagerState || server.ProcessEventsUntil([&] {
            return SkipsPager(form.Widget());
        })) << "the blocked form is in the pager while the program has the focus";
        std::set<std::string> blocked = before;
        if (pagerState) {
            blocked.insert("_NET_WM_STATE_SKIP_PAGER");
        }
        if (view.Supports(kKWinSwitcherState)) {
            blocked.insert(kKWinSwitcherState);
        }
        EXPECT_EQ(StatesButTheFocus(form.Widget()), blocked)
            << "the pager is all the blocked form leaves";
        ASSERT_TRUE(view.TurnToAnotherProgram(kOtherPlace, server));
        EXPECT_TRUE(server.ProcessEventsUntil([&] { return !SkipsPager(form.Widget()); }))
            << "the blocked form is out of the pager while another program has the focus";
        EXPECT_TRUE(toolOutOfThePager());
        view.RequestActivation(XId(&modal));
        ASSERT_TRUE(view.ActiveWithTheFocus(&modal, server));
        EXPECT_TRUE(!pagerState || server.ProcessEventsUntil([&] {
            return SkipsPager(form.Widget());
        })) << "the program came back, the blocked form stayed in the pager";
    });
    TForm modal(nullptr);
    modal.SetBounds(200, 150, 240, 160);
    modal.ShowModal();
    ASSERT_TRUE(view.Settled(server));
    EXPECT_EQ(StatesButTheFocus(form.Widget()), before) << "the form stayed out of the pager";
    EXPECT_TRUE(toolOutOfThePager()) << "the tool window came into the pager";
}

// A form no window manager manages (hidden, or shown on the bare server) keeps its pager state in
// its own property, which a window manager reads as it takes the form on: a blocked form shown
// again is marked so before the window manager maps it.
TEST_F(WindowManagerModal, APagerStateWrittenWhileNoWindowManagerManagesTheFormIsInItsProperty) {
    QV_REQUIRE_X_SERVER(server);
    TForm form(nullptr);
    form.SetBounds(10, 10, 400, 300);
    ASSERT_NE(form.Widget()->winId(), 0u);
    const auto written = [&](const char* When) {
        for (const bool skip : {true, false, true}) {
            WriteSkipPager(form.Widget(), skip);
            EXPECT_TRUE(server.ProcessEventsUntil([&] {
                return SkipsPager(form.Widget()) == skip;
            })) << When
                << ", after writing " << skip;
        }
    };
    written("hidden");
    if (!view.WindowManagerRunning()) {
        ASSERT_TRUE(Shown(form, 10, 10, 400, 300));
        written("shown on the bare server");
    }
}

// The scope turns the pager state as fast as the focus comes and goes: each change holds, though
// the window manager has not yet done the one before.
TEST_F(WindowManagerModal, QuickTurnsOfThePagerStateEndAsTheLastOneAsked) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    if (!view.Supports("_NET_WM_STATE_SKIP_PAGER")) {
        GTEST_SKIP() << "the window manager has no pager state";
    }
    TForm form(nullptr);
    ASSERT_TRUE(Shown(form, 10, 10, 400, 300));
    ASSERT_TRUE(view.Settled(server));
    for (const bool last : {true, false, true}) {
        for (const bool skip : {last, !last, last, !last, last}) {
            WriteSkipPager(form.Widget(), skip);
        }
        ASSERT_TRUE(view.Settled(server));
        EXPECT_EQ(SkipsPager(form.Widget()), last) << "after turns ending in " << last;
    }
}

}  // namespace
