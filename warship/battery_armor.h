#pragma once

#include "common/console.h"
#include "warship/battery_armor_weights.h"
#include "warship/ship_design.h"

namespace warship {

void enter_battery_armor(common::Console& con, ShipDesign& d);

// Secondary guns outside turrets and the third battery, with the battery's basis already in its
// weight field.
void enter_secondary_shield_armor(common::Console& con, ShipDesign& d);
void enter_tertiary_shield_armor(common::Console& con, ShipDesign& d);

// The battery armour weights again from the stored thicknesses and flags, without prompts.
void recompute_battery_armor(common::Console& con, ShipDesign& d);

void print_current_battery_armor(common::Console& con, const ShipDesign& d);

// Hull plus battery armour, printed when it reaches half a ton.
void compute_armor_total(common::Console& con, ShipDesign& d);

}  // namespace warship
