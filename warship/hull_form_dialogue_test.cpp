/*
 * Runs whole typed sessions through the hull dialogue and compares what is printed and stored,
 * then checks the derived hull figures on their own. The dialogue tests take metres from a
 * scripted console and expect feet in the design. The form tests fill the design directly and call
 * the calculation without any input. The text constants are shared, so a change of wording in the
 * dialogue shows up in several tests at once.
 */
#include "warship/hull_form_dialogue.h"

#include <gtest/gtest.h>

#include "common/scripted_console.h"

namespace warship {
namespace {

// Printed after the depth has been accepted. The later tests use its place in the output to tell
// which question was reached.
const std::string guide =
    "\n\nBlock coefficient gives displacement relative to dimensions: \n\n"
    "     0.40 is a very fine, 'hollow' hull \n"
    "     0.45-0.55 for typical cruiser hulls \n"
    "     0.55-0.60 for typical battleship hulls \n"
    "     0.65 is a full or shallow-draft hull \n\n"
    "     Enter block coefficient: ";
// The three prompts stand on one line because typed replies do not appear in the scripted output.
const std::string dimension_prompts = "     Length:      Beam:      Depth: ";
const std::string accept_question =
    "     To accept these dimensions, type 'y' \n"
    "          (any other to repeat): ";

// The factor is 3.28 feet to the metre: 180 gives 590.4, 25 gives 82 and 8.5 gives 27.88.
TEST(HullDimensions, TypedHullIsConvertedToFeet) {
    common::ScriptedConsole sc("180\n25\n8.5\n0.55\ny\n");
    ShipDesign d{};
    enter_warship_hull_dimensions(sc.con, d);
    // The closing "y" is printed by the dialogue itself as its echo of the accepting key.
    EXPECT_EQ(sc.output(), dimension_prompts + guide + "\n" +
                               "     (Normal displacement, 21210 tonnes) \n\n" + accept_question +
                               "y");
    EXPECT_FLOAT_EQ(d.hull.length_ft, 590.4f);
    EXPECT_FLOAT_EQ(d.hull.beam_ft, 82.0f);
    EXPECT_FLOAT_EQ(d.hull.draught_ft, 27.88f);
    // 590.4 x 82 x 27.88 / 35 x 0.55
    EXPECT_NEAR(d.hull.normal_displacement, 21210.34f, 0.01);
}

// An empty message means that the coefficient was kept and nothing was printed about it.
struct ClampCase {
    const char* typed;
    float stored;
    const char* message;
};

TEST(HullDimensions, BlockCoefficientIsClamped) {
    // The two bounds are not treated alike: exactly 0.8 still prints the over-range message, while
    // exactly 0.2 passes silently.
    const ClampCase cases[] = {
        {"0.9", 0.8f, "Over range; set to 0.8 \n"},
        {"0.8", 0.8f, "Over range; set to 0.8 \n"},
        {"0.1", 0.2f, "Below range; set to 0.2 \n"},
        {"0.2", 0.2f, ""},
        {"0.79", 0.79f, ""},
    };
    for (const auto& c : cases) {
        common::ScriptedConsole sc(std::string("100\n12\n4\n") + c.typed + "\ny\n");
        ShipDesign d{};
        enter_warship_hull_dimensions(sc.con, d);
        EXPECT_EQ(d.hull.block_coefficient, c.stored) << c.typed;
        // Starting from the guide and ending at the displacement line pins the message between
        // them, so an unexpected message fails the silent cases too.
        std::string expected = guide + c.message + "\n     (Normal displacement";
        EXPECT_NE(sc.output().find(expected), std::string::npos) << c.typed;
    }
}

TEST(HullDimensions, AnyKeyButYesCancelsAndAsksAgain) {
    // The empty string stands for a bare Enter, which must cancel just as 'n' does.
    for (const char* key : {"n", ""}) {
        common::ScriptedConsole sc(std::string("100\n12\n4\n0.45\n") + key +
                                   "\n180\n25\n8.5\n0.55\nY\n");
        ShipDesign d{};
        enter_warship_hull_dimensions(sc.con, d);
        // The cancelled hull is quoted in metres as typed, not in the feet that are stored. Its
        // displacement is 328 x 39.36 x 13.12 / 35 x 0.45, about 2178.
        std::string first = dimension_prompts + guide + "\n" +
                            "     (Normal displacement, 2178 tonnes) \n\n" + accept_question +
                            "\n\n          Cancelled (dimensions: 100.0 x 12.0 x 4.0; \n"
                            "                     0.45 block coefficient) \n\n" +
                            dimension_prompts;
        EXPECT_EQ(sc.output().substr(0, first.size()), first) << key;
        // The script accepts with a capital 'Y', yet the echo is the small letter.
        EXPECT_EQ(sc.output().substr(sc.output().size() - 1), "y");
        EXPECT_FLOAT_EQ(d.hull.length_ft, 590.4f);
        EXPECT_FLOAT_EQ(d.hull.block_coefficient, 0.55f);
    }
}

TEST(HullDimensions, ZeroOrNegativeDimensionsAreAskedAgain) {
    // One bad value in each place: zero length, negative beam, zero depth. The script gives no
    // block coefficient after them, because the check comes before that question.
    for (const char* bad : {"0\n25\n8.5\n", "180\n-25\n8.5\n", "180\n25\n0\n"}) {
        common::ScriptedConsole sc(std::string(bad) + "180\n25\n8.5\n0.55\ny\n");
        ShipDesign d{};
        enter_warship_hull_dimensions(sc.con, d);
        // The guide appears once, after the second set of prompts, which shows that the bad set
        // never reached the coefficient.
        std::string first = dimension_prompts +
                            "     Dimensions must be greater than zero; enter them again \n\n" +
                            dimension_prompts + guide;
        EXPECT_EQ(sc.output().substr(0, first.size()), first) << bad;
        EXPECT_NEAR(d.hull.normal_displacement, 21210.34f, 0.01);
    }
}

TEST(HullDimensions, DimensionsTooSmallToDisplaceAreAskedAgain) {
    // Each dimension is above zero and so passes the first check, but the product of the three,
    // near 1e-89, is far below the smallest float and the displacement becomes zero. That is known
    // only after the coefficient, so the script supplies 0.5 before starting again.
    common::ScriptedConsole sc("1e-30\n1e-30\n1e-30\n0.5\n180\n25\n8.5\n0.55\ny\n");
    ShipDesign d{};
    enter_warship_hull_dimensions(sc.con, d);
    EXPECT_NE(sc.output().find("Dimensions too small to displace anything; enter them again"),
              std::string::npos);
    EXPECT_NEAR(d.hull.normal_displacement, 21210.34f, 0.01);
}

TEST(HullDimensions, ReplyWithoutNumberKeepsTheDimension) {
    // "long" holds no number, so the preset length stays in feet and must not be converted a
    // second time. In "8.5 m" the number is taken and the rest of the line must not reach the
    // coefficient prompt.
    common::ScriptedConsole sc("long\n25\n8.5 m\n0.55\ny\n");
    ShipDesign d{};
    d.hull.length_ft = 590.4f;
    enter_warship_hull_dimensions(sc.con, d);
    EXPECT_FLOAT_EQ(d.hull.length_ft, 590.4f);
    EXPECT_FLOAT_EQ(d.hull.draught_ft, 27.88f);
    EXPECT_NEAR(d.hull.normal_displacement, 21210.34f, 0.01);
}

// The inputs are metres, and wetted_hundreds is the stored wetted surface in hundreds of square
// feet, so 546.0964 stands for 54609.64.
struct HullCase {
    float length_m, beam_m, depth_m, block;
    const char* printed;
    float wetted_hundreds;
};

TEST(HullForm, FiguresOfTypedHulls) {
    const HullCase cases[] = {
        {180.0f, 25.0f, 8.5f, 0.55f,
         "\n\nDisplacement of Test is 21210 tonnes \n\n"
         "     Sharpness coefficient = 0.39 \n\n\n"
         "          Wave Coefficient is 0.50 \n"
         "          Wetted Surface is 5075 square metres \n"
         "          'M' = 6.52 \n\n"
         "          Submergence 3040 tonnes/metre \n\n\n",
         546.0964f},
        {100.0f, 12.0f, 4.0f, 0.45f,
         "\n\nDisplacement of Test is 2178 tonnes \n\n"
         "     Sharpness coefficient = 0.33 \n\n\n"
         "          Wave Coefficient is 0.17 \n"
         "          Wetted Surface is 1220 square metres \n"
         "          'M' = 7.73 \n\n"
         "          Submergence 709 tonnes/metre \n\n\n",
         131.2525f},
    };
    for (const auto& c : cases) {
        ShipDesign d{};
        d.ship_name = "Test";
        d.hull.length_ft = c.length_m * 3.28;
        d.hull.beam_ft = c.beam_m * 3.28;
        d.hull.draught_ft = c.depth_m * 3.28;
        d.hull.block_coefficient = c.block;
        d.hull.normal_displacement = common::compute_normal_displacement(d.hull);
        for (int call = 0; call < 2; ++call) {
            common::ScriptedConsole sc("");
            compute_warship_hull_form(sc.con, d);
            EXPECT_EQ(sc.output(), c.printed);
            // Computed afresh each time, never divided by 100 twice.
            EXPECT_NEAR(d.hull.wetted_surface, c.wetted_hundreds, 0.001);
        }
    }
}

// The returned struct has the wetted surface in plain square feet, unlike the design field, which
// holds hundredths of that figure. Immersion is per foot here: 926.69 x 3.28 gives the 3040 per
// metre printed in the test above.
TEST(HullForm, FiguresAreStoredInModelUnits) {
    common::HullForm hull{};
    hull.length_ft = 590.4f;
    hull.beam_ft = 82.0f;
    hull.draught_ft = 27.88f;
    hull.block_coefficient = 0.55f;
    hull.normal_displacement = 21210.34f;
    std::ostringstream err;
    HullFigures f = compute_warship_hull_figures(hull, err);
    EXPECT_NEAR(f.sharpness_coefficient, 0.387356f, 1e-5);
    EXPECT_NEAR(f.wetted_surface_sq_ft, 54609.64f, 0.05);
    EXPECT_NEAR(f.wave_coefficient, 0.502890f, 1e-5);
    EXPECT_NEAR(f.tons_per_foot, 926.6915f, 0.001);
    EXPECT_EQ(err.str(), "");
}

// The length is left at zero, and the wetted surface is preset to 12 to show that a refused
// calculation clears old figures instead of leaving them to be used.
TEST(HullForm, DamagedDimensionsAreNotComputed) {
    ShipDesign d{};
    d.ship_name = "Wreck";
    d.hull.beam_ft = 80.0f;
    d.hull.draught_ft = 25.0f;
    d.hull.block_coefficient = 0.5f;
    d.hull.wetted_surface = 12.0f;
    common::ScriptedConsole sc("");
    compute_warship_hull_form(sc.con, d);
    EXPECT_EQ(sc.output(),
              "\n\nDisplacement of Wreck is 0 tonnes \n\n"
              "     CAUTION: Zero or negative dimensions; hull form not computed \n\n\n");
    EXPECT_EQ(d.hull.wetted_surface, 0.0f);
    EXPECT_EQ(d.tons_per_foot, 0.0f);
}

}  // namespace
}  // namespace warship
