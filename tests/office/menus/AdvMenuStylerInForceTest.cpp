// The styler an Office menu paints with: its internal one from the start, an assigned one while
// assigned (bound, so its writes reach the menu), a fresh internal one after none is written or
// the assigned one is freed; a styler the menu drops no longer reaches it.
#include "office/menus/AdvMainMenu.h"
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/AdvPopupMenu.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MenuWindow.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/WorkAreaHook.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tools/office-demo/OfficeMenusDemo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using StylerDriverScope = TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver>;

// Where a menu window's client area starts in its window.
constexpr int kStylerMenuFrame = 3;

class AdvMenuStylerInForce : public ::testing::Test {
protected:
    // The watch writes one word per notification, separated by spaces, so a test can compare both
    // the kind and the number of them. The menu is ignored: notifications from different menus
    // land in the same log.
    AdvMenuStylerInForce()
        : watch([this](IAdvMenu* Menu, bool Rebuild) {
              log += std::string(log.empty() ? "" : " ") + (Rebuild ? "rebuild" : "refresh");
              (void)Menu;
          }) {}

    // Returns the log and empties it. Tests also call it just to discard what their preparation
    // caused.
    std::string Take() { return std::exchange(log, std::string()); }

    // The colour just inside the icon column of the first item of the open popup.
    TColor IconColumnPixel(TAdvPopupMenu& Menu) {
        // Stays clNone if the driver never runs, so a popup that failed to open does not pass for
        // a painted one.
        TColor pixel = clNone;
        // The driver runs while the popup's window is open, which is the only time its pixels can
        // be read. The scope object limits the driver to this method.
        const StylerDriverScope driver([&pixel](TMenuLoop& Loop) {
            UiInput::ProcessEvents();
            const QImage image = UiPixels::Render(Loop.Window(0));
            const TRect first = Loop.Window(0)->ItemRect(0);
            // The item's rectangle is relative to the client area and the image covers the whole
            // window, so the frame is added. An item from 0 to 22 is read at y = 3 + 11 = 14.
            pixel = UiPixels::PixelAt(image, kStylerMenuFrame + first.Left + 1,
                                      kStylerMenuFrame + (first.Top + first.Bottom) / 2);
        });
        // Does not return until the driver has run, so pixel is filled by the next line.
        Menu.Popup(200, 200);
        return pixel;
    }

    FakeClock clock;
    const TWorkAreaHookScope workArea{TRect(0, 0, 1024, 768)};
    std::string log;
    // Declared after log, because its callback writes there: members are destroyed in reverse
    // order, so the watch ends before the string it uses.
    ScopedMenuStyleWatch watch;
};

TEST_F(AdvMenuStylerInForce, ANewMenuPaintsWithItsUnboundInternalStyler) {
    TAdvPopupMenu menu(nullptr);
    AddOfficeMenuItem(menu, "Open");
    TCustomAdvMenuStyler* const internal = menu.CurrentMenuStyler();
    ASSERT_NE(internal, nullptr);
    EXPECT_EQ(menu.MenuStyler(), nullptr);
    EXPECT_EQ(internal->Name(), QStringLiteral("InternalMenuStyler"));
    EXPECT_EQ(internal->Owner(), &menu);
    EXPECT_NE(internal->ComponentStyle() & csSubComponent, 0u);
    // Being in force and being bound are different things. The menu paints with this styler
    // although the styler does not point back to it.
    EXPECT_EQ(internal->Menu(), nullptr) << "not bound until MenuStyler is written";
    EXPECT_EQ(dynamic_cast<TAdvMenuStyler*>(internal), nullptr) << "the popup's is the base";
    // The temporary menu lives until the end of this statement, so its styler still exists when
    // the cast inspects it.
    EXPECT_NE(dynamic_cast<TAdvMenuStyler*>(TAdvMainMenu(nullptr).CurrentMenuStyler()), nullptr);
    EXPECT_TRUE(menu.OwnerDraw());
    EXPECT_TRUE(menu.ShowNotes());
    EXPECT_EQ(menu.Opacity(), 255);
    EXPECT_EQ(menu.Version(), QStringLiteral("2.5.5.1"));
    menu.SetVersion(QStringLiteral("9.9"));
    // Writing the version is accepted but has no effect.
    EXPECT_EQ(menu.Version(), QStringLiteral("2.5.5.1"));
    EXPECT_TRUE(UiPixels::ColorsNear(IconColumnPixel(menu), internal->IconBar()->Color(), 8));
}

