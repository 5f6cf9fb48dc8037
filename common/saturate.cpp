/*
 * Narrows numbers without leaving the target type's range: values too large or too small become
 * the nearest limit, and NaN becomes 0. The limits are tested before the cast, because casting an
 * out-of-range real to an integer is undefined.
 */
#include "common/saturate.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace common {

namespace {

template <typename Int>
Int truncate_saturating(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double low = static_cast<double>(std::numeric_limits<Int>::min());
    // max + 1 is a power of two, so it is exact in double.
    constexpr double high_exclusive = -low;
    if (value <= low) {
        return std::numeric_limits<Int>::min();
    }
    // For 16 bits the bound is 32768: 32767.9 passes and truncates to 32767, while 32768.0 gives
    // the maximum.
    if (value >= high_exclusive) {
        return std::numeric_limits<Int>::max();
    }
    return static_cast<Int>(value);
}

}  // namespace

std::int16_t to_int16(double value) {
    return truncate_saturating<std::int16_t>(value);
}
std::int32_t to_int32(double value) {
    return truncate_saturating<std::int32_t>(value);
}
long long to_int64(double value) {
    return truncate_saturating<long long>(value);
}

float to_float(double value) {
    if (std::isnan(value)) {
        return 0.0f;
    }
    // Infinity also compares greater than FLT_MAX, so it needs no test of its own.
    if (value > FLT_MAX) {
        return FLT_MAX;
    }
    if (value < -FLT_MAX) {
        return -FLT_MAX;
    }
    return static_cast<float>(value);
}

std::int16_t saturate_int16(long long value) {
    if (value > INT16_MAX)
        return INT16_MAX;
    if (value < INT16_MIN)
        return INT16_MIN;
    return static_cast<std::int16_t>(value);
}

std::int32_t saturate_int32(long long value) {
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

}  // namespace common
