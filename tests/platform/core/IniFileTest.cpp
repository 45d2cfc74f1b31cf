/*
 * Exercises TIniFile within one process against files in a temporary folder, checking both the
 * values it reads back and the exact bytes it leaves. The fixture supplies a folder, a path in it
 * and a TIniFile bound to that path, so a test can put bytes there first or start from a missing
 * file. An accepted write waits in the process until a sync, so tests call UpdateFile before they
 * compare the bytes, while values can be read back sooner, also through another TIniFile on the
 * path. A refused write shows as an EIniFileException.
 */
#include "platform/core/Exception.h"
#include "platform/core/IniFile.h"
#include "platform/core/RegularFile.h"
#include "platform/core/StringList.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <unistd.h>

#include <vector>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    // Copies the list into a vector so that one comparison checks the count, the order and the
    // spelling of its items.
    std::vector<String> Items(const TStrings& list) {
        std::vector<String> items;
        for (int i = 0; i < list.Count(); ++i) {
            items.push_back(list[i]);
        }
        return items;
    }

    // The order of these three members matters: path_ is built from dir_ and ini_ from path_. They
    // are destroyed in reverse, so ini_ ends while its folder still stands.
    TempFolder dir_;
    const String path_ = dir_.Path("qv61m.INI");
    TIniFile ini_{path_};
};

TEST_F(IniFileTest, ValuesRoundTripWithCaseInsensitiveNames) {
    ini_.WriteInteger("ModemComPort", "BAUDRATE", 7);
    ini_.WriteString("ModemComPort", "COMNAME", "COM1");
    ini_.WriteBool("ModemComPort", "FLAG", true);
    ini_.WriteString("Other", "Name", QString::fromUtf8("Caf\u00e9"));
    ini_.UpdateFile();
    // The é, two bytes in UTF-8, is the single byte E9 in the file. Sections and keys stand in the
    // order they were first written, and true is stored as 1.
    EXPECT_EQ(TempFolder::Bytes(path_),
              "[ModemComPort]\r\nBAUDRATE=7\r\nCOMNAME=COM1\r\nFLAG=1\r\n[Other]\r\n"
              "Name=Caf\xe9\r\n");
    TIniFile again(path_);
    EXPECT_EQ(again.ReadInteger("modemcomport", "baudrate", 0), 7);
    EXPECT_EQ(again.ReadString("MODEMCOMPORT", "comname", ""), "COM1");
    EXPECT_TRUE(again.ReadBool("ModemComPort", "Flag", false));
    EXPECT_EQ(again.ReadString("other", "NAME", ""), QString::fromUtf8("Caf\u00e9"));
    again.WriteInteger("MODEMCOMPORT", "baudrate", 8);  // replaces, keeping the spelling
    again.UpdateFile();
    // 26 bytes cover the header with its CRLF (14 + 2) and "BAUDRATE=8" (10), so both names must
    // keep their first spelling although the write used others.
    EXPECT_EQ(TempFolder::Bytes(path_).substr(0, 26), "[ModemComPort]\r\nBAUDRATE=8");
}

TEST_F(IniFileTest, MissingFilesSectionsAndKeysReadTheirDefaults) {
    EXPECT_EQ(ini_.ReadString("S", "K", "dflt"), "dflt");
    // Here the path is the folder itself, which reads like a missing file instead of raising.
    EXPECT_EQ(TIniFile(dir_.Path("")).ReadString("S", "K", "folder"), "folder");
    EXPECT_EQ(ini_.ReadInteger("S", "K", 42), 42);
    EXPECT_FALSE(ini_.SectionExists("S"));
    ini_.WriteString("S", "Present", "");
    EXPECT_EQ(ini_.ReadString("S", "Present", "dflt"), "");  // present but empty
    EXPECT_EQ(ini_.ReadString("S", "Absent", "dflt"), "dflt");
    EXPECT_EQ(ini_.ReadString("T", "Present", "dflt"), "dflt");
    EXPECT_TRUE(ini_.ValueExists("s", "PRESENT"));
    EXPECT_FALSE(ini_.ValueExists("s", "absent"));
}

// One key of the file with what the three readers must return for it, given the defaults "", -1
// and true.
struct ReadCase {
    const char* key;
    const char* text;
    int integer;
    bool boolean;
};

