#pragma once

#include <ostream>

#include "common/console.h"
#include "warship/ship_design.h"

namespace warship {

// The derived hull figures of a warship; the wetted surface in square feet.
struct HullFigures {
    float sharpness_coefficient;
    float wetted_surface_sq_ft;
    float wave_coefficient;
    float tons_per_foot;
};

// Needs a positive length, draught and displacement.
HullFigures compute_warship_hull_figures(const common::HullForm& hull, std::ostream& err);

// Keeps the block coefficient within 0.2 to 0.8, printing the bound that was applied.
float clamp_block_coefficient(common::Console& con, float block_coefficient);

// Takes length, beam, depth and block coefficient in metres until the user accepts them; fills the
// dimensions, the block coefficient and the normal displacement.
void enter_warship_hull_dimensions(common::Console& con, ShipDesign& d);

// Derives and prints sharpness, wetted surface, wave coefficient, 'M' and immersion.
void compute_warship_hull_form(common::Console& con, ShipDesign& d);

}  // namespace warship
