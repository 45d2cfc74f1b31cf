// The pager's styler link: which styler is in force, what the page toolbars and an office
// popup menu take from it, and the group accent colours over its group look.
#include "office/menus/AdvPopupMenu.h"
#include "office/ribbon/TabGroups.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/OfficeStyler.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/AdvToolBar.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <gtest/gtest.h>

namespace {

// Follows a toolbar styler from the pager to everything that draws with it. Setting or clearing
// the pager's styler changes the one in force, and the tests then read it back from the page
// toolbars, the popup menu and the tab groups. Stylers and menus are also deleted while the pager
// still refers to them, to check that it lets go of them.
class PagerStylerLink : public RibbonFixture {};

TEST_F(PagerStylerLink, AnExternalStylerRegistersThePagerAndReachesThePageToolBars) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    AdvToolBar::TAdvPage* const home = NewPage(pager, QStringLiteral("Home"));
    AdvToolBar::TAdvPage* const insert = NewPage(pager, QStringLiteral("Insert"));
    AdvToolBar::TAdvToolBar* const homeBar = home->CreateAdvToolBar();
    AdvToolBar::TAdvToolBar* const insertBar = insert->CreateAdvToolBar();
    // With no external styler ever set, the toolbars start on the pager's office styler. This
    // differs from the fallback after a styler has been set and cleared.
    EXPECT_EQ(homeBar->CurrentToolBarStyler(), pager->OfficeToolBarStyler());

    auto* const styler = new AdvToolBar::TAdvToolBarOfficeStyler(form_.get());
    // The style is chosen before the pager is attached, so the glass tabs checked below must come
    // from the assignment itself.
    styler->SetStyle(AdvToolBar::bsOffice2010Blue);
    pager->SetToolBarStyler(styler);
    EXPECT_EQ(pager->ToolBarStyler(), styler);
    EXPECT_EQ(pager->CurrentToolBarStyler(), styler);
    // The cast gives the pointer the base type under which the list is searched; index 0 means
    // registered, and -1 further down means removed.
    EXPECT_EQ(styler->ControlList()->IndexOf(static_cast<TCustomControl*>(pager)), 0);
    EXPECT_EQ(homeBar->CurrentToolBarStyler(), styler);
    EXPECT_EQ(insertBar->CurrentToolBarStyler(), styler) << "a hidden page's toolbar too";
    EXPECT_EQ(styler->NewZUVStyle(), styler->AdvStyle()) << "its style applied to its pagers";
    EXPECT_TRUE(pager->TabSettingsGlass()) << "an Office 2010 style has glass tabs";

    AdvToolBar::TAdvToolBar* const added = home->CreateAdvToolBar();
    EXPECT_EQ(added->CurrentToolBarStyler(), styler) << "a toolbar added later";

    // Clearing the property has to unregister the pager and move its toolbars to the internal
    // styler as well.
    pager->SetToolBarStyler(nullptr);
    EXPECT_EQ(styler->ControlList()->IndexOf(static_cast<TCustomControl*>(pager)), -1);
    EXPECT_EQ(pager->CurrentToolBarStyler(), pager->InternalToolBarStyler())
        << "the plain styler, not the office one";
    EXPECT_EQ(homeBar->CurrentToolBarStyler(), pager->InternalToolBarStyler());
}

TEST_F(PagerStylerLink, AFreedStylerClearsTheProperty) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    AdvToolBar::TAdvToolBar* const toolBar =
        NewPage(pager, QStringLiteral("Home"))->CreateAdvToolBar();
    auto* const styler = new AdvToolBar::TCustomAdvToolBarStyler(form_.get());
    pager->SetToolBarStyler(styler);
    // The styler goes while the pager and its toolbar still use it, so both must drop it and fall
    // back to the internal styler.
    delete styler;
    EXPECT_EQ(pager->ToolBarStyler(), nullptr);
    EXPECT_EQ(pager->CurrentToolBarStyler(), pager->InternalToolBarStyler());
    EXPECT_EQ(toolBar->CurrentToolBarStyler(), pager->InternalToolBarStyler());
}

TEST_F(PagerStylerLink, AnOfficePopupMenuTakesTheCurrentStylersMenuStyler) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    auto* const menu = new TAdvPopupMenu(form_.get());
    pager->SetPopupMenu(menu);
    EXPECT_EQ(pager->PopupMenu(), menu);
    // The menu gets its styler on assignment, without being opened first.
    EXPECT_EQ(menu->MenuStyler(), pager->OfficeToolBarStyler()->CurrentAdvMenuStyler());

    auto* const styler = new AdvToolBar::TCustomAdvToolBarStyler(form_.get());
    pager->SetToolBarStyler(styler);
    // The same menu is not assigned again, so changing the pager's styler has to pass the new menu
    // styler on.
    EXPECT_EQ(menu->MenuStyler(), styler->CurrentAdvMenuStyler()) << "given again";

    // Deleting the menu must reset the pager's property to null, or it would be left pointing at
    // freed memory.
    delete menu;
    EXPECT_EQ(pager->PopupMenu(), nullptr);
}

TEST_F(PagerStylerLink, AGroupAccentColourGoesOverTheStylersGroupLook) {
    AdvToolBar::TAdvToolBarPager* const pager = NewPager();
    AdvToolBar::TGroupAppearance& look = *pager->CurrentToolBarStyler()->GroupAppearance();
    // Three different colours are used so that a mix-up between the copied fields would show. They
    // are set before the group gets its accent, because the group's look is copied from the
    // styler's.
    look.SetColor(TColor(0x102030));
    look.SetTextColor(TColor(0x405060));
    look.SetColorMirror(TColor(0x708090));
    AdvToolBar::TTabGroupItem* const group = pager->TabGroups()->Add();
    group->SetCustomColor(clRed);
    const AdvToolBar::TGroupAppearance& groupLook = *group->GroupAppearance();
    EXPECT_EQ(groupLook.Color(), TColor(0x102030)) << "copied, outside the scenic look kept";
    EXPECT_EQ(groupLook.TextColor(), TColor(0x405060));
    EXPECT_EQ(groupLook.ColorMirror(), TColor(0x708090));
    // The accent replaces the border, the mirror's end colour and the selected tab's border, while
    // the three colours above keep the styler's values.
    EXPECT_EQ(groupLook.BorderColor(), clRed);
    EXPECT_EQ(groupLook.ColorMirrorTo(), clRed);
    EXPECT_EQ(groupLook.TabAppearance()->BorderColorSelected(), clRed);
}

}  // namespace
