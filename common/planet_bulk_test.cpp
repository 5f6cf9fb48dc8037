/*
 * Checks the bulk rules against hand-worked values, then at their edges: a ratio of 0 or less, and
 * ratios near both ends of the float range. Most tests go through compute_planet_bulk and also
 * require the error stream to stay empty, so a result that is right but came with a message still
 * fails. The area and ocean rules are also called on their own.
 */
#include "common/planet_bulk.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <sstream>

namespace common {
namespace {

TEST(PlanetBulk, EstimatesFromTheDiameterRatio) {
    struct Case {
        float diameter_ratio;
        float mass;
        float gravity;
        float density;
        float pressure_mb;
        float ocean_percent;
    };
    // Worked by hand: D^3.5, D^1.5, 5.52 D^0.5, 1013 D^3, 100 x 0.71^((1/D)^1.75).
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 5.52f, 1013.0f, 71.0f},
        {0.5f, 0.08838835f, 0.35355338f, 3.9032295f, 126.625f, 31.600555f},
        {2.0f, 11.313708f, 2.828427f, 7.806459f, 8104.0f, 90.31894f},
        {0.25f, 0.0078125f, 0.125f, 2.76f, 15.828125f, 2.0757751f},
    };
    for (const Case& c : cases) {
        std::ostringstream err;
        // The diameter in km is derived from the ratio so that the two arguments describe the same
        // planet. Ratio 0.25 is easy to follow: 0.25^3.5 is 1/128 = 0.0078125 and 0.25^1.5 is 1/8.
        PlanetBulk bulk = compute_planet_bulk(c.diameter_ratio, c.diameter_ratio * 12800.0,
                                              ocean_rule_base_double, err);
        EXPECT_FLOAT_EQ(bulk.planet_mass_earths, c.mass) << c.diameter_ratio;
        EXPECT_FLOAT_EQ(bulk.surface_gravity_g, c.gravity) << c.diameter_ratio;
        EXPECT_FLOAT_EQ(bulk.density_g_cm3, c.density) << c.diameter_ratio;
        EXPECT_FLOAT_EQ(bulk.typical_pressure_mb, c.pressure_mb) << c.diameter_ratio;
        EXPECT_FLOAT_EQ(bulk.typical_ocean_percent, c.ocean_percent) << c.diameter_ratio;
        EXPECT_EQ(err.str(), "");
    }
}

TEST(PlanetBulk, SurfaceAreaInMillionSquareKilometres) {
    EXPECT_FLOAT_EQ(compute_surface_area(12800.0), 514.71973f);
    EXPECT_FLOAT_EQ(compute_surface_area(6400.0), 128.67993f);
    EXPECT_FLOAT_EQ(compute_surface_area(1000.0), 3.1415999f);
}

TEST(PlanetBulk, OceanRuleBaseDiffersBetweenPrograms) {
    std::ostringstream err;
    // 100 x 0.71^(2^1.75) with the base in double, and with it held in single precision.
    EXPECT_EQ(compute_typical_ocean_percent(0.5f, ocean_rule_base_double, err),
              31.600555419921875f);
    EXPECT_EQ(compute_typical_ocean_percent(0.5f, ocean_rule_base_single, err), 31.60055160522461f);
}

TEST(PlanetBulk, RatioOfZeroOrLessGivesZeros) {
    for (float ratio : {0.0f, -1.0f}) {
        std::ostringstream err;
        PlanetBulk bulk = compute_planet_bulk(ratio, ratio * 12800.0, ocean_rule_base_single, err);
        // Zero and negative ratios return before any power is taken, which is why the error stream
        // stays empty as well.
        EXPECT_EQ(bulk.planet_mass_earths, 0.0f);
        EXPECT_EQ(bulk.surface_gravity_g, 0.0f);
        EXPECT_EQ(bulk.density_g_cm3, 0.0f);
        EXPECT_EQ(bulk.typical_pressure_mb, 0.0f);
        EXPECT_EQ(bulk.typical_ocean_percent, 0.0f);
        EXPECT_EQ(err.str(), "");
    }
}

TEST(PlanetBulk, ExtremeRatiosStayFinite) {
    std::ostringstream err;
    // The ratio is about 2.7e34. Its power 3.5 is near 1e120, which a double holds but a float
    // does not, so the mass saturates at FLT_MAX. The ocean exponent shrinks almost to 0, giving
    // 100 percent.
    PlanetBulk huge = compute_planet_bulk(FLT_MAX / 12800.0f, FLT_MAX, ocean_rule_base_double, err);
    EXPECT_EQ(huge.planet_mass_earths, FLT_MAX);
    EXPECT_EQ(huge.surface_area_mkm2, FLT_MAX);
    EXPECT_EQ(huge.typical_pressure_mb, FLT_MAX);
    EXPECT_FLOAT_EQ(huge.typical_ocean_percent, 100.0f);
    // The smallest positive float passes the zero check. Its mass is positive in double but rounds
    // to 0 as a float, and the huge ocean exponent drives the share to 0.
    PlanetBulk tiny = compute_planet_bulk(FLT_TRUE_MIN, FLT_TRUE_MIN, ocean_rule_base_double, err);
    EXPECT_EQ(tiny.typical_ocean_percent, 0.0f);
    EXPECT_EQ(tiny.planet_mass_earths, 0.0f);
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace common
