/*
 * Runs the whole assessment on ready-made battleship and cruiser designs, changing a few fields to
 * reach one limit or verdict at a time. Most tests go through run_assessment, which feeds the
 * answers, rejects output holding "nan" or "inf" and returns the text. The design is changed in
 * place, so a test can check the printed verdict, the stored figure and the flag against each
 * other. For the same reason a second run on one design starts from shifted weights, unless the
 * test restores them or builds a new design.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/scripted_console.h"
#include "warship/assessment.h"
#include "warship/assessment_test_designs.h"

namespace warship {
namespace {

// The usual script has three lines: freeboard in metres, an empty line for the pause, then the
// steadiness in percent.
std::string run_assessment(ShipDesign& d, const std::string& script) {
    common::ScriptedConsole sc(script);
    assess_design(sc.con, d);
    EXPECT_EQ(sc.output().find("nan"), std::string::npos);
    EXPECT_EQ(sc.output().find("inf"), std::string::npos);
    return sc.output();
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A quarter of 16384 is 4096, so a displacement of 4000 fails and 4096 just passes. In the third
// row 8343 / 4 is well below 10000, and only the armour of 12000 is too much. The last row fails
// both checks.
TEST(AssessDesign, DisplacementFailuresComeFirstAndTheAssessmentGoesOn) {
    const std::string lacks = "DESIGN FAILURE !!  Ship lacks displacement to carry armament! \n\n";
    const std::string sinks = "DESIGN FAILURE !!  Ship will sink from weight of armor! \n\n";
    struct Case {
        float displacement, broadside_lb, armor_weight;
        bool cannot_carry, will_sink;
    } cases[] = {
        {4000, 16384, 1000, true, false},  // 8 x 16-inch guns: 4000 below 4096
        {4096, 16384, 1000, false, false},
        {10000, 8343, 12000, false, true},
        {4000, 16384, 12000, true, true},
    };
    for (const Case& c : cases) {
        ShipDesign d = make_battleship();
        d.hull.normal_displacement = c.displacement;
        d.broadside_lb = c.broadside_lb;
        d.armor_weight = c.armor_weight;
        std::string out = run_assessment(d, "5\n\n50\n");
        // Built from the very start of the output up to the first magazine line, so it fixes the
        // order of the two failures and also shows that nothing else is printed before or between
        // them.
        std::string expected = (c.cannot_carry ? lacks : "") + (c.will_sink ? sinks : "") +
                               "     Relative volume taken up by magazines \n";
        EXPECT_EQ(out.substr(0, expected.size()), expected) << c.displacement;
        // This line comes near the end of the report, which shows that a failed design is still
        // assessed to the finish.
        EXPECT_TRUE(contains(out, "Torpedo hits needed to sink: ")) << c.displacement;
        EXPECT_EQ(d.flags.cannot_carry_guns, c.cannot_carry) << c.displacement;
        EXPECT_EQ(d.flags.sinks_from_armor, c.will_sink) << c.displacement;
    }
}

// The first three answers come to less than 0.1 ft and are raised to it; 0.02 m, for example, is
// 0.066 ft. At 0.05 m the answer is 0.164 ft and is kept. The estimate of 15.143 ft divided by
// 3.28 is shown as 4.62 m.
TEST(AssessDesign, TypedFreeboardLimits) {
    struct Case {
        const char* typed;
        float freeboard_ft;
        const char* shown;
    } cases[] = {
        {"0", 0.1f, "(for 0.03 m average freeboard)"},
        {"-3", 0.1f, "(for 0.03 m average freeboard)"},
        {"0.02", 0.1f, "(for 0.03 m average freeboard)"},
        {"0.05", 0.164f, "(for 0.05 m average freeboard)"},
        // No number keeps the estimate.
        {"high", 15.142976f, "(for 4.62 m average freeboard)"},
    };
    for (const Case& c : cases) {
        ShipDesign d = make_battleship();
        std::string out = run_assessment(d, std::string(c.typed) + "\n\n50\n");
        // Allows a small tolerance because the estimate travels to metres and back in single
        // precision when no number is typed.
        EXPECT_NEAR(d.freeboard_ft, c.freeboard_ft, 1e-5) << c.typed;
        EXPECT_EQ(d.chosen_freeboard_ft, d.freeboard_ft) << c.typed;
        EXPECT_TRUE(contains(out, c.shown)) << c.typed;
    }
}

// The cycle puts the unadjusted battery armour back and recomputes the hull weight before each
// pass; the freeboard then moves the same weight again.
TEST(AssessDesign, SecondPassRecallsTheFreeboardOfTheFirst) {
    ShipDesign d = make_battleship();
    // Copied before the first run, since that run moves weight between the battery armour and the
    // hull.
    ShipDesign restored = d;
    run_assessment(d, "5\n\n50\n");
    float first_battery_armor = d.battery_armor_weight;
    d.battery_armor_weight = restored.battery_armor_weight;
    d.armor_weight = restored.armor_weight;
    d.hull_weight = restored.hull_weight;
    std::string out = run_assessment(d, "5\n\n50\n");
    EXPECT_TRUE(contains(out, "Estimated average freeboard: 4.62 m (previous test, 5.00 m) \n\n"));
    // Exact equality holds only because the three weights were put back. Without that the second
    // pass would shift armour that had already been shifted.
    EXPECT_EQ(d.battery_armor_weight, first_battery_armor);

    struct Case {
        float chosen_ft;
        // Negative and zero mean that no freeboard has been chosen yet, and a choice equal to the
        // estimate is not mentioned. Only 20 ft, which is 6.10 m, brings up the note.
        bool noted;
    } cases[] = {{-1.0f, false}, {0.0f, false}, {15.142976f, false}, {20.0f, true}};
    for (const Case& c : cases) {
        ShipDesign e = make_battleship();
        e.chosen_freeboard_ft = c.chosen_ft;
        out = run_assessment(e, "5\n\n50\n");
        // The two checks are opposites: either the line ends right after the estimate, or the
        // earlier choice follows it.
        EXPECT_EQ(contains(out, "Estimated average freeboard: 4.62 m \n\n"), !c.noted)
            << c.chosen_ft;
        EXPECT_EQ(contains(out, "(previous test, 6.10 m) \n\n"), c.noted) << c.chosen_ft;
    }
}

// Three hulls without main turrets, each differing from the one before in a single point. The year
// 1870 brings the bulwark note, and a raised casemate takes it away again.
TEST(AssessDesign, BroadsideIronclad) {
    const char* note =
        "     Freeboard is to upper deck, not including high bulwarks \n"
        "     of broadside or central battery ships \n\n"
        "     Freeboard may be modified; ";
    // Also without turrets, so the ironclad differs from it only in the year, and the ratios below
    // measure that alone.
    ShipDesign modern = make_battleship();
    modern.main_turrets = 0;
    ShipDesign ironclad = modern;
    ironclad.year_laid_down = 1870;
    ShipDesign casemate = ironclad;
    casemate.mounting.raised_casemate = true;
    EXPECT_FALSE(contains(run_assessment(modern, "5\n\n50\n"), note));
    // These runs also fill in the figures compared below, so they have to come before the ratios.
    EXPECT_TRUE(contains(run_assessment(ironclad, "5\n\n50\n"), note));
    EXPECT_FALSE(contains(run_assessment(casemate, "5\n\n50\n"), note));
    // Six more feet of space above the upper deck; an old hull is weaker.
    EXPECT_FLOAT_EQ(ironclad.accommodation_ratio / modern.accommodation_ratio,
                    (16.4f + 6.0f) / 16.4f);
    EXPECT_FLOAT_EQ(ironclad.cross_strength / modern.cross_strength, 0.7f);
    EXPECT_FLOAT_EQ(ironclad.longitudinal_strength / modern.longitudinal_strength, 0.7f);
    // The casemate ship loses the same 30 percent, so the weakness follows the year and not the
    // type of battery.
    EXPECT_FLOAT_EQ(casemate.cross_strength / modern.cross_strength, 0.7f);
}

// Steadiness is bought with stability: the answer 0 leaves 1.30, while 150 leaves exactly half of
// that, 0.65. The first ship keeps its stability but ends as an unseaworthy boat. The second is a
// good sea boat with a full 100 percent steadiness, but risks capsizing. So each row raises one
// flag and must leave the other down.
TEST(AssessDesign, SteadinessChoices) {
    struct Case {
        const char* typed;
        float stability;
        const char* lines;
        bool unseaworthy, low_stability;
    } cases[] = {
        {"0", 1.3035334f,
         "          new relative stability, 1.30 \n\n"
         "     Steadiness is affected by ship's quality as a seaboat; \n"
         "          effective steadiness is 0 percent \n\n"
         "          Not a steady gun platform \n\n\n"
         "     Adjusted performance as a seaboat, 0.00 \n\n"
         "          Caution: unseaworthy; very poor seaboat \n\n\n",
         true, false},
        {"150", 0.6517667f,
         "          new relative stability, 0.65 \n\n"
         "          Caution: low stability; excessive risk of capsizing \n\n"
         "     Steadiness is affected by ship's quality as a seaboat; \n"
         "          effective steadiness is 100 percent \n\n"
         "          Steady gun platform \n\n\n"
         "     Adjusted performance as a seaboat, 1.31 \n\n"
         "          Good sea boat \n\n\n",
         false, true},
    };
    for (const Case& c : cases) {
        ShipDesign d = make_battleship();
        std::string out = run_assessment(d, std::string("5\n\n") + c.typed + "\n");
        EXPECT_FLOAT_EQ(d.stability, c.stability) << c.typed;
        EXPECT_TRUE(contains(out, c.lines)) << c.typed << "\n" << out;
        EXPECT_EQ(d.flags.unseaworthy, c.unseaworthy) << c.typed;
        EXPECT_EQ(d.flags.low_stability, c.low_stability) << c.typed;
    }
}

// Twice the guns: the rocking is too much for broadside fire, and a quality of 1.11 falls below
// 1.0 once the effective steadiness is under 50.
TEST(AssessDesign, HeavyBroadsideRocksAndUnsteadyShipLosesQuality) {
    ShipDesign d = make_battleship();
    d.broadside_lb = 20000.0f;
    d.main_broadside_lb = 20000.0f;
    d.secondary_broadside_lb = 0.0f;
    d.third_broadside_lb = 0.0f;
    std::string out = run_assessment(d, "5\n\n40\n");
    EXPECT_TRUE(contains(out, "          Extremely cramped; lacks adequate compartmentation \n\n"));
    // The text runs straight on to the next paragraph, so 1.11 is shown without any rating line of
    // its own.
    EXPECT_TRUE(contains(out,
                         "     Relative performance as a seaboat, 1.11 \n\n\n"
                         "     Designers may choose"));
    // The 40 typed becomes an effective 44 percent, under the limit of 50, and the quality drops
    // from 1.11 to 0.99. That earns the "Poor" remark but, as the check below shows, not the
    // unseaworthy flag.
    EXPECT_TRUE(contains(out,
                         "          effective steadiness is 44 percent \n\n\n"
                         "     Adjusted performance as a seaboat, 0.99 \n\n"
                         "          Poor sea boat \n\n\n"));
    EXPECT_FALSE(d.flags.unseaworthy);

    // Starts again from a new design, because the first run has already altered weights and
    // freeboard.
    d = make_battleship();
    d.broadside_lb = 20000.0f;
    d.main_broadside_lb = 20000.0f;
    d.secondary_broadside_lb = 0.0f;
    d.third_broadside_lb = 0.0f;
    out = run_assessment(d, "5\n\n50\n");
    EXPECT_TRUE(contains(out,
                         "     Relative recoil effect (rocking) from firing to beam, 2.01\n\n"
                         "WARNING: heavy guns limited to end-on fire! \n\n"));
    EXPECT_TRUE(d.flags.end_on_fire_only);
}

// An overloaded design: the hull weight is negative, and so are the weight sum and strengths.
TEST(AssessDesign, OverloadedHullHasNothingLeft) {
    // Large enough to turn the composite strength negative. The figures that follow from it are
    // then held at zero instead of going negative themselves.
    ShipDesign d = make_battleship();
    d.hull_weight = -20000.0f;
    std::string out = run_assessment(d, "5\n\n50\n");
    EXPECT_LT(d.composite_strength, 0.0f);
    EXPECT_EQ(d.stability, 0.0f);
    EXPECT_EQ(d.seaboat_quality, 0.0f);
    EXPECT_EQ(d.steadiness_pct, 0.0f);
    // Not a computed rocking figure: the field is set to 2.0 while the recoil line is left out of
    // the report, which is checked below.
    EXPECT_EQ(d.recoil_rocking, 2.0f);
    EXPECT_EQ(d.shellfire_to_sink_lb, 0.0f);
    EXPECT_EQ(d.torpedo_hits_to_sink, 0.0f);
    const DesignFlags& f = d.flags;
    EXPECT_TRUE(f.hull_fails_loads && f.low_stability && f.capsizes && f.unseaworthy);
    EXPECT_FALSE(contains(out, "Relative recoil effect"));
    EXPECT_TRUE(contains(out, "DESIGN FAILURE !!  Ship will capsize! \n\n"));
    EXPECT_TRUE(contains(out, "0 kg = 0.0 x 30.5-cm shells \n\n"));
    EXPECT_TRUE(contains(out, "Torpedo hits needed to sink: 0.0 \n\n"));
}

// With a calibre of zero a shell weighs nothing, so the shellfire needed cannot be divided into
// shells. Only that count is replaced by a caution; the weight of shellfire to sink is still
// worked out and the torpedo figure still follows.
TEST(AssessDesign, GunlessHullCountsNoShells) {
    ShipDesign d = make_battleship();
    d.main_guns = 0;
    d.main_caliber_in = 0.0f;
    d.main_turrets = 0;
    d.broadside_lb = 0.0f;
    d.main_broadside_lb = 0.0f;
    d.secondary_broadside_lb = 0.0f;
    d.third_broadside_lb = 0.0f;
    d.armament_weight = 0.0f;
    // Uses the console directly instead of run_assessment, because the error stream is checked too
    // and must stay empty.
    common::ScriptedConsole sc("5\n\n50\n");
    assess_design(sc.con, d);
    EXPECT_TRUE(contains(sc.output(),
                         " kg \n     CAUTION: No main battery shell; shell count not computed \n\n"
                         "          Torpedo hits needed to sink: "));
    EXPECT_EQ(sc.errors(), "");
    EXPECT_GT(d.shellfire_to_sink_lb, 0.0f);
}

TEST(AssessDesign, LimitsOfTheDesignAreCautioned) {
    ShipDesign narrow = make_battleship();
    narrow.hull.beam_ft = 18.0f;
    narrow.bulkhead_in = 1.0f;
    // Searching backwards from position 0 can match only at the very start, so this asserts that
    // the caution is the first thing printed.
    EXPECT_EQ(run_assessment(narrow, "5\n\n50\n")
                  .rfind("     CAUTION: Beam too narrow for torpedo bulkhead; bulkhead not "
                         "counted \n\n     Relative volume",
                         0),
              0u);

    ShipDesign no_space = make_battleship();
    // Negative miscellaneous weights that cancel every other load in the magazine figure.
    no_space.fuel_ammo_stores = 1254.75f;
    no_space.broadside_lb = 0.0f;
    no_space.machinery_weight = 900.0f;
    no_space.fuel_weight = 0.0f;
    // Comes to -3954.75, which single precision holds exactly, as it does the other weights here.
    // That matters because the caution depends on a ratio of exactly zero, and a rounding
    // remainder would miss it.
    no_space.misc_weight = -(1254.75f + 2700.0f);
    std::string out = run_assessment(no_space, "5\n\n50\n");
    EXPECT_EQ(no_space.magazine_volume_ratio, 0.0f);
    EXPECT_TRUE(contains(out,
                         "and engineering spaces: 0 percent \n\n"
                         "     CAUTION: No magazine or engineering space; compartmentation not "
                         "rated \n\n"));
    EXPECT_TRUE(contains(out,
                         "     CAUTION: No magazine or engineering space; hits to sink not "
                         "computed \n\n"));
    EXPECT_EQ(no_space.torpedo_hits_to_sink, 0.0f);

    ShipDesign fixed = make_battleship();
    // Without a mounting factor neither stage of the freeboard adjustment can be computed, so the
    // battery armour must come out at its original 1500. The caution appears once, ahead of the
    // estimate.
    fixed.mount_factor = 0.0f;
    out = run_assessment(fixed, "5\n\n50\n");
    EXPECT_TRUE(contains(out,
                         "     CAUTION: Zero mounting factor; battery armor not adjusted for "
                         "freeboard \n\nEstimated average freeboard: "));
    EXPECT_EQ(fixed.battery_armor_weight, 1500.0f);
}

// The script is empty because the design is turned away before any question. The old stability and
// the capsize flag must not survive, while the cost option and the chosen freeboard, still at its
// initial -1, are inputs and stay.
TEST(AssessDesign, HullWithoutDimensionsIsNotAssessed) {
    ShipDesign d = make_battleship();
    d.hull.normal_displacement = 0.0f;
    d.stability = 1.5f;
    d.flags.capsizes = true;
    d.flags.include_cost = true;
    common::ScriptedConsole sc("");
    assess_design(sc.con, d);
    EXPECT_EQ(sc.output(), "     CAUTION: Zero or negative dimensions; design not assessed \n\n");
    EXPECT_EQ(d.stability, 0.0f);
    EXPECT_FALSE(d.flags.capsizes);
    EXPECT_TRUE(d.flags.include_cost);
    EXPECT_EQ(d.chosen_freeboard_ft, -1.0f);
}

TEST(AssessDesign, EveryPassOpensTheFlagsAfresh) {
    ShipDesign d = make_cruiser();
    // A reference into the design, so the checks after the run see the flags as that run left
    // them.
    DesignFlags& f = d.flags;
    f.cannot_carry_guns = f.sinks_from_armor = f.hull_fails_loads = f.capsizes = true;
    f.unseaworthy = f.end_on_fire_only = f.include_cost = true;
    run_assessment(d, "6\n\n80\n");
    EXPECT_FALSE(f.cannot_carry_guns || f.sinks_from_armor || f.hull_fails_loads || f.capsizes ||
                 f.unseaworthy || f.end_on_fire_only);
    // These two are earned in this pass: all verdict flags are lowered at the start, so they can
    // be up only if the assessment raised them again.
    EXPECT_TRUE(f.hull_strained && f.low_stability);
    EXPECT_TRUE(f.include_cost);
}

// Tries each freeboard with each steadiness on both designs, 72 runs in all. An answer of 1e38 m
// is 3.28e38 ft, just under the single-precision maximum of about 3.40e38, so almost any further
// multiplication in that precision would overflow. The "x" stands for an answer without a number.
TEST(AssessDesign, ExtremeAnswersStayFinite) {
    const char* const answers[] = {"1e38", "-1e38", "1e-38", "0", "999999", "x"};
    for (const char* freeboard : answers) {
        for (const char* steadiness : answers) {
            // Taken by value, so each run begins with an unaltered design.
            for (ShipDesign d : {make_battleship(), make_cruiser()}) {
                run_assessment(d, std::string(freeboard) + "\n\n" + steadiness + "\n");
                // Checks the stored fields as well, because a value that is not finite could stay
                // in the design without ever being printed.
                const float figures[] = {d.freeboard_ft,          d.magazine_volume_ratio,
                                         d.accommodation_ratio,   d.structure_weight_psf,
                                         d.cross_strength,        d.longitudinal_strength,
                                         d.composite_strength,    d.stability,
                                         d.seaboat_quality,       d.steadiness_pct,
                                         d.metacentric_height_ft, d.recoil_rocking,
                                         d.shellfire_to_sink_lb,  d.torpedo_hits_to_sink,
                                         d.battery_armor_weight,  d.hull_weight};
                for (float figure : figures) {
                    EXPECT_TRUE(std::isfinite(figure)) << freeboard << " " << steadiness;
                }
            }
        }
    }
}

}  // namespace
}  // namespace warship
