#pragma once

#include "common/console.h"
#include "zonal_climate/climate_state.h"

namespace zonal_climate {

constexpr int eccentricity_spin_up_year = 6;
constexpr double eccentricity_step = 0.01;
constexpr double inclination_step_deg = 0.5;

// The month's orbit in force: the spin-up eccentricity on the entered ellipse.
common::OrbitShape current_orbit_shape(const ClimateSetup& setup, const SpinUpState& spin_up);

// Sun temperature in K of a surface facing the star at the distance in AU.
float compute_subsolar_temperature(double distance_au, float star_luminosity);

// One step of the eccentricity toward its entered value; true when it was taken.
bool step_eccentricity(common::Console& con, float eccentricity, SpinUpState& spin_up);
// One step of the axial inclination toward its entered value; true when it was taken.
bool step_inclination(common::Console& con, float axial_inclination, SpinUpState& spin_up);

// One model year of twelve months: the zone steps, the transport, the clouds and the spin-up,
// with progress on the console and, in the last year, the monthly blocks; then the year's
// summary. False when the run cannot go on (a month at no distance from the star).
bool simulate_year(common::Console& con, ClimateSetup& setup, ClimateModel& model);

}  // namespace zonal_climate
