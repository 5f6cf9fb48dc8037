#pragma once

#include <ostream>

namespace common {

// Diameter of the reference planet in km: the bulk rules take the diameter as a ratio to it.
constexpr double reference_diameter_km = 12800.0;

// Base of the typical-ocean rule: the zonal climate program holds it in single precision, the
// planet summary program in double.
constexpr double ocean_rule_base_single = 0.71f;
constexpr double ocean_rule_base_double = 0.71;

// Bulk estimates of a planet from its diameter alone (Earth units unless the name says).
struct PlanetBulk {
    float planet_mass_earths;
    float surface_gravity_g;
    float density_g_cm3;
    float surface_area_mkm2;
    float typical_pressure_mb;
    float typical_ocean_percent;
};

// The rules below take diameter_ratio = diameter in km / 12800. A ratio of 0 or less is a limit
// that the callers check before they print; the rules then give 0 rather than fail.
float compute_planet_mass(float diameter_ratio, std::ostream& err);
float compute_surface_gravity(float diameter_ratio, std::ostream& err);
float compute_density(float diameter_ratio, std::ostream& err);
// Million square kilometres.
float compute_surface_area(double diameter_km);
float compute_typical_pressure(float diameter_ratio, std::ostream& err);
// Percent of the surface.
float compute_typical_ocean_percent(float diameter_ratio, double ocean_rule_base,
                                    std::ostream& err);

PlanetBulk compute_planet_bulk(float diameter_ratio, double diameter_km, double ocean_rule_base,
                               std::ostream& err);

}  // namespace common
