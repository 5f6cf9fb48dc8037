/*
 * Checks the sharpness formula, the hull figures and the hull dialogue against values worked out
 * by hand. The formula tests fill a HullForm directly, while the dialogue tests feed typed lines
 * through a ScriptedConsole and compare the output and the stored design. The dialogue scripts
 * answer name, length, beam, depth and block ratio in that order and end with an x at the cancel
 * question, so no rowing case starts.
 */
#include "galley/galley_hull_form.h"

#include <gtest/gtest.h>

#include "common/scripted_console.h"

namespace galley {
namespace {

// Ends with the block ratio prompt because the dialogue prints that straight after the guide,
// which lets a test append whatever must follow the answer.
const std::string guide =
    "\n\nBlock coefficient gives displacement relative to dimensions: \n\n"
    "     0.40 is a very fine, 'hollow' hull \n"
    "     0.52-0.55 for typical galley hulls \n"
    "     0.65 is a full or shallow-draft hull \n\n"
    "     Enter block ratio: ";
// The prompts stand side by side because the typed answers and their line ends do not appear in
// the scripted output.
const std::string dimension_prompts = "     Enter length:      Enter beam:      Enter depth: ";
const std::string cancel_question = "     To cancel this design, type 'x'; any other to proceed: ";

// Draught and displacement stay zero, which is enough for the sharpness. A test of the other
// figures must set them itself.
common::HullForm hull_of(float length_ft, float beam_ft, float block_coefficient) {
    common::HullForm hull{};
    hull.length_ft = length_ft;
    hull.beam_ft = beam_ft;
    hull.block_coefficient = block_coefficient;
    return hull;
}

struct SharpnessCase {
    float length_ft;
    float beam_ft;
    float block_coefficient;
    float sharpness;
};

TEST(GalleySharpness, FollowsBeamRatioAndFullness) {
    // 0.375 x ((B / L) / 0.2)^0.2 x (Cb / 0.52)^0.333, by hand.
    const SharpnessCase cases[] = {
        {100.0f, 20.0f, 0.52f, 0.375f},      // a fifth of the length, typical fullness
        {100.0f, 10.0f, 0.52f, 0.3264565f},  // 0.375 x 0.5^0.2
        {100.0f, 25.0f, 0.6f, 0.4112525f},   // 0.375 x 1.25^0.2 x (0.6 / 0.52)^0.333
        {90.0f, 9.0f, 0.45f, 0.3111114f},    // narrow and fine: below the floor
    };
    for (const auto& c : cases) {
        std::ostringstream err;
        EXPECT_FLOAT_EQ(
            compute_galley_sharpness(hull_of(c.length_ft, c.beam_ft, c.block_coefficient), err),
            c.sharpness)
            << c.length_ft << " x " << c.beam_ft;
        EXPECT_EQ(err.str(), "");
    }
    // The reference hull must give 0.375 exactly, not just nearly. The float 0.52 is slightly off
    // the double 0.52, but the difference disappears when the result is rounded to single
    // precision.
    std::ostringstream err;
    EXPECT_EQ(compute_galley_sharpness(hull_of(100.0f, 20.0f, 0.52f), err), 0.375f);
}

TEST(GalleyHullFigures, WettedSurfaceWaveImmersionAndBurdens) {
    common::HullForm hull = hull_of(90.0f, 9.0f, 0.45f);
    hull.draught_ft = 3.0f;
    // Displacement and sharpness are set by hand because the function under test reads them from
    // the hull and does not derive them.
    hull.normal_displacement = 31.242857f;  // 90 x 9 x 3 / 35 x 0.45
    hull.sharpness_coefficient = 0.35f;
    std::ostringstream err;
    GalleyHullFigures f = compute_galley_hull_figures(hull, err);
    // 1.7 x 90 x 3 + 35 x D / 3
    EXPECT_FLOAT_EQ(f.wetted_surface_sq_ft, 823.5f);
    // D^0.6667 / 90 x 0.35
    EXPECT_NEAR(f.wave_coefficient, 0.0385812, 1e-6);
    // 90 x 9 x sqrt(0.45) / 35 / 12
    EXPECT_NEAR(f.tons_per_inch, 1.293725, 1e-6);
    // (90 - 6.75) x 9 x 3 / 100 and (90 - 5.4) x 9 x 4.5 / 94
    EXPECT_FLOAT_EQ(f.carpenters_burden, 22.4775f);
    // The draught of 3 plays no part in this burden; the 4.5 in the sum above is half the beam.
    EXPECT_FLOAT_EQ(f.custom_house_burden, 36.45f);
    EXPECT_EQ(err.str(), "");
}

struct ClampCase {
    const char* typed;
    float stored;
    const char* message;
};

TEST(GalleyHullDimensions, BlockRatioIsClamped) {
    const ClampCase cases[] = {
        {"0.9", 0.8f, "Over range; set to 0.8 \n"},
        {"0.8", 0.8f, ""},
        {"0.1", 0.2f, "Below range; set to 0.2 \n"},
        {"-3", 0.2f, "Below range; set to 0.2 \n"},
        {"0.2", 0.2f, ""},
        {"0.79", 0.79f, ""},
    };
    // The bounds 0.8 and 0.2 are tried themselves as well as values beyond them, since a typed
    // bound must stand without a message.
    for (const auto& c : cases) {
        common::ScriptedConsole sc(std::string("Test\n100\n12\n4\n") + c.typed + "\nx\n");
        GalleyDesign d{};
        enter_galley_hull_dimensions(sc.con, d, imperial);
        EXPECT_EQ(d.hull.block_coefficient, c.stored) << c.typed;
        // Joining guide, message and the next output line into one string also proves that nothing
        // is printed when the message is empty.
        std::string expected = guide + c.message + "\n     Sharpness coefficient";
        EXPECT_NE(sc.output().find(expected), std::string::npos) << c.typed;
    }
}

TEST(GalleyHullDimensions, ImperialDialogueUntilCancel) {
    // The capital X checks that cancelling works in either case, as the other scripts use a small
    // x.
    common::ScriptedConsole sc("Narrow boat\n90\n9\n3\n0.45\nX\n");
    GalleyDesign d{};
    enter_galley_hull_dimensions(sc.con, d, imperial);
    EXPECT_EQ(sc.output(),
              "\n\n     Enter ship name or type: \n\n     (All dimensions on waterline): \n\n" +
                  dimension_prompts + guide +
                  "\n     Sharpness coefficient = 0.31 -- reset to 0.35 minimum value \n\n\n"
                  "     (Type hull displacement, 31.2 tons) \n\n" +
                  cancel_question +
                  "\n\n          Cancelled (dimensions: 90 x 9.0 x 3.0; "
                  "0.45 block coefficient) \n\n");
    EXPECT_EQ(d.ship_name, "Narrow boat");
    // The computed sharpness is about 0.311, so the screen shows 0.31 while the design holds the
    // floor.
    EXPECT_EQ(d.hull.sharpness_coefficient, 0.35f);
    EXPECT_NEAR(d.hull.normal_displacement, 31.242857f, 1e-5);
}

TEST(GalleyHullDimensions, MetricTakesMetresAndShowsTonsAsTonnes) {
    common::ScriptedConsole sc("Liburna\n30\n4\n1.2\n0.55\nx\n");
    GalleyDesign d{};
    enter_galley_hull_dimensions(sc.con, d, metric);
    // 30 metres at 3.28 feet to the metre.
    EXPECT_FLOAT_EQ(d.hull.length_ft, 98.4f);
    EXPECT_FLOAT_EQ(d.hull.beam_ft, 13.12f);
    EXPECT_FLOAT_EQ(d.hull.draught_ft, 3.936f);
    // 98.4 x 13.12 x 3.936 / 35 x 0.55 long tons, under the word tonnes
    std::string out = sc.output();
    EXPECT_NE(out.find("(All dimensions in metres, on waterline): \n\n"), std::string::npos);
    // About 0.352 before rounding, just above the floor, so no reset message may follow.
    EXPECT_NE(out.find("     Sharpness coefficient = 0.35 \n\n\n"
                       "     (Type hull displacement, 79.9 tonnes) \n\n"),
              std::string::npos);
    // The cancelled dimensions come back in metres.
    EXPECT_NE(out.find("Cancelled (dimensions: 30 x 4.0 x 1.2; 0.55 block coefficient) \n\n"),
              std::string::npos);

    // The same hull typed in feet in the imperial build must give an identical displacement, which
    // shows that the unit affects the conversion and the wording but not the model.
    common::ScriptedConsole feet("Liburna\n98.4\n13.12\n3.936\n0.55\nx\n");
    GalleyDesign same{};
    enter_galley_hull_dimensions(feet.con, same, imperial);
    EXPECT_EQ(same.hull.normal_displacement, d.hull.normal_displacement);
    EXPECT_NE(feet.output().find("(Type hull displacement, 79.9 tons) \n\n"), std::string::npos);
}

TEST(GalleyHullDimensions, DimensionsOfZeroOrLessAreAskedAgain) {
    // The length is refused twice before 100 is accepted. The beam and depth share one line: the
    // beam prompt takes 20 and the 4 left over answers the depth prompt.
    common::ScriptedConsole sc("Test\n0\n-5\n100\n20 4\n0.52\nx\n");
    GalleyDesign d{};
    enter_galley_hull_dimensions(sc.con, d, imperial);
    EXPECT_EQ(d.hull.length_ft, 100.0f);
    EXPECT_EQ(d.hull.beam_ft, 20.0f);
    EXPECT_EQ(d.hull.draught_ft, 4.0f);
    const std::string refusal = "     The value must be greater than 0; please enter it again. \n";
    EXPECT_NE(sc.output().find("     Enter length: " + refusal + "     Enter length: " + refusal +
                               "     Enter length:      Enter beam:      Enter depth: "),
              std::string::npos);
    // A beam of a fifth of the length at 0.52 has a sharpness of exactly 0.375.
    EXPECT_EQ(d.hull.sharpness_coefficient, 0.375f);
}

TEST(GalleyHullDimensions, AnswerWithoutNumberKeepsTheLastDesign) {
    // The second design keeps the first one's length when the answer holds no number.
    common::ScriptedConsole sc("One\n30\n4\n1.2\n0.55\nx\nTwo\nlong\n5\n1.5\n0.5\nx\n");
    GalleyDesign d{};
    // Both calls get the same design object, since the kept length lives there. The word "long"
    // leaves the first design's 98.4 feet in place, while the new beam of 5 metres replaces the
    // old one with 16.4 feet.
    enter_galley_hull_dimensions(sc.con, d, metric);
    enter_galley_hull_dimensions(sc.con, d, metric);
    EXPECT_FLOAT_EQ(d.hull.length_ft, 98.4f);
    EXPECT_FLOAT_EQ(d.hull.beam_ft, 16.4f);
    EXPECT_NE(sc.errors().find("holds no number"), std::string::npos);
    EXPECT_EQ(d.ship_name, "Two");
}

TEST(GalleyHullDimensions, DimensionsThatDisplaceNothingAreAskedAgain) {
    // Each 1e-20 is positive and so passes its prompt, but the product of about 1e-60 is below the
    // smallest float and rounds to zero. The second round starts at the length, so the script
    // gives the name once.
    common::ScriptedConsole sc("Speck\n1e-20\n1e-20\n1e-20\n0.5\n50\n10\n2\n0.5\nx\n");
    GalleyDesign d{};
    enter_galley_hull_dimensions(sc.con, d, imperial);
    EXPECT_NE(sc.output().find("     Enter block ratio: \n"
                               "     Dimensions too small to displace anything; enter them again \n"
                               "\n\n     (All dimensions on waterline): \n\n"),
              std::string::npos);
    EXPECT_EQ(d.hull.length_ft, 50.0f);
    EXPECT_GT(d.hull.normal_displacement, 0.0f);
}

}  // namespace
}  // namespace galley
