/*
 * Checks how doubles become 64-bit integers, by rounding and by truncation, and how they split
 * into whole and fractional parts. A value that no such integer can hold must raise.
 */
#include "platform/core/Exception.h"
#include "platform/core/Rounding.h"
#include "tests/platform/core/Raised.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct RoundCase {
    double value;
    std::int64_t round;
    std::int64_t trunc;
};

TEST(Rounding, RoundHalvesToEvenAndTruncTowardZero) {
    // The ties 1.5 and 2.5 both round to 2, and 4294967296.5 shows the same rule past 32 bits.
    const RoundCase cases[] = {
        {0.5, 0, 0},
        {1.5, 2, 1},
        {2.5, 2, 2},
        {-2.5, -2, -2},
        {3.5, 4, 3},
        {-0.5, 0, 0},
        {2.4999, 2, 2},
        {-1.7, -2, -1},
        {65536.0 * 1.0, 65536, 65536},
        {4294967296.5, 4294967296, 4294967296},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(Round(c.value), c.round) << c.value;
        EXPECT_EQ(Trunc(c.value), c.trunc) << c.value;
    }
    EXPECT_DOUBLE_EQ(Frac(-1.25), -0.25);
    EXPECT_DOUBLE_EQ(Int(-1.75), -1.0);
}

TEST(Rounding, ValuesOutsideTheIntegerRangeRaiseInvalidOp) {
    // 1e19 is finite but above 2^63, about 9.22e18.
    for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e19, -1e19}) {
        EXPECT_THROW(Round(bad), EInvalidOp) << bad;
        EXPECT_THROW(Trunc(bad), EInvalidOp) << bad;
    }
    EXPECT_EQ(MessageOf<EInvalidOp>([] { Round(1e300); }), "Invalid floating point operation");
}

}  // namespace
