#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "common/console.h"

namespace space_warfare {

// Power in GW radiated by a hull of the given diameter in metres at about 300 K.
float compute_hull_radiation_gw(float target_diameter_m);
// Apparent magnitude over all wavelengths of a target radiating power_gw at distance_km.
float compute_bolometric_magnitude(float target_power_gw, float target_distance_km,
                                   std::ostream& err);
// Faintest magnitude in visible light for the given exhaust velocity in km/s.
float compute_visual_magnitude(float bolometric_magnitude, float exhaust_velocity_kms,
                               std::ostream& err);
// A magnitude with its sign and the two line ends that follow it.
std::string signed_magnitude_text(float magnitude);

// Scan, track and fire: magnitudes, light lag, angular size and shots per hit.
// Returns 1 to run again, 0 to go back to the menu.
std::int16_t run_fire_control_generator(common::Console& con);

}  // namespace space_warfare
