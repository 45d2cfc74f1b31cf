// The INI-file calls, one set of cases run on an INI file and on the registry through
// TCustomIniFile, and what the registry form leaves in the registry.
#include "platform/core/IniFile.h"
#include "platform/core/StringList.h"
#include "platform/system/RegistryIniFile.h"

#include "tests/platform/system/TemporaryRegistry.h"

#include <gtest/gtest.h>
#include <QtCore/QTemporaryDir>

#include <functional>
#include <memory>

namespace {

// Ties a name used in the test's title to a factory for one kind of store. Calling the factory
// again with the same folder has to reach the same stored data, since Reopened() depends on that.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<TCustomIniFile>(const QTemporaryDir&)> open;
};

// Copies the list into a vector so that a whole list, order included, is compared in one EXPECT_EQ
// and printed when it differs.
std::vector<String> Items(const TStrings& list) {
    std::vector<String> items;
    for (int i = 0; i < list.Count(); ++i) {
        items.push_back(list[i]);
    }
    return items;
}

class CustomIniFile : public ::testing::TestWithParam<StoreKind> {
protected:
    // A fatal failure here keeps the test body from running, so no case meets a null store_.
    void SetUp() override {
        ASSERT_TRUE(registry_.Valid());
        ASSERT_TRUE(folder_.isValid());
        store_ = GetParam().open(folder_);
        // A few values some other program left.
        store_->WriteString("Port", "Name", "COM1");
        // The order of these writes matters: SectionsListTheirNamesAndValues expects Name, Baud,
        // Echo and Port before Window, which is the order of creation and not the alphabetical
        // one.
        store_->WriteInteger("Port", "Baud", 9600);
        store_->WriteBool("Port", "Echo", true);
        // Written as text on purpose, so that ReadInteger has to convert "12" rather than fetch a
        // stored number.
        store_->WriteString("Window", "Left", "12");
    }
    // Opens a second store while store_ is still alive, so the reads do not go through the object
    // that did the writing.
    std::unique_ptr<TCustomIniFile> Reopened() const { return GetParam().open(folder_); }

    TemporaryRegistry registry_;
    QTemporaryDir folder_;
    // Declared last and so destroyed first, while the folder and the temporary registry it works
    // in still exist.
    std::unique_ptr<TCustomIniFile> store_;
};

// Each default differs from the stored value ("@" against "COM1", 0 against 9600, false against
// true), so a lookup that wrongly falls back cannot pass as a hit.
TEST_P(CustomIniFile, ValuesReadBackAndMissingOnesGiveTheirDefaults) {
    const auto store = Reopened();
    EXPECT_EQ(store->ReadString("Port", "Name", "@"), "COM1");
    EXPECT_EQ(store->ReadInteger("Port", "Baud", 0), 9600);
    EXPECT_TRUE(store->ReadBool("Port", "Echo", false));
    EXPECT_EQ(store->ReadInteger("Window", "Left", 0), 12) << "a number written as text";

    EXPECT_EQ(store->ReadString("Port", "Parity", "@"), "@");
    EXPECT_EQ(store->ReadString("Nowhere", "Name", "@"), "@");
    // The value exists but is "COM1", so the caller's -3 comes back; a plain failed conversion to
    // 0 would be caught.
    EXPECT_EQ(store->ReadInteger("Port", "Name", -3), -3) << "text that is no number";
    EXPECT_EQ(store->ReadInteger("Port", "Parity", 7), 7);
    // The two missing flags are asked for with opposite defaults, so a fixed answer would fail one
    // of them.
    EXPECT_TRUE(store->ReadBool("Port", "Parity", true));
    EXPECT_FALSE(store->ReadBool("Nowhere", "Echo", false));
    EXPECT_TRUE(store->ValueExists("Port", "Baud"));
    EXPECT_FALSE(store->ValueExists("Port", "Parity"));
    EXPECT_FALSE(store->ValueExists("Nowhere", "Baud"));
}

TEST_P(CustomIniFile, WritesReplaceValuesAndBoolsAreOneOrZero) {
    store_->WriteInteger("Port", "Baud", -19200);
    store_->WriteBool("Port", "Echo", false);
    store_->WriteString("Port", "Name", "");
    // Brings the changes to the storage before the second store looks for them.
    store_->UpdateFile();
    const auto store = Reopened();
    EXPECT_EQ(store->ReadInteger("Port", "Baud", 0), -19200);
    EXPECT_EQ(store->ReadString("Port", "Echo", "@"), "0");
    EXPECT_FALSE(store->ReadBool("Port", "Echo", true));
    // With "@" as the default, an empty result proves that the value is still there; a store that
    // treated an empty text as missing would return "@".
    EXPECT_EQ(store->ReadString("Port", "Name", "@"), "") << "present but empty";
}

// One list serves every call and starts with a stale entry, so each call must replace the contents
// instead of adding to them. The unknown section comes last and must leave the list empty,
// although it held three entries before.
TEST_P(CustomIniFile, SectionsListTheirNamesAndValues) {
    TStringList list;
    list.Add("stale");
    store_->ReadSections(list);
    EXPECT_EQ(Items(list), (std::vector<String>{"Port", "Window"}));
    store_->ReadSection("Port", list);
    EXPECT_EQ(Items(list), (std::vector<String>{"Name", "Baud", "Echo"}));
    store_->ReadSectionValues("Port", list);
    EXPECT_EQ(Items(list), (std::vector<String>{"Name=COM1", "Baud=9600", "Echo=1"}));
    store_->ReadSection("Nowhere", list);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(store_->SectionExists("Port"));
    EXPECT_FALSE(store_->SectionExists("Nowhere"));
}

