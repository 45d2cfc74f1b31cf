// The toolbar unit's tests of its environment: the ribbon's corner radius, the common
// controls' version, the task bar, visibility up the parent chain and focus inside a control.
#include "office/toolbar/AdvDWM.h"
#include "office/toolbar/ToolBarEnvironment.h"

#include "gdiplus/AdvGDIPTypes.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/AppBar.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Panel.h"
#include "platform/ui/WindowApi.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

// The flag is global, so the test saves it first and puts it back on its last line. EXPECT rather
// than ASSERT matters here: a failed radius check still lets the restoring line run, and later
// tests find the flag as it was.
TEST(ToolBarEnvironment, RibbonCornerRadiusFollowsTheScenicFlag) {
    const bool scenic = GetWin7ScenicRibbonFlag();
    SetWin7ScenicRibbonFlag(true);
    EXPECT_EQ(AdvToolBar::RibbonCornerRadius(), 0);
    SetWin7ScenicRibbonFlag(false);
    EXPECT_EQ(AdvToolBar::RibbonCornerRadius(), 3);
    SetWin7ScenicRibbonFlag(scenic);
}

TEST(ToolBarEnvironment, CommonControlsVersionAndTaskBarComeFromThePlatform) {
    EXPECT_TRUE(AdvToolBar::IsComCtl32V6());
    {
        // The profile lives until the closing brace, so the older module is seen in this block
        // alone and the checks after it run on the default environment again.
        winapi::ScopedVersionProfile profile;
        winapi::ModuleImage old;
        // The major version sits in the high 16 bits and the minor in the low 16: 5 and 82 pack to
        // 0x00050052, version 5.82, which must count as older than 6.
        old.FileVersion = (5u << 16) | 82u;
        old.Resident = true;
        profile.SetModule(QStringLiteral("COMCTL32.DLL"), old);
        EXPECT_FALSE(AdvToolBar::IsComCtl32V6());
    }
    // Baseline before any scope is set; without it the true result below could come from the
    // environment itself.
    EXPECT_FALSE(AdvToolBar::IsTaskBarAutoHide());
    {
        const TAppBarStateScope hiding(ABS_AUTOHIDE | ABS_ALWAYSONTOP);
        EXPECT_TRUE(AdvToolBar::IsTaskBarAutoHide());
    }
    {
        // On-top alone gives a state that is not zero but lacks the auto-hide bit, so the answer
        // has to come from that one bit and not from any state being set.
        const TAppBarStateScope onTop(ABS_ALWAYSONTOP);
        EXPECT_FALSE(AdvToolBar::IsTaskBarAutoHide());
    }
    EXPECT_FALSE(AdvToolBar::StyleServicesEnabled());
    // This scope has no block of its own and lasts to the end of the test, so the unthemed check
    // has to come before it.
    const TStyleServicesScope themed;
    EXPECT_TRUE(AdvToolBar::StyleServicesEnabled());
    EXPECT_TRUE(AdvToolBar::ActiveStyleServices()->Enabled());
}

// Fake composition entries: the flag they report, and the result they return.
std::int32_t CompositionOnButFailing(std::int32_t* Enabled) {
    *Enabled = 1;
    // As a signed 32-bit value this is negative, which the HRESULT convention reads as failure,
    // although the flag was already written as 1.
    return 0x80004005;
}
std::int32_t CompositionOff(std::int32_t* Enabled) {
    *Enabled = 0;
    return 0;
}

// Each case installs its own fake library and asks for the flag again. The first check runs before
// any profile exists and covers the library being absent altogether, which differs from the
// library being there without the entry.
TEST(ToolBarEnvironment, CompositionIsTheFlagTheLibraryReports) {
    EXPECT_FALSE(AdvToolBar::IsCompositionEnabled()) << "no composition library";
    struct Case {
        const char* name;
        winapi::FARPROC entry;  // nil: the library lacks it
        bool expected;
    };
    const Case cases[] = {
        {"no entry point", nullptr, false},
        {"composition off", reinterpret_cast<winapi::FARPROC>(&CompositionOff), false},
        {"the flag counts, not the result",
         reinterpret_cast<winapi::FARPROC>(&CompositionOnButFailing), true},
    };
    for (const Case& c : cases) {
        winapi::ScopedVersionProfile profile;
        winapi::ModuleImage dwm;
        // For the nil case the name is left out of the exports entirely, so the lookup itself has
        // to come up empty instead of finding a null entry.
        if (c.entry != nullptr) {
            dwm.Exports["DwmIsCompositionEnabled"] = c.entry;
        }
        profile.SetModule(QStringLiteral("DWMAPI.DLL"), dwm);
        EXPECT_EQ(AdvToolBar::IsCompositionEnabled(), c.expected) << c.name;
        // The composition loader keeps the library; the next case brings another one.
        AdvDWM::FinalizeUnit();
    }
}

