#include "platform/system/Registry.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Exception.h"
#include "platform/core/StringList.h"
#include "platform/core/SysError.h"

#include "tests/platform/core/FullDisk.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/system/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {

// Points the per-user configuration folder at a temporary one for the test's life.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(registry_.Valid()); }

private:
    TemporaryRegistry registry_;
};

TEST_F(RegistryTest, StartsEmptySoLookupsFindNothing) {
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_CURRENT_USER);
    EXPECT_FALSE(registry.OpenKeyReadOnly("Software\\Microsoft\\Office\\12.0\\Common"));
    EXPECT_FALSE(registry.KeyExists("\\Software"));
    EXPECT_FALSE(registry.ValueExists("Theme"));
    EXPECT_EQ(registry.ReadString("Theme"), "");
}

TEST_F(RegistryTest, ValuesRoundTripWithTheirTypes) {
    {
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey("\\Software\\Quorvan\\Port", true));
        registry.WriteString("COMNAME", "  COM1 ]= ");
        registry.WriteInteger("BAUDRATE", 7);
        registry.WriteBool("FLAG", true);
    }
    TRegistry registry(KEY_READ);
    ASSERT_TRUE(registry.OpenKeyReadOnly("software\\quorvan\\port"));
    EXPECT_EQ(registry.ReadString("comname"), "  COM1 ]= ");
    EXPECT_EQ(registry.ReadInteger("BAUDRATE"), 7);
    EXPECT_TRUE(registry.ReadBool("FLAG"));
    TStringList names;
    registry.GetValueNames(names);
    EXPECT_EQ(names.Count(), 3);
}

// A value or key written on a full disk is refused, and the registry file keeps what it held.
TEST_F(RegistryTest, AFullDiskKeepsTheStoredValues) {
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.OpenKey("Software\\Kept", true));
    registry.WriteString("Port", "COM3");
    const AnsiString before = ReadWholeFile(RegistryFileName());
    {
        const FullDisk disk(8);
        EXPECT_EQ(MessageOf<ERegistryException>([&] { registry.WriteString("Port", "COM4"); }),
                  "Failed to set data for 'Port'");
        EXPECT_EQ(MessageOf<EFCreateError>([&] { registry.OpenKey("\\Software\\New", true); }),
                  String("Cannot create file \"%1\". %2")
                      .arg(RegistryFileName(), SysErrorMessage(ENOSPC)));
    }
    EXPECT_EQ(ReadWholeFile(RegistryFileName()), before);
    EXPECT_EQ(QDir(QFileInfo(RegistryFileName()).path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("registry.ini"), QStringLiteral("registry.ini.lock")}))
        << "the file and the lock file its writers take turns on, and no temporary file";
    EXPECT_EQ(registry.ReadString("Port"), "COM3");
}

TEST_F(RegistryTest, TypeAndAccessErrors) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("Software\\Test", true));
    registry.WriteString("Text", "12");
    const struct {
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {[&] { registry.ReadInteger("Text"); }, "Invalid data type for 'Text'"},
        {[&] { registry.ReadInteger("Missing"); }, "Failed to get data for 'Missing'"},
        {[&] { registry.WriteString("a=b", "x"); }, "Failed to set data for 'a=b'"},
        {[&] { registry.WriteString("Line", "one\ntwo"); }, "Failed to set data for 'Line'"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.message;
        } catch (const ERegistryException& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
    TRegistry reader(KEY_READ);
    ASSERT_TRUE(reader.OpenKeyReadOnly("Software\\Test"));
    EXPECT_THROW(reader.WriteString("Text", "x"), ERegistryException);
    EXPECT_FALSE(reader.OpenKey("Software\\Other", true));
}

TEST_F(RegistryTest, KeysNestListAndDeleteWithTheirSubkeys) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\Software\\Vendor\\A", true));
    ASSERT_TRUE(registry.OpenKey("\\Software\\Vendor\\B\\Deep", true));
    registry.WriteInteger("X", 1);
    ASSERT_TRUE(registry.OpenKey("\\Software\\Vendor", false));
    TStringList keys;
    registry.GetKeyNames(keys);
    EXPECT_EQ(keys.CommaText(), "A,B");
    EXPECT_TRUE(registry.KeyExists("B\\Deep"));
    EXPECT_TRUE(registry.DeleteKey("B"));
    EXPECT_FALSE(registry.KeyExists("\\Software\\Vendor\\B\\Deep"));
    EXPECT_TRUE(registry.KeyExists("\\Software\\Vendor\\A"));
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(registry.KeyExists("\\Software\\Vendor\\A"));
}

}  // namespace