// Deleting a missing value, a value in a missing section and a missing section must all pass
// without an exception and leave the rest alone. Port therefore still exists at the end, with Name
// in it.
TEST_P(CustomIniFile, EraseSectionAndDeleteKeyRemoveOnlyWhatTheyName) {
    store_->DeleteKey("Port", "Baud");
    store_->DeleteKey("Port", "Missing");
    store_->DeleteKey("Nowhere", "Name");
    store_->EraseSection("Window");
    store_->EraseSection("Nowhere");
    const auto store = Reopened();
    EXPECT_FALSE(store->ValueExists("Port", "Baud"));
    // The default 5 differs from the 9600 written in SetUp, so a value that survived the deletion
    // would show.
    EXPECT_EQ(store->ReadInteger("Port", "Baud", 5), 5);
    EXPECT_EQ(store->ReadString("Port", "Name", "@"), "COM1");
    EXPECT_FALSE(store->SectionExists("Window"));
    EXPECT_EQ(store->ReadString("Window", "Left", "@"), "@");
    TStringList sections;
    store->ReadSections(sections);
    EXPECT_EQ(Items(sections), (std::vector<String>{"Port"}));
}

// Runs the four cases once for each store, eight tests in all. The last lambda supplies the end of
// each test's title, where GoogleTest accepts only letters, digits and underscores, so a new
// StoreKind needs such a name and a unique one.
INSTANTIATE_TEST_SUITE_P(
    Stores, CustomIniFile,
    ::testing::Values(StoreKind{"IniFile",
                                [](const QTemporaryDir& folder) -> std::unique_ptr<TCustomIniFile> {
                                    return std::make_unique<TIniFile>(folder.filePath("tool.ini"));
                                }},
                      StoreKind{"RegistryIniFile",
                                [](const QTemporaryDir&) -> std::unique_ptr<TCustomIniFile> {
                                    // The folder is not used here: both stores of a case meet
                                    // through the same key path.
                                    return std::make_unique<TRegistryIniFile>(
                                        "Software\\Quorvan\\Tool");
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

class RegistryIniFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(registry_.Valid()); }

private:
    TemporaryRegistry registry_;
};

// The inner block ends the first store before the registry is examined, so the checks see what it
// left behind.
TEST_F(RegistryIniFileTest, SectionsAreSubkeysOfTheKeyPathSeenThroughTheRegistry) {
    {
        TRegistryIniFile store("Software\\Quorvan\\Tool");
        EXPECT_EQ(store.FileName(), "Software\\Quorvan\\Tool");
        store.WriteString("Toolbars", "Main", "docked");
        store.WriteBool("Toolbars", "Visible", true);
        store.WriteInteger("Pager", "Minimized", 1);
    }
    TRegistry registry(KEY_READ);
    ASSERT_TRUE(registry.OpenKeyReadOnly("Software\\Quorvan\\Tool"));
    TStringList keys;
    registry.GetKeyNames(keys);
    EXPECT_EQ(Items(keys), (std::vector<String>{"Toolbars", "Pager"}));
    // The Tool key is still open from above, so the leading backslash is needed to start from the
    // root and not below that key.
    ASSERT_TRUE(registry.OpenKeyReadOnly("\\Software\\Quorvan\\Tool\\Toolbars"));
    EXPECT_EQ(registry.ReadString("Main"), "docked");
    EXPECT_EQ(registry.ReadString("Visible"), "1");

    TRegistryIniFile store("Software\\Quorvan\\Tool");
    store.EraseSection("Toolbars");
    // Asked by full path, because this object still has the erased Toolbars key open.
    EXPECT_FALSE(registry.KeyExists("\\Software\\Quorvan\\Tool\\Toolbars"));
    EXPECT_TRUE(registry.KeyExists("\\Software\\Quorvan\\Tool\\Pager"));
}

// The numbers are written through TRegistry as integers, not as the text an INI file would hold.
// The store must give -149 both as a number and as the text "-149", and must take 1 as true.
TEST_F(RegistryIniFileTest, IntegerValuesOfOtherWritersReadAsNumbersAndText) {
    TRegistry writer;
    ASSERT_TRUE(writer.OpenKey("\\Software\\Quorvan\\Tool\\Pager", true));
    writer.WriteInteger("Minimized", 1);
    writer.WriteInteger("Height", -149);
    TRegistryIniFile store("Software\\Quorvan\\Tool");
    EXPECT_EQ(store.ReadInteger("Pager", "Height", 0), -149);
    EXPECT_TRUE(store.ReadBool("Pager", "Minimized", false));
    EXPECT_EQ(store.ReadString("Pager", "Height", "@"), "-149");
    TStringList values;
    store.ReadSectionValues("Pager", values);
    EXPECT_EQ(Items(values), (std::vector<String>{"Minimized=1", "Height=-149"}));
}

TEST_F(RegistryIniFileTest, AKeyPathThatCannotBeOpenedReadsDefaultsAndRefusesWrites) {
    TRegistryIniFile store("Software\\Bad]Name");
    EXPECT_EQ(store.ReadString("Section", "Name", "@"), "@");
    EXPECT_FALSE(store.SectionExists("Section"));
    EXPECT_THROW(store.WriteString("Section", "Name", "x"), ERegistryException);
    TRegistry registry(KEY_READ);
    // A write that went on after the failed open would have put the section directly under the
    // root, which is where this looks.
    EXPECT_FALSE(registry.KeyExists("\\Section")) << "nothing written beside the key path";
}

}  // namespace
