#include "warship/design_cycle.h"

namespace warship {

void run_design_cycle(common::Console&, ShipDesign&) {}

}  // namespace warship
