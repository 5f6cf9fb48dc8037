/*
 * Checks the orbit formulas against values that can be worked by hand, and their behaviour at
 * zero, negative and very large input.
 */
#include "common/star_orbit.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <sstream>

namespace common {
namespace {

TEST(EccentricityPercentageRule, TakesOneOrMoreAsPercent) {
    struct Case {
        float typed;
        float expected;
    };
    const Case cases[] = {
        {1.7f, 0.017f}, {1.0f, 0.01f}, {99.0f, 0.99f}, {100.0f, 1.0f}, {0.99f, 0.99f},
        {0.5f, 0.5f},   {0.0f, 0.0f},  {-0.3f, -0.3f}, {-5.0f, -5.0f},
    };
    // The rule has no upper limit, so 100 becomes 1.0, and negative values pass through unchanged.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(apply_eccentricity_percentage_rule(c.typed), c.expected) << c.typed;
    }
}

TEST(OrbitalPeriod, FollowsAxisAndStarMass) {
    struct Case {
        float axis_au;
        double luminosity;
        double expected_years;
    };
    const Case cases[] = {
        {1.0f, 1.0, 1.0},
        {4.0f, 1.0, 8.0},
        // A luminosity of 32 estimates a mass of 2 suns.
        {1.0f, 32.0, 0.70710677},
        {0.25f, 1.0, 0.125},
    };
    // An axis of 4 gives the root of 64, which is 8; with 2 suns, 1 is divided by the root of 2.
    for (const Case& c : cases) {
        std::ostringstream err;
        float period =
            compute_orbital_period(c.axis_au, estimate_star_mass(c.luminosity, err), err);
        EXPECT_NEAR(period, c.expected_years, 1e-6) << c.axis_au << " " << c.luminosity;
        EXPECT_EQ(err.str(), "");
    }
}

TEST(OrbitalPeriod, StaysFiniteAtItsLimits) {
    std::ostringstream err;
    EXPECT_EQ(compute_orbital_period(1.0f, 0.0, err), 0.0f);
    // The cube of FLT_MAX fits in double, but its root is too large for single precision and
    // saturates.
    EXPECT_EQ(compute_orbital_period(FLT_MAX, 1.0, err), FLT_MAX);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(compute_orbital_period(1.0f, -1.0, err), 0.0f);
    // The stream is shared by the calls above, so this also shows that only the negative mass was
    // reported; the root of 0 is valid.
    EXPECT_EQ(err.str(), "sqrt: DOMAIN error\n");
}

TEST(Apsides, LieOnEitherSideOfTheAxis) {
    EXPECT_FLOAT_EQ(compute_apastron(1.0f, 0.017f), 1.017f);
    EXPECT_FLOAT_EQ(compute_periastron(1.0f, 0.017f), 0.983f);
    EXPECT_FLOAT_EQ(compute_apastron(2.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(compute_periastron(2.0f, 0.5f), 1.0f);
    EXPECT_EQ(compute_apastron(FLT_MAX, 0.5f), FLT_MAX);
}

}  // namespace
}  // namespace common
