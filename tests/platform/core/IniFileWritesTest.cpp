// What every reader of an INI file finds while it is written key by key, what the file holds
// after the writes are synced, and what a reader sees of changes that the file's stamp may not
// show.
#include "platform/core/FileStamp.h"
#include "platform/core/IniDocument.h"
#include "platform/core/IniFile.h"
#include "platform/core/StringList.h"
#include "tests/platform/core/ForkedChild.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QTimer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far longer than any test runs: every file time falls into one step.
constexpr std::int64_t kOneStepForAll = std::int64_t(1) << 60;

String Key(int Number) {
    return QStringLiteral("Name%1").arg(Number);
}

// A small snapshot section before a layout section of Count entries, as the customizer's file
// has them.
IniDocument Layout(int Count) {
    IniDocument doc;
    doc.SetValue("CustOrg", "ToolBarItemCount", "1");
    doc.SetValue("CustOrg", "Name0", "Button0");
    doc.SetValue("Cust", "ToolBarItemCount", QString::number(Count));
    for (int i = 0; i < Count; ++i) {
        doc.SetValue("Cust", Key(i), QStringLiteral("Button%1").arg(i % 8));
    }
    return doc;
}

// Every section's entries, as a reader of the file finds them.
std::vector<std::pair<String, std::vector<std::pair<String, String>>>> Contents(
    const IniDocument& Doc) {
    std::vector<std::pair<String, std::vector<std::pair<String, String>>>> contents;
    for (const String& section : Doc.Sections()) {
        contents.emplace_back(section, Doc.Entries(section));
    }
    return contents;
}

struct Edit {
    const char* what;
    std::function<void(TCustomIniFile&)> onFile;
    std::function<void(IniDocument&)> onModel;
};

void EmptyAndRewrite(TCustomIniFile& File, int Count, const char* Value) {
    for (int i = 0; i < Count; ++i) {
        File.DeleteKey("Cust", Key(i));
    }
    for (int i = Count - 1; i >= 0; --i) {
        File.WriteString("Cust", Key(i), Value);
    }
}

void EmptyAndRewrite(IniDocument& Doc, int Count, const char* Value) {
    for (int i = 0; i < Count; ++i) {
        Doc.DeleteKey("Cust", Key(i));
    }
    for (int i = Count - 1; i >= 0; --i) {
        Doc.SetValue("Cust", Key(i), Value);
    }
}

// The same edits on the file and on a document in memory; after each, every reader of the file
// in this process finds what the document holds, and once synced, the file is exactly its text.
TEST(IniFileWrites, EveryWriteIsSeenByEveryReaderAndTheSyncedFileIsItsText) {
    const std::vector<Edit> edits = {
        {"replace, same length",
         [](TCustomIniFile& f) { f.WriteString("Cust", Key(3), "Button9"); },
         [](IniDocument& d) { d.SetValue("Cust", Key(3), "Button9"); }},
        {"replace, longer",
         [](TCustomIniFile& f) { f.WriteString("Cust", Key(4), "A much longer button name"); },
         [](IniDocument& d) { d.SetValue("Cust", Key(4), "A much longer button name"); }},
        {"replace, shorter", [](TCustomIniFile& f) { f.WriteString("Cust", Key(5), "B"); },
         [](IniDocument& d) { d.SetValue("Cust", Key(5), "B"); }},
        {"delete the first key", [](TCustomIniFile& f) { f.DeleteKey("Cust", Key(0)); },
         [](IniDocument& d) { d.DeleteKey("Cust", Key(0)); }},
        {"add to the layout section", [](TCustomIniFile& f) { f.WriteString("Cust", "New", "1"); },
         [](IniDocument& d) { d.SetValue("Cust", "New", "1"); }},
        {"empty and rewrite, longer values",
         [](TCustomIniFile& f) { EmptyAndRewrite(f, 40, "ADVTOOLBARBUTTON-LONGER"); },
         [](IniDocument& d) { EmptyAndRewrite(d, 40, "ADVTOOLBARBUTTON-LONGER"); }},
        {"add to the section before",
         [](TCustomIniFile& f) { f.WriteString("CustOrg", "Name1", "Button1"); },
         [](IniDocument& d) { d.SetValue("CustOrg", "Name1", "Button1"); }},
        {"add to the section before, again",
         [](TCustomIniFile& f) { f.WriteString("CustOrg", "Name2", "Button2"); },
         [](IniDocument& d) { d.SetValue("CustOrg", "Name2", "Button2"); }},
        {"replace in the section before, longer",
         [](TCustomIniFile& f) { f.WriteString("CustOrg", "Name0", "Button0 renamed"); },
         [](IniDocument& d) { d.SetValue("CustOrg", "Name0", "Button0 renamed"); }},
        {"erase the first section", [](TCustomIniFile& f) { f.EraseSection("CustOrg"); },
         [](IniDocument& d) { d.EraseSection("CustOrg"); }},
        {"add a section", [](TCustomIniFile& f) { f.WriteString("Other", "x", "1"); },
         [](IniDocument& d) { d.SetValue("Other", "x", "1"); }},
    };
    // A small file is moved line by line; in a large one the lines stay where they are.
    for (const int count : {20, 1000}) {
        TempFolder dir;
        const String path = dir.Path("layout.ini");
        IniDocument model = Layout(count);
        TempFolder::Put(path, model.Text().toStdString());
        {
            TIniFile writer(path);
            for (const Edit& edit : edits) {
                edit.onFile(writer);
                edit.onModel(model);
                const TIniFile reader(path);
                TStringList values;
                reader.ReadSectionValues("CustOrg", values);
                EXPECT_EQ(values.Count(), int(model.Entries("CustOrg").size()))
                    << edit.what << ", " << count;
                EXPECT_EQ(Contents(reader.ReadSectionDocument("Cust")),
                          Contents(model.SectionDocument("Cust")))
                    << edit.what << ", " << count;
            }
            writer.UpdateFile();
            EXPECT_EQ(TempFolder::Bytes(path), model.Text().toStdString()) << count;
        }
    }
}

