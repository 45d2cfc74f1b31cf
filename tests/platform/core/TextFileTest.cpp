#include "platform/core/Exception.h"
#include "platform/core/TextFile.h"
#include "tests/platform/core/LockFileKinds.h"
#include "tests/platform/core/OrdinaryUser.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>

#include <csignal>
#include <functional>
#include <optional>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<String> ReadAll(const String& path) {
    TextFile f;
    AssignFile(f, path);
    Reset(f);
    std::vector<String> lines;
    while (!Eof(f)) {
        String line;
        ReadLn(f, line);
        lines.push_back(line);
    }
    CloseFile(f);
    return lines;
}

TEST(TextFile, WriteLnEndsLinesWithCrLfInWindows1252) {
    TempFolder dir;
    const String path = dir.Path("SDLog.txt");
    TextFile f;
    AssignFile(f, path);
    Rewrite(f);
    WriteLn(f, QString::fromUtf8("SiteName  Saved:2015/07/03 \u20ac"));
    WriteLn(f, AnsiString("rec\r"));  // a record keeps its own CR: the line ends CR CR LF
    Write(f, "a");
    Write(f, String("b"));
    WriteLn(f);
    CloseFile(f);
    EXPECT_EQ(TempFolder::Bytes(path), "SiteName  Saved:2015/07/03 \x80\r\nrec\r\r\nab\r\n");
    AssignFile(f, path);
    Append(f);
    WriteLn(f, "more");
    CloseFile(f);
    EXPECT_EQ(ReadAll(path), (std::vector<String>{QString::fromUtf8("SiteName  Saved:2015/07/03 "
                                                                    "\u20ac"),
                                                  "rec", "ab", "more"}));
}

struct LinesCase {
    const char* bytes;
    std::vector<String> lines;
};

TEST(TextFile, ReadLnAcceptsEveryLineEnd) {
    const LinesCase cases[] = {
        {"a\r\nb\r\n", {"a", "b"}}, {"a\nb", {"a", "b"}},   {"a\rb\r", {"a", "b"}},
        {"a\r\r\nb", {"a", "b"}},   {"\r\n\r\n", {"", ""}}, {"", {}},
    };
    TempFolder dir;
    const String path = dir.Path("in.txt");
    for (const LinesCase& c : cases) {
        TempFolder::Put(path, c.bytes);
        EXPECT_EQ(ReadAll(path), c.lines) << c.bytes;
    }
}

TEST(TextFile, ReadingPastTheEndGivesEmptyLines) {
    TempFolder dir;
    const String path = dir.Path("short.txt");
    TempFolder::Put(path, "only\r\n");
    TextFile f;
    AssignFile(f, path);
    Reset(f);
    ReadLn(f);
    String line = "unchanged";
    ReadLn(f, line);
    EXPECT_EQ(line, "");
    EXPECT_TRUE(Eof(f));
}

TEST(TextFile, RewriteOfAnOpenFileClosesItFirst) {
    TempFolder dir;
    const String first = dir.Path("first.txt");
    TextFile f;
    AssignFile(f, first);
    Rewrite(f);
    WriteLn(f, "record 1");
    Rewrite(f);  // flushes and reopens: the earlier text is replaced, not lost to a leak
    WriteLn(f, "record 2");
    AssignFile(f, dir.Path("second.txt"));  // closes the open file first
    EXPECT_EQ(TempFolder::Bytes(first), "record 2\r\n");
}

struct ErrorCase {
    const char* what;
    const char* name;  // the file assigned, in a folder that also holds "in.txt"; nullptr: none
    std::function<void(TextFile&)> action;
    const char* message;
    int code;
};

TEST(TextFile, FailuresRaiseInOutErrorsWithThePlatformTexts) {
    const auto writeLine = [](TextFile& f) { WriteLn(f, "x"); };
    const ErrorCase cases[] = {
        {"write to a folder", "", Rewrite, "File access denied", 5},
        {"create in a missing folder", "no/such/file.txt", Rewrite, "Invalid filename", 3},
        {"read a folder", "", Reset, "File access denied", 5},
        {"read a missing file", "missing.txt", Reset, "File not found", 2},
        {"append to a missing file", "missing.txt", Append, "File not found", 2},
        {"open without a name", nullptr, Rewrite, "I/O error 102", 102},
        {"write to a closed file", "closed.txt", writeLine, "I/O error 103", 103},
        {"write before any assignment", nullptr, writeLine, "I/O error 103", 103},
        {"close twice", "twice.txt",
         [](TextFile& f) {
             Rewrite(f);
             CloseFile(f);
             CloseFile(f);
         },
         "I/O error 103", 103},
        {"read an output file", "out.txt",
         [](TextFile& f) {
             Rewrite(f);
             ReadLn(f);
         },
         "I/O error 104", 104},
        {"write an input file", "in.txt",
         [&](TextFile& f) {
             Reset(f);
             writeLine(f);
         },
         "I/O error 105", 105},
    };
    for (const ErrorCase& c : cases) {
        TempFolder dir;
        TempFolder::Put(dir.Path("in.txt"), "x");
        TextFile f;
        if (c.name != nullptr) {
            AssignFile(f, dir.Path(c.name));
        }
        const std::optional<EInOutError> e = Raised<EInOutError>([&] { c.action(f); });
        ASSERT_TRUE(e.has_value()) << c.what;
        EXPECT_EQ(e->Message(), String(c.message)) << c.what;
        EXPECT_EQ(e->ErrorCode, c.code) << c.what;
    }
}

