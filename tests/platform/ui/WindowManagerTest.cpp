// What the window manager makes of the forms, read on the X server as another client sees them:
// a form shown is mapped and managed every time, windows say which form they belong to and what
// kind they are, fixed frames cannot be resized, and the program follows what the window manager
// does to its windows (another program activated, a form minimised or brought back). Runs on a
// bare X server and under openbox; what only a window manager does is checked under it alone.
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screen.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/platform/ui/WindowManagerFixture.h"

#include <QtGui/QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class TDropDownForm : public TCustomForm {
public:
    explicit TDropDownForm(TComponent* AOwner) : TCustomForm(AOwner, 0) { SetBorderStyle(bsNone); }
    bool HidesWithOpener() const override { return true; }
};

class WindowManagerTest : public WindowManagerFixture {};

TEST_F(WindowManagerTest, AFormShownAgainAndAgainIsOnTheScreenWhereTheProgramHasIt) {
    QV_REQUIRE_X_SERVER(server);
    struct Case {
        const char* name;
        std::function<void(TForm&)> setUp;
    };
    const Case cases[] = {
        {"sizeable", [](TForm&) {}},
        {"dialog", [](TForm& form) { form.SetBorderStyle(bsDialog); }},
        {"tool window", [](TForm& form) { form.SetBorderStyle(bsToolWindow); }},
        {"frameless", [](TForm& form) { form.SetBorderStyle(bsNone); }},
        {"frameless on top",
         [](TForm& form) {
             form.SetBorderStyle(bsNone);
             form.SetFormStyle(fsStayOnTop);
         }},
    };
    constexpr int kStarts = 40;
    for (const Case& c : cases) {
        for (int start = 0; start < kStarts; ++start) {
            TForm form(nullptr);
            c.setUp(form);
            // Its window is made while it is built, and placed only then.
            form.HandleNeeded();
            form.SetBounds(100 + start, 100, 300, 200);
            form.Show();
            // As a program does: back to its event loop at once.
            server.ProcessEventsUntil([&] { return form.Widget()->windowHandle()->isExposed(); });
            ASSERT_TRUE(view.ShownToTheUser(form.Widget(), server))
                << c.name << ", start " << start + 1;
            // The program knows where the window is: the points it maps to the screen are
            // where the server has them.
            const auto origin = [&] { return form.ClientOrigin().ToQPoint(); };
            ASSERT_COMES_TO(server, origin(), view.Read(form.Widget()).screenPosition)
                << c.name << ", start " << start + 1;
        }
    }
}

TEST_F(WindowManagerTest, WindowsTellWhichFormTheyBelongToAndWhatKindTheyAre) {
    QV_REQUIRE_X_SERVER(server);
    TForm form(nullptr);
    ASSERT_TRUE(Shown(form, 100, 100, 400, 300));
    const auto formWindow = std::uint32_t(form.Widget()->winId());

    auto* const dropDown = new TDropDownForm(&form);
    dropDown->SetParent(&form);
    dropDown->SetBounds(150, 150, 120, 80);
    auto* const tool = new TForm(&form);
    tool->SetBorderStyle(bsToolWindow);
    tool->SetBounds(500, 100, 150, 100);
    auto* const dialog = new TForm(&form);
    dialog->SetBorderStyle(bsDialog);
    dialog->SetBounds(300, 300, 200, 120);
    struct Case {
        const char* name;
        TCustomForm* window;
        const char* type;
    };
    const Case cases[] = {
        {"drop-down", dropDown, "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU"},
        {"tool window", tool, "_NET_WM_WINDOW_TYPE_UTILITY"},
        {"dialog", dialog, "_NET_WM_WINDOW_TYPE_DIALOG"},
    };
    for (const Case& c : cases) {
        c.window->Show();
        ASSERT_TRUE(view.ShownToTheUser(c.window->Widget(), server)) << c.name;
        const XWindowView::Facts facts = view.Read(c.window->Widget());
        EXPECT_EQ(facts.transientFor, formWindow) << c.name;
        ASSERT_FALSE(facts.types.empty()) << c.name;
        EXPECT_EQ(facts.types.front(), c.type) << c.name;
    }
    EXPECT_TRUE(view.Read(form.Widget()).transientFor == 0) << "the form is a window of its own";
}

