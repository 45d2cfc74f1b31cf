// What an INI file holds whatever happens to its writers: a kill at any file call, other
// processes writing and reading at once, a full disk, repeated bursts, a byte order mark.
#include "platform/core/CodePages.h"
#include "platform/core/Exception.h"
#include "platform/core/FileStamp.h"
#include "platform/core/FileSystemCalls.h"
#include "platform/core/IniDocument.h"
#include "platform/core/IniFile.h"
#include "platform/core/StringList.h"
#include "tests/platform/core/ForkedChild.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>

#include <csignal>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __sanitizer_purge_allocator();
#endif

namespace {

using FileSystemCalls::Call;
using FileSystemCalls::Phase;

String SettingKey(int Number) {
    return QStringLiteral("Key%1").arg(Number);
}

// Every section's entries, as a reader of the file finds them.
using FileContents = std::vector<std::pair<String, std::vector<std::pair<String, String>>>>;

FileContents ContentsOf(const IniDocument& Doc) {
    FileContents contents;
    for (const String& section : Doc.Sections()) {
        contents.emplace_back(section, Doc.Entries(section));
    }
    return contents;
}

FileContents ContentsOfFile(const String& Path) {
    return ContentsOf(IniDocument::Parse(DecodeWindows1252(TempFolder::Bytes(Path))));
}

// A settings file of Count keys before a small section of others.
IniDocument Settings(int Count) {
    IniDocument doc;
    for (int i = 0; i < Count; ++i) {
        doc.SetValue("Main", SettingKey(i), QStringLiteral("value-%1").arg(i));
    }
    doc.SetValue("Other", "a", "1");
    doc.SetValue("Other", "b", "2");
    return doc;
}

std::string WithLineEnds(const IniDocument& Doc, bool Crlf) {
    std::string text = EncodeWindows1252(Doc.Text());
    if (!Crlf) {
        std::erase(text, '\r');
    }
    return text;
}

// The writes of a TIniFile made on a document: the model of what the file holds.
class Model {
public:
    explicit Model(IniDocument& Doc) : doc_(Doc) {}
    void WriteString(const String& Section, const String& Ident, const String& Value) {
        doc_.SetValue(Section, Ident, Value);
    }
    void DeleteKey(const String& Section, const String& Ident) { doc_.DeleteKey(Section, Ident); }
    void EraseSection(const String& Section) { doc_.EraseSection(Section); }

private:
    IniDocument& doc_;
};

// A burst on the file and on a model of it: lines that grow, shrink, come, go and whole
// sections erased, with a sync half way; the model's states are those a writer completes.
void FirstHalf(auto& Ini, int Count) {
    Ini.WriteString("Main", SettingKey(1), "a value that grows well beyond what it was");
    Ini.WriteString("Main", SettingKey(Count / 2), "s");
    Ini.WriteString("Main", "Added", "new");
    Ini.DeleteKey("Main", SettingKey(2));
    Ini.EraseSection("Other");
}

void SecondHalf(auto& Ini, int Count) {
    Ini.WriteString("Main", SettingKey(Count - 1), "grown at the end of the section, and longer");
    Ini.WriteString("Fresh", "x", "1");
    Ini.DeleteKey("Main", SettingKey(0));
    Ini.WriteString("Main", SettingKey(Count / 2), "shrunk");
}

void Burst(TIniFile& Ini, int Count) {
    FirstHalf(Ini, Count);
    Ini.UpdateFile();
    SecondHalf(Ini, Count);
}

enum class Kill { Before, After, CutWrite };

const char* NameOf(Kill Moment) {
    switch (Moment) {
        case Kill::Before:
            return "before";
        case Kill::After:
            return "after";
        case Kill::CutWrite:
            return "a write cut at a page boundary";
    }
    return "";
}

// Ends the process at the Nth file call: before it, after it, or after writing its bytes up
// to a page boundary only.
int KillAt(const FileSystemCalls::Site& Site, long Number, Kill Moment) {
    if (Site.number != Number) {
        return 0;
    }
    if (Moment == Kill::Before && Site.phase == Phase::Before) {
        ::raise(SIGKILL);
    }
    if (Moment == Kill::CutWrite && Site.phase == Phase::Before && Site.call == Call::Write) {
        constexpr std::size_t kPage = 4096;
        *Site.length = *Site.length > kPage ? *Site.length / kPage * kPage : *Site.length / 2;
    }
    if (Moment != Kill::Before && Site.phase == Phase::After) {
        ::raise(SIGKILL);
    }
    return 0;
}

// The file calls of a whole burst, in order.
std::vector<Call> CallsOfBurst(const std::string& Initial, int Count) {
    TempFolder dir;
    const String path = dir.Path("settings.ini");
    TempFolder::Put(path, Initial);
    std::vector<Call> calls;
    const FileSystemCalls::ScopedHook hook([&](const FileSystemCalls::Site& site) {
        if (site.phase == Phase::Before) {
            calls.push_back(site.call);
        }
        return 0;
    });
    {
        TIniFile ini(path);
        Burst(ini, Count);
    }
    return calls;
}

// A fork copies the page tables of the whole process. Under AddressSanitizer that includes the
// memory it holds back from frees to catch late uses (up to a quarter gigabyte after the tests
// before): given back to the system first, each fork copies only what the test still uses.
void GiveBackFreedMemory() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
#endif
}

