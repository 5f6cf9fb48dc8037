#pragma once

#include <cstdint>

namespace common {

// Real to integer conversions truncate toward zero and saturate; a non-finite value gives 0 (for
// NaN) or the nearest limit, and never reaches a plain cast.
std::int16_t to_int16(double value);
std::int32_t to_int32(double value);
long long to_int64(double value);

// Stores a double in single precision, saturating at plus or minus FLT_MAX (a NaN becomes 0).
float to_float(double value);

std::int16_t saturate_int16(long long value);
std::int32_t saturate_int32(long long value);

}  // namespace common