TEST_F(WindowManagerTest, AModalDialogBelongsToTheFormItWasShownOver) {
    QV_REQUIRE_X_SERVER(server);
    TForm form(nullptr);
    ASSERT_TRUE(Shown(form, 100, 100, 400, 300));
    TForm dialog(nullptr);  // owned by no form, as a dialog made on the fly is
    dialog.SetBorderStyle(bsDialog);
    dialog.SetBounds(200, 200, 200, 120);
    XWindowView::Facts facts;
    const TModalDriver before = TCustomForm::SetModalDriver([&](TCustomForm& modal) {
        if (view.ShownToTheUser(modal.Widget(), server)) {
            facts = view.Read(modal.Widget());
        }
        modal.SetModalResult(mrOk);
    });
    dialog.ShowModal();
    TCustomForm::SetModalDriver(before);
    ASSERT_TRUE(facts.exists);
    EXPECT_EQ(facts.transientFor, std::uint32_t(form.Widget()->winId()));
}

TEST_F(WindowManagerTest, FixedFramesCannotBeResizedAndShowTheirButtons) {
    QV_REQUIRE_X_SERVER(server);
    constexpr std::uint32_t kMinimize = 1u << 3, kMaximize = 1u << 4;
    struct Case {
        const char* name;
        TFormBorderStyle style;
        TBorderIcons icons;
        bool fixed;
        std::uint32_t functions;  // which of minimise and maximise the window offers
    };
    const TBorderIcons all = biSystemMenu | biMinimize | biMaximize;
    const Case cases[] = {
        {"sizeable", bsSizeable, all, false, kMinimize | kMaximize},
        {"single", bsSingle, biSystemMenu | biMinimize, true, kMinimize},
        {"dialog", bsDialog, all, true, 0},
        {"tool window", bsToolWindow, biSystemMenu, true, 0},
    };
    for (const Case& c : cases) {
        TForm form(nullptr);
        form.SetBorderStyle(c.style);
        form.SetBorderIcons(c.icons);
        form.SetBounds(100, 100, 320, 240);
        UiInput::ShowForm(&form);
        ASSERT_TRUE(view.ShownToTheUser(form.Widget(), server)) << c.name;
        // A size set by the program after the show, with a move, is the fixed size from then on.
        form.SetBounds(120, 110, 340, 250);
        ASSERT_TRUE(view.Settled(server));
        EXPECT_EQ(TPoint(form.Width(), form.Height()), TPoint(340, 250)) << c.name;
        const XWindowView::Facts facts = view.Read(form.Widget());
        const QSize size = form.Widget()->size();
        EXPECT_EQ(facts.minSize == size && facts.maxSize == size, c.fixed) << c.name;
        ASSERT_TRUE(facts.motifFunctions.has_value()) << c.name;
        EXPECT_EQ(*facts.motifFunctions & (kMinimize | kMaximize), c.functions) << c.name;
        if (view.Supports("_NET_WM_ALLOWED_ACTIONS")) {
            // The actions the window manager offers, once it has read the size limits (awesome
            // names none).
            const auto resizable = [&] {
                const XWindowView::Facts now = view.Read(form.Widget());
                return std::pair(now.Allows("_NET_WM_ACTION_RESIZE"),
                                 now.Allows("_NET_WM_ACTION_MAXIMIZE_VERT"));
            };
            EXPECT_COMES_TO(server, resizable(), std::pair(!c.fixed, !c.fixed)) << c.name;
        }
    }
}

