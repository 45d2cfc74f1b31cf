/*
 * Tests the Windows version, common controls and visual style checks, and the theme derived from
 * them when the registry holds no Office value. A replaceable profile supplies the system version
 * and the loaded modules, and two fake functions stand in for the visual style library. What the
 * fakes answer sits in globals, which a test changes before it calls the detection code.
 */
#include "gdiplus/AdvStyleIF.h"

#include "platform/system/VersionProfile.h"
#include "tests/gdiplus/OfficeRegistry.h"

#include <algorithm>

namespace {

using namespace winapi;

// What the fake visual-style library answers.
bool themeActive = true;
const char16_t* colorScheme = u"Metallic";
// 0 reports success; a negative value reports failure.
std::int32_t themeNameResult = 0;

std::int32_t FakeIsThemeActive() {
    return themeActive ? 1 : 0;
}

// Fills the file and size names with zeros so that both read as empty, and gives the colour scheme
// only. The signature has to agree with the one used by the caller, because the function is passed
// on as a bare FARPROC.
std::int32_t FakeGetCurrentThemeName(char16_t* fileName, int maxFile, char16_t* color, int maxColor,
                                     char16_t* size, int maxSize) {
    const std::u16string scheme(colorScheme);
    std::fill_n(fileName, maxFile, u'\0');
    std::fill_n(size, maxSize, u'\0');
    // The 1 adds the terminating zero: "Metallic" copies 9 characters, unless maxColor is smaller.
    std::copy_n(scheme.c_str(), std::min<int>(int(scheme.size()) + 1, maxColor), color);
    return themeNameResult;
}

// A temporary registry and a profile with a fake "uxtheme.dll" (themes active, "Metallic").
class OsTestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(store_.Valid());
        // The globals outlive the fixture, so each test sets them back to their starting values.
        themeActive = true;
        colorScheme = u"Metallic";
        themeNameResult = 0;
    }
    void InstallFakeUxTheme() {
        ModuleImage uxtheme;
        uxtheme.Exports["IsThemeActive"] = reinterpret_cast<FARPROC>(&FakeIsThemeActive);
        uxtheme.Exports["GetCurrentThemeName"] =
            reinterpret_cast<FARPROC>(&FakeGetCurrentThemeName);
        profile_.SetModule("uxtheme.dll", uxtheme);
    }

    ScopedVersionProfile profile_;

private:
    TemporaryRegistry store_;
};

TEST_F(OsTestsTest, ProfileIsWindows7WithoutVisualStyles) {
    EXPECT_TRUE(IsWindowsVistaOrLater());
    EXPECT_TRUE(IsWindowsXPOrLater());
    EXPECT_TRUE(IsComCtl6OrLater());
    // Starts with a wrong name to show that the call replaces it.
    String name = "x";
    DefaultUIFontName(name);
    EXPECT_EQ(name, "Segoe UI");
    EXPECT_EQ(CurrentXPColorScheme(), 0);
    EXPECT_EQ(DetectOfficeTheme(), ot2003Classic);
}

TEST_F(OsTestsTest, Kernel32WithoutLocaleQueryGivesTahoma) {
    // The replacement exports nothing, and that turns the Vista check false without any call to
    // SetVersion.
    profile_.SetModule("KERNEL32.DLL", ModuleImage{{}, 0x00050001, true});
    EXPECT_FALSE(IsWindowsVistaOrLater());
    String name;
    DefaultUIFontName(name);
    EXPECT_EQ(name, "Tahoma");
}

TEST_F(OsTestsTest, VersionAndCommonControlsThresholds) {
    const struct {
        DWORD major, minor;
        // The limit is 5.1, with the major number deciding first: 4.9 fails although 9 is above 1,
        // and 6.0 passes although 0 is below it.
        bool xp;
    } versions[] = {{5, 0, false}, {5, 1, true}, {4, 9, false}, {6, 0, true}, {10, 0, true}};
    for (const auto& v : versions) {
        profile_.SetVersion(v.major, v.minor);
        EXPECT_EQ(IsWindowsXPOrLater(), v.xp) << v.major << "." << v.minor;
    }
    profile_.SetModule("comctl32.dll", ModuleImage{{}, 0x00050052, true});
    EXPECT_FALSE(IsComCtl6OrLater());
}

TEST_F(OsTestsTest, ColorSchemeOfAFakeVisualStyleLibrary) {
    InstallFakeUxTheme();
    const struct {
        const char16_t* scheme;
        bool active;
        std::int32_t result;
        int expectedScheme;
        TOfficeTheme expectedTheme;
    } cases[] = {
        {u"Metallic", true, 0, 3, ot2003Silver},
        {u"NormalColor", true, 0, 1, ot2003Blue},
        {u"HomeStead", true, 0, 2, ot2003Olive},
        {u"Color", true, 0, 1, ot2003Blue},  // a part of "NormalColor"
        {u"Royale", true, 0, 0, ot2003Classic},
        {u"", true, 0, 0, ot2003Classic},
        {u"Metallic", false, 0, 0, ot2003Classic},           // themes switched off
        {u"Metallic", true, -2147467259, 0, ot2003Classic},  // the call failed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.scheme).toStdString());
        colorScheme = c.scheme;
        themeActive = c.active;
        themeNameResult = c.result;
        EXPECT_EQ(CurrentXPColorScheme(), c.expectedScheme);
        // No Office value is written in this test, so the theme follows the scheme number: 1 blue,
        // 2 olive, 3 silver, 0 classic.
        EXPECT_EQ(DetectOfficeTheme(), c.expectedTheme);
    }
    EXPECT_EQ(GetModuleHandle("uxtheme.dll"), 0u);  // freed after each look-up
}

TEST_F(OsTestsTest, SchemeNeedsXPCommonControls6AndBothExports) {
    InstallFakeUxTheme();
    // Each step breaks one condition while the fake would still answer "Metallic", that is 3. A
    // result of 0 therefore comes from the broken condition.
    profile_.SetVersion(5, 0);
    EXPECT_EQ(CurrentXPColorScheme(), 0);
    // The version is good again, so the old common controls are now what fails; after that, their
    // absence.
    profile_.SetVersion(6, 1);
    profile_.SetModule("comctl32.dll", ModuleImage{{}, 0x00050052, true});
    EXPECT_EQ(CurrentXPColorScheme(), 0);
    profile_.RemoveModule("comctl32.dll");
    EXPECT_EQ(CurrentXPColorScheme(), 0);
    // Restores the common controls, which leaves the missing GetCurrentThemeName as the only
    // reason for 0.
    profile_.SetModule("comctl32.dll", ModuleImage{{}, 0x0006000A, true});
    profile_.SetModule(
        "uxtheme.dll",
        ModuleImage{{{"IsThemeActive", reinterpret_cast<FARPROC>(&FakeIsThemeActive)}}, 0, false});
    EXPECT_EQ(CurrentXPColorScheme(), 0);
}

TEST_F(OsTestsTest, OfficeValuesComeBeforeTheScheme) {
    InstallFakeUxTheme();
    // The fake scheme alone would give ot2003Silver; the 2007 value is found first.
    WriteOfficeInteger("12.0", "Theme", 1);
    EXPECT_EQ(DetectOfficeTheme(), ot2007Blue);
}

}  // namespace
