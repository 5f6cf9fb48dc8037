/*
 * Tests the hull armour areas, weights, dialogue, listing and recomputation on one sample hull. A
 * ScriptedConsole supplies typed answers, one per line in the order the prompts come, and captures
 * output and error text for comparison. Most dialogue tests build a hull with make_hull or take a
 * fully armoured one from entered_design, run one operation and check the design's fields. Because
 * answers are matched to prompts by position, adding, removing or reordering a prompt shifts every
 * later answer in these scripts.
 */
#include "warship/hull_armor.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/scripted_console.h"

namespace warship {
namespace {

// A hull of 600 x 90 x 28 ft, 25000 tons and 50 tons per foot; the figures below were worked by
// hand in single precision: belt area 10314.08 sq ft, ends 4781.36, upper belt 7248, bulkhead
// 21840, deck 1750.
ShipDesign make_hull(std::int16_t year) {
    // Value-initialised, so armour fields start without thickness or weight and each test sets
    // just what it needs.
    ShipDesign d{};
    d.hull.length_ft = 600.0f;
    d.hull.beam_ft = 90.0f;
    d.hull.draught_ft = 28.0f;
    d.hull.normal_displacement = 25000.0f;
    d.tons_per_foot = 50.0f;
    d.year_laid_down = year;
    return d;
}

// Kept as one literal because the full-entry test compares the whole console output; it must match
// the dialogue text character for character, trailing spaces included.
const char* const extent_text =
    "\n\nRelative extent of belt armor -- (allows for short or shallow belt) \n\n"
    "     Note: applies primarily to ships before 1890, \n"
    "     and to some World War II era ships \n\n"
    "     Extent of belt armor is expressed as \n"
    "          percentage compared to 'typical' extent \n"
    "          (i.e., 100 pct is 'typical' battleship-era \n"
    "          armor coverage -- not armor over \n"
    "          the entire hull) \n\n"
    "     Enter relative extent of \n"
    "     belt armor coverage (percent): ";

// 30.48 cm main belt, 15.24 cm ends, 20.32 cm upper belt at 150 percent, 5.08 cm bulkhead,
// 7.62 cm deck and 30.48 cm conning tower.
const char* const full_answers = "30.48\n15.24\n20.32\n150\n5.08\n7.62\n30.48\n";

// Yields a design with extent 1.5 and the belt weights already scaled by it. Entry does not update
// armor_weight, so tests that check that field set battery_armor_weight and run an operation that
// refreshes it.
ShipDesign entered_design() {
    ShipDesign d = make_hull(1910);
    common::ScriptedConsole sc(full_answers);
    enter_hull_armor(sc.con, d);
    return d;
}

// Length, beam and draught give the first four areas, tons_per_foot the deck. The two that involve
// a square root are compared with a tolerance, the others as floats. The empty error stream shows
// that the checked maths met no bad argument.
TEST(HullArmorAreas, FromTheHullForm) {
    ShipDesign d = make_hull(1910);
    std::ostringstream err;
    EXPECT_NEAR(belt_area_sq_ft(d.hull, err), 10314.085f, 0.01);
    EXPECT_NEAR(end_belt_area_sq_ft(d.hull, err), 4781.364f, 0.01);
    EXPECT_FLOAT_EQ(upper_belt_area_sq_ft(d.hull), 7248.0f);
    EXPECT_FLOAT_EQ(bulkhead_area_sq_ft(d.hull), 21840.0f);
    EXPECT_FLOAT_EQ(deck_area_sq_ft(d.tons_per_foot), 1750.0f);
    EXPECT_FLOAT_EQ(plate_weight(1000.0f, 10.0f), 185.0f);
    // (25000 / 10000)^0.67 x 10 x 12 in.
    EXPECT_NEAR(conning_tower_weight(25000.0f, 12.0f, err), 221.718f, 0.001);
    EXPECT_EQ(err.str(), "");
}

// A negative base has no real 0.67 power; the checked power reports it on the error stream and the
// weight comes out as zero instead of NaN.
TEST(HullArmorAreas, NegativeDisplacementGivesNoConningTowerWeight) {
    std::ostringstream err;
    EXPECT_EQ(conning_tower_weight(-100.0f, 12.0f, err), 0.0f);
    EXPECT_EQ(err.str(), "pow: DOMAIN error\n");
}

TEST(HullArmor, BeltExtentAnswers) {
    struct Case {
        float answer, extent;
    } cases[] = {{100.0f, 1.0f}, {150.0f, 1.5f}, {1.5f, 1.5f}, {2.0f, 2.0f},
                 {2.5f, 0.025f}, {50.0f, 0.5f},  {0.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(belt_extent_from_answer(c.answer), c.extent) << c.answer;
    }
}

// The printed belt weights are at full extent, 2290, 531 and 1073 tonnes, while the total holds
// them at 150 percent: 3893.16 x 1.5 = 5839.74, plus 808.08, 97.13 and 221.72, gives 6966.67.
TEST(HullArmor, FullEntryWeighsEveryPart) {
    ShipDesign d = make_hull(1910);
    common::ScriptedConsole sc(full_answers);
    enter_hull_armor(sc.con, d);
    EXPECT_EQ(sc.output(), std::string("     Main belt thickness: \n"
                                       "Main belt = 2290 tonnes \n\n"
                                       "     Forward and aft belt thickness: \n"
                                       "Fore/aft belt = 531 tonnes \n\n"
                                       "     Upper belt thickness: \n"
                                       "Upper belt = 1073 tonnes \n\n") +
                               extent_text +
                               "\n"
                               "     Torpedo bulkhead thickness: \n"
                               "Torpedo bulkhead = 808 tonnes \n\n"
                               "     Average armor deck thickness: \n"
                               "Armor deck = 97 tonnes \n\n"
                               "     Conning tower armor thickness: \n"
                               "Conning tower = 222 tonnes \n\n"
                               "\n\n"
                               "Preliminary hull armor weight = 6967 tonnes \n\n\n");
    EXPECT_FALSE(d.no_belt);
    EXPECT_FLOAT_EQ(d.main_belt_in, 12.0f);
    EXPECT_FLOAT_EQ(d.belt_extent, 1.5f);
    // The belts are weighed at 150 percent; bulkhead, deck and conning tower are not.
    EXPECT_NEAR(d.main_belt_weight, 3434.590f, 0.005);
    EXPECT_NEAR(d.end_belt_weight, 796.097f, 0.005);
    EXPECT_NEAR(d.upper_belt_weight, 1609.056f, 0.005);
    EXPECT_NEAR(d.bulkhead_weight, 808.080f, 0.005);
    EXPECT_NEAR(d.deck_armor_weight, 97.125f, 0.005);
    EXPECT_NEAR(d.conning_tower_weight, 221.718f, 0.005);
    EXPECT_NEAR(d.hull_armor_weight, 6966.667f, 0.01);
    EXPECT_EQ(sc.errors(), "");
}

// Starts from leftovers of an earlier belt to show that entry clears them. Only three answers are
// needed, since a thin main belt skips the questions on the other belts, the extent and the
// bulkhead. The -3 shows that a negative thickness counts as no armour.
TEST(HullArmor, ThinMainBeltMeansNoBeltAndNoQuestions) {
    ShipDesign d = make_hull(1910);
    d.end_belt_in = 4.0f;
    d.bulkhead_in = 2.0f;
    d.bulkhead_weight = 500.0f;
    d.main_belt_weight = 900.0f;
    d.belt_extent = 0.5f;
    // 0.2 cm is under 0.1 in.
    common::ScriptedConsole sc("0.2\n0\n-3\n");
    enter_hull_armor(sc.con, d);
    EXPECT_EQ(sc.output(),
              "     Main belt thickness: \n"
              "     Average armor deck thickness: \n"
              "     Conning tower armor thickness: \n"
              "\n\n");
    EXPECT_TRUE(d.no_belt);
    EXPECT_EQ(d.belt_extent, 1.0f);
    EXPECT_EQ(d.bulkhead_in, 0.0f);
    EXPECT_EQ(d.main_belt_weight, 0.0f);
    EXPECT_EQ(d.bulkhead_weight, 0.0f);
    EXPECT_EQ(d.hull_armor_weight, 0.0f);
    // Clearing the belts leaves this thickness alone; only its weight is reset.
    EXPECT_EQ(d.end_belt_in, 4.0f);

    common::ScriptedConsole listing("");
    print_current_hull_armor(listing.con, d);
    EXPECT_EQ(listing.output(), "     Current hull armor: \n\n     Hull unarmored \n\n");
}

// Both years use the same script. In 1900 the 5.08 answers the bulkhead question and gives 2 in;
// in 1899 that question is skipped, so the 5.08 goes to the deck and the last 0 is left unread.
TEST(HullArmor, BulkheadIsAskedFrom1900) {
    struct Case {
        std::int16_t year;
        bool asked;
    } cases[] = {{1899, false}, {1900, true}};
    for (const Case& c : cases) {
        ShipDesign d = make_hull(c.year);
        // Old bulkhead values, which the 1899 case must clear and the 1900 case must replace.
        d.bulkhead_in = 1.0f;
        d.bulkhead_weight = 300.0f;
        common::ScriptedConsole sc("30.48\n0\n0\n100\n5.08\n0\n0\n");
        enter_hull_armor(sc.con, d);
        bool asked = sc.output().find("Torpedo bulkhead thickness") != std::string::npos;
        EXPECT_EQ(asked, c.asked) << c.year;
        if (c.asked) {
            EXPECT_FLOAT_EQ(d.bulkhead_in, 2.0f);
            EXPECT_NEAR(d.bulkhead_weight, 808.080f, 0.005);
        } else {
            EXPECT_EQ(d.bulkhead_in, 0.0f);
            EXPECT_EQ(d.bulkhead_weight, 0.0f);
        }
    }
}

TEST(HullArmor, SmallTotalPrintsNoTotalLine) {
    // A 0.3 cm deck weighs 1750 x 0.118 x 0.0185 = 3.8 t; 0.26 cm of conning tower, 0.07 t.
    struct Case {
        const char* answers;
        bool total_line;
    } cases[] = {{"0\n0.3\n0\n", true}, {"0\n0\n0.26\n", false}};
    for (const Case& c : cases) {
        ShipDesign d = make_hull(1910);
        // The light hull keeps the tower under the half-ton limit: 0.26 cm is 0.102 in, which
        // counts as armour, and 0.1^0.67 x 10 x 0.102 is about 0.22 t. At 25000 tons it would
        // weigh about 1.9 t and print the line.
        d.hull.normal_displacement = 1000.0f;
        common::ScriptedConsole sc(c.answers);
        enter_hull_armor(sc.con, d);
        bool printed = sc.output().find("Preliminary hull armor weight") != std::string::npos;
        EXPECT_EQ(printed, c.total_line) << c.answers;
    }
}

// The first line holds no number, so the 12 in set beforehand survives, and is weighed like a
// typed thickness: 10314.08 x 12 x 0.0185 = 2289.73. The console reports the bad answer on its
// error stream.
TEST(HullArmor, AnswerWithoutNumberKeepsTheThickness) {
    ShipDesign d = make_hull(1910);
    d.main_belt_in = 12.0f;
    common::ScriptedConsole sc("belt\n0\n0\n100\n0\n0\n0\n");
    enter_hull_armor(sc.con, d);
    EXPECT_FLOAT_EQ(d.main_belt_in, 12.0f);
    EXPECT_NEAR(d.main_belt_weight, 2289.727f, 0.005);
    EXPECT_NE(sc.errors(), "");
}

// Going from 1.5 to 0.75 multiplies the stored belts by 0.5. The total becomes 5839.74 / 2 +
// 1126.92 = 4046.80, and armor_weight adds the 100 t of battery armour.
TEST(HullArmorRevision, ExtentOnlyRescalesTheBelts) {
    ShipDesign d = entered_design();
    d.battery_armor_weight = 100.0f;
    common::ScriptedConsole sc("y\n75\n");
    EXPECT_EQ(revise_hull_armor(sc.con, d), 0);
    EXPECT_EQ(sc.output(),
              "\n\n          To modify only relative extent \n"
              "          of belt armor coverage, enter 'y': y"
              "\n\n     Current relative belt armor coverage, 150 \n\n"
              "     Enter new relative extent of belt armor (percent): \n");
    EXPECT_FLOAT_EQ(d.belt_extent, 0.75f);
    // Halved belts; bulkhead, deck and conning tower as they were.
    EXPECT_NEAR(d.main_belt_weight, 1717.295f, 0.005);
    EXPECT_NEAR(d.end_belt_weight, 398.049f, 0.005);
    EXPECT_NEAR(d.upper_belt_weight, 804.528f, 0.005);
    EXPECT_NEAR(d.bulkhead_weight, 808.080f, 0.005);
    EXPECT_NEAR(d.deck_armor_weight, 97.125f, 0.005);
    EXPECT_NEAR(d.conning_tower_weight, 221.718f, 0.005);
    EXPECT_NEAR(d.hull_armor_weight, 4046.795f, 0.01);
    EXPECT_NEAR(d.armor_weight, 4146.795f, 0.01);
}

// Any key but yes lists the present armour and then runs the whole entry. The total is again 6967,
// which shows that the belts are weighed afresh and not scaled on top of their old weights.
TEST(HullArmorRevision, OtherKeyShowsTheArmourAndAsksAgain) {
    ShipDesign d = entered_design();
    common::ScriptedConsole sc(std::string("n\n") + full_answers);
    EXPECT_EQ(revise_hull_armor(sc.con, d), 1);
    const std::string head =
        "\n\n          To modify only relative extent \n"
        "          of belt armor coverage, enter 'y': "
        "\n\n     Current hull armor: \n\n"
        "     Main belt, 30.5 cm; bow and stern, 15.2 cm \n";
    EXPECT_EQ(sc.output().substr(0, head.size()), head);
    EXPECT_NE(sc.output().find("Preliminary hull armor weight = 6967 tonnes"), std::string::npos);
}

// Belts of 0.4 t fall below the 0.5 t limit, so the first answer goes to the main belt prompt and
// not to the extent question. The entry then clears the 0.4 t, and no total is printed.
TEST(HullArmorRevision, LightBeltsAreNotOfferedTheExtent) {
    ShipDesign d = make_hull(1910);
    d.no_belt = true;
    d.main_belt_weight = 0.4f;
    common::ScriptedConsole sc("0\n0\n0\n");
    EXPECT_EQ(revise_hull_armor(sc.con, d), 1);
    EXPECT_EQ(sc.output(),
              "\n\n     Current hull armor: \n\n     Hull unarmored \n\n"
              "     Main belt thickness: \n"
              "     Average armor deck thickness: \n"
              "     Conning tower armor thickness: \n"
              "\n\n");
}

// Covers the three wordings for the belt ends: equal to the main belt, under the 0.1 in limit, and
// a thickness of their own. The last case adds the optional upper belt, extent and bulkhead lines,
// which the first two must leave out.
TEST(HullArmorListing, BeltLines) {
    struct Case {
        float main_in, end_in, upper_in, extent, bulkhead_in;
        const char* belt_lines;
    } cases[] = {
        {12.0f, 12.0f, 0.0f, 1.0f, 0.0f, "     Main belt, 30.5 cm; full length \n"},
        {12.0f, 0.05f, 0.0f, 1.0f, 0.0f, "     Main belt, 30.5 cm; ends unarmored \n"},
        {12.0f, 6.0f, 8.0f, 0.5f, 2.0f,
         "     Main belt, 30.5 cm; bow and stern, 15.2 cm \n"
         "     Upper belt, 20.3 cm \n"
         "          (Relative extent of belt armor, \n"
         "          50 percent of 'typical' coverage) \n"
         "     Torpedo bulkhead, 5.1 cm \n"},
    };
    for (const Case& c : cases) {
        ShipDesign d{};
        d.main_belt_in = c.main_in;
        d.end_belt_in = c.end_in;
        d.upper_belt_in = c.upper_in;
        d.belt_extent = c.extent;
        d.bulkhead_in = c.bulkhead_in;
        // A deck in each case gives a common last line: 3 in is 7.62 cm, printed as 7.6.
        d.deck_in = 3.0f;
        common::ScriptedConsole sc("");
        print_current_hull_armor(sc.con, d);
        EXPECT_EQ(sc.output(), std::string("     Current hull armor: \n\n") + c.belt_lines +
                                   "     Armor deck, average 7.6 cm \n\n");
    }
}

// With no_belt set, the main belt thickness is not listed, and an armoured deck suppresses the
// "Hull unarmored" line.
TEST(HullArmorListing, DeckAndConningTowerWithoutBelt) {
    ShipDesign d{};
    d.no_belt = true;
    d.main_belt_in = 0.05f;
    d.deck_in = 1.0f;
    d.conning_tower_in = 4.0f;
    common::ScriptedConsole sc("");
    print_current_hull_armor(sc.con, d);
    EXPECT_EQ(sc.output(),
              "     Current hull armor: \n\n"
              "     Armor deck, average 2.5 cm \n"
              "     Conning tower, 10.2 cm \n\n");
}

// Only the length changes, so belts and bulkhead grow while deck and conning tower, which depend
// on tons_per_foot and displacement, come out as before. The main belt area becomes 1036 x 11.38,
// about 11794 sq ft, which weighs 2618.27 t and, at 150 percent, 3927.41.
TEST(HullArmorRecompute, NewLengthReweighsEveryPart) {
    ShipDesign d = entered_design();
    d.battery_armor_weight = 50.0f;
    d.hull.length_ft = 700.0f;
    common::ScriptedConsole sc("");
    recompute_hull_armor(sc.con, d);
    EXPECT_EQ(sc.output(), "Preliminary hull armor weight = 7958 tonnes \n\n\n");
    EXPECT_NEAR(d.main_belt_weight, 3927.412f, 0.005);
    EXPECT_NEAR(d.end_belt_weight, 928.780f, 0.005);
    EXPECT_NEAR(d.upper_belt_weight, 1839.936f, 0.005);
    EXPECT_NEAR(d.bulkhead_weight, 942.760f, 0.005);
    EXPECT_NEAR(d.hull_armor_weight, 7957.731f, 0.01);
    EXPECT_NEAR(d.armor_weight, 8007.731f, 0.01);
}

// Scaling an already scaled belt would give 2289.73 x 1.5 x 1.5, about 5152 t; the unchanged
// 3434.59 shows that each pass starts from the thickness.
TEST(HullArmorRecompute, RepeatedRecomputesDoNotCompoundTheExtent) {
    ShipDesign d = entered_design();
    common::ScriptedConsole sc("");
    recompute_hull_armor(sc.con, d);
    recompute_hull_armor(sc.con, d);
    EXPECT_NEAR(d.main_belt_weight, 3434.590f, 0.005);
    EXPECT_NEAR(d.hull_armor_weight, 6966.667f, 0.01);
}

TEST(HullArmorRecompute, ThinPartsKeepTheirWeights) {
    // As the file reader leaves a design: thicknesses restored, every weight cleared.
    ShipDesign d = make_hull(1910);
    // This thin main belt shuts out the whole belt block, so the 6 in ends and 2 in bulkhead set
    // below are not weighed and their zero weights stay.
    d.main_belt_in = 0.05f;
    d.end_belt_in = 6.0f;
    d.bulkhead_in = 2.0f;
    d.belt_extent = 1.0f;
    d.no_belt = true;
    d.deck_in = 0.05f;
    common::ScriptedConsole sc("");
    recompute_hull_armor(sc.con, d);
    EXPECT_EQ(sc.output(), "");
    EXPECT_EQ(d.end_belt_weight, 0.0f);
    EXPECT_EQ(d.bulkhead_weight, 0.0f);
    EXPECT_EQ(d.hull_armor_weight, 0.0f);
    EXPECT_EQ(d.armor_weight, 0.0f);
}

}  // namespace
}  // namespace warship
