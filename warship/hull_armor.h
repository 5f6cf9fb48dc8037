#pragma once

#include "common/console.h"
#include "warship/ship_design.h"

namespace warship {

void enter_hull_armor(common::Console& con, ShipDesign& d);

// The hull armour weights again from the stored thicknesses and the hull form, without prompts.
void recompute_hull_armor(common::Console& con, ShipDesign& d);

// Returns 1 when the hull armour was entered again, 0 when only the belt extent changed.
int revise_hull_armor(common::Console& con, ShipDesign& d);

void print_current_hull_armor(common::Console& con, const ShipDesign& d);

}  // namespace warship