struct KillCase {
    int count;
    bool crlf;
};

// One case a test, so that runs split into shards share the long ones out.
class IniFileKill : public testing::TestWithParam<KillCase> {};

// The moments to kill the program at around the Nth call. Nothing but these calls reaches the
// file system, so a kill before a call leaves what a kill after the one before it leaves: only the
// first call is killed before as well.
std::vector<Kill> MomentsAround(long Number, Call Made) {
    std::vector<Kill> moments{Kill::After};
    if (Number == 1) {
        moments.push_back(Kill::Before);
    }
    if (Made == Call::Write) {
        moments.push_back(Kill::CutWrite);
    }
    return moments;
}

// Whether the bytes of a file read as one of the completed states. Most kills leave one of a few
// files (the old one until the new one takes its place): each is parsed once.
class CompletedStates {
public:
    explicit CompletedStates(std::vector<FileContents> States) : states_(std::move(States)) {}
    bool Holds(const std::string& Bytes) {
        const auto [at, added] = verdicts_.try_emplace(Bytes, false);
        if (added) {
            const FileContents found = ContentsOf(IniDocument::Parse(DecodeWindows1252(Bytes)));
            at->second = std::ranges::find(states_, found) != states_.end();
        }
        return at->second;
    }

private:
    const std::vector<FileContents> states_;
    std::map<std::string, bool> verdicts_;
};