// A shown form holding a panel with an edit inside.
class ToolBarFocusForm : public ::testing::Test {
protected:
    // The panel and the edit take the form as owner, so freeing the form frees them and the raw
    // pointers must not be deleted. The form is shown last, once the whole parent chain stands,
    // because the tests need visible windows that can take the focus.
    ToolBarFocusForm() : form(std::make_unique<TForm>(nullptr)) {
        form->SetBounds(50, 50, 300, 200);
        panel = new TPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(10, 10, 200, 100);
        edit = new TEdit(form.get());
        edit->SetParent(panel);
        edit->SetBounds(10, 10, 100, 24);
        UiInput::ShowForm(form.get());
    }

    std::unique_ptr<TForm> form;
    TPanel* panel = nullptr;
    TEdit* edit = nullptr;
};

TEST_F(ToolBarFocusForm, VisibleWithParentsWalksUpTheChain) {
    EXPECT_FALSE(AdvToolBar::IsVisibleWithParents(nullptr));
    EXPECT_TRUE(AdvToolBar::IsVisibleWithParents(edit));
    // Only the panel is hidden; the edit's own setting is untouched, so its false result must come
    // from the walk through its parent. The form lies above the hidden panel and stays visible.
    panel->Hide();
    EXPECT_FALSE(AdvToolBar::IsVisibleWithParents(edit)) << "under a hidden parent";
    EXPECT_FALSE(AdvToolBar::IsVisibleWithParents(panel));
    EXPECT_TRUE(AdvToolBar::IsVisibleWithParents(form.get()));
}

TEST_F(ToolBarFocusForm, ContainsFocusOnlyForAWindowInside) {
    panel->SetFocus();
    // Stops the test if the focus never arrived: the false result expected next would then prove
    // nothing.
    ASSERT_EQ(GetFocus(), panel->Handle());
    EXPECT_FALSE(AdvToolBar::ContainsFocus(panel)) << "its own focus does not count";
    edit->SetFocus();
    ASSERT_EQ(GetFocus(), edit->Handle());
    EXPECT_TRUE(AdvToolBar::ContainsFocus(panel));
    // The form is two levels above the edit, so the search has to go past the direct parent.
    EXPECT_TRUE(AdvToolBar::ContainsFocus(form.get()));
    EXPECT_FALSE(AdvToolBar::ContainsFocus(edit));
    EXPECT_FALSE(AdvToolBar::ContainsFocus(nullptr));
    // Kept for the end because it changes the panel the earlier checks rely on; with the panel
    // enabled, the same call returned true above.
    panel->SetEnabled(false);
    EXPECT_FALSE(AdvToolBar::ContainsFocus(panel)) << "a disabled control";
}

TEST_F(ToolBarFocusForm, ContainsFocusLooksFiftyParentsUp) {
    // 49 panels between the outer panel and the edit: the outer one is the edit's 50th parent.
    TWinControl* parent = panel;
    // Each new panel goes inside the previous one, so the last one made becomes the edit's direct
    // parent. Counting up from the edit, the 49 inner panels are parents 1 to 49, the outer panel
    // is the 50th and the form the 51st.
    for (int depth = 0; depth < 49; ++depth) {
        auto* const inner = new TPanel(form.get());
        inner->SetParent(parent);
        inner->SetBounds(0, 0, 150, 60);
        parent = inner;
    }
    // Moves the edit from the outer panel into the innermost one; this makes the chain long enough
    // to reach the limit.
    edit->SetParent(parent);
    edit->SetBounds(0, 0, 100, 24);
    edit->SetFocus();
    ASSERT_EQ(GetFocus(), edit->Handle());
    EXPECT_TRUE(AdvToolBar::ContainsFocus(panel));
    EXPECT_FALSE(AdvToolBar::ContainsFocus(form.get())) << "the 51st parent is beyond the walk";
}

}  // namespace
