/*
 * Checks that a main menu has no window at first, returns the one it is given, and returns null
 * once that window's form is destroyed.
 */
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(MainMenuWindowTest, HasNoWindowUntilAFormShowsItAndForgetsAWindowThatIsGone) {
    TMainMenu menu(nullptr);
    EXPECT_EQ(menu.WindowHandle(), nullptr);

    auto form = std::make_unique<TForm>(nullptr);
    const HWND window = form->Handle();
    menu.SetWindowHandle(window);
    EXPECT_EQ(menu.WindowHandle(), window);

    form.reset();
    EXPECT_EQ(menu.WindowHandle(), nullptr);
}

}  // namespace
