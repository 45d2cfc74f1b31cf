/*
 * Checks that TRegIniFile keeps a section as a subkey of the key it is opened on, by writing
 * through it and reading back both through it and through a plain TRegistry. Integers are stored
 * as text and converted on reading. A missing value, or text that is no number, gives the caller's
 * default.
 */
#include "platform/system/RegIniFile.h"

#include "tests/platform/system/TemporaryRegistry.h"

#include <gtest/gtest.h>

namespace {

class RegIniFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(registry_.Valid()); }

private:
    TemporaryRegistry registry_;
};

TEST_F(RegIniFileTest, SectionsAreSubkeysOfTheFileKey) {
    {
        // This object is gone before the checks, so they read what it stored.
        TRegIniFile file("Software\\Quorvan\\Tool");
        file.WriteString("CustName", "CustName", "North");
        file.WriteInteger("CustName", "LOOKUPCOUNT", 2);
        file.WriteString("", "Top", "level");
    }
    TRegistry registry(KEY_READ);
    ASSERT_TRUE(registry.OpenKeyReadOnly("Software\\Quorvan\\Tool\\CustName"));
    EXPECT_EQ(registry.ReadString("CustName"), "North");
    EXPECT_EQ(registry.ReadString("LOOKUPCOUNT"), "2") << "numbers are kept as text";

    TRegIniFile file("Software\\Quorvan\\Tool");
    EXPECT_EQ(file.ReadString("CustName", "CustName", "@"), "North");
    EXPECT_EQ(file.ReadInteger("CustName", "LOOKUPCOUNT", 0), 2);
    EXPECT_EQ(file.ReadString("", "Top", ""), "level");
    // The file's key stays open between calls.
    EXPECT_EQ(file.CurrentPath(), "Software\\Quorvan\\Tool");
}

TEST_F(RegIniFileTest, MissingValuesReadAsTheirDefaults) {
    TRegIniFile file("Software\\Quorvan\\Tool");
    // Creates section S, so that a missing value in an existing section is tested apart from a
    // missing section.
    file.WriteString("S", "Text", "x");
    EXPECT_EQ(file.ReadString("Nowhere", "Name", "@"), "@");
    EXPECT_EQ(file.ReadString("S", "Missing", "@"), "@");
    EXPECT_EQ(file.ReadInteger("S", "Missing", 7), 7);
    EXPECT_EQ(file.ReadInteger("S", "Text", 7), 7) << "text that is no number";
    EXPECT_FALSE(file.KeyExists("\\Software\\Quorvan\\Tool\\Nowhere")) << "reading creates none";
}

}  // namespace
