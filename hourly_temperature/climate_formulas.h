#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

#include "hourly_temperature/hourly_state.h"
#include "hourly_temperature/temperature_scale.h"

namespace hourly_temperature {

// Continentality of the planet's average climate, percent, from its ocean surface in percent.
float compute_planetary_continentality(float ocean_percent, std::ostream& err);

// Fourth root of the continentality as a fraction of 100 / 0.748 percent.
float compute_continentality_factor(float continentality_pct, std::ostream& err);

// Heat response of the ground for the length of the day: 1.17 for 24 hours, faster for shorter
// days. 0 (not computed) for a day of less than one hour.
float compute_heat_response(std::int16_t day_length_hours, std::ostream& err);

// The planetary albedo raised to the ice albedo in the polar band, and to the ice albedo on the
// land fraction between the ice point and the freezing point.
float apply_polar_albedo_floor(const TemperatureScale& scale, float zone_albedo,
                               float zone_temperature_k, float ocean_percent);

// The caution line for a case whose days cannot be computed, empty when they can: a day of less
// than one hour, a luminosity or orbital distance of 0 or less, an ocean surface outside 0 to 100
// percent, an albedo above 1, a continentality factor of 1 or more, or so much absorbed heat for
// the ground's response that the hour step cannot settle.
std::string_view day_model_limit_caution(const GlobalClimateValues& globals,
                                         const ClimateCase& climate, std::ostream& err);

}  // namespace hourly_temperature