ino_t InodeOf(const String& Path) {
    struct stat info {};
    return ::stat(QFile::encodeName(Path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A file with LF line ends: a write replaces it whole, with CRLF line ends; an edit that changes
// nothing (deleting what is not there, writing a value that is already there) leaves the file
// alone.
TEST(IniFileWrites, AFileWithOtherLineEndsIsReplacedWholeByAChangeAndLeftAloneByNone) {
    struct Case {
        const char* what;
        std::function<void(TIniFile&)> edit;
        bool replaced;
        const char* bytes;
    };
    const Case cases[] = {
        {"a new value", [](TIniFile& ini) { ini.WriteString("Ports", "COM2", "/dev/ttyUSB1"); },
         true, "[Ports]\r\nCOM1=/dev/ttyUSB0\r\nCOM2=/dev/ttyUSB1\r\n"},
        {"nothing changed",
         [](TIniFile& ini) {
             ini.DeleteKey("Ports", "COM9");
             ini.EraseSection("Absent");
             ini.WriteString("Ports", "COM1", "/dev/ttyUSB0");
         },
         false, "[Ports]\nCOM1=/dev/ttyUSB0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const String path = dir.Path("ports.ini");
        TempFolder::Put(path, "[Ports]\nCOM1=/dev/ttyUSB0\n");
        const ino_t before = InodeOf(path);
        TIniFile ini(path);
        c.edit(ini);
        ini.UpdateFile();
        EXPECT_EQ(InodeOf(path) != before, c.replaced);
        EXPECT_EQ(TempFolder::Bytes(path), c.bytes);
    }
}

// Characters the code page lacks are written as '?', one byte even where the text holds two
// units: the writes after such a value still land on their own lines.
TEST(IniFileWrites, ValuesWithCharactersTheCodePageLacksLeaveTheNextWritesWhole) {
    TempFolder dir;
    const String path = dir.Path("names.ini");
    TempFolder::Put(path, "[s]\r\na=1\r\nb=2\r\n");
    {
        TIniFile ini(path);
        ini.WriteString("s", "a", QString::fromUtf8("x\xF0\x9F\x98\x80y"));  // beyond 16 bits
        ini.WriteString("s", "b", "3");
        EXPECT_EQ(ini.ReadString("s", "a", ""), "x?y") << "the value as the file holds it";
        const TIniFile reader(path);
        EXPECT_EQ(reader.ReadString("s", "a", ""), "x?y");
        EXPECT_EQ(reader.ReadString("s", "b", ""), "3");
    }
    EXPECT_EQ(TempFolder::Bytes(path), "[s]\r\na=x?y\r\nb=3\r\n");
}

void SetModified(const String& Path, std::int64_t Seconds) {
    const timespec times[2] = {{Seconds, 0}, {Seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(Path).constData(), times, 0), 0);
}

class IniFileChanges : public ::testing::Test {
protected:
    TempFolder dir_;
    const String path_ = dir_.Path("settings.ini");
};

// Another program's rewrite of the same size that only the file's times tell from the one read.
TEST_F(IniFileChanges, AnotherProgramsRewriteOfTheSameSizeIsSeenByItsTimes) {
    // A clock fine enough that a file written before it was read never counts as just changed.
    const CoarseFileTimes fine(1);
    TempFolder::Put(path_, "[Layout]\r\nCount=1\r\n");
    SetModified(path_, 1'000'000'000);
    const TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString("Layout", "Count", ""), "1");
    TempFolder::Put(path_, "[Layout]\r\nCount=2\r\n");
    SetModified(path_, 1'000'000'100);
    EXPECT_EQ(ini.ReadString("Layout", "Count", ""), "2");
}

// On a file system whose clock steps coarsely, two states of a file can share every time: a
// file read, or written, within the step of its last change cannot be trusted by its stamp.
TEST_F(IniFileChanges, ChangesWithinOneStepOfTheFileClockAreSeen) {
    const CoarseFileTimes coarse(kOneStepForAll);
    TempFolder::Put(path_, "[Layout]\r\nCount=1\r\n");
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString("Layout", "Count", ""), "1");
    TempFolder::Put(path_, "[Layout]\r\nCount=2\r\n");
    EXPECT_EQ(ini.ReadString("Layout", "Count", ""), "2") << "another program's rewrite";

    ini.WriteString("Layout", "Count", "3");
    TIniFile other(path_);
    other.WriteString("Layout", "Count", "4");
    EXPECT_EQ(ini.ReadString("Layout", "Count", ""), "4") << "another TIniFile's write";
}

// Names with characters the code page lacks are those the file holds ('?' for each): written,
// read, found and deleted by the caller's name alike.
TEST(IniFileWrites, NamesWithCharactersTheCodePageLacksAreMappedAlikeEverywhere) {
    TempFolder dir;
    const String path = dir.Path("names.ini");
    const String section = QString::fromUtf8("\xD0\xA0\xD0\xB0\xD0\xB7");      // 3 letters
    const String key = QString::fromUtf8("\xD0\x9A\xD0\xBB\xD1\x8E\xD1\x87");  // 4 letters
    TIniFile ini(path);
    ini.WriteString(section, key, "v");
    ini.WriteString("S", key, "w");
    EXPECT_EQ(ini.ReadString(section, key, "default"), "v");
    EXPECT_TRUE(ini.ValueExists(section, key));
    EXPECT_TRUE(ini.SectionExists(section));
    TStringList values;
    ini.ReadSectionValues(section, values);
    EXPECT_EQ(values.Count(), 1);
    ini.UpdateFile();
    EXPECT_EQ(TempFolder::Bytes(path), "[???]\r\n???\?=v\r\n[S]\r\n???\?=w\r\n");
    ini.DeleteKey("S", key);
    ini.EraseSection(section);
    ini.UpdateFile();
    EXPECT_EQ(TempFolder::Bytes(path), "[S]\r\n");
}

// Another program on the file: a process forked before this one writes anything, so that it
// shares none of this process's writes, which writes one value and syncs when told to.
class OtherProgram {
public:
    OtherProgram(const String& Path, const String& Section, const String& Key, const String& Value)
        : piped_(::pipe(go_) == 0), child_([&] {
              char byte = 0;
              if (::read(go_[0], &byte, 1) != 1) {
                  return 2;  // never told
              }
              TIniFile theirs(Path);
              theirs.WriteString(Section, Key, Value);
              theirs.UpdateFile();
              return 0;
          }) {}
    ~OtherProgram() {
        ::close(go_[0]);
        ::close(go_[1]);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // True once it wrote and synced.
    bool WriteAndSync() { return piped_ && ::write(go_[1], "w", 1) == 1 && child_.ExitedWith(0); }

private:
    int go_[2] = {-1, -1};
    bool piped_;
    ForkedChild child_;
};

// A write that sets a key back to the value this process last saw, while another program has
// changed it and this process's writes wait for their sync: every write is made at the sync,
// whether the other program replaced the file or changed it in place, to the same size and
// within one step of the file clock, so that its stamp stays as this process read it.
TEST_F(IniFileChanges, AWriteBackToTheValueLastSeenIsMade) {
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "changed in place" : "replaced");
        TempFolder::Put(path_, "[S]\r\nk=mine\r\n");
        std::optional<CoarseFileTimes> coarse;
        std::optional<OtherProgram> otherProgram;
        if (inPlace) {
            coarse.emplace(kOneStepForAll);
        } else {
            otherProgram.emplace(path_, "S", "k", "theirs");
        }
        TIniFile ini(path_);
        EXPECT_EQ(ini.ReadString("S", "k", ""), "mine");
        ini.WriteString("S", "other", "1");
        if (inPlace) {
            const FileStamp read = FileStamp::Of(QFile::encodeName(path_));
            TempFolder::Put(path_, "[S]\r\nk=them\r\n");
            ASSERT_EQ(FileStamp::Of(QFile::encodeName(path_)), read) << "a change the stamp shows";
        } else {
            ASSERT_TRUE(otherProgram->WriteAndSync());
        }
        ini.WriteString("S", "k", "mine");
        ini.UpdateFile();
        EXPECT_EQ(TempFolder::Bytes(path_), "[S]\r\nk=mine\r\nother=1\r\n");
    }
}

// While this process's writes wait for their sync, another program changes the file: reads
// find this process's writes for the keys they touch and the other program's values elsewhere.
TEST_F(IniFileChanges, WaitingWritesStayVisibleOverAnotherProgramsChange) {
    TempFolder::Put(path_, "[S]\r\nk=old\r\nj=old\r\n");
    TIniFile ini(path_);
    ini.WriteString("S", "k", "mine");
    TempFolder::Put(path_, "[S]\r\nk=theirs\r\nj=theirs, longer\r\n");
    EXPECT_EQ(ini.ReadString("S", "k", ""), "mine");
    EXPECT_EQ(ini.ReadString("S", "j", ""), "theirs, longer");
    ini.UpdateFile();
    EXPECT_EQ(TempFolder::Bytes(path_), "[S]\r\nk=mine\r\nj=theirs, longer\r\n");
}

// No program undoes another's write, whatever the file clock: with every file time in one step,
// this process deletes a key of a layout (its burst waits), another program writes a later key
// and syncs, a second TIniFile of this process reads that key, and this process's burst is synced
// when its TIniFile ends.
TEST_F(IniFileChanges, NoProgramUndoesAnothersWriteOnACoarseClock) {
    const CoarseFileTimes coarse(kOneStepForAll);
    for (const int count : {20, 1000}) {
        for (const bool writeBeforeTheEnd : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << count << " entries, a write before the end: " << writeBeforeTheEnd);
            TempFolder::Put(path_, Layout(count).Text().toStdString());
            const String later = Key(count - 1);
            OtherProgram otherProgram(path_, "Cust", later, "Theirs");
            {
                TIniFile writer(path_);
                writer.DeleteKey("Cust", Key(0));
                ASSERT_TRUE(otherProgram.WriteAndSync());
                {
                    const TIniFile reader(path_);
                    EXPECT_EQ(reader.ReadString("Cust", later, ""), "Theirs");
                    EXPECT_FALSE(reader.ValueExists("Cust", Key(0)));
                }
                if (writeBeforeTheEnd) {
                    writer.WriteString("Cust", Key(1), "Mine");
                }
            }
            IniDocument expected = Layout(count);
            expected.DeleteKey("Cust", Key(0));
            expected.SetValue("Cust", later, "Theirs");
            if (writeBeforeTheEnd) {
                expected.SetValue("Cust", Key(1), "Mine");
            }
            EXPECT_EQ(TempFolder::Bytes(path_), expected.Text().toStdString());
        }
    }
}

// The writes reach the file when the program's event loop next turns, with no call to wait for.
TEST_F(IniFileChanges, WritesAreSyncedAtTheEventLoopsNextTurn) {
    TIniFile ini(path_);
    ini.WriteString("S", "k", "1");
    EXPECT_EQ(TempFolder::Bytes(path_), "<none>");
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(TempFolder::Bytes(path_), "[S]\r\nk=1\r\n");
}

}  // namespace