// A program killed at any file call of a burst leaves a file that reads as the state before
// the burst, after its sync, or after its end: nothing torn, no key the program did not write
// lost, changed or invented, no NUL.
TEST_P(IniFileKill, AKillAtAnyFileCallLeavesAStateAWriterCompleted) {
    const KillCase& c = GetParam();
    IniDocument model = Settings(c.count);
    const std::string initial = WithLineEnds(model, c.crlf);
    std::vector<FileContents> states{ContentsOf(model)};
    Model writes(model);
    FirstHalf(writes, c.count);
    states.push_back(ContentsOf(model));
    SecondHalf(writes, c.count);
    states.push_back(ContentsOf(model));
    CompletedStates completed(std::move(states));

    const std::vector<Call> calls = CallsOfBurst(initial, c.count);
    ASSERT_FALSE(calls.empty()) << "the burst's file calls reach the seam";
    for (long n = 1; n <= long(calls.size()); ++n) {
        const std::vector<Kill> moments = MomentsAround(n, calls[std::size_t(n - 1)]);
        GiveBackFreedMemory();
        // The moments of one call run side by side, each on a file of its own.
        std::vector<std::unique_ptr<TempFolder>> dirs;
        std::vector<std::unique_ptr<ForkedChild>> children;
        for (const Kill moment : moments) {
            dirs.push_back(std::make_unique<TempFolder>());
            const String path = dirs.back()->Path("settings.ini");
            TempFolder::Put(path, initial);
            children.push_back(std::make_unique<ForkedChild>([&, path, moment] {
                const FileSystemCalls::ScopedHook hook(
                    [&](const FileSystemCalls::Site& site) { return KillAt(site, n, moment); });
                TIniFile ini(path);
                Burst(ini, c.count);
                return 0;
            }));
            ASSERT_TRUE(children.back()->Started());
        }
        for (std::size_t m = 0; m < moments.size(); ++m) {
            SCOPED_TRACE(testing::Message()
                         << c.count << " keys, " << (c.crlf ? "CRLF" : "LF") << ", killed "
                         << NameOf(moments[m]) << " call " << n << " of " << calls.size());
            children[m]->Wait();
            const std::string bytes = TempFolder::Bytes(dirs[m]->Path("settings.ini"));
            EXPECT_EQ(bytes.find('\0'), std::string::npos);
            EXPECT_TRUE(completed.Holds(bytes));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(IniFileIntegrity, IniFileKill,
                         testing::Values(KillCase{20, true}, KillCase{20, false},
                                         KillCase{1000, true}, KillCase{1000, false}),
                         [](const testing::TestParamInfo<KillCase>& Info) {
                             return std::to_string(Info.param.count) +
                                    (Info.param.crlf ? "_crlf" : "_lf");
                         });

// Writers in three processes, each rewriting its own keys in bursts, and a reader in a fourth,
// on a file whose clock never steps: the reader finds each writer's keys from one burst, the
// keys nobody writes stay, and at the end every writer's last burst is in the file.
TEST(IniFileIntegrity, ConcurrentWritersUndoNoneAndReadersFindOnlyWholeBursts) {
    const CoarseFileTimes coarse(std::int64_t(1) << 60);
    constexpr int kWriters = 3;
    constexpr int kKeys = 12;
    constexpr int kBursts = 40;
    TempFolder dir;
    const String path = dir.Path("shared.ini");
    IniDocument initial;
    for (int i = 0; i < 20; ++i) {
        initial.SetValue("Untouched", SettingKey(i), QStringLiteral("untouched-%1").arg(i));
    }
    TempFolder::Put(path, EncodeWindows1252(initial.Text()));

    const auto writerSection = [](int Writer) { return QStringLiteral("Writer%1").arg(Writer); };
    std::vector<std::unique_ptr<ForkedChild>> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.push_back(std::make_unique<ForkedChild>([&, w] {
            for (int burst = 1; burst <= kBursts; ++burst) {
                TIniFile ini(path);
                for (int k = 0; k < kKeys; ++k) {
                    // Lengths change from burst to burst, so that the lines move.
                    ini.WriteString(writerSection(w), SettingKey(k),
                                    QString(burst % 3 + 1, u'x') + QString::number(burst));
                }
            }
            return 0;
        }));
        ASSERT_TRUE(writers.back()->Started());
    }
    // Bounded: the writers end on their own; the cap only keeps a broken writer from hanging
    // the test.
    const auto anyRunning = [&] {
        return std::ranges::any_of(writers, [](auto& writer) { return writer->Running(); });
    };
    for (int reads = 0; reads < 100000 && anyRunning(); ++reads) {
        const IniDocument found = IniDocument::Parse(DecodeWindows1252(TempFolder::Bytes(path)));
        ASSERT_EQ(found.Entries("Untouched"), initial.Entries("Untouched")) << reads;
        for (int w = 0; w < kWriters; ++w) {
            const std::vector<std::pair<String, String>> entries = found.Entries(writerSection(w));
            ASSERT_TRUE(entries.empty() || int(entries.size()) == kKeys) << reads;
            for (const auto& [key, value] : entries) {
                ASSERT_EQ(value, entries.front().second) << "one burst, " << reads;
            }
        }
        const std::vector<String> sections = found.Sections();
        ASSERT_EQ(std::set<String>(sections.begin(), sections.end()).size(), sections.size())
            << "no section twice, " << reads;
    }
    for (auto& writer : writers) {
        EXPECT_TRUE(writer->ExitedWith(0));
    }
    const TIniFile reader(path);
    for (int w = 0; w < kWriters; ++w) {
        for (int k = 0; k < kKeys; ++k) {
            EXPECT_EQ(reader.ReadString(writerSection(w), SettingKey(k), ""),
                      QString(kBursts % 3 + 1, u'x') + QString::number(kBursts))
                << w << " " << k;
        }
    }
    EXPECT_EQ(ContentsOfFile(path).size(), std::size_t(kWriters + 1));
}

// Two programs creating the same file at once both find their values in it.
TEST(IniFileIntegrity, TwoProcessesCreatingOneNewFileKeepBothValues) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        TempFolder dir;
        const String path = dir.Path("new.ini");
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<std::unique_ptr<ForkedChild>> creators;
        for (int p = 0; p < 2; ++p) {
            creators.push_back(std::make_unique<ForkedChild>([&, p] {
                char start = 0;
                if (::read(go[0], &start, 1) != 1) {
                    return 2;
                }
                TIniFile ini(path);
                for (int k = 0; k < 20; ++k) {
                    ini.WriteString(QStringLiteral("P%1").arg(p), SettingKey(k), "v");
                }
                ini.UpdateFile();
                return 0;
            }));
        }
        ::close(go[0]);
        ASSERT_EQ(::write(go[1], "gg", 2), 2);
        ::close(go[1]);
        for (auto& creator : creators) {
            EXPECT_TRUE(creator->ExitedWith(0));
        }
        const IniDocument found = IniDocument::Parse(DecodeWindows1252(TempFolder::Bytes(path)));
        EXPECT_EQ(found.Keys("P0").size(), 20u) << attempt;
        EXPECT_EQ(found.Keys("P1").size(), 20u) << attempt;
    }
}

