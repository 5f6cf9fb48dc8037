#pragma once

#include <cstdint>

#include "common/console.h"

namespace space_warfare {

// A pulsed beam weapon: range, spot size, intensity and flash heating.
// Returns 1 to run again, 0 to go back to the menu.
std::int16_t run_beam_weapon_generator(common::Console& con);

}  // namespace space_warfare
