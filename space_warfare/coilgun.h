#pragma once

#include <cstdint>
#include <ostream>

#include "common/console.h"

namespace space_warfare {

// Number of one-millimetre rings in a barrel of the given length in metres (32-bit, saturating).
std::int32_t compute_ring_count(float barrel_length_m);

// A coilgun stepped ring by ring: rate of fire, acceleration, velocity and energy.
// Returns 1 to run again, 0 to go back to the menu.
std::int16_t run_coilgun_generator(common::Console& con);

}  // namespace space_warfare
