/*
 * Checks the impact temperature adjustment at its limits, the hot and cold thickness laws against
 * worked figures, a relation that both laws have to keep, and the inputs that stop the
 * calculation.
 */
#include "space_warfare/armor_penetration.h"

#include <gtest/gtest.h>

#include <cmath>

#include "space_warfare/generator_frame.h"

namespace space_warfare {
namespace {

// The cases sit on both sides of the limits 150 and 2850. At 150 the factor of ten still applies
// and gives 1500; at 151 half the distance to 2850 is added, 151 + 1349.5 = 1500.5. The value 1e40
// does not fit a float and is held at the largest one.
TEST(ArmorPenetration, ImpactTemperatureAdjustment) {
    const struct {
        double temperature_k;
        float adjusted_k;
    } cases[] = {
        {100.0, 1000.0f},  {150.0, 1500.0f},        {151.0, 1500.5f},  {1000.0, 1925.0f},
        {2849.0, 2849.5f}, {2850.0, 2850.0f},       {3000.0, 3000.0f}, {0.0, 0.0f},
        {-5.0, -50.0f},    {1.0e40, 3.4028235e38f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(adjust_impact_temperature(c.temperature_k), c.adjusted_k)
            << c.temperature_k;
    }
}

TEST(ArmorPenetration, HotAndColdLaws) {
    // One kilogram at 1 km/s on a 1-cm radius: R1 = 9.852 cm, th0 = 97.06 cm.
    const ArmorPenetration hot = armor_penetration_model(9.852f, 1.0f, true);
    // 9.852 squared is 97.06. With a radius of 1 cm the hot law leaves about the cube root of
    // that, 4.59, and the cold law about its square, 21.12.
    EXPECT_FLOAT_EQ(hot.first_thickness_cm, 97.061905f);
    EXPECT_NEAR(hot.armor_thickness_cm, 4.594977, 1e-5);
    // The hot plug law has the exponent 1, so r x (th / r) is the thickness itself.
    EXPECT_FLOAT_EQ(hot.plug_radius_cm, hot.armor_thickness_cm);
    const ArmorPenetration cold = armor_penetration_model(9.852f, 1.0f, false);
    EXPECT_NEAR(cold.armor_thickness_cm, 21.123478, 1e-4);
    EXPECT_NEAR(cold.plug_radius_cm, 2.143835, 1e-5);
    // A hot impact whose first thickness is below its radius keeps both.
    const ArmorPenetration wide = armor_penetration_model(10.0f, 50.0f, true);
    // (10 / 50)^2 = 0.04, well below the radius of 50, so the hot law is skipped.
    EXPECT_FLOAT_EQ(wide.armor_thickness_cm, 0.04f);
    EXPECT_FLOAT_EQ(wide.plug_radius_cm, 50.0f);
    // The cold law applies below the radius too.
    const ArmorPenetration thin = armor_penetration_model(10.0f, 50.0f, false);
    EXPECT_NEAR(thin.armor_thickness_cm, 0.04 * std::pow(50.0 / 0.04, 0.3333), 1e-5);
}

// Both laws keep thickness x plug^2 about equal to first thickness x radius^2, so the quotient
// below cancels and leaves the factor, about 238, for whatever sizes are used. Changing one
// exponent without its partner breaks this. The tolerance leaves room for the rounded exponents
// 0.6667 and 0.3333.
TEST(ArmorPenetration, PlugCarriesTheHoldingPressureWhateverTheInputs) {
    // The force over the plug, in thousands of psi, for an impactor stopped within the thickness.
    const double kpsi_factor = 102.04 * 2.204 * 100000.0 / 2.0 / 1000.0 / 97.062 * 6.4516 / 3.1416;
    const struct {
        float radius_1cm_armor;
        float radius_cm;
        bool hot;
    } cases[] = {
        {9.852f, 1.0f, true},    {9.852f, 1.0f, false}, {1000.0f, 20.32f, false},
        {1000.0f, 20.32f, true}, {3.0f, 40.0f, true},   {3.0f, 40.0f, false},
        {1.0e6f, 5642.0f, true}, {0.01f, 0.5f, false},
    };
    for (const auto& c : cases) {
        const ArmorPenetration p = armor_penetration_model(c.radius_1cm_armor, c.radius_cm, c.hot);
        const double r = c.radius_cm;
        const double th = p.armor_thickness_cm;
        const double plug = p.plug_radius_cm;
        const double kpsi =
            kpsi_factor * static_cast<double>(p.first_thickness_cm) * r * r / (th * plug * plug);
        EXPECT_NEAR(kpsi, 238.0, 2.5) << c.radius_1cm_armor << " " << c.radius_cm << " " << c.hot;
    }
}

TEST(ArmorPenetration, ZeroRadiusOrMomentumIsNotComputed) {
    const struct {
        float radius_1cm_armor;
        float radius_cm;
        const char* what;
    } cases[] = {
        {9.852f, 0.0f, "Zero or negative impactor radius"},
        {9.852f, -3.0f, "Zero or negative impactor radius"},
        {0.0f, 3.0f, "Zero impact momentum"},
        {1.0e-30f, 1.0e10f, "Zero impact momentum"},  // th0 too small for single precision
    };
    for (const auto& c : cases) {
        // Both laws are tried because the checks come before the choice between them.
        for (bool hot : {false, true}) {
            try {
                armor_penetration_model(c.radius_1cm_armor, c.radius_cm, hot);
                // Reached only when the call returns normally, which means the expected stop did
                // not happen.
                ADD_FAILURE() << c.what;
            } catch (const FigureNotComputable& limit) {
                EXPECT_EQ(limit.what, c.what);
            }
        }
    }
}

}  // namespace
}  // namespace space_warfare
