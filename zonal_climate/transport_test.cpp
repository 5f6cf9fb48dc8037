/*
 * Checks the exchange between zones and the capacity of frozen zones on small hand-made
 * temperature profiles. Most start from a uniform planet with one zone set apart, so that only the
 * pairs touching that zone exchange heat. The areas come from compute_zone_area_fractions, and the
 * error stream is a string so that messages can be compared too.
 */
#include "zonal_climate/transport.h"

#include <gtest/gtest.h>

#include <sstream>

#include "zonal_climate/climate_report.h"

namespace zonal_climate {
namespace {

ZoneArray uniform_with(int zone, float temperature_k, float others_k = 288.0f) {
    ZoneArray t{};
    t.fill(others_k);
    t[zone] = temperature_k;
    return t;
}

// Period and diameter ratios of 1 and a land factor of 0.29 stay fixed, so only the pressure and
// cloudiness vary between cases.
TransportInputs earth_like(float pressure_ratio, float cloudiness) {
    return TransportInputs{1.0f, 1.0f, pressure_ratio, 0.29f, cloudiness};
}

// A zero coefficient or equal neighbours give changes of exactly 0, so the arrays can be compared
// without a tolerance.
TEST(MeridionalTransport, NothingMovesWithoutCoefficientOrDifference) {
    std::ostringstream err;
    ZoneArray areas = compute_zone_area_fractions();
    ZoneArray warm_equator = uniform_with(9, 298.0f);
    ZoneArray t = warm_equator;
    apply_meridional_transport(0.0, earth_like(1.0f, 1.0f), areas, t, err);
    EXPECT_EQ(t, warm_equator);

    ZoneArray even{};
    even.fill(250.0f);
    t = even;
    apply_meridional_transport(0.005, earth_like(1.0f, 1.0f), areas, t, err);
    EXPECT_EQ(t, even);
    EXPECT_EQ(err.str(), "");
}

TEST(MeridionalTransport, WorkedExchanges) {
    struct Case {
        const char* name;
        float warm_zone_k;
        double coefficient;
        float pressure_ratio;
        float cloudiness;
        float expected_south_k;  // zone 8
        float expected_warm_k;   // zone 9
        float expected_north_k;  // zone 10
    };
    // Worked by hand from the air, vapour and open-water terms of each pair.
    const Case cases[] = {
        // No air: only the vapour term 0.5 x F x cloudiness is left.
        {"no air", 298.0f, 0.005, 0.0f, 1.0f, 288.76169f, 296.48825f, 288.77353f},
        {"earth air", 298.0f, 0.005, 1.0f, 0.8f, 290.12817f, 293.77621f, 290.16125f},
        // An icy zone takes at most what brings each pair to its common weighted temperature.
        {"ice overshoot", 250.0f, 5.0, 1.0f, 1.0f, 275.89438f, 301.53284f, 275.63846f},
    };
    ZoneArray areas = compute_zone_area_fractions();
    for (const Case& c : cases) {
        std::ostringstream err;
        ZoneArray t = uniform_with(9, c.warm_zone_k);
        apply_meridional_transport(c.coefficient, earth_like(c.pressure_ratio, c.cloudiness), areas,
                                   t, err);
        EXPECT_NEAR(t[8], c.expected_south_k, 2e-4) << c.name;
        EXPECT_NEAR(t[9], c.expected_warm_k, 2e-4) << c.name;
        EXPECT_NEAR(t[10], c.expected_north_k, 2e-4) << c.name;
        // Zones 7 and 8 start equal, so the change of zone 8 must not reach zone 7 within the same
        // sub-step.
        EXPECT_EQ(t[7], 288.0f) << c.name;
        EXPECT_EQ(err.str(), "") << c.name;
    }
}

TEST(MeridionalTransport, ConservesAreaWeightedHeatAboveIce) {
    std::ostringstream err;
    ZoneArray areas = compute_zone_area_fractions();
    ZoneArray t{};
    for (int z = 0; z < zone_count; ++z) {
        // Gives 265 to 283 K, all above the ice point, so the capacities are 1 and area alone is
        // the weight. With frozen zones this plain sum would not balance.
        t[z] = 265.0f + 3.0f * static_cast<float>(z % 7);
    }
    double before = 0.0;
    for (int z = 0; z < zone_count; ++z) {
        before += static_cast<double>(t[z]) * areas[z];
    }
    apply_meridional_transport(0.005, earth_like(1.0f, 1.0f), areas, t, err);
    double after = 0.0;
    for (int z = 0; z < zone_count; ++z) {
        after += static_cast<double>(t[z]) * areas[z];
    }
    EXPECT_NEAR(after, before, 1e-4);
}

// The root of a negative pressure is replaced by 0, so the result must equal the airless one
// exactly, with a single message for all the pairs.
TEST(MeridionalTransport, NegativePressureLosesAirAndOpenWaterTerms) {
    ZoneArray areas = compute_zone_area_fractions();
    std::ostringstream err_negative;
    ZoneArray negative = uniform_with(9, 298.0f);
    apply_meridional_transport(0.005, earth_like(-1.0f, 1.0f), areas, negative, err_negative);
    std::ostringstream err_zero;
    ZoneArray zero = uniform_with(9, 298.0f);
    apply_meridional_transport(0.005, earth_like(0.0f, 1.0f), areas, zero, err_zero);
    EXPECT_EQ(negative, zero);
    EXPECT_EQ(err_negative.str(), "sqrt: DOMAIN error\n");
}

TEST(MeridionalTransport, FloorsTemperaturesAtOneKelvin) {
    std::ostringstream err;
    ZoneArray areas = compute_zone_area_fractions();
    // With no exchange only the floor acts: -500 is raised to 1, and the zones already at 1 stay
    // there.
    ZoneArray t = uniform_with(0, -500.0f, 1.0f);
    apply_meridional_transport(0.0, earth_like(1.0f, 1.0f), areas, t, err);
    for (float k : t) {
        EXPECT_EQ(k, 1.0f);
    }
}

TEST(TransportCapacity, IceOverLandCarriesLess) {
    // The ice point itself, 260 K, still counts as free of ice; just below it half land gives 0.25
    // + 0.75 x 0.5 = 0.625.
    EXPECT_EQ(compute_transport_capacity(260.0, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(compute_transport_capacity(259.9, 0.5f), 0.625f);
    EXPECT_FLOAT_EQ(compute_transport_capacity(100.0, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(compute_transport_capacity(100.0, 0.0f), 0.25f);
}

}  // namespace
}  // namespace zonal_climate
