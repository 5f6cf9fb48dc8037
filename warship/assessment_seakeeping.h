#pragma once

#include "common/console.h"
#include "warship/ship_design.h"

namespace warship {

// The second half of the assessment, after the hull strength: stability, seaboat quality, the
// steadiness option, metacentric height, recoil and the hits needed to sink. Reads the freeboard,
// the magazine, accommodation and strength figures that the first half left in the design.
void assess_seakeeping(common::Console& con, ShipDesign& d, float end_weight_factor);

}  // namespace warship
