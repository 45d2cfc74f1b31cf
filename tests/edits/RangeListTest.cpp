/*
 * Fills a list of integers from texts such as "1-3,5" or value by value, and compares its contents
 * and the range text it writes. A text that StrToList accepts replaces the old values. The values
 * keep the order in which they were added until ListToRangeStr sorts the list itself, so it
 * matters whether a test reads them before or after that call.
 */
#include "edits/RangeList.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

#include <vector>

namespace {

// Keeps the stored order, so a test can tell a sorted list from an unsorted one.
std::vector<int> ValuesOf(const TRangeList& List) {
    std::vector<int> values;
    for (int i = 0; i < List.Count(); ++i) {
        values.push_back(List.Items(i));
    }
    return values;
}

TEST(RangeListTest, StrToListKeepsWhatReadsAndReportsTheRest) {
    TRangeList list;
    // "9-7" runs backwards and "x" is no number: both are passed over and make the result false,
    // but the readable parts stay.
    EXPECT_FALSE(list.StrToList("1-3,5;9-7,x"));
    EXPECT_EQ(ValuesOf(list), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(list.ListToRangeStr(), "1-3,5");

    EXPECT_TRUE(list.StrToList("4,2-3,2"));
    EXPECT_EQ(ValuesOf(list), (std::vector<int>{4, 2, 3})) << "duplicates are never added";
    EXPECT_FALSE(list.StrToList("-5")) << "a negative number is a range without a lower bound";
}

// A text naming more values than the list may hold is refused whole: the list keeps what it
// held and nothing is allocated for the text. Up to the limit the text reads as usual.
TEST(RangeListTest, StrToListRefusesTextsNamingTooManyValues) {
    constexpr int kLimit = TRangeList::kMaxValues;
    // The texts below are written for this limit and must change with it.
    ASSERT_EQ(kLimit, 65536);
    struct Case {
        const char* text;
        bool result;
        int count;  // -1: the list as it was
        int first;
        int last;
    };
    // 1-40000 and 50001-75536 name 40000 + 25536 = 65536 values, just the limit; starting at 50000
    // makes one too many. 2147483647 is the largest int, so counting up to it must not step past
    // it.
    const Case cases[] = {
        {"1-65536", true, kLimit, 1, 65536},
        {"0-65535;x", false, kLimit, 0, 65535},  // an unreadable part is no refusal
        {"1-40000,50001-75536", true, kLimit, 1, 75536},
        {"2147418112-2147483647", true, kLimit, 2147418112, 2147483647},
        {"1-65537", false, -1, 0, 0},
        {"1-40000,50000-75536", false, -1, 0, 0},
        {"1-65536,1", false, -1, 0, 0},  // a repeated value counts again
        {"1-65536,1-2", false, -1, 0, 0},
        {"1-2000000000", false, -1, 0, 0},
        {"0-2147483647,5", false, -1, 0, 0},
        {"x,1-2000000000", false, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TRangeList list;
        // No accepted text names these values, so finding one later would mean that the list was
        // not replaced.
        ASSERT_TRUE(list.StrToList("2100000000,2100000002-2100000003"));
        EXPECT_EQ(list.StrToList(c.text), c.result);
        if (c.count < 0) {
            EXPECT_EQ(ValuesOf(list), (std::vector<int>{2100000000, 2100000002, 2100000003}));
            continue;
        }
        ASSERT_EQ(list.Count(), c.count);
        EXPECT_EQ(list.Items(0), c.first);
        EXPECT_EQ(list.Items(c.count - 1), c.last);
        EXPECT_FALSE(list.InList(2100000000)) << "the old values are gone";
    }
}

TEST(RangeListTest, ListToRangeStrWritesSortedRuns) {
    TRangeList list;
    for (const int v : {8, 1, 3, 2, 7, 5}) {
        list.Add(v);
    }
    // A run of two is already written with a dash: 7-8.
    EXPECT_EQ(list.ListToRangeStr(), "1-3,5,7-8");
    EXPECT_EQ(ValuesOf(list), (std::vector<int>{1, 2, 3, 5, 7, 8})) << "the list is sorted";
}

TEST(RangeListTest, EmptyListGivesAnEmptyRangeText) {
    TRangeList list;
    EXPECT_EQ(list.ListToRangeStr(), "");
}

TEST(RangeListTest, AddMultipleAndInList) {
    TRangeList list;
    list.AddMultiple(10, 3);
    // Names 11, 12 and 13, of which only 13 is new.
    list.AddMultiple(11, 3);
    EXPECT_EQ(ValuesOf(list), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_TRUE(list.InList(13));
    EXPECT_FALSE(list.InList(14));
    // Delete takes a position, not a value: 0 removes the 10.
    list.Delete(0);
    EXPECT_FALSE(list.InList(10));
}

// A Qt message handler is a plain function without a context, so it finds its target here. This
// must point to a living list while CaptureDebug is installed.
QStringList* debugLines = nullptr;

void CaptureDebug(QtMsgType, const QMessageLogContext&, const QString& Text) {
    debugLines->append(Text);
}

TEST(RangeListTest, ShowWritesEachValueToTheDebugLog) {
    TRangeList list;
    list.Add(7);
    list.Add(-2);
    QStringList lines;
    debugLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(CaptureDebug);
    list.Show();
    // Put back before lines goes out of scope.
    qInstallMessageHandler(previous);
    EXPECT_EQ(lines, (QStringList{"7", "-2"}));
}

TEST(RangeListTest, FirstListSeparatorFindsCommaOrSemicolon) {
    // Positions count from 1, which leaves 0 for no separator.
    EXPECT_EQ(FirstListSeparator("12;3,4"), 3);
    EXPECT_EQ(FirstListSeparator("1,2;3"), 2);
    EXPECT_EQ(FirstListSeparator("123"), 0);
}

}  // namespace
