#pragma once

#include <ostream>

#include "common/console.h"

namespace space_warfare {

// Presented area in m² of a target of the given length and width in metres.
float cross_section_from_dimensions_m2(float target_length_m, float target_width_m);
// Presented area in m² estimated from the target's mass in tons with full fuel load.
float cross_section_from_mass_m2(float target_mass_tons, std::ostream& err);
// Diameter in metres of the circle of the given area.
float diameter_from_cross_section_m(float cross_section_m2, std::ostream& err);

// The dialogue that yields a target's typical diameter in metres, from its dimensions or from
// its mass.
float enter_target_diameter(common::Console& con);

}  // namespace space_warfare
