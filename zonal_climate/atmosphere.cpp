/*
 * Turns temperature, land and carbon dioxide into greenhouse heating, cloud cover and albedo. The
 * land factor is needed first, since it sets the vapour share in both the zone greenhouse and the
 * cloud formulas; the carbon dioxide heating is also worked out beforehand and passed in.
 */
#include "zonal_climate/atmosphere.h"

#include <algorithm>
#include <cmath>

#include "common/checked_math.h"
#include "common/saturate.h"

namespace zonal_climate {

using common::to_float;

namespace {

double floored_temperature(double temperature_k) {
    return std::max(temperature_k, 1.0);
}

// (1 + f) x (1 - f): the share of the surface that feeds vapour, for the land factor f.
double vapour_surface_share(float land_factor) {
    double f = land_factor;
    return (1.0 + f) * (1.0 - f);
}

}  // namespace

double relative_vapour(double temperature_k) {
    // At 288 K the logarithm is 0 and the result 1. At 273 K the exponent is -0.0535 / 0.119 =
    // -0.449, which gives 0.356.
    double ratio = floored_temperature(temperature_k) / 288.0;
    double exponent = std::log(ratio) / (0.123 * std::pow(ratio, 0.6));
    return std::pow(10.0, exponent);
}

float compute_co2_greenhouse(float co2_pressure, std::ostream& err) {
    double co2 = co2_pressure;
    return to_float(5.8 * common::checked_pow(co2, 0.39, err));
}

std::int16_t compute_zone_greenhouse(double temperature_k, float land_factor, float co2_greenhouse,
                                     std::ostream& err) {
    double t = floored_temperature(temperature_k);
    float vapour = to_float(relative_vapour(t) * 16.0 * 0.68 * vapour_surface_share(land_factor));
    double f = land_factor;
    double water_vapour_cap = 500.0 * 1013.0 * common::checked_pow(1.0 - f, 1.5, err);
    if (vapour > water_vapour_cap) {
        vapour = to_float(water_vapour_cap);
    }
    double v = vapour;
    double co2 = co2_greenhouse;
    // The fraction is dropped: an all-land zone with 3.94 K from carbon dioxide has 0 + 3.94 +
    // 1.25 = 5.19, stored as 5.
    return common::to_int16(11.0 * common::checked_pow(v, 0.39, err) + co2 + 1.25);
}

float compute_cloud_cover(double temperature_k, float land_factor, float latent_heat_factor,
                          CloudState& clouds, std::ostream& err) {
    double t = floored_temperature(temperature_k);
    double v = to_float(relative_vapour(t) * vapour_surface_share(land_factor) / 0.92);
    double exponent = latent_heat_factor;
    clouds.cloudiness_factor = to_float(common::checked_pow(v, exponent, err));
    double cloudiness = clouds.cloudiness_factor;
    float cover = to_float(std::min(0.47 * cloudiness, 1.0));
    float cloud_albedo = to_float(std::min(0.26 * cloudiness + 0.2, 0.8));
    double c = cover;
    clouds.cloud_albedo_term = to_float(c * cloud_albedo);
    double surface = clouds.surface_albedo;
    clouds.nonpolar_albedo = to_float(clouds.cloud_albedo_term + (1.0 - c) * surface);
    // Clouds may not darken the planet: thin cloud over bright ground could otherwise average
    // below the bare surface.
    if (clouds.nonpolar_albedo < clouds.surface_albedo) {
        clouds.nonpolar_albedo = clouds.surface_albedo;
    }
    return to_float(c * 100.0);
}

float compute_land_factor(float ocean_percent, std::ostream& err) {
    double ocean = ocean_percent;
    float land_fraction = to_float(1.0 - ocean * 0.01);
    double f = land_fraction;
    // Both curves give 0.29 at this point, so the factor does not jump. For 50 percent ocean, 0.21
    // x 1.408 = 0.296, to the power 1.5 is 0.161, and 0.29 + 0.71 x 0.161 = 0.404.
    if (f >= 0.29) {
        double raised = common::checked_pow((f - 0.29) * 1.4084507f, 1.5, err);
        return to_float(0.29 + 0.71f * raised);
    }
    double raised = common::checked_pow(1.0 - f * 3.4482758f, 1.75, err);
    return to_float(0.29 * (1.0 - raised));
}

}  // namespace zonal_climate
