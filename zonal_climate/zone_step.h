#pragma once

#include <ostream>

#include "zonal_climate/climate_state.h"

namespace zonal_climate {

constexpr double freezing_point_k = 273.0;
constexpr double ice_albedo = 0.6;

// The sun's path through one day at one latitude: elevations in degrees, and the mean and the
// half range of the sine of the elevation.
struct DailySunPath {
    float noon_elevation_deg;
    float midnight_elevation_deg;
    float mean_sine;
    float sine_amplitude;
};

DailySunPath compute_sun_path(int latitude_deg, float declination_deg);

// Sine of the sun's elevation at an hour of the day (12 is noon, 0 midnight).
float sun_sine_at(const DailySunPath& path, int hour);

// Daily-mean insolation relative to the sun overhead at 1 AU from a Sun-like star.
float compute_zone_insolation(int latitude_deg, float declination_deg, double distance_au,
                              float star_luminosity);

// Two-stage temperature step in K over a month toward radiative balance with the insolation
// absorbed; heat_factor converts the net radiation into kelvin.
float radiative_heun_step(double temperature_k, double greenhouse_k, double absorbed_insolation,
                          double subsolar_temperature_k, double heat_factor);

// The step may not carry the temperature across the zone's radiative equilibrium.
float equilibrium_clamp(double temperature_k, double step_k, double equilibrium_temperature_k);

// What a zone's month reads of the planet and of the clouds.
struct ZoneMonthInputs {
    float land_factor;
    float orbital_period;
    float subsolar_temperature_k;
    float nonpolar_albedo;
    float cloud_albedo_term;
    float cloud_cover_pct;
};

// Albedo of a zone at a temperature in K: ice and slush are brighter than open ground.
float compute_zone_albedo(double temperature_k, const ZoneMonthInputs& month);

// Heat capacity of a zone relative to open ocean; land and ice hold less heat.
float compute_zone_heat_capacity(double temperature_k, float land_factor);

// The month's new temperature in K of a zone at temperature_k with the given insolation,
// albedo and greenhouse heating.
float step_zone_temperature(double temperature_k, double insolation, double albedo,
                            double greenhouse_k, const ZoneMonthInputs& month);

}  // namespace zonal_climate
