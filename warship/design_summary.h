#pragma once

#include "common/console.h"
#include "warship/ship_design.h"

namespace warship {

// The screen summary and the offer to save the design report.
void print_design_summary(common::Console& con, ShipDesign& d);

}  // namespace warship
