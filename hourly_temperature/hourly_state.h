#pragma once

#include <cstdint>
#include <string>

#include "common/report_file.h"
#include "common/star_orbit.h"

namespace hourly_temperature {

// The results file of one climate case.
using TemperatureReportFile = common::TextReportFile;

// The values entered once per pass and shared by all its climate cases.
struct GlobalClimateValues {
    // Only the luminosity, the orbital distance and the solar declination are used here.
    common::StarOrbit orbit;
    // Ocean surface of the planet, percent.
    float ocean_percent;
    // Continentality of the planet's average climate, percent.
    float planetary_continentality;
    std::int16_t latitude_deg;
    // Zonal average temperature of the latitude and season: the calibration target.
    float zone_temperature_k;
    float zone_greenhouse_k;
};

// One climate case: the planetary case first in every pass, then regional cases.
struct ClimateCase {
    bool regional_case;
    float continentality_pct;
    float continentality_factor;
    // Albedo as a fraction.
    float zone_albedo;
    std::int16_t day_length_hours;
    std::int16_t run_length_days;
    float heat_response;
};

// The temperature carried hour to hour and day to day, and what the calibration reads back.
struct DayModelState {
    float surface_temperature_k;
    // Every hour relaxes toward it; the planetary calibration moves it.
    float reference_temperature_k;
    std::int16_t day;
    std::int16_t hour;
    // In units of the Sun's insolation at 1 AU on a perpendicular surface.
    float hourly_insolation;
    // The hourly sum during a day, the day's mean at its end.
    float day_mean_temperature_k;
    float radiative_balance_k;
    bool advection_on;
};

// The whole state of one run of the program; a new set of global values overwrites it.
struct HourlyTemperatureState {
    GlobalClimateValues globals;
    ClimateCase climate_case;
    DayModelState model;
    std::string header_note;
    std::string report_path;
    // One file per climate case.
    TemperatureReportFile report_file;
};

}  // namespace hourly_temperature
