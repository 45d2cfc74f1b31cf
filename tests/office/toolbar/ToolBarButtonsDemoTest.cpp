// The "Toolbar buttons" form of the demo program, driven by input as a user would.
#include "tools/office-demo/OfficeDemos.h"
#include "tools/office-demo/ToolBarButtonsDemo.h"

#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarButton.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/WindowPlacement.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using DemoMenuDriverScope = TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver>;

// Opens the demo form and works its buttons with simulated clicks and mouse moves, judging the
// results by rendered pixels as well as by the buttons' properties. Buttons are found by name, and
// a face colour is read from an image of that one button. The GDI+ session is declared before the
// form, so it starts first and ends last, and covers the form's whole life.
class ToolBarButtonsDemo : public ::testing::Test {
protected:
    ToolBarButtonsDemo() : form(CreateToolBarButtonsDemo(nullptr)) {
        UiInput::ShowForm(form.get());
    }
    AdvToolBar::TAdvToolBarButton* Button(const char* Name) const {
        return ButtonsDemoButtonOf(form.get(), Name);
    }
    // The face colour inside the button, clear of glyph and border.
    TColor Face(const char* Name) const {
        // Lets updates still pending from the last input finish, so that the image shows the
        // settled look.
        UiInput::ProcessEvents();
        return UiPixels::PixelAt(UiPixels::Render(Button(Name)), 2, 2);
    }

    GdiplusSession gdiplus;
    std::unique_ptr<TForm> form;
};

TEST_F(ToolBarButtonsDemo, IsListedWithItsButtons) {
    const auto& demos = OfficeDemos();
    EXPECT_TRUE(std::any_of(demos.begin(), demos.end(), [](const TOfficeDemo& Demo) {
        return Demo.name == QStringLiteral("Toolbar buttons");
    }));
    for (const char* name : {"Left", "Center", "Right", "Bold", "Paste", "Print", "Mail"}) {
        ASSERT_NE(Button(name), nullptr) << name;
    }
    EXPECT_TRUE(Button("Left")->Down());
    // The vertical toolbar's buttons turn: longer than wide.
    EXPECT_GT(Button("Print")->Height(), Button("Print")->Width());
    UiPixels::KeepForALook(UiPixels::Render(form.get()), "toolbar-buttons-demo.png");
}

// An idle button shows the toolbar's gradient under it, which differs along the toolbar; the
// checked face is the same on every button.
TEST_F(ToolBarButtonsDemo, ClicksMoveTheCheckedFaceThroughTheGroup) {
    const TColor checked = Face("Left");
    const TColor centerIdle = Face("Center");
    const TColor boldIdle = Face("Bold");
    // If the checked and idle faces had the same colour, the comparisons below would prove
    // nothing.
    ASSERT_NE(checked, centerIdle);
    UiInput::Click(Button("Center"), 4, 4);
    // Takes the mouse off the clicked button, since a hot look would change the face that is
    // compared.
    UiInput::MouseMove(Button("Bold"), 2, 30);
    EXPECT_EQ(Face("Center"), checked);
    EXPECT_NE(Face("Left"), checked);
    UiInput::Click(Button("Bold"), 4, 4);
    UiInput::MouseMove(Button("Bold"), 2, 30);
    EXPECT_TRUE(Button("Bold")->Down());
    EXPECT_EQ(Face("Bold"), checked);
    UiInput::Click(Button("Bold"), 4, 4);
    UiInput::MouseMove(Button("Bold"), 2, 30);
    EXPECT_EQ(Face("Bold"), boldIdle);
}

TEST_F(ToolBarButtonsDemo, PasteOpensItsMenuUnderAFrame) {
    AdvToolBar::TAdvToolBarButton* const paste = Button("Paste");
    QImage open;
    TPoint menuAt(-1, -1);
    // The driver runs while the menu is open and stores what it sees in the locals above, which
    // are checked once the click has returned.
    const DemoMenuDriverScope driver([&](TMenuLoop& Loop) {
        RECT r;
        GetWindowRect(Loop.Window(0)->Handle(), &r);
        menuAt = TPoint(r.Left, r.Top);
        open = UiPixels::Render(paste);
    });
    UiInput::Click(paste, paste->Width() - 3, 5);
    // The image stays null if no menu opened and the driver never ran.
    ASSERT_FALSE(open.isNull());
    EXPECT_EQ(menuAt, paste->ClientToScreen(TPoint(0, paste->Height())));
    // Column 0 at half height is the button's left edge, where the frame runs while the menu is
    // open.
    EXPECT_TRUE(UiPixels::PixelIs(open, 0, paste->Height() / 2, 0x00800000));
}

}  // namespace
