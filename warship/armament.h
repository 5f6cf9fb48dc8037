#pragma once

#include <cstdint>

#include "common/console.h"
#include "warship/ship_design.h"

namespace warship {

// Pounds of one standard shell of a calibre in inches.
float standard_shell_weight(float caliber_in);

// Inches from the centimetres typed, stored in single precision before any threshold is tested.
float inches_from_cm(float cm);

// "Third" before 1880, "QF" from 1880 to 1913, "AA" from 1914.
const char* third_battery_name(std::int16_t year);

// Whether a battery of this calibre is asked for its turrets in this year.
bool asks_for_turrets(float caliber_in, std::int16_t year);

// Tube factors from the tube counts, the diameter and the deck area index L x B / 400.
float above_water_tube_factor(const ShipDesign& d);
float submerged_tube_factor(const ShipDesign& d);

// The four gun batteries with their mountings, then the torpedoes.
void enter_armament(common::Console& con, ShipDesign& d);

void enter_torpedo_armament(common::Console& con, ShipDesign& d);

void print_current_armament(common::Console& con, const ShipDesign& d);

}  // namespace warship
