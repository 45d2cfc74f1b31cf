/*
 * Pins down which menu styler a toolbar styler has in force and what Assign copies between toolbar
 * stylers. A menu styler set from outside takes over until it is cleared or freed, and then the
 * component named "InternalMenuStyler" is in force again. The fixture shares one styler and one
 * registered panel, whose receipts show when users are told. A test that cares only about a later
 * step clears the receipts just before it. The Assign test builds its own pair of stylers and
 * compares the result with an untouched one.
 */
#include "tests/office/stylers/StylerDoubles.h"

#include "office/glow/GlowAppearance.h"
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/GradientBars.h"
#include "office/stylers/AppColor.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "platform/core/Exception.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"

#include <gtest/gtest.h>

#include <memory>

namespace AdvToolBar {
namespace {

// Registering the panel in the constructor body happens after all members exist and leaves no
// receipt, so the receipts start empty in each test.
struct StylerMenuStylerInForce : ::testing::Test {
    StylerMenuStylerInForce() { panel.SetToolBarStyler(&styler); }
    // The lookup goes by component name, and the cast gives null both when nothing has that name
    // and when the component found is of another class.
    TCustomAdvMenuStyler* Internal() const {
        return dynamic_cast<TCustomAdvMenuStyler*>(
            styler.FindComponent(QStringLiteral("InternalMenuStyler")));
    }

