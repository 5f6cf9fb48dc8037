#pragma once

#include <cstdint>

#include "common/console.h"
#include "space_warfare/armor_response.h"

namespace space_warfare {

// The armour needed to stop one hit; returns 1 to run again, 0 to go back to the menu.
std::int16_t run_armor_protection_generator(common::Console& con);

// Weight in pounds of a typical shell of caliber_in inches.
float standard_shell_weight(float caliber_in);

// Heating temperature in K of an impact at velocity_kms, before its adjustment.
float heating_temperature_k(float velocity_kms);

// Ratio of an impact's momentum to that of a 16-inch shell striking at 20,000 yards.
float momentum_index(float mass_kg, float velocity_kms);

// The mass in kg that a beam or burst vaporises: 10 micrometres of steel over its footprint.
float ablated_mass_kg(float radius_cm);

}  // namespace space_warfare
