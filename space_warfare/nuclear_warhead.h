#pragma once

#include <cstdint>
#include <ostream>

#include "common/console.h"

namespace space_warfare {

// Present-day estimate of a warhead's mass in kg for a yield in kilotons.
float estimate_warhead_mass_kg(float yield_kt, std::ostream& err);

// A nuclear burst in space: flux, dose, shielding and warhead mass.
// Returns 1 to run again, 0 to go back to the menu.
std::int16_t run_nuclear_warhead_generator(common::Console& con);

}  // namespace space_warfare