    // The order of these members matters. The panel keeps a reference to the receipts and, in its
    // destructor, leaves the styler's list, so it must be declared last to be destroyed first.
    TStylerReceipts receipts;
    TCustomAdvToolBarStyler styler{nullptr};
    TDockPanelDouble panel{receipts, "Panel"};
};

// Setting the same external styler a second time still sends code 6, as the setter does not
// compare. The three calls (set, set again, clear) therefore give three receipts.
TEST_F(StylerMenuStylerInForce, AnExternalStylerIsInForceWhileSetAndNoneGivesTheInternalBack) {
    ASSERT_NE(Internal(), nullptr);
    TAdvMenuStyler external(nullptr);
    styler.SetAdvMenuStyler(&external);
    EXPECT_EQ(styler.AdvMenuStyler(), &external);
    EXPECT_EQ(styler.CurrentAdvMenuStyler(), &external);
    styler.SetAdvMenuStyler(&external);
    styler.SetAdvMenuStyler(nullptr);
    EXPECT_EQ(styler.AdvMenuStyler(), nullptr);
    EXPECT_EQ(styler.CurrentAdvMenuStyler(), Internal());
    EXPECT_EQ(receipts, (TStylerReceipts{"Panel:6", "Panel:6", "Panel:6"}));
}

TEST_F(StylerMenuStylerInForce, SettingAnExternalStylerUpdatesItsRootFontWhenItUsesTheSystemFont) {
    TFont courier;
    courier.SetName(QStringLiteral("Courier New"));
    // Both settings run through one expression: without the system font the name must still be
    // Courier New (true == true), with it the name must have changed (false == false).
    for (const bool useSystemFont : {false, true}) {
        TAdvMenuStyler external(nullptr);
        external.RootItem()->SetUseSystemFont(useSystemFont);
        external.RootItem()->SetFont(&courier);
        styler.SetAdvMenuStyler(&external);
        EXPECT_EQ(external.RootItem()->Font()->Name() == QStringLiteral("Courier New"),
                  !useSystemFont);
        // The external styler ends with this pass of the loop, so it is taken out of force first
        // and the next pass starts from the internal one.
        styler.SetAdvMenuStyler(nullptr);
    }
}

TEST_F(StylerMenuStylerInForce, AnExternalStylerFreedElsewhereGivesTheInternalOneBack) {
    auto external = std::make_unique<TAdvMenuStyler>(nullptr);
    styler.SetAdvMenuStyler(external.get());
    // Drops the receipt of the set above, so the single "Panel:6" expected below can only come
    // from the freeing.
    receipts.clear();
    external.reset();
    EXPECT_EQ(styler.AdvMenuStyler(), nullptr);
    EXPECT_EQ(styler.CurrentAdvMenuStyler(), Internal());
    EXPECT_EQ(receipts, (TStylerReceipts{"Panel:6"}));

    // One replaced or cleared before its end is no longer watched.
    auto replaced = std::make_unique<TAdvMenuStyler>(nullptr);
    // This one is still in force while the replaced one ends, so a styler that went on watching
    // the old one would show up as a receipt or as a fallback to the internal styler.
    TAdvMenuStyler kept(nullptr);
    styler.SetAdvMenuStyler(replaced.get());
    styler.SetAdvMenuStyler(&kept);
    receipts.clear();
    replaced.reset();
    EXPECT_EQ(styler.CurrentAdvMenuStyler(), &kept);
    EXPECT_TRUE(receipts.empty());
    styler.SetAdvMenuStyler(nullptr);
}

// Here both stylers belong to one form, and the menu styler is deleted by hand while its owner and
// its user live on. The form frees the remaining one when it ends.
TEST_F(StylerMenuStylerInForce, AnExternalStylerOfTheSameOwnerFreedFirstGivesTheInternalOneBack) {
    TComponent form(nullptr);
    auto* const owned = new TCustomAdvToolBarStyler(&form);
    auto* const sibling = new TAdvMenuStyler(&form);
    owned->SetAdvMenuStyler(sibling);
    delete sibling;
    EXPECT_EQ(owned->AdvMenuStyler(), nullptr);
    ASSERT_NE(owned->CurrentAdvMenuStyler(), nullptr);
    // Compared by name, since the fixture's Internal() searches the fixture's own styler and not
    // this one.
    EXPECT_EQ(owned->CurrentAdvMenuStyler()->Name(), QStringLiteral("InternalMenuStyler"));
}

// Each colour set on the source is a different number, so a value that lands in the wrong property
// shows as well as one that is missing.
TEST(StylerAssign, CopiesOnlyItsSubsetAndRefusesOtherSources) {
    TCustomAdvToolBarStyler source(nullptr);
    TBitmap bitmap(3, 2);
    TFont courier;
    courier.SetName(QStringLiteral("Courier New"));
    source.Color()->SetColor(0x010101);
    source.DockColor()->SetSteps(5);
    source.SetBackGround(&bitmap);
    source.SetBackGroundTransparent(false);
    source.SetBackGroundDisplay(bdCenter);
    source.SetFont(&courier);
    source.SetDragGripStyle(dsFlatDots);
    source.SetDragGripImage(&bitmap);
    source.SetRightHandleImage(&bitmap);
    source.SetFloatingWindowBorderColor(0x020202);
    source.SetFloatingWindowBorderWidth(4);
    source.CaptionAppearance()->SetCaptionColor(0x030303);
    source.SetFormBorderColor(0x040404);
    source.ButtonAppearance()->SetColorHot(0x050505);
    source.SetShowShadow(false);
    source.SetShow3D(false);
    // Not copied:
    source.GlowButtonAppearance()->SetColor(0x060606);
    source.TabAppearance()->SetColor(0x070707);
    source.SetRightHandleColor(0x080808);
    source.SetBorderColor(0x090909);
    source.ColorHot()->SetColor(0x0A0A0A);
    source.SetCaptionFont(&courier);
    source.AppColor()->SetTextColor(0x0B0B0B);
    source.SetSysButtonColor(0x0C0C0C);
    source.SetRoundEdges(false);
    source.SetUseBevel(true);
    source.SetAutoThemeAdapt(true);
    source.SetSystemFont(false);
    // The source gets an external menu styler so the test can tell two things apart: copying the
    // settings of the menu styler in force, and taking over the reference to it.
    TAdvMenuStyler sourceMenus(nullptr);
    sourceMenus.IconBar()->SetSize(30);
    source.SetAdvMenuStyler(&sourceMenus);

    TStylerReceipts receipts;
    TCustomAdvToolBarStyler dest(nullptr);
    TDockPanelDouble panel(receipts, "Panel");
    panel.SetToolBarStyler(&dest);
    // The panel is registered before the call, so the receipts hold just what Assign sends. There
    // are seven, and none has code 6, although menu settings are copied too.
    dest.Assign(&source);

    // The size of 30 arrives in the destination's own internal menu styler, while its external one
    // stays unset. The two toolbar stylers therefore never share a menu styler, and the source's
    // can end without touching the destination.
    EXPECT_EQ(dest.CurrentAdvMenuStyler()->IconBar()->Size(), 30);
    EXPECT_EQ(dest.AdvMenuStyler(), nullptr);
    EXPECT_EQ(dest.Color()->Color(), TColor(0x010101));
    EXPECT_EQ(dest.DockColor()->Steps(), 5);
    EXPECT_EQ(dest.BackGround()->Width(), 3);
    EXPECT_FALSE(dest.BackGroundTransparent());
    EXPECT_EQ(dest.BackGroundDisplay(), bdCenter);
    EXPECT_EQ(dest.Font()->Name(), QStringLiteral("Courier New"));
    EXPECT_EQ(dest.DragGripStyle(), dsFlatDots);
    EXPECT_EQ(dest.DragGripImage()->Width(), 3);
    EXPECT_EQ(dest.RightHandleImage()->Width(), 3);
    EXPECT_EQ(dest.FloatingWindowBorderColor(), TColor(0x020202));
    EXPECT_EQ(dest.FloatingWindowBorderWidth(), 4);
    EXPECT_EQ(dest.CaptionAppearance()->CaptionColor(), TColor(0x030303));
    EXPECT_EQ(dest.FormBorderColor(), TColor(0x040404));
    EXPECT_EQ(dest.ButtonAppearance()->ColorHot(), TColor(0x050505));
    EXPECT_FALSE(dest.ShowShadow());
    EXPECT_FALSE(dest.Show3D());

    // An untouched styler supplies the expected defaults, so these checks need no change when a
    // default does.
    const TCustomAdvToolBarStyler fresh(nullptr);
    EXPECT_EQ(dest.GlowButtonAppearance()->Color(), fresh.GlowButtonAppearance()->Color());
    EXPECT_EQ(dest.TabAppearance()->Color(), fresh.TabAppearance()->Color());
    EXPECT_EQ(dest.RightHandleColor(), fresh.RightHandleColor());
    EXPECT_EQ(dest.BorderColor(), clNone);
    EXPECT_EQ(dest.ColorHot()->Color(), clNone);
    EXPECT_EQ(dest.CaptionFont()->Name(), QStringLiteral("Segoe UI"));
    EXPECT_EQ(dest.AppColor()->TextColor(), fresh.AppColor()->TextColor());
    EXPECT_EQ(dest.SysButtonColor(), TColor(0));
    EXPECT_TRUE(dest.RoundEdges());
    EXPECT_FALSE(dest.UseBevel());
    EXPECT_FALSE(dest.AutoThemeAdapt());
    EXPECT_TRUE(dest.SystemFont());
    // Only the values set through their setters are told, each by its own code.
    EXPECT_EQ(receipts, (TStylerReceipts{"Panel:1", "Panel:1", "Panel:5", "Panel:2", "Panel:2",
                                         "Panel:2", "Panel:2"}));

    TFont font;
    // A source of another class must raise the conversion error that names both classes. Without
    // an exception the ADD_FAILURE line is reached and fails the test.
    try {
        dest.Assign(&font);
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Cannot assign a TFont to a TCustomAdvToolBarStyler"));
    }
    // The menu styler was declared after the source and so is destroyed before it. Clearing the
    // reference first keeps that end from reaching a styler that still uses it.
    source.SetAdvMenuStyler(nullptr);
}

}  // namespace
}  // namespace AdvToolBar