// The two opens for writing.
struct WriteOpen {
    const char* name;
    void (*open)(TextFile&);
};
const WriteOpen kWriteOpens[] = {{"Rewrite", Rewrite}, {"Append", Append}};

// Runs Work on a file just made for writing at Path, in a child process whose file size limit is
// a byte (it goes with the child) and whose SIGXFSZ has Handler, and checks that Work raised the
// full disk's error and the child went on.
void ExpectAFullDiskPastTheLimit(const String& Path, void (*Handler)(int),
                                 const std::function<void(TextFile&)>& Work) {
    const int status = RunForked([&] {
        std::signal(SIGXFSZ, Handler);
        const rlimit limit{1, 1};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return 2;
        }
        TextFile f;
        AssignFile(f, Path);
        Rewrite(f);
        const std::optional<EInOutError> e = Raised<EInOutError>([&] { Work(f); });
        return e && e->Message() == "Disk full" && e->ErrorCode == 101 ? 0 : 1;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Past the file size limit, as on a full disk: the text buffered before is written at the close,
// which reports it, with the limit's signal ignored or, as a shell's limit leaves it, not (which
// would otherwise end the program).
TEST(TextFile, AFullDiskIsReportedAtTheLatestOnClose) {
    TempFolder dir;
    const String path = dir.Path("full.txt");
    for (const bool ignored : {true, false}) {
        SCOPED_TRACE(ignored ? "SIGXFSZ ignored" : "SIGXFSZ as it comes");
        ExpectAFullDiskPastTheLimit(path, ignored ? SIG_IGN : SIG_DFL, [](TextFile& f) {
            WriteLn(f, "x");
            CloseFile(f);
        });
    }
}

// The write that passes the file size limit, with its signal as a shell's limit leaves it (which
// would end the program): a write larger than the buffer, which goes to the file at once, and a
// flush of buffered text. Each fails as on a full disk, and the program goes on.
TEST(TextFile, AWritePastTheFileSizeLimitFailsAsOnAFullDisk) {
    TempFolder dir;
    const String path = dir.Path("limited.txt");
    const struct {
        const char* what;
        std::function<void(TextFile&)> write;
    } cases[] = {
        {"a write larger than the buffer",
         [](TextFile& f) { Write(f, AnsiString(std::size_t(1) << 16, 'x')); }},
        {"a flush",
         [](TextFile& f) {
             Write(f, "past");
             Flush(f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectAFullDiskPastTheLimit(path, SIG_DFL, c.write);
    }
}

// A name that leads to no regular file is refused for writing as a save refuses it, at once and
// whichever way the file is opened, and the node stays as it was: a FIFO (whose open would wait
// for a reader, and whose reader would take the text), a socket, a device. Each runs in a child
// with a time limit, so that a wait fails the test instead of holding it.
TEST(TextFile, ANameOfNoRegularFileIsRefusedForWritingAtOnce) {
    for (const LockNodeKind& kind : LockNodeKinds()) {
        if (kind.reason != QStringLiteral("Is not a regular file")) {
            continue;  // a folder: access denied, as the platform says
        }
        for (const WriteOpen& open : kWriteOpens) {
            SCOPED_TRACE(testing::Message() << kind.what << ", " << open.name);
            TempFolder dir;
            const String path = dir.Path("log.txt");
            ASSERT_TRUE(kind.make(QFile::encodeName(path)));
            const int status = RunForked([&] {
                ::alarm(10);  // far above an answer at once
                TextFile f;
                AssignFile(f, path);
                const std::optional<EInOutError> e = Raised<EInOutError>([&] { open.open(f); });
                return e && e->Message() == "Is not a regular file" && e->ErrorCode == 5 ? 0 : 1;
            });
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << (WIFSIGNALED(status) ? "the open waited" : "not refused so");
        }
    }
}

// A link another user put in a sticky folder that everyone may write (as /tmp is) leads no write
// of root's to the file it names, whatever the system's own setting for such links: the text
// file's open is refused as a save's is, and the file stays as it was. A link of the writer's
// own there is followed, as saves follow it.
TEST(TextFile, AnotherUsersLinkInASharedFolderIsNotFollowed) {
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "the link of another user needs root to make";
    }
    TempFolder dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.Path("")).constData(), 0755), 0);
    const String shared = dir.Path("shared");
    ASSERT_TRUE(QDir().mkdir(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const String victim = dir.Path("system.conf");
    TempFolder::Put(victim, "system\n");
    for (const uid_t owner : {kOrdinaryUser, uid_t(0)}) {
        SCOPED_TRACE(owner == 0 ? "the writer's own link" : "another user's link");
        const String link = shared + "/log.txt";
        QFile::remove(link);
        ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(link)), 0);
        ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), owner, owner), 0);
        for (const WriteOpen& open : kWriteOpens) {
            SCOPED_TRACE(open.name);
            TempFolder::Put(victim, "system\n");
            TextFile f;
            AssignFile(f, link);
            const std::optional<EInOutError> e = Raised<EInOutError>([&] {
                open.open(f);
                WriteLn(f, "log");
                CloseFile(f);
            });
            if (owner == 0) {
                EXPECT_FALSE(e.has_value());
                EXPECT_EQ(TempFolder::Bytes(victim),
                          open.open == Rewrite ? "log\r\n" : "system\nlog\r\n");
            } else {
                ASSERT_TRUE(e.has_value());
                EXPECT_EQ(e->Message(), "Is a link of another user in a shared folder");
                EXPECT_EQ(e->ErrorCode, 5);
                EXPECT_EQ(TempFolder::Bytes(victim), "system\n");
            }
        }
    }
}

}  // namespace
