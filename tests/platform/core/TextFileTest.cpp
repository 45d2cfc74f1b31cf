#include "platform/core/Exception.h"
#include "platform/core/TextFile.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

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

TEST(TextFile, AFullDiskIsReportedAtTheLatestOnClose) {
    TextFile f;
    AssignFile(f, "/dev/full");
    Rewrite(f);
    const std::optional<EInOutError> e = Raised<EInOutError>([&] {
        WriteLn(f, "x");
        CloseFile(f);
    });
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->Message(), "Disk full");
    EXPECT_EQ(e->ErrorCode, 101);
}

}  // namespace
