#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/orbit_table.h"
#include "common/report_file.h"
#include "common/star_orbit.h"

namespace zonal_climate {

// Latitude zones of 10 degrees; zone z has its centre at 10 z - 85 degrees (0 is 85 S).
constexpr int zone_count = 18;
using ZoneArray = std::array<float, zone_count>;

// Zones below this temperature in K count as ice for the zone step and the heat exchange.
constexpr double ice_point_k = 260.0;

constexpr int zone_centre_latitude(int zone) {
    return 10 * zone - 85;
}
constexpr int zone_of_latitude(int latitude_deg) {
    return (latitude_deg + 85) / 10;
}

// One planet's inputs and the values derived from them; every planet pass overwrites it, and a
// value that a failed number read leaves alone keeps the previous planet's.
struct ClimateSetup {
    std::string planet_name;
    std::string report_path;
    common::TextReportFile report_file;
    // Luminosity, star mass, semi-major axis, period, eccentricity and precession; the month's
    // distance and declination while the model runs.
    common::StarOrbit orbit;
    // Holds the typed kilometres until the ratio to 12800 km replaces them.
    float diameter_ratio;
    // Degrees; negated when the southern hemisphere is reported.
    float axial_inclination;
    // Holds the typed percentage until the land factor replaces it.
    float ocean_percent;
    float land_factor;
    float surface_pressure_mb;
    float pressure_ratio;
    float co2_pressure;
    float latent_heat_factor;
    float relative_transport;
    float transport_coefficient;
    std::int16_t run_years;
    std::int16_t spin_up_years;
    bool full_globe_report;
    bool orbit_table_to_file;
    std::int16_t model_year;
};

// The eccentricity and axial inclination in force for the month while the model spins them up.
struct SpinUpState {
    float current_eccentricity;
    float current_inclination;
};

// Greenhouse and cloud state; the cloud values change once a month, after the month's report.
struct CloudState {
    float co2_greenhouse;
    float surface_albedo;
    float cloudiness_factor;
    float cloud_cover_pct;
    float cloud_albedo_term;
    float nonpolar_albedo;
};

struct ZoneState {
    ZoneArray zone_temperature_k;
    ZoneArray zone_insolation;
    ZoneArray zone_albedo;
    ZoneArray zone_greenhouse_k;
    ZoneArray annual_insolation;
    ZoneArray annual_temperature_k;
    ZoneArray annual_greenhouse_k;
    ZoneArray annual_albedo;
};

struct ClimateModel {
    ZoneState zones;
    // Share of the whole sphere in each zone's band.
    ZoneArray zone_area_fraction;
    common::MonthlyOrbit monthly_orbit;
    SpinUpState spin_up;
    CloudState clouds;
    float initial_temperature_k;
    float subsolar_temperature_k;
    float global_mean_temperature_k;
};

// The whole state of one run of the program.
struct ClimateProgram {
    ClimateSetup setup;
    ClimateModel model;
};

}  // namespace zonal_climate
