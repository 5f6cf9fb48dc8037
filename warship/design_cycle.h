#pragma once

#include "common/console.h"
#include "warship/ship_design.h"

namespace warship {

// One design from its name to the 'x' at the end-of-pass question.
void run_design_cycle(common::Console& con, ShipDesign& d);

}  // namespace warship
