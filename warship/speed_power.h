#pragma once

#include "common/console.h"
#include "warship/ship_design.h"

namespace warship {

// Top speed from a design power or power from a design speed, the machinery basis and the
// displacement factor, and the cruising radius at the cruising speed.
void enter_speed_and_power(common::Console& con, ShipDesign& d);

}  // namespace warship
