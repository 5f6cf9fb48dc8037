#pragma once

#include <cstdint>
#include <ostream>

#include "zonal_climate/climate_state.h"

namespace zonal_climate {

// Water vapour relative to its amount at 288 K, for a temperature in K (floored at 1 K).
double relative_vapour(double temperature_k);

// Greenhouse heating in K from the carbon dioxide pressure in millibars.
float compute_co2_greenhouse(float co2_pressure, std::ostream& err);

// A zone's greenhouse heating from vapour and carbon dioxide, in whole kelvin.
std::int16_t compute_zone_greenhouse(double temperature_k, float land_factor, float co2_greenhouse,
                                     std::ostream& err);

// Renews the cloudiness factor, the cloud albedo term and the nonpolar albedo for a global mean
// temperature in K; gives the cloud cover in percent.
float compute_cloud_cover(double temperature_k, float land_factor, float latent_heat_factor,
                          CloudState& clouds, std::ostream& err);

// Land fraction made effective for the heat exchange and the vapour terms (0 to 1), from the
// ocean percentage.
float compute_land_factor(float ocean_percent, std::ostream& err);

}  // namespace zonal_climate