TEST_F(AdvMenuStylerInForce, AnAssignedStylerIsBoundAndNoneGivesANewBoundInternalOne) {
    TAdvPopupMenu menu(nullptr);
    AddOfficeMenuItem(menu, "Open");
    TAdvMenuStyler styler(nullptr);
    // A plain red icon column, with no second colour to blend into, can be told from the internal
    // styler's by one pixel.
    styler.IconBar()->SetColor(clRed);
    styler.IconBar()->SetColorTo(clNone);
    menu.SetMenuStyler(&styler);
    EXPECT_EQ(menu.InternalMenuStyler(), nullptr) << "freed";
    // The old styler is gone from the menu's components too, which leaves its name free for the
    // one created further down.
    EXPECT_EQ(menu.FindComponent(QStringLiteral("InternalMenuStyler")), nullptr);
    EXPECT_EQ(menu.CurrentMenuStyler(), &styler);
    EXPECT_EQ(styler.Menu(), &menu);
    // Discards what the assignment itself reported, so that the log then holds just the effect of
    // the size change.
    Take();
    styler.IconBar()->SetSize(30);
    // The write reaches the menu because assigning has bound the styler to it.
    EXPECT_EQ(Take(), "rebuild");
    menu.SetMenuStyler(&styler);
    EXPECT_EQ(Take(), "") << "the same styler again does nothing";
    EXPECT_TRUE(UiPixels::ColorsNear(IconColumnPixel(menu), clRed, 8));

    menu.SetMenuStyler(nullptr);
    TCustomAdvMenuStyler* const internal = menu.CurrentMenuStyler();
    ASSERT_NE(internal, nullptr);
    EXPECT_EQ(internal, menu.InternalMenuStyler());
    EXPECT_EQ(internal->Name(), QStringLiteral("InternalMenuStyler"));
    EXPECT_NE(internal->ComponentStyle() & csSubComponent, 0u);
    // This internal styler is bound because it came from writing MenuStyler. The one from the
    // constructor is not, and neither is the one that replaces a freed styler.
    EXPECT_EQ(internal->Menu(), &menu);
    EXPECT_EQ(styler.Menu(), nullptr) << "the dropped styler is unbound";
}

TEST_F(AdvMenuStylerInForce, AFreedAssignedStylerGivesWayToAnUnboundInternalOne) {
    TAdvPopupMenu menu(nullptr);
    AddOfficeMenuItem(menu, "Open");
    auto styler = std::make_unique<TAdvMenuStyler>(nullptr);
    menu.SetMenuStyler(styler.get());
    // The styler is destroyed while still assigned. The menu has to clear its pointer and create a
    // replacement without any call from the test.
    styler.reset();
    EXPECT_EQ(menu.MenuStyler(), nullptr);
    ASSERT_NE(menu.CurrentMenuStyler(), nullptr);
    EXPECT_EQ(menu.CurrentMenuStyler(), menu.InternalMenuStyler());
    EXPECT_EQ(menu.CurrentMenuStyler()->Menu(), nullptr);
    EXPECT_TRUE(UiPixels::ColorsNear(IconColumnPixel(menu),
                                     menu.CurrentMenuStyler()->IconBar()->Color(), 8));
}

TEST_F(AdvMenuStylerInForce, ADroppedStylerTellsAFreedMenuNothing) {
    // Both stylers are declared outside the loop so that they outlive the menus, which is the
    // situation under test.
    TAdvMenuStyler styler(nullptr);
    TAdvMenuStyler other(nullptr);
    // Two ways of dropping a styler: replacing it with another and writing none. The cast gives
    // both list entries the same type, which the loop's list needs.
    for (TAdvMenuStyler* const next : {&other, static_cast<TAdvMenuStyler*>(nullptr)}) {
        auto menu = std::make_unique<TAdvPopupMenu>(nullptr);
        menu->SetMenuStyler(&styler);
        menu->SetMenuStyler(next);
        EXPECT_EQ(styler.Menu(), nullptr);
        // From here on the styler would write through a dangling pointer if it were still bound to
        // this menu.
        menu.reset();
        Take();
        styler.IconBar()->SetSize(40);
        styler.RootItem()->SetHoverColor(0, clLime);
        EXPECT_EQ(Take(), "") << "nothing notified";
    }
}

TEST_F(AdvMenuStylerInForce, TheMainMenuRefreshesWhenItsStylersFontChanges) {
    TAdvMainMenu menu(nullptr);
    TAdvMenuStyler styler(nullptr);
    menu.SetMenuStyler(&styler);
    Take();
    // Adding to the current size guarantees a change whatever the default is, since setting an
    // equal size might notify nobody.
    styler.Font()->SetSize(styler.Font()->Size() + 2);
    EXPECT_EQ(Take(), "refresh");
    // A popup menu does not watch it.
    TAdvPopupMenu popup(nullptr);
    // The same steps with a popup menu, where the font change must leave the log empty.
    TAdvMenuStyler popupStyler(nullptr);
    popup.SetMenuStyler(&popupStyler);
    Take();
    popupStyler.Font()->SetSize(popupStyler.Font()->Size() + 2);
    EXPECT_EQ(Take(), "");
}

}  // namespace
