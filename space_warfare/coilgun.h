#pragma once

#include <cstdint>

#include "common/console.h"

namespace space_warfare {

// A coilgun stepped ring by ring: rate of fire, acceleration, velocity and energy.
// Returns 1 to run again, 0 to go back to the menu.
std::int16_t run_coilgun_generator(common::Console& con);

}  // namespace space_warfare
