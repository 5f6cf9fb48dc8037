/*
 * Computes one sub-step of heat exchange between neighbouring zones. The changes of all pairs are
 * worked out from the starting temperatures, summed in a separate array and added at the end, so
 * no pair sees what another has moved. compute_transport_capacity supplies the weights that, with
 * the areas, divide each exchange between its two zones.
 */
#include "zonal_climate/transport.h"

#include <cmath>

#include "common/checked_math.h"
#include "common/saturate.h"

namespace zonal_climate {

using common::to_float;

float compute_transport_capacity(double temperature_k, float land_factor) {
    if (temperature_k < ice_point_k) {
        // Below the ice point the capacity rises with the land share, from 0.25 without land to 1
        // with land only; half land gives 0.625.
        double f = land_factor;
        return to_float(0.25 + 0.75 * f);
    }
    return 1.0f;
}

void apply_meridional_transport(double coefficient, const TransportInputs& inputs,
                                const ZoneArray& zone_area_fraction, ZoneArray& zone_temperature_k,
                                std::ostream& err) {
    ZoneArray change{};
    double period = inputs.orbital_period;
    double diameter = inputs.diameter_ratio;
    double land = inputs.land_factor;
    double cloudiness = inputs.cloudiness_factor;
    // A negative pressure gives the substitute 0 with its message once for the whole sub-step.
    double root_pressure = common::checked_sqrt(inputs.pressure_ratio, err);
    // A longer year strengthens the exchange and a larger planet weakens it; with both ratios at 1
    // this is 30.
    double reach = 30.0 * std::sqrt(period) / diameter;

    for (int a = 0; a + 1 < zone_count; ++a) {
        int b = a + 1;
        double ta = zone_temperature_k[a];
        double tb = zone_temperature_k[b];
        double capacity_a = compute_transport_capacity(ta, inputs.land_factor);
        double capacity_b = compute_transport_capacity(tb, inputs.land_factor);
        double area_a = zone_area_fraction[a];
        double area_b = zone_area_fraction[b];
        float ratio = to_float((capacity_a / capacity_b) * (area_a / area_b));
        float dt = to_float(ta - tb);
        float exchange_k = to_float(dt * reach * coefficient * ((ta + tb) / 2.0 / 288.5));

        // This term needs both zones free of ice; a land factor of 0.29 gives 0.7 x 0.71 = 0.497.
        double open_water = 0.0;
        if (ta >= ice_point_k && tb >= ice_point_k) {
            open_water = 0.7 * (1.0 - land);
        }
        double f = exchange_k;
        open_water = open_water * root_pressure * f;
        exchange_k = to_float(0.5 * f * root_pressure + 0.5 * f * cloudiness + open_water);

        // Zone a weighs ratio times as much as b. Dividing by the root for a and multiplying by it
        // for b makes ratio x change_a + change_b zero, so weighted heat is kept.
        double root_ratio = std::sqrt(static_cast<double>(ratio));
        double r = ratio;
        double delta = dt;
        f = exchange_k;
        float change_a = to_float(-f / root_ratio);
        float change_b = to_float(f * root_ratio);
        // Neither zone may pass the pair's common weighted temperature.
        if (std::fabs(change_a) > std::fabs(delta) / (r + 1.0)) {
            // With equal weights and a difference of 10 K, each zone moves at most 5 K. Both
            // limits take effect under the same condition, so the balance holds.
            change_a = to_float(-delta / (r + 1.0));
        }
        if (std::fabs(change_b) > std::fabs(delta) * r / (r + 1.0)) {
            change_b = to_float(delta * r / (r + 1.0));
        }
        change[a] = to_float(static_cast<double>(change[a]) + change_a);
        change[b] = to_float(static_cast<double>(change[b]) + change_b);
    }

    for (int z = 0; z < zone_count; ++z) {
        double t = zone_temperature_k[z];
        zone_temperature_k[z] = to_float(t + change[z]);
        if (zone_temperature_k[z] < 1.0f) {
            zone_temperature_k[z] = 1.0f;
        }
    }
}

}  // namespace zonal_climate
