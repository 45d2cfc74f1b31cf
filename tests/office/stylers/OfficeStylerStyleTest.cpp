// The Style writer: the equal-value exit, UpdateAppColors, bsCustom, the closing code, the
// common steps every preset takes and the Metro presets with and without a pager.
#include "tests/office/stylers/OfficeStylerFixture.h"

#include "office/glow/GlowAppearance.h"
#include "office/stylers/AppColor.h"
#include "office/stylers/StylerDump.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/VistaBackgrounds.h"
#include "platform/graphics/Font.h"

#include <algorithm>

namespace AdvToolBar {
namespace {

using OfficeStylerStyleTest = OfficeStylerFixture;

// A plain base styler serves as the reference instead of literal colours. Style and AdvStyle do
// not correspond at this point: the first is bsCustom while the second is still the base's
// tsOffice2003Blue.
TEST_F(OfficeStylerStyleTest, AStylerMadeInCodeStartsAtCustomWithTheBaseColours) {
    const TCustomAdvToolBarStyler base(nullptr);
    EXPECT_EQ(styler.Style(), bsCustom);
    EXPECT_FALSE(styler.DesignTime());
    EXPECT_EQ(styler.OldOfficeTheme(), otUnknown);
    EXPECT_EQ(styler.Color()->Color(), base.Color()->Color());
    EXPECT_EQ(styler.RightHandleColor(), base.RightHandleColor());
    EXPECT_EQ(styler.AdvStyle(), tsOffice2003Blue);
}

TEST_F(OfficeStylerStyleTest, TheStyleInForceWrittenAgainChangesNothingUntilUpdateAppColors) {
    styler.SetStyle(bsOffice2007Luna);
    // The red marks a hand edit. It tells the two calls below apart: the equal-value exit leaves
    // it, and UpdateAppColors writes the preset's 0xEDD8C7 over it.
    styler.Color()->SetColor(clRed);
    // The preset and the hand edit have sent codes of their own; they must go before the silence
    // of the next call can be checked.
    receipts.clear();
    styler.SetStyle(bsOffice2007Luna);
    EXPECT_EQ(styler.Color()->Color(), clRed);
    EXPECT_TRUE(receipts.empty());
    styler.UpdateAppColors();
    EXPECT_EQ(styler.Style(), bsOffice2007Luna);
    EXPECT_EQ(styler.Color()->Color(), 0xEDD8C7);
    ASSERT_FALSE(receipts.empty());
    EXPECT_EQ(receipts.back(), "Panel:2");
}

TEST_F(OfficeStylerStyleTest, CustomKeepsEveryColourAndThePagerLookAndSendsNothing) {
    AddPager();
    // Office 2010 Blue turns on both glass and scenic, so the two checks below would notice a
    // reset of the pager's look.
    styler.SetStyle(bsOffice2010Blue);
    styler.Color()->SetColor(clRed);
    const QString before = DumpOfficeStyler(styler);
    receipts.clear();
    pager.toneCalls.clear();
    styler.SetStyle(bsCustom);
    EXPECT_EQ(styler.Style(), bsCustom);
    EXPECT_EQ(styler.AdvStyle(), tsCustom);
    EXPECT_TRUE(pager.glass);
    EXPECT_TRUE(pager.scenic);
    EXPECT_TRUE(receipts.empty());
    EXPECT_TRUE(pager.toneCalls.empty());
    QString after = DumpOfficeStyler(styler);
    // The dump holds the style name and the library style name, and both rightly change. They are
    // turned back in the text so that the rest can be compared as a whole with the dump taken
    // before.
    after.replace(QStringLiteral("Style=bsCustom\n"), QStringLiteral("Style=bsOffice2010Blue\n"));
    after.replace(QStringLiteral("tsCustom\n"), QStringLiteral("tsOffice2010Blue\n"));
    EXPECT_EQ(after.toStdString(), before.toStdString());
    receipts.clear();
    // With bsCustom in force there is no preset to write again, so even the forced update sends no
    // code.
    styler.UpdateAppColors();
    EXPECT_TRUE(receipts.empty());
}

TEST_F(OfficeStylerStyleTest, StyleReadsBackTheXPNameWrittenWithOneLibraryStyle) {
    // Office XP comes twice so that the change is tried in both directions. The library style is
    // tsWindowsXP for both names, so Style cannot be worked out from it and has to remember the
    // name written.
    for (const TToolBarStyle style : {bsOfficeXP, bsWindowsXP, bsOfficeXP}) {
        styler.SetStyle(style);
        EXPECT_EQ(styler.Style(), style);
        EXPECT_EQ(styler.AdvStyle(), tsWindowsXP);
        EXPECT_EQ(styler.NewZUVStyle(), tsWindowsXP);
    }
}

TEST_F(OfficeStylerStyleTest, EveryStyleLeavesItsLibraryStyleAndPagerLook) {
    AddPager();
    struct LookCase {
        TToolBarStyle style;
        TAdvStyle library;
        bool glass;
        bool scenic;
    };
    const LookCase cases[] = {
        {bsOffice2003Blue, tsOffice2003Blue, false, false},
        {bsWhidbeyStyle, tsWhidbey, false, false},
        {bsOffice2007Silver, tsOffice2007Silver, false, false},
        {bsWindowsVista, tsWindowsVista, false, false},
        {bsWindows7, tsWindows7, false, true},
        {bsTerminal, tsTerminal, false, false},
        {bsOffice2010Black, tsOffice2010Black, true, true},
        {bsWindows8, tsWindows8, false, true},
        {bsOffice2013Gray, tsOffice2013Gray, false, false},
    };
    // One pager goes through the whole table, so the order matters: Terminal has to switch off the
    // scenic look left by Windows 7, and Windows 8 has to switch off the glass left by Office 2010
    // Black.
    for (const LookCase& c : cases) {
        styler.SetStyle(c.style);
        EXPECT_EQ(styler.AdvStyle(), c.library) << ToolBarStyleName(c.style);
        EXPECT_EQ(pager.glass, c.glass) << ToolBarStyleName(c.style);
        EXPECT_EQ(pager.scenic, c.scenic) << ToolBarStyleName(c.style);
    }
}

TEST_F(OfficeStylerStyleTest, AClassicPresetEndsWithCodeTwoAfterItsLastWrite) {
    for (const TToolBarStyle style : {bsOffice2003Blue, bsOffice2007Obsidian, bsOffice2010Silver}) {
        receipts.clear();
        QString schemeAtLastCode;
        // The handler overwrites the dump at each code, so after SetStyle the string holds the
        // scheme as it was when the last code arrived.
        panel.OnStylerChanged = [&](int) { schemeAtLastCode = DumpOfficeStyler(styler); };
        styler.SetStyle(style);
        // The handler refers to a string local to this pass, while the panel lives on into the
        // next one, so it is taken off before the string goes.
        panel.OnStylerChanged = nullptr;
        const char* name = ToolBarStyleName(style);
        ASSERT_FALSE(receipts.empty()) << name;
        EXPECT_EQ(receipts.back(), "Panel:2") << name;
        // The gradient objects' own notifications come before it.
        EXPECT_GE(std::count(receipts.begin(), receipts.end(), "Panel:2"), 2) << name;
        // Equal dumps mean that nothing was written between the last code and the return from
        // SetStyle. A preset write moved behind the closing broadcast would leave controls
        // painting with older values.
        EXPECT_EQ(schemeAtLastCode.toStdString(), DumpOfficeStyler(styler).toStdString())
            << name << ": a write followed the closing code";
    }
}

TEST_F(OfficeStylerStyleTest, AMetroPresetSendsNoClosingCode) {
    // The pager is registered after the dock panel and codes go out in list order, so the last
    // receipt of a broadcast is the pager's.
    AddPager();
    styler.SetStyle(bsOffice2013LightGray);
    ASSERT_FALSE(receipts.empty());
    // The sequence ends with code 7, where a classic preset ends with 2. The second preset checks
    // the same for a change from one Metro style to another.
    EXPECT_EQ(receipts.back(), "Pager:7");
    receipts.clear();
    styler.SetStyle(bsWindows8);
    ASSERT_FALSE(receipts.empty());
    EXPECT_EQ(receipts.back(), "Pager:7");
}

TEST_F(OfficeStylerStyleTest, WithoutAPagerWindows8KeepsItsFlatColours) {
    styler.SetStyle(bsWindows8);
    EXPECT_EQ(styler.DockColor()->Color(), 0xF7F6F5);
    EXPECT_EQ(styler.Color()->ColorTo(), 0xF7F6F5);
    // The hot and down handle colours, 0xF7EFE8 and 0xF7E0C9, are the values that the test with a
    // pager reads from AppColor as hover and selected colour.
    EXPECT_EQ(styler.RightHandleColor(), 0xECECEB);
    EXPECT_EQ(styler.RightHandleColorHot(), 0xF7EFE8);
    EXPECT_EQ(styler.RightHandleColorDownTo(), 0xF7E0C9);
    // The disabled glow copies the normal one.
    EXPECT_EQ(styler.GlowButtonAppearance()->Set(GlowSet::Disabled).Color, 0xF7F6F5);
    EXPECT_EQ(styler.GlowButtonAppearance()->BorderColorDisabled(), 0xF7F6F5);
}

TEST_F(OfficeStylerStyleTest, WithoutAPagerOffice2013TakesStrongerGreys) {
    struct GreyCase {
        TToolBarStyle style;
        TColor background;
        TColor handle;
        TColor handleHot;
        TColor border;
    };
    const GreyCase cases[] = {
        {bsOffice2013White, 0xFFFFFF, 0xC0C0C0, 0x808080, 0xC0C0C0},
        {bsOffice2013LightGray, 0xFAFAFA, 0x808080, 0x707070, 0x808080},
        {bsOffice2013Gray, 0xC0C0C0, 0x808080, 0x707070, 0x808080},
    };
    for (const GreyCase& c : cases) {
        styler.SetStyle(c.style);
        // Gray is the row that tells the two backgrounds apart: without a pager the tool bar gets
        // 0xC0C0C0, while the glow button still holds the earlier 0xF3F3F3. In the other two rows
        // both values are equal.
        EXPECT_EQ(styler.Color()->Color(), c.background) << ToolBarStyleName(c.style);
        EXPECT_EQ(styler.DockColor()->ColorTo(), c.background) << ToolBarStyleName(c.style);
        EXPECT_EQ(styler.RightHandleColorTo(), c.handle) << ToolBarStyleName(c.style);
        EXPECT_EQ(styler.RightHandleColorHot(), c.handleHot) << ToolBarStyleName(c.style);
        // The pressed handle is the same grey in the three schemes, so it has no column in the
        // table.
        EXPECT_EQ(styler.RightHandleColorDown(), 0x808080) << ToolBarStyleName(c.style);
        EXPECT_EQ(styler.BorderColor(), c.border) << ToolBarStyleName(c.style);
        // The glow buttons keep the step 2 background.
        EXPECT_EQ(styler.GlowButtonAppearance()->Color(),
                  c.style == bsOffice2013Gray ? 0xF3F3F3 : c.background);
    }
}

TEST_F(OfficeStylerStyleTest, Office2013GivesThePagerItsTonesAndReadsTheHoverBorderFirst) {
    AddPager();
    styler.SetStyle(bsOffice2013Gray);
    // The whole list is compared, so the order and the number of calls are both fixed: old tones
    // are cleared once, then the new ones are set once.
    EXPECT_EQ(pager.toneCalls, (std::vector<std::string>{"ClearOfficeTones", "SetOfficeTones"}));
    ASSERT_TRUE(pager.tones);
    EXPECT_EQ(pager.groupStyle, gsOffice2013);
    // The tones carry the styler's own AppColor object, not one made for the pager.
    EXPECT_EQ(pager.tones->App, styler.AppColor());
    EXPECT_EQ(pager.tones->Pager.Background.BrushColor, 0xDEDEDE);
    EXPECT_EQ(pager.tones->Tab.Background, (TColorTone{0xF3F3F3, 0xC0C0C0, 0x000000}));
    EXPECT_EQ(pager.tones->Tab.Selected, (TColorTone{0xC0C0C0, 0xC0C0C0, 0xFF0000}));
    EXPECT_EQ(pager.tones->Tab.Hover, (TColorTone{0xF3F3F3, 0xF3F3F3, 0xFF0000}));
    EXPECT_EQ(pager.tones->Buttons.Hover, (TColorTone{0xCCCCCC, 0xCCCCCC, 0xFFFFFF}));
    // With a pager the flat colours of step 2 stay.
    EXPECT_EQ(styler.Color()->Color(), 0xF3F3F3);
    // The glow button takes its hot border from AppColor before the preset writes the new hover
    // border there. So the first application leaves the earlier 0xE7BE7A in the button while
    // AppColor already holds 0xF7E6CD.
    EXPECT_EQ(styler.GlowButtonAppearance()->BorderColorHot(), 0xE7BE7A);
    EXPECT_EQ(styler.AppColor()->HoverBorderColor(), 0xF7E6CD);
    EXPECT_EQ(styler.AppColor()->SelectedBorderColor(), styler.AppColor()->SelectedColor());
    pager.toneCalls.clear();
    styler.UpdateAppColors();
    // The second application reads the 0xF7E6CD left by the first, and the button catches up.
    // Moving the AppColor write in front of the glow write would change the result of the first
    // application.
    EXPECT_EQ(styler.GlowButtonAppearance()->BorderColorHot(), 0xF7E6CD);
    EXPECT_EQ(pager.toneCalls, (std::vector<std::string>{"ClearOfficeTones", "SetOfficeTones"}));
}

TEST_F(OfficeStylerStyleTest, Windows8GivesThePagerItsAccentsAndWindows8Tones) {
    AddPager();
    styler.SetStyle(bsWindows8);
    EXPECT_EQ(pager.groupStyle, gsWindows8);
    ASSERT_TRUE(pager.tones);
    EXPECT_EQ(pager.tones->Pager.Background.BrushColor, 0xFFFFFF);
    EXPECT_EQ(pager.tones->Tab.Hover, (TColorTone{0xFFFDFD, 0xECECEB, 0x000000}));
    const TAppColor& app = *styler.AppColor();
    EXPECT_EQ(app.HoverColor(), 0xF7EFE8);
    EXPECT_EQ(app.HoverBorderColor(), 0xF9CEA4);
    EXPECT_EQ(app.SelectedColor(), 0xF7E0C9);
    EXPECT_EQ(app.SelectedBorderColor(), 0xE4A262);
    // The checked glow border has the value of the selected border accent, so the two must be
    // changed together.
    EXPECT_EQ(styler.GlowButtonAppearance()->BorderColorChecked(), 0xE4A262);
}

TEST_F(OfficeStylerStyleTest, AClassicPresetClearsThePagerTonesAndSetsNone) {
    AddPager();
    styler.SetStyle(bsWindows7);
    // The pager is new and has no earlier calls, so this single entry comes from the preset.
    // Clearing keeps the tones of a former Metro preset from staying in the pager.
    EXPECT_EQ(pager.toneCalls, (std::vector<std::string>{"ClearOfficeTones"}));
}

TEST_F(OfficeStylerStyleTest, EveryPresetResetsTheCaptionAndSystemButtonBeforeItsOwnWrites) {
    for (int style = 0; style < kToolBarStyleCount; ++style) {
        if (style == bsCustom) {
            continue;
        }
        // A new styler for each style, so no pass inherits the caption of another.
        TAdvToolBarOfficeStyler fresh(nullptr);
        // The red colours and the size 20 are markers for the reset.
        fresh.SetSysButtonColor(clRed);
        fresh.PagerCaption()->SetTextColor(clRed);
        fresh.PagerCaption()->SetTextColorExtended(clRed);
        fresh.PagerCaption()->Font()->SetSize(20);
        // Obsidian goes first because it switches the sharp curve on and gives the caption colours
        // of its own; the style under test must undo both. When that style is Obsidian, the second
        // call changes nothing.
        fresh.SetStyle(bsOffice2007Obsidian);
        fresh.SetStyle(TToolBarStyle(style));
        const bool office2007 = style == bsOffice2007Luna || style == bsOffice2007Obsidian ||
                                style == bsOffice2007Silver;
        const char* name = ToolBarStyleName(TToolBarStyle(style));
        EXPECT_EQ(fresh.PagerCaption()->Font()->Size(), 10) << name;
        EXPECT_EQ(fresh.QatSharpCurve(), style == bsOffice2007Obsidian) << name;
        // The three Office 2007 schemes write their own colours over the reset, so they are
        // checked for those. In the other styles the reset values themselves are still visible:
        // black, 0x808080 and 0xFF0000.
        if (office2007) {
            EXPECT_EQ(fresh.PagerCaption()->TextColor(), 0xAA6A3E) << name;
            EXPECT_NE(fresh.SysButtonColor(), 0x000000) << name;
        } else {
            EXPECT_EQ(fresh.SysButtonColor(), 0x000000) << name;
            EXPECT_EQ(fresh.PagerCaption()->TextColor(), 0x808080) << name;
            EXPECT_EQ(fresh.PagerCaption()->TextColorExtended(), 0xFF0000) << name;
        }
    }
}

TEST_F(OfficeStylerStyleTest, TheOffice2007SchemesGiveTheirOwnCaptionColours) {
    const struct {
        TToolBarStyle style;
        TColor extended;
        TColor sysButton;
    } cases[] = {
        {bsOffice2007Luna, 0x797069, 0xB99A82},
        {bsOffice2007Obsidian, 0xFFFFFF, 0xB3A69C},
        {bsOffice2007Silver, 0x797069, 0xA59180},
    };
    // The extended text colour is the same in Luna and Silver, so the system button colour is what
    // tells these two apart.
    for (const auto& c : cases) {
        styler.SetStyle(c.style);
        EXPECT_EQ(styler.PagerCaption()->TextColorExtended(), c.extended);
        EXPECT_EQ(styler.SysButtonColor(), c.sysButton);
    }
}

TEST_F(OfficeStylerStyleTest, OnlyFontsWhoseSystemFlagIsSetAreRenamed) {
    String systemName;
    DefaultUIFontName(systemName);
    // There are separate flags: this one governs the tab font, and the styler's own governs Font
    // and CaptionFont. The pager caption's flag is left as it is, so its font is the one of the
    // four that gets the system name.
    styler.TabAppearance()->SetSystemFont(false);
    styler.SetSystemFont(false);
    // The four fonts start with the same foreign name and size, so a difference afterwards comes
    // from the preset.
    for (TFont* font : {styler.TabAppearance()->Font(), styler.PagerCaption()->Font(),
                        styler.Font(), styler.CaptionFont()}) {
        font->SetName(QStringLiteral("Courier New"));
        font->SetSize(14);
    }
    styler.SetStyle(bsOffice2003Olive);
    EXPECT_EQ(styler.TabAppearance()->Font()->Name(), QStringLiteral("Courier New"));
    EXPECT_EQ(styler.Font()->Name(), QStringLiteral("Courier New"));
    EXPECT_EQ(styler.CaptionFont()->Name(), QStringLiteral("Courier New"));
    EXPECT_EQ(styler.PagerCaption()->Font()->Name(), systemName);
    // Renaming leaves the size; the caption's size is the preset's own 10.
    EXPECT_EQ(styler.Font()->Size(), 14);
    EXPECT_EQ(styler.TabAppearance()->Font()->Size(), 14);
}

TEST_F(OfficeStylerStyleTest, TheGlowFlagsFollowTheFamilyWithoutNotification) {
    const struct {
        TToolBarStyle style;
        bool transpHover;
        bool noBorderDefault;
    } cases[] = {
        {bsOffice2003Blue, false, false}, {bsOffice2010Blue, true, false},
        {bsOffice2010Black, true, false}, {bsWindows8, false, false},
        {bsOffice2013White, true, true},  {bsOffice2013Gray, true, true},
        {bsWindows7, false, false},
    };
    int glowNotifications = 0;
    styler.GlowButtonAppearance()->OnChange = [&](TObject*) { ++glowNotifications; };
    // The order makes the flags both rise and fall on one styler: the Office 2010 hover flag must
    // be gone under Windows 8, and both Office 2013 flags must be gone under Windows 7.
    for (const auto& c : cases) {
        styler.SetStyle(c.style);
        EXPECT_EQ(styler.GlowButtonAppearance()->TranspHover(), c.transpHover);
        EXPECT_EQ(styler.GlowButtonAppearance()->NoBorderDefault(), c.noBorderDefault);
    }
    // The two flags alone: a Metro preset applied twice rewrites only equal colours.
    styler.SetStyle(bsOffice2013White);
    // Both flags are turned against the preset by hand so that the reapplication has something to
    // change.
    styler.GlowButtonAppearance()->SetTranspHover(false);
    styler.GlowButtonAppearance()->SetNoBorderDefault(false);
    // Zeroed after the hand writes, so a notification they may cause is not counted.
    glowNotifications = 0;
    styler.UpdateAppColors();
    EXPECT_TRUE(styler.GlowButtonAppearance()->TranspHover());
    EXPECT_TRUE(styler.GlowButtonAppearance()->NoBorderDefault());
    // The flags have changed from false to true by now, so a count of 0 shows that the preset sets
    // them without going through a notifying write.
    EXPECT_EQ(glowNotifications, 0);
}

}  // namespace
}  // namespace AdvToolBar
