/*
 * Guards standard math calls by testing the argument before the call, so a bad one yields a finite
 * number rather than a NaN or an infinity that would spread through later sums. The two logarithms
 * share one helper, while clamp_unit works silently and suits arguments on their way to the arc
 * functions. No state is kept between calls.
 */
#include "common/checked_math.h"

#include <cfloat>
#include <cmath>

namespace common {

double checked_sqrt(double x, std::ostream& err) {
    if (x < 0.0) {
        err << "sqrt: DOMAIN error\n";
        return 0.0;
    }
    return std::sqrt(x);
}

double checked_pow(double base, double exponent, std::ostream& err) {
    // An exponent that differs from its floor is fractional: -8 to 0.333 is refused, -2 to 3 gives
    // -8.
    if (base < 0.0 && exponent != std::floor(exponent)) {
        err << "pow: DOMAIN error\n";
        return 0.0;
    }
    if (base == 0.0 && exponent < 0.0) {
        err << "pow: DOMAIN error\n";
        return 0.0;
    }
    return std::pow(base, exponent);
}

namespace {

double checked_logarithm(double x, const char* name, double (*function)(double),
                         std::ostream& err) {
    // Zero is tested apart from negatives because its message differs.
    if (x == 0.0) {
        err << name << ": SING error\n";
        return -DBL_MAX;
    }
    if (x < 0.0) {
        err << name << ": DOMAIN error\n";
        return -DBL_MAX;
    }
    return function(x);
}

}  // namespace

double checked_log(double x, std::ostream& err) {
    // The lambda picks the double overload of std::log, which cannot be passed by bare name
    // without a cast.
    return checked_logarithm(
        x, "log", [](double v) { return std::log(v); }, err);
}

double checked_log10(double x, std::ostream& err) {
    return checked_logarithm(
        x, "log10", [](double v) { return std::log10(v); }, err);
}

double checked_asin(double x, std::ostream& err) {
    if (x < -1.0 || x > 1.0) {
        err << "asin: DOMAIN error\n";
        return 0.0;
    }
    return std::asin(x);
}

double checked_acos(double x, std::ostream& err) {
    if (x < -1.0 || x > 1.0) {
        err << "acos: DOMAIN error\n";
        return 0.0;
    }
    return std::acos(x);
}

// 1.0000000000000002 becomes 1.0, which checked_acos accepts without a message; a NaN fails both
// tests and is returned unchanged.
double clamp_unit(double x) {
    if (x > 1.0)
        return 1.0;
    if (x < -1.0)
        return -1.0;
    return x;
}

}  // namespace common
