#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

TEST(ScreenTest, ResolutionIsNinetySixUntilATestSetsAnother) {
    EXPECT_EQ(Screen->PixelsPerInch(), 96);
    Screen->SetPixelsPerInch(120);
    EXPECT_EQ(Screen->PixelsPerInch(), 120);
    Screen->SetPixelsPerInch(96);
}
