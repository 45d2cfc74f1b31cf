/*
 * Checks that both flags start off and that a scoped override ends with the block that holds it.
 */
#include "platform/core/SysLocale.h"

#include <gtest/gtest.h>

namespace {

TEST(SysLocaleTest, NeitherKindIsOnAndAScopeRestoresTheLocale) {
    EXPECT_FALSE(SysLocale().MiddleEast);
    EXPECT_FALSE(SysLocale().FarEast);
    {
        const ScopedSysLocale middleEast(TSysLocale{false, true});
        EXPECT_TRUE(SysLocale().MiddleEast);
    }
    EXPECT_FALSE(SysLocale().MiddleEast);
}

}  // namespace
