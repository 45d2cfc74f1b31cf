#include "gdiplus/AdvSmoothXPVS.h"
#include "gdiplus/GDIPFill.h"
#include "gdiplus/StartupUnits.h"
#include "platform/system/Clipboard.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace winapi;
using namespace AdvSmoothXPVS;

void AnyEntryPoint() {}

// A visual-style library with every entry point the loader wants, less the one named.
ModuleImage FakeUxTheme(const char* lacking = nullptr) {
    ModuleImage image;
    for (const char* name : kThemeEntryPointNames) {
        if (lacking == nullptr || std::string(name) != lacking) {
            image.Exports[name] = &AnyEntryPoint;
        }
    }
    return image;
}

class ThemeLibraryTest : public ::testing::Test {
protected:
    void TearDown() override { FreeThemeLibrary(); }

    ScopedVersionProfile profile_;
};

TEST_F(ThemeLibraryTest, WithoutTheLibraryNothingIsLoaded) {
    LoadThemeLibrary();
    LoadThemeLibrary();
    EXPECT_FALSE(ThemeLibraryLoaded());
    EXPECT_EQ(ThemeEntryPoint(0), nullptr);
    FreeThemeLibrary();  // nothing to free
    EXPECT_FALSE(ThemeLibraryLoaded());
}

TEST_F(ThemeLibraryTest, ALibraryWithEveryEntryPointIsLoadedOnce) {
    EXPECT_EQ(kThemeEntryPointNames.size(), 45u);
    profile_.SetModule("UXTHEME.DLL", FakeUxTheme());
    LoadThemeLibrary();
    ASSERT_TRUE(ThemeLibraryLoaded());
    for (int index = 0; index < kThemeEntryPointCount; ++index) {
        EXPECT_EQ(ThemeEntryPoint(index), &AnyEntryPoint) << kThemeEntryPointNames[index];
    }
    LoadThemeLibrary();  // already loaded: the library is not loaded a second time
    FreeThemeLibrary();
    EXPECT_FALSE(ThemeLibraryLoaded());
    EXPECT_EQ(GetModuleHandle("uxtheme.dll"), 0u);
    EXPECT_EQ(ThemeEntryPoint(0), nullptr);
}

TEST_F(ThemeLibraryTest, AMissingEntryPointIsAnAssertionFailure) {
    for (const char* lacking : {"OpenThemeData", "GetCurrentThemeName", "EnableTheming"}) {
        SCOPED_TRACE(lacking);
        profile_.SetModule("uxtheme.dll", FakeUxTheme(lacking));
        try {
            LoadThemeLibrary();
            ADD_FAILURE() << "loaded";
        } catch (const EAssertionFailed& error) {
            EXPECT_TRUE(error.Message().startsWith("Assertion failure (AdvSmoothXPVS"))
                << error.Message().toStdString();
        }
        EXPECT_TRUE(ThemeLibraryLoaded());
        FreeThemeLibrary();
    }
}

TEST_F(ThemeLibraryTest, StartAndEndOfTheUnits) {
    StartComponentUnits();
    EXPECT_FALSE(ThemeLibraryLoaded());
    EXPECT_GE(ClearHintControlMessage(), 0xC000);
    EXPECT_EQ(ClearHintControlMessage(), RegisterWindowMessage("clearhintcontrol"));
    // The fill's clipboard format has its number once the units ran, and keeps it.
    const unsigned fillFormat = RegisterClipboardFormat(QStringLiteral("gdi+ fill"));
    EXPECT_GE(fillFormat, 0xC000u);
    EXPECT_EQ(FillClipboardFormat(), fillFormat);
    EXPECT_NE(RegisterClipboardFormat(QStringLiteral("Another format")), fillFormat);
    EndComponentUnits();
    StartComponentUnits();
    EXPECT_EQ(FillClipboardFormat(), fillFormat);
    EndComponentUnits();

    profile_.SetModule("uxtheme.dll", FakeUxTheme("IsAppThemed"));
    EXPECT_THROW(StartComponentUnits(), EAssertionFailed);
    EXPECT_FALSE(ThemeLibraryLoaded());  // what had started is ended again
    EXPECT_EQ(GetModuleHandle("uxtheme.dll"), 0u);
}

TEST(FillClipboardFormat, RegisteredOnceByTheStartUp) {
    // In a fresh process (the test program run again), the start-up has registered the
    // format before any other: a name registered afterwards gets a later number.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            StartComponentUnits();
            const unsigned later = RegisterClipboardFormat(QStringLiteral("Another format"));
            std::_Exit(FillClipboardFormat() < later ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
