#include "platform/core/Exception.h"
#include "platform/core/TextFile.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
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
    std::function<void(TextFile&, TempFolder&)> action;
    const char* message;
    int code;
};

TEST(TextFile, FailuresRaiseInOutErrorsWithThePlatformTexts) {
    const ErrorCase cases[] = {
        {"write to a folder",
         [](TextFile& f, TempFolder& d) {
             AssignFile(f, d.Path(""));
             Rewrite(f);
         },
         "File access denied", 5},
        {"create in a missing folder",
         [](TextFile& f, TempFolder& d) {
             AssignFile(f, d.Path("no/such/file.txt"));
             Rewrite(f);
         },
         "Invalid filename", 3},
        {"read a folder",
         [](TextFile& f, TempFolder& d) {
             AssignFile(f, d.Path(""));
             Reset(f);
         },
         "File access denied", 5},
        {"read a missing file",
         [](TextFile& f, TempFolder& d) {
             AssignFile(f, d.Path("missing.txt"));
             Reset(f);
         },
         "File not found", 2},
        {"append to a missing file",
         [](TextFile& f, TempFolder& d) {
             AssignFile(f, d.Path("missing.txt"));
             Append(f);
         },
         "File not found", 2},
        {"open without a name", [](TextFile& f, TempFolder&) { Rewrite(f); }, "I/O error 102", 102},
        {"write to a closed file",
         [](TextFile& f, TempFolder& d) {
             AssignFile(f, d.Path("closed.txt"));
             WriteLn(f, "x");
         },
         "I/O error 103", 103},
        {"write before any assignment", [](TextFile& f, TempFolder&) { WriteLn(f, "x"); },
         "I/O error 103", 103},
        {"close twice",
         [](TextFile& f, TempFolder& d) {
             AssignFile(f, d.Path("twice.txt"));
             Rewrite(f);
             CloseFile(f);
             CloseFile(f);
         },
         "I/O error 103", 103},
        {"read an output file",
         [](TextFile& f, TempFolder& d) {
             AssignFile(f, d.Path("out.txt"));
             Rewrite(f);
             ReadLn(f);
         },
         "I/O error 104", 104},
        {"write an input file",
         [](TextFile& f, TempFolder& d) {
             TempFolder::Put(d.Path("in.txt"), "x");
             AssignFile(f, d.Path("in.txt"));
             Reset(f);
             WriteLn(f, "y");
         },
         "I/O error 105", 105},
    };
    for (const ErrorCase& c : cases) {
        TempFolder dir;
        TextFile f;
        try {
            c.action(f, dir);
            ADD_FAILURE() << "no exception: " << c.what;
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.Message(), String(c.message)) << c.what;
            EXPECT_EQ(e.ErrorCode, c.code) << c.what;
        }
    }
}

TEST(TextFile, AFullDiskIsReportedAtTheLatestOnClose) {
    TextFile f;
    AssignFile(f, "/dev/full");
    Rewrite(f);
    try {
        WriteLn(f, "x");
        CloseFile(f);
        FAIL() << "no exception";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "Disk full");
        EXPECT_EQ(e.ErrorCode, 101);
    }
}

}  // namespace
