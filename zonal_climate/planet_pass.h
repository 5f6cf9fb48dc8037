#pragma once

#include "common/console.h"
#include "zonal_climate/climate_state.h"

namespace zonal_climate {

// Years needed to spin the orbit up to its eccentricity.
std::int16_t compute_eccentricity_spin_up_years(float eccentricity);
// Years needed to tilt the axis up to its inclination, before truncation.
float compute_inclination_spin_up(float axial_inclination);

// One planet: its name and results file, the star, orbit, planet and atmosphere inputs echoed to
// the file, the report options, and the model years; the file is closed at the end.
void run_planet_climate(common::Console& con, ClimateProgram& program);

}  // namespace zonal_climate
