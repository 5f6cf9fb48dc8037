/*
 * Checks the gun design formulas directly, then drives the design dialogue through a scripted
 * console. The formula tests compare results with hand-worked numbers, where units matter in both
 * the imperial and the metric build. The dialogue tests feed newline-separated answers, let the
 * dialogue fill a gun, and then compare the gun's fields and the printed text. A script has to
 * answer the prompts in the exact order they come, including the blank line for the pause, so a
 * change in prompt order shifts every later answer.
 */
#include "gun_ballistics/gun_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "common/format.h"
#include "common/positive_prompt.h"
#include "common/scripted_console.h"

namespace gun_ballistics {
namespace {

// The typical weights of a 16-inch gun, each build in its own unit.
TEST(TypicalShellWeights, SixteenInchGunInBothBuilds) {
    // The expected weights stand in the order of typical_weight_divisors, because one row number
    // indexes both.
    struct Case {
        const UnitSet* units;
        std::vector<const char*> expected;
    };
    // The weights come from 16^3 = 4096 over a divisor: 512 is 4096 / 8, and 2700 needs a divisor
    // near 1.517.
    const Case cases[] = {
        {&imperial, {"512", "1170", "1693", "2048", "2214", "2700"}},
        {&metric, {"232", "531", "768", "929", "1005", "1229"}},
    };
    std::ostringstream err;
    for (const Case& c : cases) {
        for (std::size_t row = 0; row < 6; ++row) {
            double weight =
                compute_typical_shell_weight(16.0, c.units->typical_weight_divisors[row], err);
            // Rounding to whole units before comparing drops the fractions that the division
            // leaves.
            EXPECT_EQ(common::format("%1.0f", weight), c.expected[row]) << row;
        }
    }
    // Ordinary calibers must leave the error stream empty, so a diagnostic from any of the twelve
    // calls fails here.
    EXPECT_EQ(err.str(), "");
}

TEST(GunFormulas, DragAreaAndLengthEstimate) {
    std::ostringstream err;
    EXPECT_FLOAT_EQ(compute_drag_area_factor(16.0, err), 0.45f);
    // Half the reference caliber gives a quarter of the factor: (8 / 16)^2 x 0.45 = 0.1125.
    EXPECT_FLOAT_EQ(compute_drag_area_factor(8.0, err), 0.1125f);
    // The two methods are nearly inverse: 50 calibers give 1.0 and 1.0 gives back 50.
    EXPECT_FLOAT_EQ(estimate_barrel_length(1.0, err), 50.0f);
    // 0.9^1.333 is about 0.869, and the estimate must turn that back into 45 calibers. The
    // tolerance allows for a round trip that is not exact.
    EXPECT_NEAR(estimate_barrel_length(std::pow(45.0 / 50.0, 1.333), err), 45.0, 0.01);
}

TEST(GunFormulas, BarrelLengthOfferedFromACubeOverTheDivisor) {
    std::ostringstream err;
    // 3-inch gun: 27 / 3 = 9 pounds exactly is still offered.
    EXPECT_TRUE(is_barrel_length_offered(3.0, 9.0f, 3.0, err));
    // Just under 9 pounds the offer is withdrawn, which together with the case above fixes the
    // comparison as "at or above".
    EXPECT_FALSE(is_barrel_length_offered(3.0, 8.999f, 3.0, err));
    // The metric build compares kilograms: 27 / 6.612 = 4.0835 kg.
    EXPECT_TRUE(is_barrel_length_offered(3.0, 4.084f, 6.612, err));
    // 4.083 and 4.084 lie on either side of the limit, so the pair does not depend on how 4.0835
    // rounds in single precision.
    EXPECT_FALSE(is_barrel_length_offered(3.0, 4.083f, 6.612, err));
}

TEST(GunFormulas, EnergyLineSwitchesFormatAbove100) {
    struct Case {
        float mj;
        const char* expected;
    };
    // One megajoule counts as 368.5 foot-tons: 100 x 368.5 = 36850.0. Exactly 100 MJ still prints
    // three decimals, so the switch to one decimal comes strictly above 100.
    const Case cases[] = {
        {100.0f, "Muzzle energy = 100.000 megajoules = 36850.0 foot-tons \n\n"},
        {355.86447f, "Muzzle energy = 355.9 megajoules = 131136.1 foot-tons \n\n"},
        // 0.27 MJ is 99.495 foot-tons, 0.3 MJ is 110.55: the foot-tons switch on their own.
        {0.27f, "Muzzle energy = 0.270 megajoules = 99.495 foot-tons \n\n"},
        {0.3f, "Muzzle energy = 0.300 megajoules = 110.6 foot-tons \n\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_muzzle_energy(c.mj), c.expected) << c.mj;
    }
}

// One run of the dialogue: the answers typed, the gun expected afterwards, and text that must or
// must not appear. Weight is expected in pounds and velocity in metres per second for both builds,
// because the finished gun is held in model units.
struct DesignCase {
    const char* name;
    const UnitSet* units;
    const char* script;
    float caliber_in;
    float shell_weight_lb;
    float muzzle_velocity_ms;
    // True when the script picks the barrel-length method; otherwise the expected length is the
    // estimate worked out from the velocity.
    bool length_given;
    float barrel_length_calibers;
    float relative_muzzle_energy;
    float muzzle_energy_mj;
    // The reciprocal of the last number in the script: a typed 0.8 gives 1.25 and a typed 0.5
    // gives 2.0.
    float form_drag_factor;
    std::vector<const char*> shown;
    // Text of the method not taken or of the other build's units; finding it means that the
    // dialogue went down the wrong branch.
    std::vector<const char*> not_shown;
};

class GunDesignDialogue : public ::testing::TestWithParam<DesignCase> {};

TEST_P(GunDesignDialogue, FillsTheGunAndShowsItsFigures) {
    const DesignCase& c = GetParam();
    common::ScriptedConsole sc(c.script);
    GunDesign gun;
    enter_gun_data(sc.con, *c.units, gun);
    EXPECT_FLOAT_EQ(gun.caliber_in, c.caliber_in);
    // For the metric cases this also checks the conversion made at the pause: 1225 x 2.204 =
    // 2699.9 and 385 x 2.204 = 848.54.
    EXPECT_FLOAT_EQ(gun.shell_weight_lb, c.shell_weight_lb);
    EXPECT_FLOAT_EQ(gun.muzzle_velocity_ms, c.muzzle_velocity_ms);
    EXPECT_EQ(gun.length_given, c.length_given);
    EXPECT_FLOAT_EQ(gun.barrel_length_calibers, c.barrel_length_calibers);
    EXPECT_FLOAT_EQ(gun.relative_muzzle_energy, c.relative_muzzle_energy);
    EXPECT_FLOAT_EQ(gun.muzzle_energy_mj, c.muzzle_energy_mj);
    EXPECT_FLOAT_EQ(gun.form_drag_factor, c.form_drag_factor);
    std::string out = sc.output();
    // Each fragment is searched for in the whole transcript, so the order of separate fragments is
    // not checked, only the order within one.
    for (const char* text : c.shown) {
        EXPECT_NE(out.find(text), std::string::npos) << text;
    }
    for (const char* text : c.not_shown) {
        EXPECT_EQ(out.find(text), std::string::npos) << text;
    }
}

// Expected figures: 16-inch gun, 50 calibers, 2700 lb: rel 1.0, 16^3 / 11.51 = 355.864 MJ,
// v = sqrt(355.864e6 x 2 / (2700 / 2.204)) = 762.22 m/s = 2500 fps. 12-inch gun, 2850 fps,
// 850 lb: 868.90 m/s, 145.586 MJ, rel 145.586 x 11.51 / 1728 = 0.9697, length 48.86.
INSTANTIATE_TEST_SUITE_P(
    Builds, GunDesignDialogue,
    ::testing::Values(
        DesignCase{"ImperialLengthMethod",
                   &imperial,
                   "16\n2700\ny\n50\n\n1.0\n",
                   16.0f,
                   2700.0f,
                   762.22156f,
                   true,
                   50.0f,
                   1.0f,
                   355.86447f,
                   1.0f,
                   {"Enter caliber of gun (inches): \n     Typical range of shell weights: \n\n"
                    "          Round shot       - 512 lbs \n",
                    "          US 'super-heavy' - 2700 lbs \n\nEnter weight of shell: \n\n\n"
                    "You may use gun length",
                    "     Muzzle velocity = 2500 fps \n\n\n",
                    "     Muzzle energy = 355.9 megajoules = 131136.1 foot-tons \n\n",
                    "     Relative muzzle energy: 1.00 \n\n\n\nType any character to continue: "},
                   {"Estimated length", "Typical muzzle velocities"}},
        DesignCase{"ImperialVelocityMethod",
                   &imperial,
                   "12\n850\nn\n2850\n\n0.8\n",
                   12.0f,
                   850.0f,
                   868.90247f,
                   false,
                   48.860538f,
                   0.96973038f,
                   145.58594f,
                   1.25f,
                   {"Enter muzzle velocity (feet per second): \n\n",
                    "          20th c. 'fast': 2850 fps \n\n",
                    "     Relative muzzle energy: 0.97 \n\n"
                    "     Estimated length: 49 calibers \n\n\n"},
                   {"Muzzle velocity = "}},
        // The metric build takes centimetres, kilograms and m/s; the weight becomes pounds at
        // the pause, after the energies were worked out from kilograms.
        DesignCase{"MetricLengthMethod",
                   &metric,
                   "40.64\n1225\nY\n50\n\n1.0\n",
                   16.0f,
                   2699.8999f,
                   762.23566f,
                   true,
                   50.0f,
                   1.0f,
                   355.86447f,
                   1.0f,
                   {"Enter caliber of gun (cm): \n", "          World War II     - 1005 kg \n",
                    "          US 'super-heavy' - 1229 kg \n\nEnter weight of shell: \n\n"
                    "You may",
                    "     Muzzle velocity = 762 m/s \n\n\n"},
                   {"Estimated length", "lbs"}},
        DesignCase{"MetricVelocityMethod",
                   &metric,
                   "30.48\n385\nn\n870\n\n1.0\n",
                   12.0f,
                   848.54f,
                   870.0f,
                   false,
                   48.890064f,
                   0.97051179f,
                   145.70325f,
                   1.0f,
                   {"Enter muzzle velocity (meters per second): \n\n",
                    "          20th c. 'fast': 870 m/s \n\n", "megajoules = 53691.6 foot-tons",
                    "     Estimated length: 49 calibers \n\n\n"},
                   {}},
        // 8-inch gun, 100 lb: below 512 / 3 pounds, so no length method and no key is asked.
        DesignCase{"EarlyGun",
                   &imperial,
                   "8\n100\n1300\n\n0.5\n",
                   8.0f,
                   100.0f,
                   396.34146f,
                   false,
                   7.5291696f,
                   0.080112956f,
                   3.5636694f,
                   2.0f,
                   {"Enter weight of shell: \n\n\n\n\n"
                    "     Note: Sim model understates length of early guns; \n"
                    "           gun length specification model not offered. \n\n"
                    "     Typical muzzle velocities: \n\n",
                    "Muzzle energy = 3.564 megajoules = 1313.2 foot-tons"},
                   {"You may use"}}),
    [](const ::testing::TestParamInfo<DesignCase>& info) { return info.param.name; });

// Zero and negative divisors are refused and asked again; the rest goes on as typed.
TEST(GunDesignDialogue, RefusesValuesThatLaterStepsDivideBy) {
    // 0 and -16 are refused before 16 is taken, 0 before 2700, -1 before 2500, and 0 and -2 before
    // 1.0. The blank line after 2500 answers the pause.
    common::ScriptedConsole sc("0\n-16\n16\n0\n2700\nn\n-1\n2500\n\n0\n-2\n1.0\n");
    GunDesign gun;
    enter_gun_data(sc.con, imperial, gun);
    EXPECT_FLOAT_EQ(gun.caliber_in, 16.0f);
    EXPECT_FLOAT_EQ(gun.shell_weight_lb, 2700.0f);
    // The typed feet per second are divided by 3.28 to reach the stored unit: 2500 / 3.28 is about
    // 762.2 m/s.
    EXPECT_FLOAT_EQ(gun.muzzle_velocity_ms, 2500.0f / 3.28f);
    EXPECT_FLOAT_EQ(gun.form_drag_factor, 1.0f);
    std::string out = sc.output();
    std::string refusal(common::positive_value_refusal);
    // Two bad answers must give exactly two refusals, each followed at once by the same prompt;
    // the newline after the third prompt shows that 16 was accepted.
    EXPECT_NE(
        out.find("Enter caliber of gun (inches): " + refusal +
                 "Enter caliber of gun (inches): " + refusal + "Enter caliber of gun (inches): \n"),
        std::string::npos);
    EXPECT_NE(out.find("Enter weight of shell: " + refusal + "Enter weight of shell: \n"),
              std::string::npos);
    EXPECT_NE(out.find("(feet per second): " + refusal + "Enter muzzle velocity"),
              std::string::npos);
    EXPECT_NE(out.find("Enter shellform factor: " + refusal + "Enter shellform factor: " + refusal +
                       "Enter shellform factor: \n\n"),
              std::string::npos);
}

// 1e-45 cm is the smallest positive single-precision size; divided by 2.54 it rounds to 0 inches,
// which every later caliber formula would divide by: it is refused like a typed 0.
TEST(GunDesignDialogue, RefusesACaliberThatVanishesInInches) {
    // After the refusal 40.64 cm is taken, and 40.64 / 2.54 = 16 inches.
    common::ScriptedConsole sc("1e-45\n40.64\n1225\ny\n50\n\n1.0\n");
    GunDesign gun;
    enter_gun_data(sc.con, metric, gun);
    EXPECT_FLOAT_EQ(gun.caliber_in, 16.0f);
    std::string refusal(common::positive_value_refusal);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: nothing may be printed before the first prompt.
    EXPECT_EQ(sc.output().rfind("\n\nEnter caliber of gun (cm): " + refusal +
                                    "Enter caliber of gun (cm): \n     Typical range",
                                0),
              0u);
    // A refusal belongs to the normal output; the error stream stays empty, which also shows that
    // no later formula met a zero caliber.
    EXPECT_EQ(sc.errors(), "");
}

// A second design that answers the shellform prompt without a number keeps the factor of the
// first: the prompt reads into the drag factor, which is inverted back.
TEST(GunDesignDialogue, ShellformWithoutANumberKeepsTheOldFactor) {
    // The first design stores 1 / 0.8 = 1.25 and is turned down with q. In the second, "none"
    // leaves 1.25 in place, and inverting it gives the 0.8 expected below.
    common::ScriptedConsole sc("16\n2700\ny\n50\n\n0.8\nq\n16\n2700\ny\n50\n\nnone\ny\n");
    GunDesign gun;
    run_gun_design(sc.con, imperial, gun);
    EXPECT_FLOAT_EQ(gun.form_drag_factor, 0.8f);
    // Unlike a refused zero, an answer without a number is reported on the error stream and is not
    // asked again.
    EXPECT_NE(sc.errors().find("holds no number"), std::string::npos);
    // Any key but y at the acceptance prompt must lead straight back to the caliber prompt.
    EXPECT_NE(sc.output().find("If design is acceptable, enter 'y' \n"
                               "     (Any other for new gun stats): \n\nEnter caliber"),
              std::string::npos);
}

}  // namespace
}  // namespace gun_ballistics
