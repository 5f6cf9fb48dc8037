#pragma once

#include "common/console.h"
#include "warship/ship_design.h"

namespace warship {

// Nautical miles at the running speed from the fuel, rounded to a multiple of 100.
void compute_cruising_radius(common::Console& con, ShipDesign& d);

// The review of the radius, which may move weight between fuel and hull.
void revise_cruising_radius(common::Console& con, ShipDesign& d);

}  // namespace warship
