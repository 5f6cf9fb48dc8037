#pragma once

#include "common/console.h"
#include "warship/ship_design.h"

namespace warship {

// Takes length, beam, depth and block coefficient in metres until the user accepts them; fills the
// dimensions, the block coefficient and the normal displacement.
void enter_warship_hull_dimensions(common::Console& con, ShipDesign& d);

// Derives and prints sharpness, wetted surface, wave coefficient, 'M' and immersion.
void compute_warship_hull_form(common::Console& con, ShipDesign& d);

}  // namespace warship
