#pragma once

#include <ostream>

namespace common {

// The mathematical functions as users see them: outside their domain they print
// "<name>: DOMAIN error" (log of zero: "SING error") on the error output and return a substitute,
// and the program goes on.

// 0.0 for a negative argument.
double checked_sqrt(double x, std::ostream& err);
// 0.0 for a negative base with a fractional exponent and for zero with a negative exponent; a
// negative base with an integral exponent gives the ordinary signed result.
double checked_pow(double base, double exponent, std::ostream& err);
// Minus the largest double for zero or a negative argument.
double checked_log(double x, std::ostream& err);
double checked_log10(double x, std::ostream& err);
// 0.0 beyond [-1, 1].
double checked_asin(double x, std::ostream& err);
double checked_acos(double x, std::ostream& err);

// Clamps an argument that only rounding can push past 1 into [-1, 1].
double clamp_unit(double x);

}  // namespace common
