// Windows that belong to a form, as the window manager sees them: every modal form of any border
// belongs to the form it blocks and goes with it when it is minimised, a tool window has no
// taskbar button of its own, and the form the user brings back from a minimised program ends in
// front and active. Runs on a bare X server and under each window manager; what only a window
// manager does is checked under one alone.
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/platform/ui/WindowManagerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

class WindowManagerOwned : public WindowManagerFixture {
protected:
    static std::uint32_t XId(TCustomForm& Form) { return std::uint32_t(Form.Widget()->winId()); }
    bool Skips(TCustomForm& Form) const {
        const std::vector<std::string> states = view.WindowStates(XId(Form));
        return std::find(states.begin(), states.end(), "_NET_WM_STATE_SKIP_TASKBAR") !=
               states.end();
    }
};

// One modal form after another over the same form, each closed before the next: the form gets
// the activation back only later, and each still belongs to it.
TEST_F(WindowManagerOwned, EveryModalFormOfAnyBorderBelongsToTheFormItBlocksAndGoesWithIt) {
    QV_REQUIRE_X_SERVER(server);
    constexpr std::uint32_t kMinimize = 1u << 3;
    struct Case {
        const char* name;
        TFormBorderStyle style;
    };
    const Case cases[] = {{"dialog", bsDialog}, {"single", bsSingle}, {"sizeable", bsSizeable}};
    // KWin and awesome leave a modal window on the screen when the window it belongs to is
    // minimised.
    const QString windowManager = qEnvironmentVariable("QV_WINDOW_MANAGER");
    const bool modalGoesWithItsForm = windowManager != "kwin_x11" && windowManager != "awesome";
    constexpr std::uint32_t kIconicState = 3;
    TForm form(nullptr);
    ASSERT_TRUE(Shown(form, 100, 100, 400, 300));
    for (const Case& c : cases) {
        TForm modal(nullptr);  // owned by no form, as a form made on the fly is
        modal.SetBorderStyle(c.style);
        modal.SetBounds(200, 200, 240, 160);
        XWindowView::Facts facts;
        bool formMinimised = false;
        bool wentWithItsForm = false;
        const TModalDriver before = TCustomForm::SetModalDriver([&](TCustomForm& shown) {
            if (view.ShownToTheUser(shown.Widget(), server)) {
                facts = view.Read(shown.Widget());
                // The window manager is done with the modal form (its owner, its frame) before
                // the user minimises the form under it.
                if (view.WindowManagerRunning() && view.Settled(server)) {
                    view.RequestIconify(XId(form));
                    formMinimised = server.ProcessEventsUntil(
                        [&] { return view.Read(form.Widget()).wmState == kIconicState; });
                    wentWithItsForm = modalGoesWithItsForm && server.ProcessEventsUntil([&] {
                        return !view.Read(shown.Widget()).viewable;
                    });
                    view.RequestActivation(XId(form));
                    server.ProcessEventsUntil([&] { return view.Read(shown.Widget()).viewable; });
                }
            }
            shown.SetModalResult(mrOk);
        });
        modal.ShowModal();
        TCustomForm::SetModalDriver(before);
        ASSERT_TRUE(facts.exists) << c.name;
        EXPECT_EQ(facts.transientFor, XId(form)) << c.name;
        if (c.style != bsDialog) {
            // Still a form of its own kind, with its frame and buttons.
            EXPECT_FALSE(facts.HasType("_NET_WM_WINDOW_TYPE_DIALOG")) << c.name;
            ASSERT_TRUE(facts.motifFunctions.has_value()) << c.name;
            EXPECT_NE(*facts.motifFunctions & kMinimize, 0u) << c.name;
        }
        if (view.WindowManagerRunning()) {
            EXPECT_TRUE(formMinimised) << c.name << ": the form was not minimised";
            EXPECT_EQ(wentWithItsForm, modalGoesWithItsForm)
                << c.name << ": stayed on the screen, its form minimised";
        }
    }
}

// A form closed as a modal form and shown again on its own is a window of its own: it belongs to
// no form, and is no dialog.
TEST_F(WindowManagerOwned, AModalFormShownAgainOnItsOwnBelongsToNoForm) {
    QV_REQUIRE_X_SERVER(server);
    TForm form(nullptr);
    ASSERT_TRUE(Shown(form, 100, 100, 400, 300));
    TForm later(nullptr);
    later.SetBounds(200, 200, 240, 160);
    const TModalDriver before = TCustomForm::SetModalDriver([&](TCustomForm& shown) {
        view.ShownToTheUser(shown.Widget(), server);
        shown.SetModalResult(mrOk);
    });
    later.ShowModal();
    TCustomForm::SetModalDriver(before);
    ASSERT_TRUE(view.SyncWithWindowManager(server));
    ASSERT_TRUE(Shown(later, 200, 200, 240, 160));
    const XWindowView::Facts facts = view.Read(later.Widget());
    EXPECT_EQ(facts.transientFor, 0u);
    EXPECT_FALSE(facts.HasType("_NET_WM_WINDOW_TYPE_DIALOG"));
}

TEST_F(WindowManagerOwned, AToolWindowHasNoTaskbarButtonOfItsOwnEachTimeItIsShown) {
    QV_REQUIRE_X_SERVER(server);
    TForm form(nullptr);
    ASSERT_TRUE(Shown(form, 100, 100, 400, 300));
    TForm tool(&form);
    tool.SetBorderStyle(bsToolWindow);
    tool.SetBounds(550, 100, 160, 120);
    for (int show = 1; show <= 2; ++show) {
        tool.Show();
        ASSERT_TRUE(view.ShownToTheUser(tool.Widget(), server)) << "show " << show;
        EXPECT_TRUE(server.ProcessEventsUntil([&] { return Skips(tool); }))
            << "a taskbar button, show " << show;
        tool.Hide();
        ASSERT_TRUE(view.SyncWithWindowManager(server));
    }
    EXPECT_FALSE(Skips(form));
}

TEST_F(WindowManagerOwned, TheFormBroughtBackEndsInFrontAndActiveOverTheFormsItBringsBack) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    TApplication application;
    // The second form over the main form, as the user left it.
    const auto [mainForm, second] =
        CreateTwoForms(application, TRect(100, 100, 400, 300), TRect(200, 150, 500, 350));
    UiInput::ShowForm(mainForm);
    ASSERT_TRUE(view.ShownToTheUser(mainForm->Widget(), server));
    UiInput::ShowForm(second);
    ASSERT_TRUE(view.ShownToTheUser(second->Widget(), server));

    ASSERT_TRUE(MinimisedTogether(application, {mainForm, second}));

    view.RequestActivation(XId(*second));  // the taskbar, the window manager's list
    ASSERT_TRUE(server.ProcessEventsUntil([&] {
        return mainForm->WindowState() == wsNormal && view.Read(mainForm->Widget()).viewable;
    })) << "the program did not come back";
    EXPECT_TRUE(view.StackedAbove(XId(*second), XId(*mainForm), server))
        << "the main form is in front";
    EXPECT_COMES_TO(server, view.ActiveWindow(), XId(*second)) << "another window is active";
    EXPECT_TRUE(server.ProcessEventsUntil([&] { return second->Active(); }));
}

}  // namespace
