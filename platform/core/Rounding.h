// Rounding of reals to integers as the platform does it.
#pragma once

#include <cstdint>

// To the nearest integer, halves to the even neighbour (Round(2.5) = 2, Round(-2.5) = -2).
// A value that is not a number or lies outside the 64-bit range raises EInvalidOp
// "Invalid floating point operation".
std::int64_t Round(double X);
// Toward zero, with the same range rule.
std::int64_t Trunc(double X);
// The fractional part, with the sign of X; and the integer part as a real.
double Frac(double X);
double Int(double X);
