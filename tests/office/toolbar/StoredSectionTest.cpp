// A stored section read whole answers every name as its store does, for an INI file and for the
// registry.
#include "office/toolbar/StoredSection.h"
#include "platform/core/IniFile.h"
#include "platform/system/RegistryIniFile.h"
#include "tests/platform/system/TemporaryRegistry.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

void ExpectReadsAsTheStore(const TCustomIniFile& Store, const char* Section,
                           std::initializer_list<const char*> Idents, int Entries) {
    const AdvToolBar::TStoredSection stored(Store, QString::fromLatin1(Section));
    for (const char* ident : Idents) {
        const String name = QString::fromLatin1(ident);
        EXPECT_EQ(stored.ReadString(name, "<none>"),
                  Store.ReadString(QString::fromLatin1(Section), name, "<none>"))
            << ident;
        EXPECT_EQ(stored.ValueExists(name), Store.ValueExists(QString::fromLatin1(Section), name))
            << ident;
    }
    EXPECT_EQ(stored.EntryCount(), Entries);
}

TEST(StoredSection, ReadsEveryNameAsAnIniFileDoes) {
    QTemporaryDir dir;
    const String path = dir.filePath("store.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text holds the awkward cases: blanks around a name and value, a name repeated in other
    // case, quotes around blanks and an equals sign, a comment line, an empty value and a section
    // name that comes back in other case.
    file.write(
        "[Bar]\r\n  Left = 10 \r\nLEFT=20\r\nquoted=\"  a=b \"\r\n; x=comment\r\n"
        "empty=\r\n[Other]\r\nLeft=30\r\n[bar]\r\nTop=40\r\n");
    // The file is closed first, so that the store reads the complete text.
    file.close();
    const TIniFile store(path);
    ExpectReadsAsTheStore(store, "BAR", {"left", "Left", "QUOTED", "empty", "x", "Top", "absent"},
                          4);
}

TEST(StoredSection, ReadsEveryNameAsTheRegistryDoes) {
    const TemporaryRegistry registry;
    ASSERT_TRUE(registry.Valid());
    TRegistryIniFile store(QStringLiteral("Software\\QV61\\Stored"));
    store.WriteString("Bar", "Left", "10");
    store.WriteString("Bar", "quoted", "\"kept\"");
    store.WriteString("Bar", "blanks", "  kept  ");
    store.WriteString("Bar", "equals", "a=b");
    // Four names were written and four entries are expected; asking for "bar" and "LEFT" shows
    // that case does not matter.
    ExpectReadsAsTheStore(store, "bar", {"LEFT", "quoted", "blanks", "equals", "absent"}, 4);
}

}  // namespace
