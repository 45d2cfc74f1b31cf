// Floating-point operations that fail as the platform's do, where C++ would quietly give an
// infinity or NaN.
#pragma once

// Raises EZeroDivide "Floating point division by zero" for x / 0 with x not 0, EInvalidOp
// "Invalid floating point operation" for 0 / 0 or a NaN operand, and EOverflow
// "Floating point overflow" when finite operands give an infinite result.
double FloatDivide(double X, double Y);
