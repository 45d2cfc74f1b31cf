/*
 * Exercises the pointer list through its public calls and compares contents, return values, error
 * messages and, where a journaling subclass is used, the notifications raised. Small integers cast
 * to pointers serve as items and are never dereferenced, so no test owns memory. Most tests build
 * a list, clear the journal to drop the set-up entries, then check what the next calls add. Zero
 * doubles as nil, which is why it shows in contents but not in journals.
 */
#include "platform/core/DbgList.h"
#include "platform/core/Exception.h"
#include "platform/core/List.h"
#include "tests/platform/core/Raised.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Items are small integers stored as pointers; every notification is journaled as
// "+n", "-n" (deleted) or "xn" (extracted).
class TJournalList : public TList {
public:
    // Clearing must happen here: once this destructor ends, virtual calls no longer reach this
    // class's Notify and the journal is gone.
    ~TJournalList() override { Clear(); }
    std::vector<std::string> journal;

protected:
    void Notify(Pointer Item, TListNotification Action) override {
        const char sign = Action == lnAdded ? '+' : Action == lnDeleted ? '-' : 'x';
        journal.push_back(sign + std::to_string(reinterpret_cast<std::intptr_t>(Item)));
    }
};

Pointer P(std::intptr_t value) {
    return reinterpret_cast<Pointer>(value);
}

std::vector<std::intptr_t> Contents(const TList& list) {
    std::vector<std::intptr_t> values;
    for (int i = 0; i < list.Count(); ++i) {
        values.push_back(reinterpret_cast<std::intptr_t>(list.Items(i)));
    }
    return values;
}

using Values = std::vector<std::intptr_t>;
using Journal = std::vector<std::string>;

TEST(List, AddInsertDeleteRemoveAndExtractNotifyTheDerivedList) {
    TJournalList list;
    EXPECT_EQ(list.Add(P(1)), 0);
    EXPECT_EQ(list.Add(P(2)), 1);
    list.Insert(0, P(3));
    // Index 3 equals the count, so this insert is an append, the highest index allowed.
    list.Insert(3, nullptr);  // appending nil tells nothing
    EXPECT_EQ(Contents(list), (Values{3, 1, 2, 0}));
    EXPECT_EQ(list.journal, (Journal{"+1", "+2", "+3"}));

    list.journal.clear();
    list.Delete(0);
    // The result is the index the item had: with 3 gone the list is {1, 2, 0}, so 2 sat at index
    // 1.
    EXPECT_EQ(list.Remove(P(2)), 1);
    EXPECT_EQ(list.Remove(P(9)), -1);
    EXPECT_EQ(list.Extract(P(1)), P(1));
    EXPECT_EQ(list.Extract(P(1)), nullptr);
    EXPECT_EQ(list.journal, (Journal{"-3", "-2", "x1"}));
    EXPECT_EQ(Contents(list), (Values{0}));

    list.journal.clear();
    // Replacing nil journals only the addition, replacing 5 by 6 a deletion and then an addition,
    // and putting the same item again nothing.
    list.Put(0, P(5));
    list.Put(0, P(6));
    list.Put(0, P(6));
    EXPECT_EQ(list.journal, (Journal{"+5", "-5", "+6"}));
}

TEST(List, ClearAndShrinkingTheCountDeleteFromTheEnd) {
    TJournalList list;
    for (std::intptr_t i = 1; i <= 4; ++i) {
        list.Add(P(i));
    }
    list.SetCount(2);
    EXPECT_EQ(list.journal, (Journal{"+1", "+2", "+3", "+4", "-4", "-3"}));
    // Growing the count fills the new slot with nil, which the later Clear passes over without a
    // journal entry.
    list.SetCount(3);
    EXPECT_EQ(Contents(list), (Values{1, 2, 0}));
    list.journal.clear();
    list.Clear();
    EXPECT_EQ(list.journal, (Journal{"-2", "-1"}));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 0);
}

TEST(List, CapacityGrowsInThePlatformsStepsAndCannotDropBelowTheCount) {
    TList list;
    std::vector<int> capacities;
    for (int i = 0; i < 90; ++i) {
        list.Add(nullptr);
        // Records a capacity only when it changes, so the vector holds the growth steps and not 90
        // entries.
        if (capacities.empty() || capacities.back() != list.Capacity()) {
            capacities.push_back(list.Capacity());
        }
    }
    // The steps are 4 up to 12, then 16 up to 76, then a quarter: 76 + 19 = 95, which holds the 90
    // items.
    EXPECT_EQ(capacities, (std::vector<int>{4, 8, 12, 28, 44, 60, 76, 95}));
    // One below the 90 items held, the nearest capacity that has to be refused.
    EXPECT_EQ(MessageOf<EListError>([&] { list.SetCapacity(89); }),
              "List capacity out of bounds (89)");
    EXPECT_EQ(MessageOf<EListError>([&] { list.SetCount(-1); }), "List count out of bounds (-1)");
    list.SetCapacity(200);
    EXPECT_EQ(list.Capacity(), 200);
}

