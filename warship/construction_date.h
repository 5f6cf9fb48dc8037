#pragma once

#include <cstdint>

#include "common/console.h"
#include "warship/ship_design.h"

namespace warship {

// Asks the year laid down and the machinery the era leaves open; sets the era cruising speed and
// returns the year.
std::int16_t enter_construction_date(common::Console& con, ShipDesign& d);

// Sets the date factor and, before 1890, scales the broadside and the battery armour down.
void apply_date_adjustment(common::Console& con, ShipDesign& d);

}  // namespace warship
