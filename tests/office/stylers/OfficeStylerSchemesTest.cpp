// What particular classic schemes keep, copy and derive, and which writes notify: the edge
// cases beside the golden dumps.
#include "tests/office/stylers/OfficeStylerFixture.h"

#include "gdiplus/AdvGDIPTypes.h"
#include "office/glow/GlowAppearance.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/VistaBackgrounds.h"

#include <algorithm>
#include <functional>

namespace AdvToolBar {
namespace {

using OfficeStylerSchemesTest = OfficeStylerFixture;

// Takes an int because the callers loop over the numbers from 0 to kToolBarStyleCount. bsCustom is
// left out since it writes no scheme.
bool IsClassicStyle(int Style) {
    return Style != bsCustom && !IsMetroStyle(TToolBarStyle(Style));
}

// One styler goes through three presets, so each check reads what the earlier ones left. The value
// still standing after Office 2010 Silver shows that neither of the two later schemes writes
// BorderColor.
TEST_F(OfficeStylerSchemesTest, ClassicAfterBlueKeepsTheBorderColour) {
    styler.SetStyle(bsOffice2003Blue);
    styler.SetStyle(bsOffice2003Classic);
    EXPECT_EQ(styler.BorderColor(), 0xE0C7AD);
    styler.SetStyle(bsOffice2010Silver);
    EXPECT_EQ(styler.BorderColor(), 0xE0C7AD);
}

TEST_F(OfficeStylerSchemesTest, SchemesKeepWhatTheirTablesLeave) {
    for (const TToolBarStyle style : {bsOffice2003Silver, bsOffice2003Olive}) {
        // The markers are written again before each preset, so the second pass does not lean on
        // what the first one left.
        styler.SetRightHandleColorDown(clRed);
        styler.SetRightHandleColorDownTo(clLime);
        styler.SetStyle(style);
        EXPECT_EQ(styler.RightHandleColorDown(), clRed);
        EXPECT_EQ(styler.RightHandleColorDownTo(), clLime);
    }
    for (const TToolBarStyle style : {bsOffice2007Luna, bsOffice2007Obsidian, bsOffice2007Silver}) {
        // 9 is a marker that has to outlive the three Office 2007 presets. Windows Vista then
        // replaces it with 64, which shows that the property can be written by a preset and that
        // the kept 9 is a trait of those schemes.
        styler.Color()->SetSteps(9);
        styler.SetStyle(style);
        EXPECT_EQ(styler.Color()->Steps(), 9) << ToolBarStyleName(style);
    }
    styler.SetStyle(bsWindowsVista);
    EXPECT_EQ(styler.Color()->Steps(), 64);
}

// The comparisons work both ways: they fail when the XP scheme loses a trait and when another
// classic scheme shows one. As the styler is reused, a classic preset applied after an XP one also
// has to take the XP look back.
TEST_F(OfficeStylerSchemesTest, OnlyTheXPSchemeHasSquareEdgesSingleLineGripAndBevel) {
    for (int style = 0; style < kToolBarStyleCount; ++style) {
        if (!IsClassicStyle(style)) {
            continue;
        }
        styler.SetStyle(TToolBarStyle(style));
        const bool xp = style == bsWindowsXP || style == bsOfficeXP;
        const char* name = ToolBarStyleName(TToolBarStyle(style));
        EXPECT_EQ(styler.RoundEdges(), !xp) << name;
        EXPECT_EQ(styler.DragGripStyle() == dsSingleLine, xp) << name;
        EXPECT_EQ(styler.Bevel() == bvRaised, xp) << name;
        EXPECT_EQ(styler.UseBevel(), xp) << name;
    }
}

TEST_F(OfficeStylerSchemesTest, TheCompactGlowCopiesTheGlowButForTwoOffice2007Schemes) {
    for (int style = 0; style < kToolBarStyleCount; ++style) {
        if (!IsClassicStyle(style)) {
            continue;
        }
        // Refilling before each style removes what the previous preset left in both glow
        // appearances. The step through bsCustom changes the style without touching a colour, so
        // the sentinels are still there when the preset starts.
        FillWithPresetSentinels(styler);
        styler.SetStyle(bsCustom);
        styler.SetStyle(TToolBarStyle(style));
        const TGlowButtonAppearance& glow = *styler.GlowButtonAppearance();
        const TGlowButtonAppearance& compact = *styler.CompactGlowButtonAppearance();
        const bool ownColours = style == bsOffice2007Luna || style == bsOffice2007Silver;
        const char* name = ToolBarStyleName(TToolBarStyle(style));
        for (const GlowSet state : {GlowSet::Normal, GlowSet::Disabled}) {
            EXPECT_EQ(compact.Set(state), glow.Set(state)) << name;
        }
        // For these three states the equality itself is compared with !ownColours: Luna and Silver
        // must differ from the glow button in each state, and the other classic schemes must match
        // it. The gradient is vertical in both cases.
        for (const GlowSet state : {GlowSet::Hot, GlowSet::Down, GlowSet::Checked}) {
            EXPECT_EQ(compact.Set(state) == glow.Set(state), !ownColours) << name;
            EXPECT_EQ(compact.Set(state).Gradient, ggVertical) << name;
        }
        if (ownColours) {
            EXPECT_EQ(compact.Set(GlowSet::Checked), compact.Set(GlowSet::Down)) << name;
        }
    }
    // One literal pins the compact colours of Luna, since the loop above just compares the two
    // appearances with each other.
    styler.SetStyle(bsOffice2007Luna);
    EXPECT_EQ(styler.CompactGlowButtonAppearance()->BorderColorDown(), 0xB7A38E);
}

TEST_F(OfficeStylerSchemesTest, SixSchemesKeepTheCheckedGlowBorder) {
    int keeping = 0;
    for (int style = 0; style < kToolBarStyleCount; ++style) {
        // bsOfficeXP gives the same scheme as bsWindowsXP, so it is passed over and no scheme is
        // looked at twice.
        if (!IsClassicStyle(style) || style == bsOfficeXP) {
            continue;
        }
        // Red is written anew before each preset; a scheme counts as keeping when red is still
        // there afterwards. Adding a write of this colour to a scheme's table changes the count.
        styler.GlowButtonAppearance()->SetBorderColorChecked(clRed);
        styler.SetStyle(TToolBarStyle(style));
        keeping += styler.GlowButtonAppearance()->BorderColorChecked() == clRed ? 1 : 0;
    }
    EXPECT_EQ(keeping, 6);
    // The XP scheme's black stays under Office 2003 Blue.
    styler.SetStyle(bsWindowsXP);
    styler.SetStyle(bsOffice2003Blue);
    EXPECT_EQ(styler.GlowButtonAppearance()->BorderColorChecked(), 0x000000);
}

TEST_F(OfficeStylerSchemesTest, Office2010DisabledTabTextFollowsTheWindows8Flag) {
    const bool windows8 = GetWindows8Flag();
    for (const TToolBarStyle style : {bsOffice2010Blue, bsOffice2010Silver, bsOffice2010Black}) {
        // The flag has to be set before SetStyle, because the preset reads it while it is applied.
        SetWindows8Flag(true);
        styler.SetStyle(style);
        EXPECT_EQ(styler.TabAppearance()->TextColorDisabled(), 0xC0C0C0);
        SetWindows8Flag(false);
        // SetStyle with the style in force would return at once, so the changed flag needs
        // UpdateAppColors to take effect: 0xC0C0C0 becomes 0x808080.
        styler.UpdateAppColors();
        EXPECT_EQ(styler.TabAppearance()->TextColorDisabled(), 0x808080);
    }
    SetWindows8Flag(true);
    // The flag is true here and the grey is still 0x808080, so Windows 7 does not follow it.
    styler.SetStyle(bsWindows7);
    EXPECT_EQ(styler.TabAppearance()->TextColorDisabled(), 0x808080);
    // Other tests in the process read the same flag, so the value found at the start is put back.
    SetWindows8Flag(windows8);
}

TEST_F(OfficeStylerSchemesTest, Office2010GroupsCopyTheStylersRibbonColours) {
    // A hand-written red in the group's own tab appearance must not survive: the preset replaces
    // it with 0x1475FF, which is also the group's border colour.
    styler.GroupAppearance()->TabAppearance()->SetBorderColorHot(clRed);
    styler.SetStyle(bsOffice2010Blue);
    const TGroupAppearance& group = *styler.GroupAppearance();
    EXPECT_EQ(group.ToolBarAppearance()->Color()->ColorTo(), 0xF6E9DC);
    EXPECT_EQ(group.ToolBarAppearance()->Color()->Color(), 0xFFFAF5);
    EXPECT_EQ(group.ToolBarAppearance()->ColorHot()->ColorTo(), 0xF5EFE9);
    EXPECT_EQ(group.ToolBarAppearance()->BorderColor(), 0xC7B29F);
    EXPECT_EQ(group.TabAppearance()->BorderColorHot(), 0x1475FF);
    EXPECT_EQ(group.TabAppearance()->BorderColorSelected(), 0x1475FF);
    EXPECT_EQ(group.TabAppearance()->BorderColorSelectedHot(), 0x1475FF);
    // The rest of the tab appearance is the styler's own.
    EXPECT_EQ(group.TabAppearance()->ColorHotTo(), 0xFEFCF7);
    EXPECT_EQ(group.TabAppearance()->BorderColor(), 0xC7B29F);
    EXPECT_EQ(group.PageAppearance()->ShadowColor(), 0xE6D1BF);
    EXPECT_EQ(group.CaptionAppearance()->CaptionTextColor(), 0x5B391E);
    EXPECT_EQ(group.Color(), 0x46C0FF);
    EXPECT_EQ(group.BorderColor(), 0x1475FF);
}

TEST_F(OfficeStylerSchemesTest, TabHighlightsKeptByFiveSchemesAndClearedByWindows7) {
    for (int style = 0; style < kToolBarStyleCount; ++style) {
        if (!IsClassicStyle(style)) {
            continue;
        }
        styler.TabAppearance()->SetHighLightColor(clRed);
        styler.SetStyle(TToolBarStyle(style));
        // Vista, Terminal and the three Office 2010 schemes make up the five. Red is written
        // before each style, so a scheme that leaves the property shows it unchanged.
        const bool keeps = style == bsWindowsVista || style == bsTerminal ||
                           IsOffice2010Style(TToolBarStyle(style));
        const TColor highlight = styler.TabAppearance()->HighLightColor();
        EXPECT_EQ(highlight == clRed, keeps) << ToolBarStyleName(TToolBarStyle(style));
    }
    // Not being red does not yet mean cleared, so Windows 7 is checked for clNone in two further
    // highlight colours.
    styler.SetStyle(bsWindows7);
    EXPECT_EQ(styler.TabAppearance()->HighLightColorDown(), clNone);
    EXPECT_EQ(styler.TabAppearance()->HighLightColorSelectedHot(), clNone);
}

TEST_F(OfficeStylerSchemesTest, OnlyObsidianSetsTheSharpQuickAccessCurve) {
    for (int style = 0; style < kToolBarStyleCount; ++style) {
        // Each pass starts with the curve switched on, so a false afterwards proves that the
        // preset resets it. bsCustom writes nothing and keeps it, and for Obsidian itself the
        // second call is the equal-value exit.
        styler.SetStyle(bsOffice2007Obsidian);
        styler.SetStyle(TToolBarStyle(style));
        EXPECT_EQ(styler.QatSharpCurve(), style == bsOffice2007Obsidian || style == bsCustom)
            << ToolBarStyleName(TToolBarStyle(style));
    }
}

// Plain fields notify nobody when the preset writes them back; writers notify.
TEST_F(OfficeStylerSchemesTest, ReapplyingNotifiesOnlyForWritersThatChangeAValue) {
    // Returns a copy of the codes sent by one reapplication, since the next call clears the shared
    // list. The first call really applies Luna; later ones find it in force, with the previous
    // hand change already written back by UpdateAppColors.
    const auto codesOfReapplying = [this](const std::function<void()>& HandChange) {
        styler.SetStyle(bsOffice2007Luna);
        HandChange();
        // Drops the codes sent by the hand change itself, so what remains comes from the
        // reapplication.
        receipts.clear();
        styler.UpdateAppColors();
        return receipts;
    };
    const TStylerReceipts untouched = codesOfReapplying([] {});
    // Equal lists mean that writing the old colour back over red sent nothing. The same is checked
    // for two more plain fields.
    EXPECT_EQ(codesOfReapplying([this] { styler.TabAppearance()->SetShadowColor(clRed); }),
              untouched);
    EXPECT_EQ(codesOfReapplying([this] { styler.TabAppearance()->SetBorderColorHot(clRed); }),
              untouched);
    EXPECT_EQ(codesOfReapplying([this] { styler.ButtonAppearance()->SetBorderHotColor(clRed); }),
              untouched);
    // The hand-changed writer's colour is written back with one code 10 more, in sequence.
    TStylerReceipts hot = codesOfReapplying([this] { styler.TabAppearance()->SetColorHot(clRed); });
    // This form of mismatch walks hot as far as untouched goes, so hot must not be the shorter
    // list. With untouched 2 2 and hot 2 10 2 it stops at the 10.
    const auto extra = std::mismatch(untouched.begin(), untouched.end(), hot.begin()).second;
    ASSERT_NE(extra, hot.end());
    EXPECT_EQ(*extra, "Panel:10");
    // With the extra code taken out, the rest must be the same codes in the same order.
    hot.erase(extra);
    EXPECT_EQ(hot, untouched);
}

}  // namespace
}  // namespace AdvToolBar
