#pragma once

#include <cstdint>
#include <ostream>

namespace hourly_temperature {

constexpr double degrees_per_radian = 57.3;
// Balance temperature of one unit of absorbed insolation, K.
constexpr double solar_unit_temperature_k = 395.6;

// Where the sun stands at noon and at midnight, and the sine of its height as a cosine wave
// over the day: sine = mean_sine + sine_amplitude x sin(phase angle).
struct DailySunPath {
    float noon_elevation_deg;
    float midnight_elevation_deg;
    float mean_sine;
    float sine_amplitude;
};

DailySunPath compute_sun_path(std::int16_t latitude_deg, float solar_declination_deg);

// Sine of the sun's height at the end of an hour; the day starts just after midnight and its
// middle hour is noon.
float sun_sine_at(const DailySunPath& path, std::int16_t hour, std::int16_t day_length_hours);

// Insolation on the ground for the sun's sine, in units of the Sun's at 1 AU straight overhead;
// 0 while the sun is down.
float compute_hourly_insolation(float sun_sine, float star_luminosity, float orbital_distance_au,
                                std::ostream& err);

// The highest insolation among the hours of a day, in the units of compute_hourly_insolation.
float compute_peak_insolation(const DailySunPath& path, std::int16_t day_length_hours,
                              float star_luminosity, float orbital_distance_au, std::ostream& err);

// Whether the hour step settles at the hottest equilibrium of the day. Near an hour's equilibrium
// the balance falls by 4 x A^0.75 / 395.6 per kelvin (A the absorbed insolation), and a two-stage
// step of one hour carries the temperature away from it, not toward it, once the heat factor
// times that slope passes 2.
bool is_hour_step_stable(float heat_factor, double peak_absorbed_insolation);

// Height of the sun in degrees for a sine above zero.
float compute_sun_elevation(float sun_sine);

// Thermal response of the ground: heat_response over the part of it not held by continentality.
float compute_heat_factor(float heat_response, float continentality_factor);

struct HeunStep {
    // Absorbed minus emitted radiation at the hour's starting temperature.
    float net_radiation;
    // Temperature change of the hour, K.
    float step_k;
};

// Two-stage step of the surface temperature by its radiative balance.
HeunStep radiative_heun_step(double absorbed_insolation, float surface_temperature_k,
                             float greenhouse_k, float heat_factor, std::ostream& err);

// Frozen ground (below the ice point) responds faster, the more so the more maritime it is.
float compute_freezing_factor(float continentality_factor);

// The temperature at which the hour's absorbed insolation is balanced; the greenhouse heating
// while the sun is down.
float compute_equilibrium_temperature(float hourly_insolation, float zone_albedo,
                                      float greenhouse_k, std::ostream& err);

// True when the step would carry the temperature past the equilibrium; the hour then ends on it.
bool equilibrium_clamp(float surface_temperature_k, float step_k, float equilibrium_temperature_k);

// Relaxation time toward the reference temperature, hours.
float compute_relaxation_time(std::int16_t day_length_hours, std::ostream& err);

float relax_toward_reference(float surface_temperature_k, float reference_temperature_k,
                             float relaxation_time_hours);

// Temperature that balances a given absorbed insolation, K; also the balance under a sun
// straight overhead when given the full stellar flux.
float compute_balance_temperature(double absorbed_insolation, float greenhouse_k,
                                  std::ostream& err);

// Radiation emitted at a temperature, in insolation units.
double compute_effective_radiation(float temperature_k, float greenhouse_k, std::ostream& err);

// Stellar flux at the planet, in units of the Sun's at 1 AU.
double compute_stellar_flux(float star_luminosity, float orbital_distance_au, std::ostream& err);

}  // namespace hourly_temperature
