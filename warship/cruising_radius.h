#pragma once

#include <cstdint>

#include "common/console.h"
#include "warship/ship_design.h"

namespace warship {

// The nearest multiple of 100 nautical miles, halves upwards (toward zero below zero), saturating
// at the 32-bit range.
std::int32_t round_radius_nm(std::int64_t radius_nm);

// Nautical miles that the usable fuel gives at the running speed `max_speed_kn` with `power_hp`
// at that speed, after the machinery and era factors and the rounding; 0 when the speed or the
// power is 0 or less.
std::int32_t cruising_radius_for(const ShipDesign& d);

// Nautical miles at the running speed from the fuel, rounded to a multiple of 100.
void compute_cruising_radius(common::Console& con, ShipDesign& d);

// The review of the radius, which may move weight between fuel and hull.
void revise_cruising_radius(common::Console& con, ShipDesign& d);

}  // namespace warship
