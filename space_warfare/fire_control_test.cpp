/*
 * Drives the whole fire control generator with typed answers and compares the printed text, then
 * checks the magnitude functions directly. Each script must answer the questions in the order the
 * dialogue asks them, and some answers remove a later question: a power of zero skips the exhaust
 * velocity, and refusing the hit estimate skips the accuracy. The scripted runs share the closing
 * text, which shows that the generator reached its repeat question. The limit cases give inputs
 * that cannot be computed and look for the caution in place of the remaining figures.
 */
#include "space_warfare/fire_control.h"

#include <gtest/gtest.h>

#include <sstream>

#include "space_warfare/scripted_run.h"

namespace space_warfare {
namespace {

// The exit line comes from fire_control_frame and the repeat question from run_generator, so a
// change to either text shows up here.
const std::string closing =
    "Type 'x' to exit fire control specification sequence \n"
    "          (any other character to repeat): \n\n";

// Repeats the table from print_detection word for word; the two must be changed together.
const std::string comparison_table =
    "          Comparison points: \n\n"
    "               Sun:                          -27 \n"
    "               Full Moon:                    -12 \n"
    "               Bright stars:                   0 \n"
    "               Faintest naked-eye stars:      +6 \n"
    "               Limit of 10-inch telescope:   +14 \n\n\n";

// A 1500-ton target estimated from its mass (38.5 m), at 1000 km.
const char* const near_target = "n\nn\n1000\nn\n1500\nn\n";

// Follows one run from title to exit. After near_target, 0 selects hull radiation, y asks for the
// hit estimate, 20 is the accuracy in seconds of arc and x leaves, which is why the result is 0.
TEST(FireControl, HullRadiatingTargetWorkedRun) {
    const ScriptedRun run =
        run_scripted(run_fire_control_generator, std::string(near_target) + "0\ny\n20\nx\n");
    EXPECT_EQ(run.result, 0);
    // Listed as separate fragments so that the questions of the diameter dialogue need not be
    // spelled out. From the power question to the closing it is one fragment, so each line break
    // there counts as well.
    EXPECT_TRUE(prints_in_order(
        run.output, {"\n\n\n          Scan / track / fire control specification generator: \n\n\n"
                     "For brief remarks on fire control, etc., enter 'y': \n\n\n"
                     "If distance to target is greater than a million kilometers, enter 'y': \n\n"
                     "Enter distance to target (km): \n\n"
                     "To enter dimensions of target",
                     "     (or average cross section): 38.5 meters \n\n\n"
                     "Enter power output of target (gigawatts): \n"
                     "          Target treated as radiating at hull \n"
                     "          temperature of 300 K (about room temperature) \n\n"
                     "     Power flux measurable at detector, 1.48 x 10^-7 watts/meter^2 \n\n"
                     "     Apparent bolometric magnitude of target (all wavelengths): -1.9 \n\n"
                     "     Faintest apparent magnitude of target in visible light: +9.1 \n\n"
                     "\n" +
                         comparison_table +
                         "To determine hitting probability, enter 'y' \n"
                         "     (not applicable to guided missiles): \n\n\n"
                         "Enter accuracy of weapon (seconds of arc) \n"
                         "     (Note: a lower value indicates greater accuracy): \n"
                         "     Light lag time to target is 0.003 seconds \n\n"
                         "     Angular size of target is 7.9 arc seconds \n\n"
                         "     Average shots needed for one hit, 6.35\n\n"
                         "\n" +
                         closing}));
    // Nothing may reach the error stream that is handed to the checked logarithm and power.
    EXPECT_EQ(run.errors, "");
}

struct FireCase {
    const char* name;
    // All answers of the run, one per line, starting with the offer of notes and ending with the
    // exit key.
    std::string script;
    // Fragments expected in this order; text between them is left open.
    std::vector<std::string> lines;
};

// The cases sit on both sides of the choices in the dialogue. A distance of 3 million km is
// exactly 10 seconds of light, while 2,999,000 km is 9.997. A 10 m target at 0.5 km spans 0.01 /
// 0.5 * 57.3, or 1.1 degrees, and at 10 km 0.0573 degrees, or 3.4 minutes of arc. The far target
// spans 0.0794 milliarcseconds; an accuracy of 0.001 arc seconds is 12.6 times that, and the
// square is 158.76 shots.
const FireCase fire_cases[] = {
    {"accurate weapon hits every time",
     std::string(near_target) + "0\nY\n1\nx\n",
     {"Angular size of target is 7.9 arc seconds \n\n"
      "     All shots of specified accuracy will hit \n\n\n" +
      closing}},
    {"no hit estimate",
     std::string(near_target) + "0\nn\nx\n",
     {"     (not applicable to guided missiles): \n\n\n"
      "     Light lag time to target is 0.003 seconds \n\n"
      "     Angular size of target is 7.9 arc seconds \n\n\n" +
      closing}},
    {"light lag of ten seconds goes through the duration printer",
     "n\ny\n3\nn\n1500\nn\n0\nn\nx\n",
     {"Enter distance to target, in millions of kilometers: \n\n",
      "     Light lag time to target is 10 seconds \n\n"
      "     Angular size of target is 2.645 milliarcseconds \n\n"}},
    {"just under ten seconds",
     "n\nn\n2999000\nn\n1500\nn\n0\nn\nx\n",
     {"     Light lag time to target is 9.997 seconds \n\n"}},
    {"exhaust of exactly 10 km/s adds nothing",
     std::string(near_target) + "5\n10\nn\nx\n",
     {"Enter exhaust velocity (km/sec): \n\n"
      "     Power flux measurable at detector, 3.98 x 10^-4 watts/meter^2 \n\n"
      "     Apparent bolometric magnitude of target (all wavelengths): -10.5 \n\n"
      "     Faintest apparent magnitude of target in visible light: -10.5 \n\n"
      "          (May be much closer to total energy output) \n\n" +
      comparison_table}},
    {"far target in minutes of light and many shots",
     "n\ny\n100\nn\n1500\nn\n1000\n100\ny\n0.001\nx\n",
     {"Apparent bolometric magnitude of target (all wavelengths): +8.7 \n\n",
      "in visible light: +13.7 \n\n          (May be much closer",
      "     Light lag time to target is 5.6 minutes \n\n"
      "     Angular size of target is 0.079 milliarcseconds \n\n"
      "     Average shots needed for one hit, 158.76\n\n"}},
    {"large angle in degrees and minutes",
     "n\nn\n0.5\ny\n10\n10\nn\n1\n1\nn\nx\n",
     {"     Angular size of target is 1.1 degrees \n\n"}},
    {"angle in minutes of arc",
     "n\nn\n10\ny\n10\n10\nn\n1\n1\nn\nx\n",
     {"     Angular size of target is 3.4 minutes of arc \n\n"}},
};

TEST(FireControl, DistancesAnglesAndShots) {
    for (const FireCase& c : fire_cases) {
        const ScriptedRun run = run_scripted(run_fire_control_generator, c.script);
        EXPECT_TRUE(prints_in_order(run.output, c.lines)) << c.name;
        // Checked for all cases, since several of them do not list the closing among their own
        // fragments.
        EXPECT_TRUE(prints(run.output, closing)) << c.name;
        EXPECT_EQ(run.errors, "") << c.name;
    }
}

struct LimitCase {
    const char* name;
    std::string script;
    // The last text printed before the stop, which pins down how far the dialogue got.
    std::string before;
    const char* caution;
};

// Each input reaches a different stop, or the same stop by another route, and the run must still
// end normally.
TEST(FireControl, LimitsEndInACautionAndTheRepeatQuestion) {
    // Where a run stops decides how many answers its script needs. Zero distance stops at the
    // power flux, before any detection text. Negative power still prints a flux and stops at the
    // bolometric magnitude. A zero diameter with zero power radiates nothing, so the flux prints
    // as 0.00 and the magnitude then stops. A bad exhaust velocity stops one step later, after the
    // bolometric magnitude. Zero angular size stops last, once an accuracy above zero has to be
    // divided by it.
    const LimitCase cases[] = {
        {"zero distance", "n\nn\n0\nn\n1500\nn\n0\nx\n",
         "temperature of 300 K (about room temperature) \n\n",
         "     CAUTION: Zero target distance; results cannot be computed \n\n"},
        {"negative power", std::string(near_target) + "-5\n10\nx\n", "watts/meter^2 \n\n",
         "     CAUTION: Negative target power; results cannot be computed \n\n"},
        {"zero diameter radiates nothing", "n\nn\n1000\nn\n0\nn\n0\nx\n",
         "     Power flux measurable at detector, 0.00 watts/meter^2 \n\n",
         "     CAUTION: Zero radiated power; results cannot be computed \n\n"},
        {"zero exhaust velocity", std::string(near_target) + "5\n0\nx\n",
         "(all wavelengths): -10.5 \n\n",
         "     CAUTION: Zero or negative exhaust velocity; results cannot be computed \n\n"},
        {"negative exhaust velocity", std::string(near_target) + "5\n-3\nx\n",
         "(all wavelengths): -10.5 \n\n",
         "     CAUTION: Zero or negative exhaust velocity; results cannot be computed \n\n"},
        {"zero angular size with a hit estimate", "n\nn\n1000\nn\n0\nn\n5\n20\ny\n1\nx\n",
         "     Angular size of target is 0.000 milliarcseconds \n\n",
         "     CAUTION: Zero angular size; results cannot be computed \n\n"},
    };
    for (const LimitCase& c : cases) {
        const ScriptedRun run = run_scripted(run_fire_control_generator, c.script);
        // The three texts are joined without a gap, so nothing may be printed between the last
        // figure, the caution and the exit line.
        EXPECT_TRUE(prints(run.output, c.before + c.caution + closing)) << c.name << run.output;
        // The x is read by the repeat question, which shows that the stop itself consumes no
        // answer.
        EXPECT_EQ(run.result, 0) << c.name;
    }
}

// The accuracy typed here is 0, so 0 <= 0 takes the certain-hit branch and the division by the
// zero angle is not reached. The same target with an accuracy of 1 ends in a caution.
TEST(FireControl, ZeroAngularSizeWithoutAHitEstimateIsNoLimit) {
    const ScriptedRun run =
        run_scripted(run_fire_control_generator, "n\nn\n1000\nn\n0\nn\n5\n20\ny\n0\nx\n");
    EXPECT_TRUE(prints(run.output,
                       "     Angular size of target is 0.000 milliarcseconds \n\n"
                       "     All shots of specified accuracy will hit \n\n\n"));
}

TEST(FireControl, SignedMagnitudes) {
    EXPECT_EQ(signed_magnitude_text(0.0f), "0.0 \n\n");
    EXPECT_EQ(signed_magnitude_text(9.16f), "+9.2 \n\n");
    EXPECT_EQ(signed_magnitude_text(-1.93f), "-1.9 \n\n");
    // The value is above zero although it rounds to 0.0, so the plus stays.
    EXPECT_EQ(signed_magnitude_text(0.01f), "+0.0 \n\n");
}

// Calls the formulas without the dialogue, with inputs whose results can be worked out by hand.
TEST(FireControl, MagnitudeFormulas) {
    std::ostringstream err;
    // Radius 19.237 m: 4e-7 * 370.06 * 12.56 is 0.0018592.
    EXPECT_NEAR(compute_hull_radiation_gw(38.474079f), 0.0018592f, 1e-7);
    // The Sun's output at one astronomical unit.
    EXPECT_NEAR(compute_bolometric_magnitude(3.9e17f, 150000000.0f, err), -26.85f, 1e-5);
    // One factor of ten above 10 km/s: 2.5 * log10(10^2) is 5.
    EXPECT_NEAR(compute_visual_magnitude(0.0f, 100.0f, err), 5.0f, 1e-6);
    // One factor of ten below 10 km/s: 2.5 * log10(10^5) is 12.5.
    EXPECT_NEAR(compute_visual_magnitude(0.0f, 1.0f, err), 12.5f, 1e-6);
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace space_warfare
