// The compact event slot behaves as the std::function it stands for.
#include "platform/core/CompactEvent.h"

#include "platform/core/Classes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using TCountEvent = std::function<void(TObject* Sender, int& Count)>;

TEST(CompactEvent, IsSetTestedCalledCopiedAndClearedAsAStdFunction) {
    TCompactEvent<TCountEvent> slot;
    EXPECT_FALSE(slot);
    int count = 0;
    EXPECT_THROW(slot(nullptr, count), std::bad_function_call);

    int step = 2;
    slot = [&step](TObject*, int& c) { c += step; };
    ASSERT_TRUE(slot);
    slot(nullptr, count);
    EXPECT_EQ(count, 2);

    // A copy holds its own handler: clearing the original leaves it.
    TCompactEvent<TCountEvent> copy = slot;
    slot = nullptr;
    EXPECT_FALSE(slot);
    ASSERT_TRUE(copy);
    step = 5;
    copy(nullptr, count);
    EXPECT_EQ(count, 7);

    // As a std::function again, and an empty std::function sets nothing.
    const TCountEvent back = copy.Get();
    back(nullptr, count);
    EXPECT_EQ(count, 12);
    copy = TCountEvent();
    EXPECT_FALSE(copy);
    EXPECT_FALSE(copy.Get());

    TCompactEvent<TCountEvent> moved = TCountEvent(back);
    const TCompactEvent<TCountEvent> target = std::move(moved);
    target(nullptr, count);
    EXPECT_EQ(count, 17);
    EXPECT_EQ(sizeof(target), sizeof(void*));
}

}  // namespace
