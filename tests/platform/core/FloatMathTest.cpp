/*
 * Checks that FloatDivide returns the ordinary quotient for ordinary operands and raises an
 * exception where plain IEEE division would quietly give infinity or NaN.
 */
#include "platform/core/Exception.h"
#include "platform/core/FloatMath.h"
#include "tests/platform/core/Raised.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

template <typename E>
void ExpectRaise(double x, double y, const char* message) {
    EXPECT_EQ(MessageOf<E>([&] { FloatDivide(x, y); }), String(message)) << x << " / " << y;
}

TEST(FloatMath, DivisionFailsAsThePlatformDoes) {
    EXPECT_DOUBLE_EQ(FloatDivide(16.0, 785.664), 16.0 / 785.664);
    EXPECT_DOUBLE_EQ(FloatDivide(-1, 4), -0.25);
    ExpectRaise<EZeroDivide>(16, 0, "Floating point division by zero");
    ExpectRaise<EZeroDivide>(-1, -0.0, "Floating point division by zero");
    // Zero by zero is an invalid operation, not a division by zero, so a test of the divisor alone
    // cannot choose the error.
    ExpectRaise<EInvalidOp>(0, 0, "Invalid floating point operation");
    ExpectRaise<EInvalidOp>(std::nan(""), 1, "Invalid floating point operation");
    // The quotient, 1e600, is beyond the largest double, about 1.8e308.
    ExpectRaise<EOverflow>(1e300, 1e-300, "Floating point overflow");
}

}  // namespace
