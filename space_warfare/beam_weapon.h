#pragma once

#include <cstdint>

#include "common/console.h"

namespace space_warfare {

// Range in km at which the diffraction-limited spot of the aperture (m) is one metre across.
float compute_max_range_km(float aperture_m, float wavelength_m);
// Diameter in m of the focused spot at the target distance in m.
float compute_spot_diameter_m(float wavelength_m, float target_distance_m, float aperture_m);

// A pulsed beam weapon: range, spot size, intensity and flash heating.
// Returns 1 to run again, 0 to go back to the menu.
std::int16_t run_beam_weapon_generator(common::Console& con);

}  // namespace space_warfare
