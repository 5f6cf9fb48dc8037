/*
 * Checks the plate question, the heat check and the impact angle guard by feeding scripted answers
 * and comparing printed text and state. Most cases start from one simple impactor whose figures
 * can be followed by hand, then change only its heat or angle.
 */
#include "space_warfare/armor_response.h"

#include <gtest/gtest.h>

#include "common/scripted_console.h"
#include "space_warfare/generator_frame.h"
#include "space_warfare/scripted_run.h"

namespace space_warfare {
namespace {

// One kilogram at 1 km/s on a 1-cm radius, hot: th0 = 97.06 cm, thickness and plug 4.59 cm, and a
// plug of 2.377 kg that shares the heat.
ImpactorState kilogram_at_one_kms(float heating_k) {
    // Zeroing the rest means no plate, no burst and no beam, so stoving is skipped and the plug
    // shares the heat.
    ImpactorState s{};
    s.mass_kg = 1.0f;
    s.radius_cm = 1.0f;
    s.velocity_kms = 1.0f;
    s.heating_temperature_k = heating_k;
    return s;
}

TEST(ArmorResponse, HeatCheckThickensTheArmour) {
    // 408.661 K shared with the plug leaves 121 K, adjusted 1210 K: thickness x 121 / 120.
    common::ScriptedConsole sc("");
    ImpactorState s = kilogram_at_one_kms(408.661f);
    compute_armor_response(sc.con, s);
    EXPECT_TRUE(prints_in_order(sc.output(),
                                {"     Average heating from impact, 1210 deg K \n\n",
                                 "     Thickness of armor required, 1.81 inches (4.59 cm) \n\n",
                                 "     Excessive heat load on armor - \n"
                                 "     Required armor thickness to absorb heat, "
                                 "1.82 inches (4.63 cm) \n\n"}));
    EXPECT_NEAR(s.armor_thickness_cm, 4.594977 * 121.0 / 120.0, 1e-4);
    // The plate thickness is zero, so the total with a plate must not appear.
    EXPECT_FALSE(prints(sc.output(), "Including bursting plate"));
    EXPECT_EQ(sc.errors(), "");
}

TEST(ArmorResponse, NoHeatCheckAtOrBelowTheLimit) {
    common::ScriptedConsole sc("");
    // After sharing with the plug, 300 / 3.377 leaves about 89 K.
    ImpactorState s = kilogram_at_one_kms(300.0f);
    compute_armor_response(sc.con, s);
    EXPECT_FALSE(prints(sc.output(), "Excessive heat load"));
    EXPECT_TRUE(prints(sc.output(), "     Impact force, "));
}

TEST(ArmorResponse, PlateQuestionWithoutPlateTakesTheNormalComponent) {
    common::ScriptedConsole sc("0\n");
    ImpactorState s = kilogram_at_one_kms(300.0f);
    // Angles are converted at 57.3 degrees per radian, so the sine comes out a hair under one
    // half.
    s.impact_angle_rad = 30.0f / 57.3f;
    enter_bursting_plate(sc.con, s);
    // The whole output is compared, which also shows that a zero answer prints nothing about a
    // collision.
    EXPECT_EQ(sc.output(), "Enter thickness of bursting plate (cm): \n");
    EXPECT_NEAR(s.velocity_kms, 0.49995, 1e-4);
}

TEST(ArmorResponse, APlateMetFromBehindStopsOnTheAngle) {
    // At 200 degrees the sine is -0.34: the plate would have a negative mass.
    common::ScriptedConsole sc("1\n");
    ImpactorState s = kilogram_at_one_kms(300.0f);
    s.impact_angle_rad = 200.0f / 57.3f;
    // Caught by hand rather than with EXPECT_THROW so that the message can be checked, and the
    // output afterwards.
    try {
        enter_bursting_plate(sc.con, s);
        FAIL() << "no stop";
    } catch (const FigureNotComputable& limit) {
        EXPECT_EQ(limit.what, "Zero or negative sine of impact angle");
    }
    // The thickness line comes before the angle check and the plate mass after it, so the text
    // ends here.
    EXPECT_EQ(sc.output(),
              "Enter thickness of bursting plate (cm): \n"
              "     Bursting plate thickness = 0.39 inches \n");
    EXPECT_EQ(sc.errors(), "");
}

TEST(ArmorResponse, OnlyAPositiveSineOfImpactAngleGoesOn) {
    EXPECT_NO_THROW(stop_unless_positive_impact_sine(1.0));
    EXPECT_NO_THROW(stop_unless_positive_impact_sine(0.0002314));  // 180 degrees at 57.3 per rad
    // Negative zero compares equal to zero and stops too. -0.00046 is about the sine of 360
    // degrees at 57.3 per radian, and -0.34 that of 200 degrees.
    for (const double sine : {0.0, -0.0, -0.00046, -0.34, -1.0}) {
        EXPECT_THROW(stop_unless_positive_impact_sine(sine), FigureNotComputable) << sine;
    }
}

}  // namespace
}  // namespace space_warfare
