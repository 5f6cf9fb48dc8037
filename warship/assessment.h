#pragma once

#include "common/console.h"
#include "warship/ship_design.h"

namespace warship {

// Weights, space, hull strength, stability, seakeeping and survivability, with their verdicts.
void assess_design(common::Console& con, ShipDesign& d);

}  // namespace warship
