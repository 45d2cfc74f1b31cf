/*
 * Checks the functions that take file names apart as plain text, with either kind of slash, and
 * the test for an existing file, which runs against a real temporary folder.
 */
#include "platform/core/FileNames.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* path;
    const char* ini;
    const char* ext;
    const char* name;
    const char* folder;
};

TEST(FileNames, SplitPathsAtTheLastSeparator) {
    // The extension starts at the last dot after the last separator, so the dot in
    // "/opt/q.v/qv61m" does not count and "a.tar.gz" loses only ".gz". The folder part keeps its
    // final separator.
    const NameCase cases[] = {
        {"/opt/qv/qv61m", "/opt/qv/qv61m.INI", "", "qv61m", "/opt/qv/"},
        {"/opt/qv/qv61m.exe", "/opt/qv/qv61m.INI", ".exe", "qv61m.exe", "/opt/qv/"},
        {"/opt/q.v/qv61m", "/opt/q.v/qv61m.INI", "", "qv61m", "/opt/q.v/"},
        {"C:\\Tools\\qv61m.exe", "C:\\Tools\\qv61m.INI", ".exe", "qv61m.exe", "C:\\Tools\\"},
        {"a.tar.gz", "a.tar.INI", ".gz", "a.tar.gz", ""},
        {"", ".INI", "", "", ""},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(ChangeFileExt(c.path, ".INI"), String(c.ini)) << c.path;
        EXPECT_EQ(ExtractFileExt(c.path), String(c.ext)) << c.path;
        EXPECT_EQ(ExtractFileName(c.path), String(c.name)) << c.path;
        EXPECT_EQ(ExtractFilePath(c.path), String(c.folder)) << c.path;
    }
}

TEST(FileNames, FileExistsIsFalseForFolders) {
    TempFolder dir;
    TempFolder::Put(dir.Path("f.txt"), "x");
    EXPECT_TRUE(FileExists(dir.Path("f.txt")));
    EXPECT_FALSE(FileExists(dir.Path("g.txt")));
    // An empty name gives the path of the temporary folder itself.
    EXPECT_FALSE(FileExists(dir.Path("")));
}

}  // namespace
