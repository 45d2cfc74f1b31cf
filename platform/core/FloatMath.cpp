/*
 * Divides after sorting out the operands that must raise; 0 / 0 is caught before the test for a
 * zero divisor.
 */
#include "platform/core/FloatMath.h"

#include "platform/core/Exception.h"

#include <cmath>

double FloatDivide(double X, double Y) {
    if (std::isnan(X) || std::isnan(Y) || (X == 0 && Y == 0)) {
        throw EInvalidOp("Invalid floating point operation");
    }
    if (Y == 0) {
        throw EZeroDivide("Floating point division by zero");
    }
    const double result = X / Y;
    // An infinite X gives an infinite quotient without any overflow.
    if (std::isinf(result) && std::isfinite(X)) {
        throw EOverflow("Floating point overflow");
    }
    return result;
}