// The file is put in place after ini_ was constructed, so its content has to be picked up at the
// first read. Spaces around names and values are dropped, while quotes are removed and keep the
// spaces inside them.
TEST_F(IniFileTest, ReadsLfOnlyFilesWithTheProfileRules) {
    TempFolder::Put(path_,
                    "; comment=ignored\n[Ports]\n  COM1 = /dev/ttyUSB0  \nquoted=\"  a b \"\n"
                    "hex=$1F\nhex0x=0x10\nbad=12a\nneg=-3\ntrue=True\n\n[ports]\nCOM1=shadowed\n"
                    "[Next]\nx=1\n");
    EXPECT_EQ(ini_.ReadString("Ports", "com1", ""), "/dev/ttyUSB0");
    EXPECT_EQ(ini_.ReadString("Ports", "quoted", ""), "  a b ");
    // Both hex forms are numbers: $1F is 16 + 15 = 31 and 0x10 is 16. Text that is not wholly a
    // number gives the default, so "12a" reads as -1 and not as 12. The last key has no line in
    // the file.
    const ReadCase cases[] = {
        {"hex", "$1F", 31, true}, {"hex0x", "0x10", 16, true}, {"bad", "12a", -1, true},
        {"neg", "-3", -3, true},  {"true", "True", -1, true},  {"missing", "", -1, true},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(ini_.ReadString("Ports", c.key, ""), String(c.text)) << c.key;
        EXPECT_EQ(ini_.ReadInteger("Ports", c.key, -1), c.integer) << c.key;
        EXPECT_EQ(ini_.ReadBool("Ports", c.key, true), c.boolean) << c.key;
    }
    // Next holds only x, so this is the default passed in.
    EXPECT_FALSE(ini_.ReadBool("Next", "zero", false));
    TStringList keys;
    ini_.ReadSection("PORTS", keys);
    // Of two sections whose names differ only in case, the first answers: COM1 is listed once, and
    // its value above is not "shadowed".
    EXPECT_EQ(Items(keys),
              (std::vector<String>{"COM1", "quoted", "hex", "hex0x", "bad", "neg", "true"}));
    TStringList values;
    ini_.ReadSectionValues("next", values);
    EXPECT_EQ(Items(values), (std::vector<String>{"x=1"}));
    TStringList sections;
    ini_.ReadSections(sections);
    // Listing the sections, unlike looking one up, does not merge names that differ in case.
    EXPECT_EQ(Items(sections), (std::vector<String>{"Ports", "ports", "Next"}));
}

TEST_F(IniFileTest, EditsKeepTheRestOfTheFile) {
    TempFolder::Put(path_, "; keep me\n[A]\nk1=1\nk2=2\n\n[B]\nx=1\n");
    ini_.WriteString("a", "K3", "3");
    ini_.UpdateFile();
    // The new key goes after the last entry of its section and before the blank line, so the gap
    // between the sections survives. The sync also turns the LF line ends into CRLF.
    EXPECT_EQ(TempFolder::Bytes(path_),
              "; keep me\r\n[A]\r\nk1=1\r\nk2=2\r\nK3=3\r\n\r\n[B]\r\nx=1\r\n");
    ini_.DeleteKey("A", "K1");
    ini_.EraseSection("b");
    ini_.UpdateFile();
    // The blank line ahead of [B] counts as part of A, so erasing B leaves it in place.
    EXPECT_EQ(TempFolder::Bytes(path_), "; keep me\r\n[A]\r\nk2=2\r\nK3=3\r\n\r\n");
    EXPECT_TRUE(ini_.SectionExists("a"));
    EXPECT_FALSE(ini_.SectionExists("B"));
}

TEST_F(IniFileTest, UnwritableFilesAndUnsafeTextsRaiseAndChangeNothing) {
    TIniFile unwritable(dir_.Path("missing/folder/x.ini"));
    // The missing parent folder is reported by WriteString itself, without waiting for UpdateFile.
    EXPECT_EQ(MessageOf<EIniFileException>([&] { unwritable.WriteString("S", "K", "V"); }),
              "Unable to write to " + dir_.Path("missing/folder/x.ini"));
    ini_.WriteString("S", "K", "V");
    ini_.UpdateFile();
    const std::string before = TempFolder::Bytes(path_);
    // Each row would read back as something else if it were stored. The first would become K=a, a
    // new section [Evil] and x=1; "K=2" would split at its first equals sign, "S]x" would end the
    // header early, and a blank key names nothing.
    for (const auto& [section, key, value] :
         std::vector<std::tuple<String, String, String>>{{"S", "K", "a\r\n[Evil]\r\nx=1"},
                                                         {"S", "K=2", "v"},
                                                         {"S]x", "K", "v"},
                                                         {"S", " ", "v"}}) {
        EXPECT_THROW(ini_.WriteString(section, key, value), EIniFileException) << key.toStdString();
    }
    EXPECT_EQ(TempFolder::Bytes(path_), before);
}

