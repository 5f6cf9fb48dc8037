#pragma once

#include <ostream>
#include <string>

#include "common/console.h"
#include "common/report_file.h"
#include "common/star_orbit.h"

namespace planet_summary {

// One planet of the summary program; every pass overwrites what it uses, and a value that a
// failed number read leaves alone keeps the previous planet's.
struct PlanetEstimate {
    std::string planet_name;
    // The luminosity, semi-major axis, period, eccentricity and apsides; the star mass is
    // estimated inside the period and not kept.
    common::StarOrbit orbit;
    // Holds the typed kilometres until the ratio to 12800 km replaces them.
    float diameter_ratio;
    float surface_area_mkm2;
    float typical_pressure_mb;
    std::string report_path;
    common::TextReportFile report_file;
};

// Rough surface temperature in deg C at a distance from the star in AU.
float compute_surface_temperature(double distance_au, float star_luminosity, std::ostream& err);

// One planet: the orbit, the surface temperatures, the bulk estimates and the save offer.
void run_planet_estimate(common::Console& con, PlanetEstimate& estimate);

}  // namespace planet_summary
