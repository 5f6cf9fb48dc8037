#include "warship/armament.h"

namespace warship {

void enter_armament(common::Console&, ShipDesign&) {}

void enter_torpedo_armament(common::Console&, ShipDesign&) {}

void print_current_armament(common::Console&, const ShipDesign&) {}

}  // namespace warship