// A file larger than any settings a user keeps is not read, so that none is read without end: it
// holds no values, a write is refused naming the bound, and the file stays as it was.
TEST_F(IniFileTest, AFileOverTheSettingsBoundHoldsNoValuesAndRefusesWrites) {
    TempFolder::Put(path_, "[S]\r\nK=V\r\n");
    const off_t size = off_t(kSettingsFileLimit) + 1;
    // Extending with truncate passes the bound by one byte without writing that much data. The
    // start of the file is still a valid [S] with K=V, so the default read next shows that the
    // file was not parsed, not that the key was missing.
    ASSERT_EQ(::truncate(QFile::encodeName(path_).constData(), size), 0);
    EXPECT_EQ(ini_.ReadString("S", "K", "dflt"), "dflt");
    // Both calls are inside the lambda, so the check holds whether the write or the sync raises.
    EXPECT_EQ(MessageOf<EIniFileException>([&] {
                  ini_.WriteString("S", "K", "W");
                  ini_.UpdateFile();
              }),
              "Unable to write to " + path_ + ". Larger than the 16 MiB a settings file may hold");
    EXPECT_EQ(QFileInfo(path_).size(), size);
}

// The process's working folder moved to another for the object's life.
class ScopedWorkingFolder {
public:
    // The old folder is recorded in the initialiser, before the body changes it; the other order
    // would record the new one.
    explicit ScopedWorkingFolder(const String& Folder) : previous_(QDir::currentPath()) {
        QDir::setCurrent(Folder);
    }
    // Runs also when a failed ASSERT leaves the test early, so later tests in the process do not
    // inherit the folder.
    ~ScopedWorkingFolder() { QDir::setCurrent(previous_); }
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

private:
    const String previous_;
};

// A write refused for its target leaves nothing behind: no lock file in the working folder for
// an empty name, none beside a link loop or a folder.
TEST_F(IniFileTest, AWriteRefusedForItsTargetMakesNoLockFile) {
    const QByteArray l1 = QFile::encodeName(dir_.Path("l1"));
    const QByteArray l2 = QFile::encodeName(dir_.Path("l2"));
    // Each link points to the other, so resolving either name never reaches a file.
    ASSERT_EQ(::symlink(l2.constData(), l1.constData()), 0);
    ASSERT_EQ(::symlink(l1.constData(), l2.constData()), 0);
    ASSERT_TRUE(QDir().mkdir(dir_.Path("d.ini")));
    // A lock file for an empty name would have a relative path, so the working folder is made the
    // one being watched.
    const ScopedWorkingFolder working(dir_.Path(""));
    const auto entries = [&] {
        // Hidden is needed to see a name such as ".lock", and System to list links that lead to no
        // file, as l1 and l2 do.
        return QDir(dir_.Path(""))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    // Taken once the links and the folder exist, so that any later difference comes from the
    // refused writes.
    const QStringList before = entries();
    const struct {
        const char* what;
        String name;
    } cases[] = {{"an empty name", String()},
                 {"a link loop", dir_.Path("l1")},
                 {"a folder", dir_.Path("d.ini")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TIniFile ini(c.name);
        EXPECT_THROW(ini.WriteString("S", "K", "V"), EIniFileException);
        EXPECT_NO_THROW(ini.UpdateFile()) << "nothing waits";
        EXPECT_EQ(entries(), before);
    }
}

}  // namespace

namespace {

// A file read once is not parsed again for every value, yet every reader sees every write:
// another TIniFile's at once, however fast they come, and another program's once this
// process's writes are in the file.
TEST_F(IniFileTest, EveryReaderSeesEveryWriteAtOnce) {
    ini_.WriteString("Layout", "Count", "1");
    EXPECT_EQ(ini_.ReadString("Layout", "Count", ""), "1");
    // Opened after ini_ has already read the value, so ini_ has to notice changes made through a
    // different object.
    TIniFile other(path_);
    for (const char* value : {"2", "3", "4"}) {
        other.WriteString("Layout", "Count", value);
        EXPECT_EQ(ini_.ReadString("Layout", "Count", ""), value) << "another TIniFile's write";
    }
    other.DeleteKey("Layout", "Count");
    EXPECT_FALSE(ini_.ValueExists("Layout", "Count"));
    // Syncs the deletion before the file is replaced; if it were still waiting, it would be laid
    // over the new Count and hide it.
    other.UpdateFile();
    TempFolder::Put(path_, "[Layout]\nCount=program\n");
    EXPECT_EQ(ini_.ReadString("layout", "COUNT", ""), "program") << "another program's write";
    // ini_ last wrote before the replacement, so Count=program survives only if this edit is
    // applied to the file's present content.
    ini_.WriteString("Layout", "Next", "x");
    ini_.UpdateFile();
    EXPECT_EQ(TempFolder::Bytes(path_), "[Layout]\r\nCount=program\r\nNext=x\r\n")
        << "the write is made on the file as the other program left it";
}

}  // namespace
