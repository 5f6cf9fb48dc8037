#pragma once

#include <cstdint>

#include "common/console.h"

namespace space_warfare {

// The armour needed to stop one hit; returns 1 to run again, 0 to go back to the menu.
std::int16_t run_armor_protection_generator(common::Console& con);

}  // namespace space_warfare
