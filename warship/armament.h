#pragma once

#include "common/console.h"
#include "warship/ship_design.h"

namespace warship {

// The four gun batteries with their mountings, then the torpedoes.
void enter_armament(common::Console& con, ShipDesign& d);

void enter_torpedo_armament(common::Console& con, ShipDesign& d);

void print_current_armament(common::Console& con, const ShipDesign& d);

}  // namespace warship
