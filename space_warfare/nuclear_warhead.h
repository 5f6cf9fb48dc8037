#pragma once

#include <cstdint>

#include "common/console.h"

namespace space_warfare {

// A nuclear burst in space: flux, dose, shielding and warhead mass.
// Returns 1 to run again, 0 to go back to the menu.
std::int16_t run_nuclear_warhead_generator(common::Console& con);

}  // namespace space_warfare
