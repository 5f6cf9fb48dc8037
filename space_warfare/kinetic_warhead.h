#pragma once

#include <cstdint>

#include "common/console.h"

namespace space_warfare {

// Shock temperature in K of an impact at the given velocity in m/s.
float impact_temperature_k(float approach_velocity_ms);
// Kinetic energy in J of a mass in kg at a velocity in m/s.
float kinetic_energy_j(float impactor_mass_kg, float approach_velocity_ms);
// Radius in m over which the fragments spread before they reach the target.
float spread_radius_m(float burst_distance_m, float approach_velocity_ms, float spread_velocity_ms);
// Average number of fragments that strike a target of the given presented area.
float expected_hits(float target_area_m2, float spread_radius_m, float fragment_count);

// Kinetic-kill missiles, single or fragmenting: hits, impact temperature and energy.
// Returns 1 to run again, 0 to go back to the menu.
std::int16_t run_kinetic_warhead_generator(common::Console& con);

}  // namespace space_warfare
