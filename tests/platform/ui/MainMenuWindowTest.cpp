#include "platform/ui/Menus.h"

#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(MainMenuWindowTest, HasNoWindowUntilAFormShowsItAndForgetsAWindowThatIsGone) {
    TMainMenu menu(nullptr);
    EXPECT_EQ(menu.WindowHandle(), nullptr);

    auto window = std::make_unique<QWidget>();
    menu.SetWindowHandle(window.get());
    EXPECT_EQ(menu.WindowHandle(), window.get());

    window.reset();
    EXPECT_EQ(menu.WindowHandle(), nullptr);
}

}  // namespace
