/*
 * Runs assess_design from start to end on two ready-made designs, with a scripted console in place
 * of the user. The script answers the prompts in the order they appear: freeboard in metres, an
 * empty line for the pause, then the steadiness percentage. Each test compares the whole printed
 * text and then the figures left in the design, which hold more digits than the printout and
 * include some that are not printed.
 */
#include "warship/assessment.h"

#include <gtest/gtest.h>

#include <string>

#include "common/scripted_console.h"
#include "warship/assessment_test_designs.h"

namespace warship {
namespace {

// The prompts that both designs meet are kept once and joined into each expected text. Spelling,
// trailing spaces and blank lines all count, because the output is compared as one string.
const char* const freeboard_text =
    "     Freeboard may be modified; higher freeboard improves \n"
    "     longitudinal hull strength and seakeeping ability, \n"
    "     but reduces stability and cross-sectional hull strength -- \n\n"
    "     Enter desired average freeboard: \n\n";

// Printed after the hull verdict; the empty line in each script answers it.
const char* const pause_text =
    "Type any key to continue: \n\n\n"
    "          ++++++++++++++++++++++++++++++ \n\n";

const char* const steadiness_text =
    "     Designers may choose to optimize steadiness as a gun platform, \n"
    "          at the cost of reserve bouyancy when damaged; steady ships \n"
    "          (with a slow roll) are better gun platforms but have a \n"
    "          reduced margin of stability. \n\n"
    "     Select optimization on a percentage scale, where 100 pct \n"
    "          means maximum emphasis on steadiness, and 0 pct means \n"
    "          maximum emphasis on reserve bouyancy -- \n\n"
    "     Caution: high steadiness may not be attainable without \n"
    "          severe loss of margin of stability! \n\n"
    "     Low steadiness may reduce sea qualities (performance as seaboat). \n\n"
    "     Enter steadiness optimization, as percentage: \n\n\n"
    "          ++++++++++++++++++++++++++++++ \n\n";

// Every figure below was worked out from the formulas with single-precision stores in a small
// model apart from this code.
TEST(AssessDesign, WeakHulledBattleshipFromStartToEnd) {
    ShipDesign d = make_battleship();
    // Five metres of freeboard, a bare return at the pause and 50 percent steadiness. A missing or
    // extra line would shift the answers that follow to the wrong prompts.
    common::ScriptedConsole sc("5\n\n50\n");
    assess_design(sc.con, d);
    // The first piece is wrapped in a string because two character pointers cannot be joined with
    // a plus sign.
    std::string expected =
        std::string(
            "     Relative volume taken up by magazines \n"
            "          and engineering spaces: 119 percent \n\n"
            "          Cramped; poor compartmentation \n\n"
            "          Main belt does not fully protect magazines \n"
            "               and engineering spaces \n\n"
            "Estimated average freeboard: 4.62 m \n\n") +
        freeboard_text +
        "\n"
        "     Accommodation and working space, 171 percent \n\n"
        "          Roomy accommodation \n\n"
        "     Cross-sectional hull strength factor: 0.29 \n"
        "     Longitudinal hull strength factor: 0.89 \n"
        "          (for 5.00 m average freeboard) \n\n"
        "     Composite hull strength factor: 0.32 \n\n"
        "DESIGN FAILURE !!  Hull structure insufficient to carry required loads! \n\n"
        "Accurate gunfire impossible due to hull strain when guns are fired \n\n" +
        pause_text +
        "     Relative stability, 0.98 \n"
        "     Relative performance as a seaboat, 1.31 \n\n"
        "          Good sea boat \n\n\n" +
        steadiness_text +
        "     Margin of stability is affected by chosen steadiness option; \n"
        "          new relative stability, 0.98 \n\n"
        "          Caution: low stability; excessive risk of capsizing \n\n"
        "     Steadiness is affected by ship's quality as a seaboat; \n"
        "          effective steadiness is 66 percent \n\n\n"
        "     Adjusted performance as a seaboat, 1.31 \n\n"
        "          Good sea boat \n\n\n"
        "     Relative recoil effect (rocking) from firing to beam, 0.90\n\n"
        "          Weight of shellfire needed to sink: \n"
        "                    1091 kg = 2.8 x 30.5-cm shells \n\n"
        "          Torpedo hits needed to sink: 1.1 \n\n";
    EXPECT_EQ(sc.output(), expected);
    EXPECT_EQ(sc.errors(), "");

    // Printed as 119 percent. Its inverse, 0.84, lies between 0.5 and 0.9, which gives the cramped
    // remark on compartmentation.
    EXPECT_FLOAT_EQ(d.magazine_volume_ratio, 1.1948096f);
    // The estimate in feet, shown as 4.62 m. It depends on the displacement alone, so the
    // freeboard entered afterwards leaves it as it was.
    EXPECT_FLOAT_EQ(d.estimated_freeboard_ft, 15.142976f);
    // The 5 m from the script, held in feet.
    EXPECT_FLOAT_EQ(d.freeboard_ft, 16.4f);
    EXPECT_FLOAT_EQ(d.chosen_freeboard_ft, 16.4f);
    EXPECT_FLOAT_EQ(d.battery_armor_weight, 1517.172f);
    EXPECT_FLOAT_EQ(d.armor_weight, 4117.1719f);
    EXPECT_FLOAT_EQ(d.hull_weight, 2489.9531f);
    EXPECT_FLOAT_EQ(d.accommodation_ratio, 1.7143465f);
    // Not printed, so this is its only check. It feeds the cross strength below.
    EXPECT_FLOAT_EQ(d.structure_weight_psf, 59.083633f);
    EXPECT_FLOAT_EQ(d.cross_strength, 0.289927f);
    EXPECT_FLOAT_EQ(d.longitudinal_strength, 0.894345f);
    // The cross strength is the weaker, so the composite is 0.2899 x (0.8943 / 0.2899)^0.1 =
    // 0.3245. That is under 0.5, in line with the design failure in the text.
    EXPECT_FLOAT_EQ(d.composite_strength, 0.3244967f);
    EXPECT_FLOAT_EQ(d.stability, 0.9776501f);
    EXPECT_FLOAT_EQ(d.seaboat_quality, 1.313127f);
    // The chosen 50 percent times the seaboat quality of 1.313127, which the text shows as 66
    // percent.
    EXPECT_FLOAT_EQ(d.steadiness_pct, 65.65635f);
    EXPECT_FLOAT_EQ(d.metacentric_height_ft, 3.4177859f);
    EXPECT_FLOAT_EQ(d.recoil_rocking, 0.8992709f);
    // In pounds, while the text gives kilograms: 2400.5 / 2.2 = 1091.
    EXPECT_FLOAT_EQ(d.shellfire_to_sink_lb, 2400.5159f);
    EXPECT_FLOAT_EQ(d.torpedo_hits_to_sink, 1.1018081f);

    const DesignFlags& f = d.flags;
    EXPECT_TRUE(f.remarks_present);
    EXPECT_TRUE(f.hull_fails_loads);
    EXPECT_TRUE(f.low_stability);
    // These six share one assertion, so a failure does not tell which was set. The flag for guns
    // that cannot be carried stays clear although the text calls accurate gunfire impossible.
    EXPECT_FALSE(f.hull_strained || f.cannot_carry_guns || f.sinks_from_armor || f.capsizes ||
                 f.unseaworthy || f.end_on_fire_only);
}

// Takes the branches that the battleship misses: a hull that is strained but does not fail, an
// excellent sea boat, and a steadiness choice high enough to cost stability and reach the upper
// limit.
TEST(AssessDesign, StrainedCruiserWithBulkheadFromStartToEnd) {
    ShipDesign d = make_cruiser();
    // Six metres of freeboard, the return for the pause and 80 percent steadiness.
    common::ScriptedConsole sc("6\n\n80\n");
    assess_design(sc.con, d);
    std::string expected = std::string(
                               "     Relative volume taken up by magazines \n"
                               "          and engineering spaces: 89 percent \n\n"
                               "Estimated average freeboard: 4.62 m \n\n") +
                           freeboard_text +
                           "\n"
                           "     Accommodation and working space, 206 percent \n\n"
                           "          Roomy accommodation \n\n"
                           "     Cross-sectional hull strength factor: 0.82 \n"
                           "     Longitudinal hull strength factor: 2.34 \n"
                           "          (for 6.00 m average freeboard) \n\n"
                           "     Composite hull strength factor: 0.92 \n\n"
                           "WARNING:  Hull structure strained by open sea conditions! \n"
                           "     (Advisable for light fast combatants only) \n\n" +
                           pause_text +
                           "     Relative stability, 1.12 \n"
                           "     Relative performance as a seaboat, 1.77 \n\n"
                           "          Excellent sea boat \n\n\n" +
                           steadiness_text +
                           "     Margin of stability is affected by chosen steadiness option; \n"
                           "          new relative stability, 0.90 \n\n"
                           "          Caution: low stability; excessive risk of capsizing \n\n"
                           "     Steadiness is affected by ship's quality as a seaboat; \n"
                           "          effective steadiness is 100 percent \n\n"
                           "          Steady gun platform \n\n\n"
                           "     Adjusted performance as a seaboat, 1.77 \n\n"
                           "          Excellent sea boat \n\n\n"
                           "     Relative recoil effect (rocking) from firing to beam, 0.53\n\n"
                           "          Weight of shellfire needed to sink: \n"
                           "                    3885 kg = 9.9 x 30.5-cm shells \n\n"
                           "          Torpedo hits needed to sink: 1.6 \n\n";
    EXPECT_EQ(sc.output(), expected);
    // Its inverse is 1.12, between the limits of 0.9 and 1.2, so the text has no remark on
    // compartmentation.
    EXPECT_FLOAT_EQ(d.magazine_volume_ratio, 0.89265716f);
    // The value after the steadiness choice: 80 percent brings the printed 1.12 down to 0.90, and
    // the caution on low stability follows.
    EXPECT_FLOAT_EQ(d.stability, 0.89709014f);
    // Held at 100: 80 percent times a seaboat quality of 1.77 would come to about 142.
    EXPECT_FLOAT_EQ(d.steadiness_pct, 100.0f);
    EXPECT_FLOAT_EQ(d.shellfire_to_sink_lb, 8547.749f);
    EXPECT_FLOAT_EQ(d.torpedo_hits_to_sink, 1.628832f);
    // A composite of 0.92 is below 1.0 but not below 0.5, so the hull counts as strained and the
    // failure flag stays clear.
    EXPECT_TRUE(d.flags.hull_strained);
    EXPECT_FALSE(d.flags.hull_fails_loads);
    // The belt extent below 1.0 opens the remarks before any figure.
    EXPECT_TRUE(d.flags.remarks_present);
}

}  // namespace
}  // namespace warship
