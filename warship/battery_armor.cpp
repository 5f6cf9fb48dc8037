#include "warship/battery_armor.h"

namespace warship {

void enter_battery_armor(common::Console&, ShipDesign&) {}

void recompute_battery_armor(common::Console&, ShipDesign&) {}

void print_current_battery_armor(common::Console&, const ShipDesign&) {}

void compute_armor_total(common::Console&, ShipDesign&) {}

}  // namespace warship
