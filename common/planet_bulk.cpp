/*
 * Estimates a planet's bulk properties from its size by power laws. compute_planet_bulk calls one
 * rule per property; most raise the diameter ratio to a power through ratio_power, while the
 * surface area works from the diameter in km and the ocean share has a rule of its own.
 * Calculation runs in double and is narrowed by to_float at the end, and err is handed down to
 * checked_pow.
 */
#include "common/planet_bulk.h"

#include "common/checked_math.h"
#include "common/saturate.h"

namespace common {

namespace {

// A power of the diameter ratio; a ratio of 0 or less gives 0 (see the header).
double ratio_power(float diameter_ratio, double exponent, std::ostream& err) {
    if (diameter_ratio <= 0.0f) {
        return 0.0;
    }
    return checked_pow(diameter_ratio, exponent, err);
}

}  // namespace

float compute_planet_mass(float diameter_ratio, std::ostream& err) {
    return to_float(ratio_power(diameter_ratio, 3.5, err));
}

// The exponents belong together: mass D^3.5 over D^2 gives gravity D^1.5, and mass over volume D^3
// gives density D^0.5. Changing one means changing the others.
float compute_surface_gravity(float diameter_ratio, std::ostream& err) {
    return to_float(ratio_power(diameter_ratio, 1.5, err));
}

float compute_density(float diameter_ratio, std::ostream& err) {
    return to_float(5.52 * ratio_power(diameter_ratio, 0.5, err));
}

float compute_surface_area(double diameter_km) {
    double radius_km = diameter_km / 2.0;
    // 12.5664 is 4 pi, and the division turns square kilometres into millions of them: 12800 km
    // gives about 514.72.
    return to_float(12.5664f * (radius_km * radius_km) / 1000000.0);
}

float compute_typical_pressure(float diameter_ratio, std::ostream& err) {
    return to_float(1013.0 * ratio_power(diameter_ratio, 3.0, err));
}

float compute_typical_ocean_percent(float diameter_ratio, double ocean_rule_base,
                                    std::ostream& err) {
    // Guards the division by d below, which ratio_power does not cover.
    if (diameter_ratio <= 0.0f) {
        return 0.0f;
    }
    double d = diameter_ratio;
    // The base is below 1, so a larger planet, with its smaller exponent, gets more ocean: ratio 1
    // gives 71 percent, ratio 2 about 90 and ratio 0.5 about 32.
    double exponent = checked_pow(1.0 / d, 1.75, err);
    return to_float(100.0 * checked_pow(ocean_rule_base, exponent, err));
}

PlanetBulk compute_planet_bulk(float diameter_ratio, double diameter_km, double ocean_rule_base,
                               std::ostream& err) {
    PlanetBulk bulk{};
    bulk.planet_mass_earths = compute_planet_mass(diameter_ratio, err);
    bulk.surface_gravity_g = compute_surface_gravity(diameter_ratio, err);
    bulk.density_g_cm3 = compute_density(diameter_ratio, err);
    bulk.surface_area_mkm2 = compute_surface_area(diameter_km);
    bulk.typical_pressure_mb = compute_typical_pressure(diameter_ratio, err);
    bulk.typical_ocean_percent =
        compute_typical_ocean_percent(diameter_ratio, ocean_rule_base, err);
    return bulk;
}

}  // namespace common
