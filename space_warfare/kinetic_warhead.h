#pragma once

#include <cstdint>

#include "common/console.h"

namespace space_warfare {

// Kinetic-kill missiles, single or fragmenting: hits, impact temperature and energy.
// Returns 1 to run again, 0 to go back to the menu.
std::int16_t run_kinetic_warhead_generator(common::Console& con);

}  // namespace space_warfare
