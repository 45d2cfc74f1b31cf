#include "edits/RangeList.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

#include <vector>

namespace {

std::vector<int> ValuesOf(const TRangeList& List) {
    std::vector<int> values;
    for (int i = 0; i < List.Count(); ++i) {
        values.push_back(List.Items(i));
    }
    return values;
}

TEST(RangeListTest, StrToListKeepsWhatReadsAndReportsTheRest) {
    TRangeList list;
    EXPECT_FALSE(list.StrToList("1-3,5;9-7,x"));
    EXPECT_EQ(ValuesOf(list), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(list.ListToRangeStr(), "1-3,5");

    EXPECT_TRUE(list.StrToList("4,2-3,2"));
    EXPECT_EQ(ValuesOf(list), (std::vector<int>{4, 2, 3})) << "duplicates are never added";
    EXPECT_FALSE(list.StrToList("-5")) << "a negative number is a range without a lower bound";
}

TEST(RangeListTest, ListToRangeStrWritesSortedRuns) {
    TRangeList list;
    for (const int v : {8, 1, 3, 2, 7, 5}) {
        list.Add(v);
    }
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
    list.AddMultiple(11, 3);
    EXPECT_EQ(ValuesOf(list), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_TRUE(list.InList(13));
    EXPECT_FALSE(list.InList(14));
    list.Delete(0);
    EXPECT_FALSE(list.InList(10));
}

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
    qInstallMessageHandler(previous);
    EXPECT_EQ(lines, (QStringList{"7", "-2"}));
}

TEST(RangeListTest, FirstListSeparatorFindsCommaOrSemicolon) {
    EXPECT_EQ(FirstListSeparator("12;3,4"), 3);
    EXPECT_EQ(FirstListSeparator("1,2;3"), 2);
    EXPECT_EQ(FirstListSeparator("123"), 0);
}

}  // namespace
