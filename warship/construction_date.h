#pragma once

#include <cstdint>

#include "common/console.h"
#include "warship/ship_design.h"

namespace warship {

// The era's default cruising speed, knots.
float era_cruise_speed_kn(std::int16_t year);

// 1.0 from 1890 on; before, 1/66.7 less for every year earlier.
float compute_date_factor(std::int16_t year);

// Asks the year laid down and the machinery the era leaves open; sets the era cruising speed and
// returns the year.
std::int16_t enter_construction_date(common::Console& con, ShipDesign& d);

// Sets the date factor and, before 1890, scales the broadside and the battery armour down.
void apply_date_adjustment(common::Console& con, ShipDesign& d);

}  // namespace warship
