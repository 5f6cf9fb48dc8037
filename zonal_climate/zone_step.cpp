/*
 * Works out how warm one latitude zone becomes over a month. One half turns latitude and
 * declination into the sun's daily path, then averages the sunlight over 24 hours. The other half
 * takes insolation and albedo as given, so a caller needs both before step_zone_temperature, which
 * combines heat capacity, a two-stage radiative step and a clamp at equilibrium. Results are
 * narrowed to float between stages, so regrouping the arithmetic can change the last digits.
 */
#include "zonal_climate/zone_step.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "common/checked_math.h"
#include "common/orbit_table.h"
#include "common/saturate.h"

namespace zonal_climate {

using common::degrees_per_radian;
using common::to_float;

DailySunPath compute_sun_path(int latitude_deg, float declination_deg) {
    double lat = latitude_deg;
    double dec = declination_deg;
    DailySunPath path{};
    // Positive declination raises the noon sun in the north and lowers it in the south. Latitude 0
    // takes the southern branch, but after folding both branches agree: declination 23.5 gives
    // 66.5 at noon either way.
    if (latitude_deg > 0) {
        path.noon_elevation_deg = to_float(90.0 - lat + dec);
        path.midnight_elevation_deg = to_float(lat + dec - 90.0);
    } else {
        double magnitude = std::abs(latitude_deg);
        path.noon_elevation_deg = to_float(90.0 - magnitude - dec);
        path.midnight_elevation_deg = to_float(magnitude - dec - 90.0);
    }
    // Past the zenith or the nadir the sun comes back down the other side.
    if (path.noon_elevation_deg > 90.0f) {
        path.noon_elevation_deg = to_float(180.0 - path.noon_elevation_deg);
    }
    if (path.midnight_elevation_deg < -90.0f) {
        path.midnight_elevation_deg = to_float(-180.0 - path.midnight_elevation_deg);
    }
    double noon_sine = std::sin(path.noon_elevation_deg / degrees_per_radian);
    double midnight_sine = std::sin(path.midnight_elevation_deg / degrees_per_radian);
    path.mean_sine = to_float((noon_sine + midnight_sine) / 2.0);
    path.sine_amplitude = to_float((noon_sine - midnight_sine) / 2.0);
    return path;
}

namespace {

// Sine of the hour's phase, (hour - 6) x 15 degrees; the model asks for it 24 times a zone and
// month, so it is worked out once.
double hour_phase_sine(int hour) {
    // Runs from -1 at hour 0 through 0 at hour 6 to 1 at hour 12. The hour must be 0 to 23, since
    // the index is unchecked.
    static const std::array<double, 24> sines = [] {
        std::array<double, 24> table{};
        for (int h = 0; h < 24; ++h) {
            table[h] = std::sin((h - 6) * 15.0 / degrees_per_radian);
        }
        return table;
    }();
    return sines[hour];
}

}  // namespace

float sun_sine_at(const DailySunPath& path, int hour) {
    double amplitude = path.sine_amplitude;
    return to_float(amplitude * hour_phase_sine(hour) + path.mean_sine);
}

float compute_zone_insolation(int latitude_deg, float declination_deg, double distance_au,
                              float star_luminosity) {
    DailySunPath path = compute_sun_path(latitude_deg, declination_deg);
    double luminosity = star_luminosity;
    double inverse_distance = 1.0 / distance_au;
    float insolation = 0.0f;
    for (int hour = 0; hour < 24; ++hour) {
        double s = sun_sine_at(path, hour);
        // Hours below the horizon add nothing instead of cancelling daylight.
        if (s > 0.0 && path.noon_elevation_deg > 0.0f) {
            double sum = insolation;
            insolation =
                to_float(sum + s * luminosity * (inverse_distance * inverse_distance) * 1.006);
        }
    }
    double sum = insolation;
    return to_float(sum / 24.0);
}

float radiative_heun_step(double temperature_k, double greenhouse_k, double absorbed_insolation,
                          double subsolar_temperature_k, double heat_factor) {
    double t = temperature_k;
    double g = greenhouse_k;
    double ts = subsolar_temperature_k;
    // Balance is where this reaches zero, at t = g + ts x absorbed^0.25, the same equilibrium
    // step_zone_temperature clamps to.
    float net_radiation = to_float(absorbed_insolation - std::pow((t - g) / ts, 4.0));
    float first = to_float(net_radiation * heat_factor);
    // With no first step, the second stage would repeat the same zero.
    if (first == 0.0f) {
        return 0.0f;
    }
    double dt1 = first;
    // Re-evaluates the loss at the temperature the first stage predicts, then averages: from 280 K
    // with 0.21 absorbed, stages of about 2.56 and 2.26 give 2.41.
    net_radiation = to_float(absorbed_insolation - std::pow((t + dt1 - g) / ts, 4.0));
    float second = to_float(net_radiation * heat_factor);
    return to_float((dt1 + second) / 2.0);
}

float equilibrium_clamp(double temperature_k, double step_k, double equilibrium_temperature_k) {
    double t = temperature_k;
    double next = t + step_k;
    double te = equilibrium_temperature_k;
    // Strict comparisons let a zone already at equilibrium move off it.
    if ((t < te && next > te) || (t > te && next < te)) {
        return to_float(te);
    }
    return to_float(next);
}

float compute_zone_albedo(double temperature_k, const ZoneMonthInputs& month) {
    float albedo = month.nonpolar_albedo;
    if (temperature_k >= freezing_point_k) {
        return albedo;
    }
    if (temperature_k < ice_point_k) {
        if (month.nonpolar_albedo < ice_albedo) {
            albedo = static_cast<float>(ice_albedo);
        }
        return albedo;
    }
    // Slush: the uncovered ground shows open water on the ocean and snow on the land.
    double f = month.land_factor;
    double uncovered = 1.0 - month.cloud_cover_pct / 100.0;
    // With 40 percent cloud and a cloud term of 0.2, land gives 0.2 + 0.6 x 0.6 = 0.56, and ocean
    // 0.26.
    albedo = to_float(month.cloud_albedo_term + uncovered * (0.1 * (1.0 - f) + 0.6 * f));
    if (albedo < month.nonpolar_albedo) {
        albedo = month.nonpolar_albedo;
    }
    return albedo;
}

float compute_zone_heat_capacity(double temperature_k, float land_factor) {
    double f = land_factor;
    float capacity = to_float(1.0 - 0.93 * f);
    if (temperature_k < ice_point_k) {
        double c = capacity;
        // Ice divides ocean capacity by 4 but leaves all-land capacity at 0.07.
        capacity = to_float(c / (4.0 - 3.0 * f));
    }
    return capacity;
}

float step_zone_temperature(double temperature_k, double insolation, double albedo,
                            double greenhouse_k, const ZoneMonthInputs& month) {
    double c = compute_zone_heat_capacity(temperature_k, month.land_factor);
    double period = month.orbital_period;
    // Grows with the square root of the period, which must be positive: four times the period
    // doubles it.
    float heat_factor = to_float(1.12 / std::sqrt(period) * (1.0 / c) * (30.0 * period));
    double ts = month.subsolar_temperature_k;
    double absorbed = insolation * (1.0 - albedo);
    float step = radiative_heun_step(temperature_k, greenhouse_k, absorbed, ts, heat_factor);
    float equilibrium_temperature_k =
        to_float(ts * std::pow(insolation, 0.25) * std::pow(1.0 - albedo, 0.25) + greenhouse_k);
    return equilibrium_clamp(temperature_k, step, equilibrium_temperature_k);
}

}  // namespace zonal_climate