TEST_F(WindowManagerTest, AnotherProgramActivatedDeactivatesTheActiveForm) {
    QV_REQUIRE_X_SERVER(server);
    TActivationRecorder form(nullptr);
    ASSERT_TRUE(Shown(form, 100, 100, 300, 200));
    // The user turns away from a form they saw active: KWin activates a form it has just shown
    // after a pause of its own, which would otherwise come after the turn.
    ASSERT_TRUE(view.ActiveWithTheFocus(form.Widget(), server));
    ASSERT_TRUE(form.Active());
    form.heard.clear();

    ASSERT_TRUE(view.TurnToAnotherProgram(QPoint(600, 400), server));
    EXPECT_TRUE(server.ProcessEventsUntil([&] { return !form.Active(); }))
        << "the form stayed active";
    ASSERT_TRUE(view.Settled(server));  // every message has come, a second of one too
    EXPECT_COMES_TO(server, form.heard,
                    (std::vector<std::string>{"WA_INACTIVE", "WM_ACTIVATEAPP FALSE"}));
    EXPECT_EQ(Screen->ActiveForm(), nullptr);

    form.heard.clear();
    const TPoint inside = form.ClientToScreen(TPoint(150, 100));
    server.Click(QPoint(inside.X, inside.Y));
    if (!view.WindowManagerRunning()) {
        ASSERT_TRUE(server.Focus(form.Widget()));  // no window manager gives it the focus
    }
    EXPECT_TRUE(server.ProcessEventsUntil([&] { return form.Active(); }));
    ASSERT_TRUE(view.Settled(server));
    EXPECT_COMES_TO(server, form.heard, (std::vector<std::string>{"WM_ACTIVATEAPP TRUE"}));
}

TEST_F(WindowManagerTest, AFormMinimisedByTheWindowManagerTakesItsPopupsAlong) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    TForm form(nullptr);
    ASSERT_TRUE(Shown(form, 100, 100, 400, 300));
    auto* const dropDown = new TDropDownForm(&form);
    dropDown->SetParent(&form);
    dropDown->SetBounds(150, 150, 120, 80);
    dropDown->Show();
    ASSERT_TRUE(view.ShownToTheUser(dropDown->Widget(), server));

    view.RequestIconify(std::uint32_t(form.Widget()->winId()));
    EXPECT_TRUE(server.ProcessEventsUntil([&] { return form.WindowState() == wsMinimized; }))
        << "the form does not know it is minimised";
    EXPECT_TRUE(server.ProcessEventsUntil([&] {
        return !dropDown->Visible() && !view.Read(dropDown->Widget()).viewable;
    })) << "the drop-down stayed on the screen";
}

TEST_F(WindowManagerTest, OneFormBroughtBackByTheWindowManagerBringsBackTheProgram) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    TApplication application;
    const auto [mainForm, second] =
        CreateTwoForms(application, TRect(100, 100, 400, 300), TRect(450, 100, 750, 300));
    UiInput::ShowForm(mainForm);
    UiInput::ShowForm(second);
    ASSERT_TRUE(view.ShownToTheUser(mainForm->Widget(), server));
    ASSERT_TRUE(view.ShownToTheUser(second->Widget(), server));

    ASSERT_TRUE(MinimisedTogether(application, {mainForm, second}));

    view.RequestActivation(std::uint32_t(second->Widget()->winId()));  // Alt+Tab, the taskbar
    EXPECT_TRUE(server.ProcessEventsUntil([&] {
        return second->WindowState() == wsNormal && mainForm->WindowState() == wsNormal;
    })) << "second "
        << second->WindowState() << ", main " << mainForm->WindowState();
    EXPECT_TRUE(view.ShownToTheUser(mainForm->Widget(), server))
        << "the main form stayed minimised";
    EXPECT_TRUE(view.ShownToTheUser(second->Widget(), server));
}

}  // namespace
