// The kept decodes: what they hold and what they let go.
#include "platform/graphics/RecentDecodes.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace {

using Kept = RecentDecodes<QImage>;

// Distinct bytes for each number, standing for a picture file.
QByteArray FileBytes(int number) {
    return QByteArray::number(number);
}

constexpr qsizetype kSmall = 64;

}  // namespace

TEST(RecentDecodes, KeepsTheMostRecentlyUsedWithinItsCount) {
    Kept decodes;
    for (std::size_t i = 0; i < Kept::kMaxEntries; ++i) {
        decodes.Keep(FileBytes(int(i)), QImage(), kSmall);
    }
    ASSERT_TRUE(decodes.Find(FileBytes(0)).has_value());  // used: now the most recent
    decodes.Keep(FileBytes(1000), QImage(), kSmall);
    EXPECT_TRUE(decodes.Find(FileBytes(0)).has_value());
    EXPECT_FALSE(decodes.Find(FileBytes(1)).has_value());  // the least recently used went
    EXPECT_TRUE(decodes.Find(FileBytes(1000)).has_value());
}

TEST(RecentDecodes, KeepsNoLargePictureAndStaysWithinItsPixelBudget) {
    Kept decodes;
    decodes.Keep(FileBytes(1), QImage(), Kept::kLargestKept + 1);
    EXPECT_FALSE(decodes.Find(FileBytes(1)).has_value());

    // Four of the largest kept fill the budget; a fifth pushes the oldest out.
    for (int i = 0; i < 5; ++i) {
        decodes.Keep(FileBytes(10 + i), QImage(), Kept::kLargestKept);
    }
    EXPECT_FALSE(decodes.Find(FileBytes(10)).has_value());
    for (int i = 1; i < 5; ++i) {
        EXPECT_TRUE(decodes.Find(FileBytes(10 + i)).has_value()) << i;
    }
}

TEST(RecentDecodes, GivesBackWhatWasKeptForTheSameBytesOnly) {
    Kept decodes;
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    decodes.Keep(FileBytes(12), red, red.sizeInBytes());
    ASSERT_TRUE(decodes.Find(FileBytes(12)).has_value());
    EXPECT_EQ(decodes.Find(FileBytes(12))->pixel(1, 1), red.pixel(1, 1));
    EXPECT_FALSE(decodes.Find(FileBytes(1)).has_value());  // a prefix of the kept bytes
    EXPECT_FALSE(decodes.Find(FileBytes(123)).has_value());
}
