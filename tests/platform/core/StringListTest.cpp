/*
 * Checks TStringList from outside: editing and search, sorting and duplicates, line text,
 * delimited text, name=value lines, change events and files. Each test builds its own lists and
 * drives them through a sequence, so a later expectation often rests on the indexes and settings
 * left by earlier calls. Items copies a list into a vector, so that order, count and spelling are
 * compared at once, while MessageOf gives the text of the exception a call raises.
 */
#include "platform/core/Exception.h"
#include "platform/core/StringList.h"
#include "tests/platform/core/Raised.h"
#include "tests/platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<String> Items(const TStrings& list) {
    std::vector<String> items;
    for (int i = 0; i < list.Count(); ++i) {
        items.push_back(list[i]);
    }
    return items;
}

TEST(StringList, EditsAndFindsItsStrings) {
    TStringList list;
    list.Add("b");
    list.Add("C");
    list.Insert(0, "a");
    list.Append("d");
    EXPECT_EQ(Items(list), (std::vector<String>{"a", "b", "C", "d"}));
    EXPECT_EQ(list.IndexOf("c"), 2);  // case-insensitive by default
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf("c"), -1);
    // From a, b, C, d the delete leaves a, C, d, the exchange gives d, C, a, and the move takes d
    // to index 1: C, d, a.
    list.Delete(1);
    list.Exchange(0, 2);
    list.Move(0, 1);
    EXPECT_EQ(Items(list), (std::vector<String>{"C", "d", "a"}));
    TObject marker;
    list.AddObject("e", &marker);
    EXPECT_EQ(list.IndexOfObject(&marker), 3);
    // Put changes the text only; the object added with "e" must stay at index 3.
    list.Put(3, "E");
    EXPECT_EQ(list.Objects(3), &marker);
}

TEST(StringList, IndexErrorsNameTheIndex) {
    TStringList list;
    list.Add("x");
    EXPECT_EQ(MessageOf<EStringListError>([&] { list.Get(1); }), "List index out of bounds (1)");
    EXPECT_EQ(MessageOf<EStringListError>([&] { list.Delete(-1); }),
              "List index out of bounds (-1)");
    EXPECT_EQ(MessageOf<EStringListError>([&] { list.Insert(3, "y"); }),
              "List index out of bounds (3)");
    EXPECT_EQ(MessageOf<EStringListError>([&] { list.Put(5, "y"); }),
              "List index out of bounds (5)");
}

TEST(StringList, SortedListsKeepOrderAndApplyDuplicates) {
    TStringList list;
    list.SetSorted(true);
    // "apple" equals "Apple" when case is ignored, so it is dropped and the first spelling stays.
    for (const char* s : {"pear", "Apple", "fig", "apple"}) {
        list.Add(s);
    }
    EXPECT_EQ(Items(list), (std::vector<String>{"Apple", "fig", "pear"}));  // dupIgnore
    list.Duplicates = dupAccept;
    list.Add("FIG");
    EXPECT_EQ(list.Count(), 4);
    list.Duplicates = dupError;
    EXPECT_EQ(MessageOf<EStringListError>([&] { list.Add("pear"); }),
              "String list does not allow duplicates");
    // "z" is no duplicate: the insert is refused because a sorted list chooses positions itself.
    EXPECT_THROW(list.Insert(0, "z"), EStringListError);
    int index = -1;
    // On a miss Find still sets the index, to where the string would go: "grape" belongs after the
    // two figs at 1 and 2, so 3, where "pear" now stands.
    EXPECT_FALSE(list.Find("grape", index));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(list.IndexOf("PEAR"), 3);
}

TEST(StringList, TextUsesCrLfAndReadsEveryLineEnd) {
    TStringList list;
    // CR LF counts as one line end, so the doubled pair after "four" makes one empty item, not
    // three. Text also ends the last line, which had no line end here.
    list.SetText("one\r\ntwo\nthree\rfour\r\n\r\nsix");
    EXPECT_EQ(Items(list), (std::vector<String>{"one", "two", "three", "four", "", "six"}));
    EXPECT_EQ(list.Text(), "one\r\ntwo\r\nthree\r\nfour\r\n\r\nsix\r\n");
    list.SetText("");
    EXPECT_EQ(list.Count(), 0);
    list.SetText(QString::fromLatin1("a\0b", 3));  // a NUL is kept, not an end of text
    EXPECT_EQ(list[0].size(), 3);
}

struct CommaCase {
    const char* text;
    std::vector<String> items;
};