// Writes that each make a line one byte longer, at places all over a large file, then a burst
// cut short by a kill: the file stays its text, byte for byte, with no slack.
TEST(IniFileIntegrity, TheFileIsItsTextAfterEveryBurst) {
    TempFolder dir;
    const String path = dir.Path("large.ini");
    IniDocument model = Settings(3000);
    TempFolder::Put(path, EncodeWindows1252(model.Text()));
    for (int i = 0; i < 60; ++i) {
        const String value = QStringLiteral("value-%1+").arg(i * 50);
        TIniFile ini(path);
        ini.WriteString("Main", SettingKey(i * 50), value);
        model.SetValue("Main", SettingKey(i * 50), value);
    }
    {
        ForkedChild killed([&] {
            TIniFile ini(path);
            for (int i = 0; i < 3000; i += 7) {
                ini.WriteString("Main", SettingKey(i), "killed before its sync");
            }
            ::raise(SIGKILL);
            return 0;
        });
        killed.Wait();
    }
    {
        TIniFile ini(path);
        ini.WriteString("Main", "Last", "1");
        model.SetValue("Main", "Last", "1");
    }
    EXPECT_EQ(TempFolder::Bytes(path), EncodeWindows1252(model.Text()));
}

// A disk that fills during the replacement: the write is refused with the file's error and
// the file keeps every byte.
TEST(IniFileIntegrity, AFullDiskLeavesTheFileAsItWasAndRaises) {
    TempFolder dir;
    const String path = dir.Path("full.ini");
    const std::string before = EncodeWindows1252(Settings(500).Text());
    TempFolder::Put(path, before);
    ForkedChild child([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        TIniFile ini(path);
        ini.DeleteKey("Main", SettingKey(7));
        try {
            ini.UpdateFile();
        } catch (const EIniFileException& e) {
            return e.Message() == "Unable to write to " + path ? 0 : 2;
        }
        return 1;
    });
    EXPECT_TRUE(child.ExitedWith(0)) << "the sync raised the file's error";
    EXPECT_EQ(TempFolder::Bytes(path), before);
}