TEST(List, OrderOperations) {
    TJournalList list;
    for (const std::intptr_t v : {4, 0, 2, 0, 1, 3}) {
        list.Add(P(v));
    }
    list.journal.clear();
    list.Pack();
    EXPECT_EQ(Contents(list), (Values{4, 2, 1, 3}));
    list.Exchange(0, 3);
    EXPECT_EQ(Contents(list), (Values{3, 2, 1, 4}));
    // The target index counts after the item is taken out: 3 leaves {2, 1, 4} and goes in at index
    // 2, giving {2, 1, 3, 4}.
    list.Move(0, 2);
    EXPECT_EQ(Contents(list), (Values{2, 1, 3, 4}));
    list.Move(3, 0);
    EXPECT_EQ(Contents(list), (Values{4, 2, 1, 3}));
    EXPECT_TRUE(list.journal.empty());  // reordering adds and deletes nothing

    list.Sort([](Pointer a, Pointer b) {
        // The difference fits an int because the items are small numbers.
        return int(reinterpret_cast<std::intptr_t>(a) - reinterpret_cast<std::intptr_t>(b));
    });
    EXPECT_EQ(Contents(list), (Values{1, 2, 3, 4}));
    EXPECT_EQ(list.First(), P(1));
    EXPECT_EQ(list.Last(), P(4));
    EXPECT_EQ(list.IndexOf(P(3)), 2);
    EXPECT_EQ(list.IndexOf(P(7)), -1);
}

TEST(List, SortKeepsTheOrderOfEqualItems) {
    TList list;
    // By tens, 21, 22 and 23 are equal, as are 10 and 11; the units show whether equal items kept
    // the order they were added in.
    const std::intptr_t items[] = {21, 10, 22, 11, 23};
    for (const std::intptr_t v : items) {
        list.Add(P(v));
    }
    // Compares the tens only.
    list.Sort([](Pointer a, Pointer b) {
        return int(reinterpret_cast<std::intptr_t>(a) / 10 -
                   reinterpret_cast<std::intptr_t>(b) / 10);
    });
    EXPECT_EQ(Contents(list), (Values{10, 11, 21, 22, 23}));
}

TEST(List, IndexesOutOfRangeRaiseTheListError) {
    TList list;
    list.Add(P(1));
    // The actions share one list and run in table order. The list holds one item until the "Last"
    // case empties it, and the "First" case after it relies on that.
    const struct {
        const char* what;
        std::function<void()> action;
        const char* message;
    } cases[] = {
        {"Get", [&] { list.Get(1); }, "List index out of bounds (1)"},
        {"Get negative", [&] { list.Get(-1); }, "List index out of bounds (-1)"},
        {"Put", [&] { list.Put(2, nullptr); }, "List index out of bounds (2)"},
        {"Insert past the end", [&] { list.Insert(2, nullptr); }, "List index out of bounds (2)"},
        {"Delete", [&] { list.Delete(1); }, "List index out of bounds (1)"},
        {"Exchange", [&] { list.Exchange(0, 3); }, "List index out of bounds (3)"},
        {"Move", [&] { list.Move(0, 1); }, "List index out of bounds (1)"},
        {"Last of an emptied list",
         [&] {
             list.Clear();
             // On an empty list the last index is count - 1, hence the -1 in the message.
             list.Last();
         },
         "List index out of bounds (-1)"},
        {"First of an empty list", [&] { list.First(); }, "List index out of bounds (0)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MessageOf<EListError>(c.action), c.message) << c.what;
    }
}

}  // namespace

TEST(DbgList, AssignListReplacesTheItemsWithTheSourcesInOrder) {
    TDbgList list;
    list.Add(P(9));
    TJournalList source;
    for (const std::intptr_t value : {3, 1, 2})
        source.Add(P(value));
    list.AssignList(source);
    EXPECT_EQ(Contents(list), (Values{3, 1, 2}));

    // An empty source must still drop the three items assigned before.
    const TJournalList empty;
    list.AssignList(empty);
    EXPECT_EQ(list.Count(), 0);
}
