#include "platform/core/Rounding.h"

#include "platform/core/Exception.h"

#include <cmath>

namespace {

// 2^63: the first double beyond the 64-bit range (the last one inside is just below it).
constexpr double kInt64Bound = 9223372036854775808.0;

std::int64_t ToInt64(double integral) {
    if (!(integral >= -kInt64Bound && integral < kInt64Bound)) {
        throw EInvalidOp("Invalid floating point operation");
    }
    return std::int64_t(integral);
}

}  // namespace

std::int64_t Round(double X) {
    return ToInt64(std::nearbyint(X));
}

std::int64_t Trunc(double X) {
    return ToInt64(std::trunc(X));
}

double Frac(double X) {
    return X - std::trunc(X);
}

double Int(double X) {
    return std::trunc(X);
}
