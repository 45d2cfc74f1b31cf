/*
 * Checks how the installed Office generation and its colour theme are read from the registry. Each
 * table row opens a TemporaryRegistry, writes its keys there and then calls the detector, so no
 * row relies on what another one wrote. The last test calls the single value readers directly with
 * one shared TRegistry.
 */
#include "gdiplus/AdvStyleIF.h"

#include "tests/gdiplus/OfficeRegistry.h"

#include <functional>

namespace {

class OfficeDetectionTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp skips the test body, so no test writes keys without a valid
    // temporary store.
    void SetUp() override { ASSERT_TRUE(store_.Valid()); }

private:
    TemporaryRegistry store_;
};

TEST_F(OfficeDetectionTest, InstalledVersionIsTheNewestGeneration) {
    // 12.0, 14.0 and 15.0 map to 1, 2 and 3. 11.0 is too old and counts as 0, and with several
    // installed the highest wins: 12.0 with 15.0 gives 3.
    const struct {
        std::vector<const char*> installed;
        int expected;
    } cases[] = {
        {{}, 0},       {{"11.0"}, 0},         {{"12.0"}, 1},
        {{"14.0"}, 2}, {{"12.0", "15.0"}, 3}, {{"11.0", "14.0"}, 2},
    };
    for (const auto& c : cases) {
        TemporaryRegistry scope;
        for (const char* version : c.installed) {
            InstallOffice(version);
        }
        EXPECT_EQ(InstalledOfficeVersion(), c.expected) << c.installed.size();
    }
}

TEST_F(OfficeDetectionTest, ThemeFromTheFirstPresentValue) {
    const struct {
        const char* what;
        std::function<void()> keys;
        TOfficeTheme expected;
    } cases[] = {
        {"none", [] {}, ot2003Classic},
        {"installed but no values", [] { InstallOffice("15.0"); }, ot2003Classic},
        {"2013 UI Theme 0", [] { WriteOfficeInteger("15.0", "UI Theme", 0); }, ot2013White},
        {"2013 UI Theme 1 beats 2010 Theme 3",
         [] {
             // Both values are present; the 3 alone would give ot2010Black.
             WriteOfficeInteger("14.0", "Theme", 3);
             WriteOfficeInteger("15.0", "UI Theme", 1);
         },
         ot2013Silver},
        {"2013 UI Theme 2", [] { WriteOfficeInteger("15.0", "UI Theme", 2); }, ot2013Gray},
        {"2013 UI Theme 5 stops there",
         [] {
             // A number that matches no theme still ends the search. It gives ot2003Blue and does
             // not move on to the 2010 value.
             WriteOfficeInteger("15.0", "UI Theme", 5);
             WriteOfficeInteger("14.0", "Theme", 3);
         },
         ot2003Blue},
        {"2013 Theme is not its value", [] { WriteOfficeInteger("15.0", "Theme", 1); },
         ot2003Classic},
        {"2010 Theme 1", [] { WriteOfficeInteger("14.0", "Theme", 1); }, ot2010Blue},
        {"2010 Theme 3", [] { WriteOfficeInteger("14.0", "Theme", 3); }, ot2010Black},
        {"2010 Theme 0", [] { WriteOfficeInteger("14.0", "Theme", 0); }, ot2003Blue},
        {"2007 Theme 2", [] { WriteOfficeInteger("12.0", "Theme", 2); }, ot2007Silver},
        {"2007 Theme 9", [] { WriteOfficeInteger("12.0", "Theme", 9); }, ot2003Blue},
        {"a string value counts as absent",
         [] {
             // Read as a number this would be ot2013Silver. Being a string it is passed over, and
             // the 2007 value decides.
             WriteOfficeString("15.0", "UI Theme", "1");
             WriteOfficeInteger("12.0", "Theme", 3);
         },
         ot2007Black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to exist before the keys are written, so that they land in this row's store.
        TemporaryRegistry scope;
        c.keys();
        EXPECT_EQ(DetectOfficeTheme(), c.expected);
    }
}

TEST_F(OfficeDetectionTest, ValueReadersAnswerMinusOneForWhatIsMissing) {
    WriteOfficeInteger("14.0", "Theme", 2);
    WriteOfficeString("14.0", "UI Theme", "x");
    TRegistry registry;
    EXPECT_EQ(ReadOfficeThemeValue(registry, OfficeCommonKey("14.0")), 2);
    // The value exists but holds a string, which gives the same -1 as a missing key.
    EXPECT_EQ(ReadOfficeUIThemeValue(registry, OfficeCommonKey("14.0")), -1);
    EXPECT_EQ(ReadOfficeThemeValue(registry, OfficeCommonKey("12.0")), -1);
    EXPECT_FALSE(registry.KeyOpen());  // closed again for the next reader
}

}  // namespace
