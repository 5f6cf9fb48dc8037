#pragma once

#include <ostream>

#include "zonal_climate/climate_state.h"

namespace zonal_climate {

// What the heat exchange between neighbouring zones reads of the planet.
struct TransportInputs {
    float orbital_period;
    float diameter_ratio;
    float pressure_ratio;
    float land_factor;
    float cloudiness_factor;
};

// Relative capacity of a zone to carry heat: ice over land carries less.
float compute_transport_capacity(double temperature_k, float land_factor);

// One sub-step of the north-south heat exchange: every pair of neighbouring zones moves toward
// its common temperature, the changes weighted by capacity and area cancelling.
void apply_meridional_transport(double coefficient, const TransportInputs& inputs,
                                const ZoneArray& zone_area_fraction, ZoneArray& zone_temperature_k,
                                std::ostream& err);

}  // namespace zonal_climate
