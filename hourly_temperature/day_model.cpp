/*
 * Models the radiative heating and cooling of the ground as free functions that keep no state
 * between calls. The sun's path gives a sine for each hour, the sine and the stellar flux give
 * insolation, and the absorbed part of that drives a two-stage temperature step. Emission is the
 * fourth power of temperature above the greenhouse heating, and the balance and equilibrium
 * functions invert it with a fourth root. Arithmetic is mostly done in double and rounded to float
 * through to_float where a value is stored or returned.
 */
#include "hourly_temperature/day_model.h"

#include <algorithm>
#include <cmath>

#include "common/checked_math.h"
#include "common/saturate.h"

namespace hourly_temperature {

using common::to_float;

DailySunPath compute_sun_path(std::int16_t latitude_deg, float solar_declination_deg) {
    DailySunPath path{};
    int colatitude_deg = 90 - latitude_deg;
    double declination = solar_declination_deg;
    path.noon_elevation_deg = to_float(colatitude_deg + declination);
    // A sun that passes the zenith is measured from the other horizon: latitude 10 and declination
    // 23.5 give 103.5, which folds to 76.5.
    if (path.noon_elevation_deg > 90.0f) {
        path.noon_elevation_deg = to_float(180.0 - path.noon_elevation_deg);
    }
    path.midnight_elevation_deg = to_float(latitude_deg + declination - 90.0);
    // The same fold past the nadir: latitude -80 and declination 23.5 give -146.5, which becomes
    // -33.5.
    if (path.midnight_elevation_deg < -90.0f) {
        path.midnight_elevation_deg = to_float(-(path.midnight_elevation_deg + 180.0));
    }
    float noon_sine = to_float(std::sin(path.noon_elevation_deg / degrees_per_radian));
    float midnight_sine = to_float(std::sin(path.midnight_elevation_deg / degrees_per_radian));
    // Mean plus amplitude gives back the noon sine, mean minus amplitude the midnight one.
    // Elevations of 90 and -90 give a mean of 0 and an amplitude of about 1.
    path.mean_sine = to_float((static_cast<double>(noon_sine) + midnight_sine) / 2.0);
    path.sine_amplitude = to_float((static_cast<double>(noon_sine) - midnight_sine) / 2.0);
    return path;
}

float sun_sine_at(const DailySunPath& path, std::int16_t hour, std::int16_t day_length_hours) {
    float phase = to_float(static_cast<double>(hour) / day_length_hours);
    // The shift of 90 degrees puts the crest at half the day: in 24 hours, hour 6 is at 0 degrees,
    // hour 12 at 90 and hour 24 at 270. The day length must not be zero.
    double angle = (phase * 360.0 - 90.0) / degrees_per_radian;
    return to_float(path.sine_amplitude * std::sin(angle) + path.mean_sine);
}

double compute_stellar_flux(float star_luminosity, float orbital_distance_au, std::ostream& err) {
    double distance = orbital_distance_au;
    // Inverse square law: luminosity 1 at distance 2 gives 0.25.
    return star_luminosity * common::checked_pow(1.0 / distance, 2.0, err);
}

float compute_hourly_insolation(float sun_sine, float star_luminosity, float orbital_distance_au,
                                std::ostream& err) {
    if (sun_sine <= 0.0f) {
        return 0.0f;
    }
    return to_float(sun_sine * compute_stellar_flux(star_luminosity, orbital_distance_au, err));
}

float compute_peak_insolation(const DailySunPath& path, std::int16_t day_length_hours,
                              float star_luminosity, float orbital_distance_au, std::ostream& err) {
    float peak = 0.0f;
    // Samples the same whole hours as simulate_day, so the peak is one the simulation meets, not
    // the true noon value. A 3-hour day comes no closer to noon than 30 degrees of phase, where
    // the wave is at half its amplitude.
    for (int hour = 1; hour <= day_length_hours; ++hour) {
        float sun_sine = sun_sine_at(path, static_cast<std::int16_t>(hour), day_length_hours);
        peak = std::max(
            peak, compute_hourly_insolation(sun_sine, star_luminosity, orbital_distance_au, err));
    }
    return peak;
}

bool is_hour_step_stable(float heat_factor, double peak_absorbed_insolation) {
    // A day without sun has no slope to test, and a negative base would make std::pow return NaN.
    if (peak_absorbed_insolation <= 0.0) {
        return true;
    }
    // This is the derivative of the emission at its balance temperature. With 1 unit absorbed it
    // is about 0.0101 per kelvin, so heat factors up to 197.8 pass.
    double slope = 4.0 * std::pow(peak_absorbed_insolation, 0.75) / solar_unit_temperature_k;
    return heat_factor * slope <= 2.0;
}

float compute_sun_elevation(float sun_sine) {
    // The sine is a sum of two rounded halves and can pass 1 by rounding alone.
    return to_float(std::asin(common::clamp_unit(sun_sine)) * degrees_per_radian);
}

float compute_heat_factor(float heat_response, float continentality_factor) {
    double factor = continentality_factor;
    // A factor of 0 leaves heat_response as it is and 0.5 doubles it. The factor must stay below
    // 1, where the divisor reaches zero.
    return to_float(heat_response * (1.0 / (1.0 - factor)));
}

namespace {

// Emitted radiation at a temperature, in insolation units.
double emitted_radiation(double temperature_k, double greenhouse_k, std::ostream& err) {
    return common::checked_pow((temperature_k - greenhouse_k) / solar_unit_temperature_k, 4.0, err);
}

}  // namespace

HeunStep radiative_heun_step(double absorbed_insolation, float surface_temperature_k,
                             float greenhouse_k, float heat_factor, std::ostream& err) {
    HeunStep step{};
    double temperature = surface_temperature_k;
    step.net_radiation =
        to_float(absorbed_insolation - emitted_radiation(temperature, greenhouse_k, err));
    // The first stage is the change at the starting rate; the second repeats it with the emission
    // at the temperature the first would reach.
    float first = to_float(static_cast<double>(step.net_radiation) * heat_factor);
    float second =
        to_float((absorbed_insolation - emitted_radiation(temperature + first, greenhouse_k, err)) *
                 heat_factor);
    // The ratio below divides by the first stage, so zero has to leave here.
    if (first == 0.0f) {
        step.step_k = 0.0f;
        return step;
    }
    float ratio = to_float(static_cast<double>(second) / first);
    // Equals the average of the two stages. At 288 K in the dark, with greenhouse 33 and heat
    // factor 1.17, they are about -0.2020 and -0.2013, giving -0.2017.
    step.step_k = to_float(first * (1.0 + ratio) / 2.0);
    return step;
}

float compute_freezing_factor(float continentality_factor) {
    return to_float(3.0 - 2.0 * continentality_factor);
}

float compute_equilibrium_temperature(float hourly_insolation, float zone_albedo,
                                      float greenhouse_k, std::ostream& err) {
    double albedo = zone_albedo;
    // Albedo 0.3 and insolation 1 give 0.9147 x 395.6 + 33 = 394.85 K with a greenhouse heating of
    // 33.
    return to_float(common::checked_pow(1.0 - albedo, 0.25, err) * solar_unit_temperature_k *
                        common::checked_pow(hourly_insolation, 0.25, err) +
                    greenhouse_k);
}

bool equilibrium_clamp(float surface_temperature_k, float step_k, float equilibrium_temperature_k) {
    double start = surface_temperature_k;
    double end = start + step_k;
    double equilibrium = equilibrium_temperature_k;
    // Both comparisons are strict, so a step that starts or lands exactly on the equilibrium is
    // not a crossing.
    return (start < equilibrium && end > equilibrium) || (start > equilibrium && end < equilibrium);
}

float compute_relaxation_time(std::int16_t day_length_hours, std::ostream& err) {
    // Grows with the square root of the day length: 50 hours for a 24-hour day, 100 for 96, about
    // 10.2 for 1.
    return to_float(50.0 * common::checked_pow(day_length_hours / 24.0, 0.5, err));
}

float relax_toward_reference(float surface_temperature_k, float reference_temperature_k,
                             float relaxation_time_hours) {
    double temperature = surface_temperature_k;
    // Closes one part in relaxation_time_hours of the gap. From 287.798 K toward 280 K over 10.206
    // hours the result is 287.034 K.
    return to_float(temperature - (temperature - reference_temperature_k) / relaxation_time_hours);
}

float compute_balance_temperature(double absorbed_insolation, float greenhouse_k,
                                  std::ostream& err) {
    return to_float(common::checked_pow(absorbed_insolation, 0.25, err) * solar_unit_temperature_k +
                    greenhouse_k);
}

double compute_effective_radiation(float temperature_k, float greenhouse_k, std::ostream& err) {
    return emitted_radiation(temperature_k, greenhouse_k, err);
}

}  // namespace hourly_temperature
