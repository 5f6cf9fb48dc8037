#include "warship/hull_armor.h"

namespace warship {

void enter_hull_armor(common::Console&, ShipDesign&) {}

void recompute_hull_armor(common::Console&, ShipDesign&) {}

int revise_hull_armor(common::Console&, ShipDesign&) {
    return 0;
}

void print_current_hull_armor(common::Console&, const ShipDesign&) {}

}  // namespace warship
