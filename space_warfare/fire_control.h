#pragma once

#include <cstdint>

#include "common/console.h"

namespace space_warfare {

// Scan, track and fire: magnitudes, light lag, angular size and shots per hit.
// Returns 1 to run again, 0 to go back to the menu.
std::int16_t run_fire_control_generator(common::Console& con);

}  // namespace space_warfare