// A UTF-8 byte order mark, as some editors write: read past, kept, and the text after it read
// and written as UTF-8.
TEST(IniFileIntegrity, AByteOrderMarkIsReadPastAndKept) {
    TempFolder dir;
    const String path = dir.Path("marked.ini");
    TempFolder::Put(path, "\xEF\xBB\xBF[Ports]\nCOM1=caf\xC3\xA9\n");
    {
        TIniFile ini(path);
        EXPECT_EQ(ini.ReadString("ports", "com1", ""), QString::fromUtf8("caf\xC3\xA9"));
        ini.WriteString("Ports", "COM2", QString::fromUtf8("\xE2\x82\xAC"));
        ini.UpdateFile();
    }
    EXPECT_EQ(TempFolder::Bytes(path),
              "\xEF\xBB\xBF[Ports]\r\nCOM1=caf\xC3\xA9\r\nCOM2=\xE2\x82\xAC\r\n");
}

// In a file with a byte order mark, bytes that are no UTF-8 (Latin-1 letters another editor
// left) stay as they are on every line no write touched, and their names are found as read.
TEST(IniFileIntegrity, BytesThatAreNoUtf8AfterAByteOrderMarkStayAsTheyWere) {
    TempFolder dir;
    const String path = dir.Path("marked.ini");
    const std::string untouched = "\xEF\xBB\xBF[S]\r\nName=Fran\xE7ois\r\nK\xF6ln=city\r\n";
    TempFolder::Put(path, untouched);
    {
        TIniFile ini(path);
        ini.WriteString("S", "Other", "1");
        TStringList keys;
        ini.ReadSection("S", keys);
        ASSERT_EQ(keys.Count(), 3);
        EXPECT_EQ(ini.ReadString("S", keys[1], ""), "city") << "a name read is found";
        ini.UpdateFile();
    }
    EXPECT_EQ(TempFolder::Bytes(path), untouched + "Other=1\r\n");
}

// In a file with a byte order mark, every sequence that is no valid UTF-8 keeps its bytes through
// a write of another key, and so does a valid character next to such bytes.
TEST(IniFileIntegrity, SequencesThatAreNoUtf8AfterAByteOrderMarkKeepTheirBytes) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"an encoded high surrogate", "\xED\xA0\x80"},
        {"an encoded low surrogate", "\xED\xB2\xA9"},
        {"a character outside the plane as modified UTF-8 writes it", "\xED\xA0\xBD\xED\xB2\xA9"},
        {"an overlong NUL in two bytes", "\xC0\x80"},
        {"an overlong NUL in three bytes", "\xE0\x80\x80"},
        {"an overlong NUL in four bytes", "\xF0\x80\x80\x80"},
        {"a code point past U+10FFFF", "\xF4\x90\x80\x80"},
        {"a character outside the plane, its low surrogate in the stray bytes' range",
         "\xF0\x9F\x92\xA9"},
        {"that character before and after stray bytes", "\xE9\xF0\x9F\x92\xA9\xA9\xF0\x9F\x92\xA9"},
        {"a sequence cut short", "\xE2\x82"},
    };
    const std::string before = "\xEF\xBB\xBF[S]\r\nOther=0\r\n[T]\r\n";
    const std::string after = "\xEF\xBB\xBF[S]\r\nOther=1\r\n[T]\r\n";
    TempFolder dir;
    const String path = dir.Path("marked.ini");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Once followed by a line end, once cut by the end of the file.
        for (const std::string& end : {std::string("\r\n"), std::string()}) {
            TempFolder::Put(path, before + "Kept=" + c.bytes + end);
            {
                TIniFile ini(path);
                ini.WriteString("S", "Other", "1");
            }
            EXPECT_EQ(TempFolder::Bytes(path), after + "Kept=" + c.bytes + "\r\n")
                << (end.empty() ? "at the end of the file" : "before a line end");
        }
    }
}

}  // namespace
