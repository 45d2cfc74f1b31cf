// A toolbar's option menu on a desktop: it serves its form and never takes the activation from
// it, so the window manager's Alt+Tab from the form with the menu open reaches the other
// program at once, and the menu ends. Runs on a bare X server, under openbox and under icewm.
#include "office/toolbar/AdvToolBar.h"
#include "platform/ui/Screen.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/office/OfficeWindowManagerFixture.h"
#include "tools/office-demo/CustomizerDemo.h"
#include "tools/office-demo/OptionDropDownDemo.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

class OfficeWindowManagerOptionMenu : public OfficeWindowManagerFixture {};

TEST_F(OfficeWindowManagerOptionMenu, AltTabWithTheMenuOpenReachesTheOtherProgram) {
    QV_REQUIRE_X_SERVER(server);
    QV_REQUIRE_WINDOW_MANAGER(view);
    struct Case {
        const char* name;
        TForm* (*create)(TComponent* Owner);
        AdvToolBar::TAdvToolBar* (*toolBar)(TForm* Form);
    };
    const Case cases[] = {
        {"Option drop-down", CreateOptionDropDownDemo, OptionDropDownDemoToolBar},
        {"Customizer", CreateCustomizerDemo, CustomizerDemoToolBar},
    };
    for (const Case& c : cases) {
        TurnToAnotherProgram();
        const std::unique_ptr<TForm> form(c.create(nullptr));
        ASSERT_TRUE(ShownWithTheFocus(*form)) << c.name;
        const std::uint32_t formWindow = WindowOf(*form);
        ASSERT_TRUE(server.ProcessEventsUntil([&] { return view.ActiveWindow() == formWindow; }))
            << c.name;
        AdvToolBar::TAdvToolBar* const toolBar = c.toolBar(form.get());
        toolBar->ShowOptionDropDown(0, 0, false);
        TCustomForm* const menu = toolBar->OptionWindow();
        ASSERT_TRUE(menu != nullptr && menu->Visible()) << c.name;
        ASSERT_TRUE(view.ShownToTheUser(menu->Widget(), server)) << c.name;
        ASSERT_TRUE(view.SyncWithWindowManager(server)) << c.name;
        XServerInput::CatchUp();

        // The window manager takes the keyboard and the focus for the chord; the modifier's
        // release ends it.
        ASSERT_TRUE(
            server.PressWith(XK_Alt_L, XK_Tab, [&] { return Screen->ActiveForm() == nullptr; }))
            << c.name << ": the program kept the activation";
        EXPECT_TRUE(server.ProcessEventsUntil([&] {
            const std::uint32_t active = view.ActiveWindow();
            return active != 0 && active != formWindow && active != WindowOf(*menu);
        })) << c.name
            << ": Alt+Tab stayed in the program";
        ASSERT_TRUE(view.Settled(server)) << c.name;
        EXPECT_NE(view.ActiveWindow(), formWindow) << c.name << ": Alt+Tab came back to the form";
        EXPECT_TRUE(server.ProcessEventsUntil([&] { return !view.Read(menu->Widget()).viewable; }))
            << c.name << ": the menu stayed";
        EXPECT_TRUE(server.ProcessEventsUntil([&] { return !form->Active(); }))
            << c.name << ": the form stayed active";
    }
}

}  // namespace