TEST(StringList, CommaTextSplitsAtCommasAndBlanksAndHonoursQuotes) {
    // Blanks around a comma belong to the separator, but two commas hold an empty item between
    // them, and a comma at the end leaves one after it. An unclosed quote runs to the end of the
    // text.
    const CommaCase cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a b\tc", {"a", "b", "c"}},
        {" a , b ", {"a", "b"}},
        {"\"Segoe UI\",x", {"Segoe UI", "x"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"Name=\"Segoe UI\"", {"Name=\"Segoe", "UI\""}},  // quotes only open an item
        {"\"Name=Segoe UI\"", {"Name=Segoe UI"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"fsItalic,FSBOLD", {"fsItalic", "FSBOLD"}},
        {"", {}},
        {"\"open", {"open"}},
    };
    for (const CommaCase& c : cases) {
        TStringList list;
        list.SetCommaText(c.text);
        EXPECT_EQ(Items(list), c.items) << c.text;
    }
}

TEST(StringList, CommaTextQuotesWhatWouldNotReadBack) {
    TStringList list;
    for (const char* s : {"plain", "Segoe UI", "a,b", "say \"hi\"", "", "tab\there"}) {
        list.Add(s);
    }
    EXPECT_EQ(list.CommaText(), "plain,\"Segoe UI\",\"a,b\",\"say \"\"hi\"\"\",,\"tab\there\"");
    TStringList back;
    back.SetCommaText(list.CommaText());
    EXPECT_EQ(Items(back), Items(list));
    TStringList single;
    single.Add("");
    // Empty text reads back as no items, so a lone empty string needs quotes; among other items
    // the commas already show it.
    EXPECT_EQ(single.CommaText(), "\"\"");
    single.Delimiter = u';';
    single.StrictDelimiter = true;
    // With StrictDelimiter the blank in "a b" no longer splits, and the new text replaces the
    // empty item.
    single.SetDelimitedText("a b;c");
    EXPECT_EQ(Items(single), (std::vector<String>{"a b", "c"}));
}

TEST(StringList, NamesAndValues) {
    TStringList list;
    list.SetText("BAUDRATE=7\nPortNum=1\nnovalue\nEmpty=");
    EXPECT_EQ(list.Names(0), "BAUDRATE");
    EXPECT_EQ(list.Names(2), "");
    EXPECT_EQ(list.Values("portnum"), "1");
    EXPECT_EQ(list.Values("missing"), "");
    EXPECT_EQ(list.ValueFromIndex(2), "");
    EXPECT_EQ(list.IndexOfName("empty"), 3);
    // The name is matched without case but the whole line is rewritten, so the caller's spelling
    // replaces "PortNum".
    list.SetValue("PORTNUM", "3");
    EXPECT_EQ(list[1], "PORTNUM=3");
    list.SetValue("Flag", "1");
    EXPECT_EQ(list[4], "Flag=1");
    // Setting an empty value removes the line, though "Empty=" read from text is kept.
    list.SetValue("baudrate", "");
    EXPECT_EQ(list.IndexOfName("BAUDRATE"), -1);
}

TEST(StringList, ChangeEventsWaitForTheEndOfAnUpdate) {
    TStringList list;
    int changing = 0;
    int changed = 0;
    list.OnChanging = [&](TObject*) { ++changing; };
    list.OnChange = [&](TObject*) { ++changed; };
    list.Add("a");
    EXPECT_EQ(changed, 1);
    list.BeginUpdate();
    list.Add("b");
    list.Add("c");
    EXPECT_EQ(changed, 1);
    list.EndUpdate();
    // The counts are 2, not 3: one for the first Add and one for the whole update.
    EXPECT_EQ(changing, 2);
    EXPECT_EQ(changed, 2);
}

TEST(StringList, FilesAreWindows1252WithCrLf) {
    TempFolder dir;
    const String path = dir.Path("lines.txt");
    TStringList list;
    list.Add(QString::fromUtf8("caf\u00e9 \u20ac"));
    list.Add("second");
    list.SaveToFile(path);
    EXPECT_EQ(TempFolder::Bytes(path), "caf\xe9 \x80\r\nsecond\r\n");
    TStringList back;
    back.LoadFromFile(path);
    EXPECT_EQ(Items(back), Items(list));
    // The mark overrides Windows-1252, under which the bytes C3 A9 would read as two characters
    // instead of one é.
    TempFolder::Put(path, "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\nx");  // UTF-8 with its mark
    back.LoadFromFile(path);
    EXPECT_EQ(Items(back), (std::vector<String>{QString::fromUtf8("\u00e9t\u00e9"), "x"}));
}

TEST(StringList, FileErrorsRaiseAndLeaveOtherFilesAlone) {
    TempFolder dir;
    const String path = dir.Path("keep.txt");
    TempFolder::Put(path, "old\r\n");
    TStringList list;
    list.Add("new");
    EXPECT_THROW(list.SaveToFile(dir.Path("missing/keep.txt")), EFCreateError);
    EXPECT_THROW(list.LoadFromFile(dir.Path("missing.txt")), EFOpenError);
    EXPECT_EQ(TempFolder::Bytes(path), "old\r\n");
    TStringList copy;
    copy.Assign(&list);
    EXPECT_TRUE(copy.Equals(list));
}

}  // namespace
