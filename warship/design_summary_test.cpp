/*
 * Checks the summary text and the save dialogue by feeding scripted keys to print_design_summary
 * and comparing the captured output. One baseline design serves all the tests: each changes a few
 * fields, and summary_tail cuts the output down to the part those changes affect. The SaveOffer
 * fixture adds a temporary directory, so the tests that answer the save question can look at real
 * files.
 */
#include "warship/design_summary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/scripted_console.h"

namespace warship {
namespace {

namespace fs = std::filesystem;

// Baseline with a belt, deck, battery armour, two batteries and tubes, and no flags set. Fields
// not assigned here stay zero or false through the value initialisation, so the third and fourth
// batteries are absent until a case adds them.
ShipDesign summary_design() {
    ShipDesign d{};
    d.ship_name = "Example";
    d.year_laid_down = 1912;
    d.hull.length_ft = 600.0f;
    d.hull.beam_ft = 90.0f;
    d.hull.draught_ft = 28.0f;
    d.hull.block_coefficient = 0.6f;
    d.hull.normal_displacement = 25920.0f;
    d.displacement_factor = 0.95f;
    d.standard_displacement = 23456.0f;
    d.main_guns = 10;
    d.main_caliber_in = 14.0f;
    d.secondary_guns = 16;
    d.secondary_caliber_in = 6.0f;
    d.torpedo_tubes = 2;
    d.main_belt_in = 12.0f;
    d.deck_in = 3.0f;
    d.main_armor_in = 11.0f;
    d.max_speed_kn = 21.0f;
    return d;
}

// Worked from the baseline: 600 / 3.28 = 182.9 m, 90 / 3.28 = 27.4 m and 28 / 3.28 = 8.5 m; 14 in
// x 2.54 = 35.6 cm, and the 12 in belt gives 30.5 cm. A change to summary_design must be carried
// over here.
const char* const summary_head =
    "\n\n\n          ++++++++++++++++++++++++++++++ \n\n\n"
    "Example, 1912 \n\n"
    "     25920 tonnes normal displacement (95 pct displacement factor) \n\n"
    "     182.9 m x 27.4 m x 8.5 m \n"
    "          (0.60 block coefficient) \n"
    "          23456 tonnes standard displacement \n\n"
    "     10 x 35.6 cm main battery \n"
    "     16 x 15.2 cm secondary battery \n"
    "\n"
    "     2 TT \n\n"
    "     30.5 cm belt; 7.6 cm armor deck; 27.9 cm main battery \n\n"
    "     Maximum speed, 21.00 knots \n\n";

const char* const save_offer = "\n     To save specifications to file, type 'y': ";

TEST(DesignSummary, ScreenSummaryThenSaveDeclined) {
    ShipDesign d = summary_design();
    // Starts as true so that the last check would catch a declined save that clears the flag.
    d.flags.include_cost = true;
    common::ScriptedConsole sc("n\n");
    print_design_summary(sc.con, d);
    EXPECT_EQ(sc.output(), std::string(summary_head) + save_offer + "\n\n");
    EXPECT_TRUE(d.flags.include_cost);
}

// The summary from the batteries on, up to the save offer.
std::string summary_tail(const ShipDesign& d) {
    common::ScriptedConsole sc("n\n");
    // print_design_summary needs a design it may modify, while the caller's is const.
    ShipDesign copy = d;
    print_design_summary(sc.con, copy);
    std::string out = sc.output();
    // The marker is 24 characters long, its two line ends included, so the tail starts right at
    // the first battery line.
    std::size_t from = out.find("standard displacement \n\n") + 24;
    return out.substr(from, out.find(save_offer) - from);
}

// The change is a plain function pointer, so the lambdas in the table can't capture anything.
struct TailCase {
    const char* name;
    void (*change)(ShipDesign&);
    std::string expected;
};

TEST(DesignSummary, BatteriesArmourSpeedAndRemarks) {
    const std::string batteries =
        "     10 x 35.6 cm main battery \n     16 x 15.2 cm secondary battery \n\n     2 TT \n\n";
    const std::string armour = "     30.5 cm belt; 7.6 cm armor deck; 27.9 cm main battery \n\n";
    const std::string speed = "     Maximum speed, 21.00 knots \n\n";
    const TailCase cases[] = {
        {"no guns, no tubes, no armour, immobile",
         [](ShipDesign& d) {
             d.main_guns = 0;
             d.main_caliber_in = 0.0f;
             d.secondary_guns = 0;
             d.torpedo_tubes = 0;
             d.no_belt = true;
             // Just under the 0.1 in threshold, so the deck must count as absent and the hull as
             // unarmoured.
             d.deck_in = 0.09f;
             d.main_armor_in = 0.0f;
             d.max_speed_kn = 0.0f;
         },
         "      0 x  0.0 cm main battery \n\n"
         "     Hull unarmored\n\n"
         "     Immobile floating battery \n\n"},
        {"third battery before 1880 and a fourth battery",
         [](ShipDesign& d) {
             // The last year before the QF label; 1913 and 1914 further down sit on either side of
             // the switch to AA.
             d.year_laid_down = 1879;
             d.third_guns = 12;
             d.third_caliber_in = 3.0f;
             d.light_guns = 4;
             d.light_caliber_in = 1.0f;
             d.torpedo_tubes = 0;
         },
         "     10 x 35.6 cm main battery \n     16 x 15.2 cm secondary battery \n"
         "     12 x  7.6 cm third battery \n      4 x  2.5 cm fourth battery \n\n" +
             armour + speed},
        {"third battery of 1913, barely moving",
         [](ShipDesign& d) {
             d.year_laid_down = 1913;
             d.secondary_guns = 0;
             d.third_guns = 12;
             d.third_caliber_in = 3.0f;
             d.torpedo_tubes = 0;
             // Above zero but below the 0.01 knot limit, so the ship is still reported as
             // immobile.
             d.max_speed_kn = 0.005f;
         },
         "     10 x 35.6 cm main battery \n     12 x  7.6 cm QF \n\n" + armour +
             "     Immobile floating battery \n\n"},
        {"third battery of 1914",
         [](ShipDesign& d) {
             d.year_laid_down = 1914;
             d.secondary_guns = 0;
             d.third_guns = 12;
             d.third_caliber_in = 3.0f;
             d.torpedo_tubes = 0;
         },
         "     10 x 35.6 cm main battery \n     12 x  7.6 cm AA \n\n" + armour + speed},
        {"belt only",
         [](ShipDesign& d) {
             d.deck_in = 0.0f;
             // Nonzero but under 0.1 in: neither the battery armour nor its separator may follow
             // the belt.
             d.main_armor_in = 0.05f;
         },
         batteries + "     30.5 cm belt\n\n" + speed},
        {"deck without belt",
         [](ShipDesign& d) {
             d.no_belt = true;
             d.main_armor_in = 0.0f;
         },
         batteries + "     7.6 cm armor deck\n\n" + speed},
        {"battery armour on an unarmoured hull",
         [](ShipDesign& d) {
             d.no_belt = true;
             d.deck_in = 0.0f;
         },
         batteries + "     Hull unarmored; 27.9 cm main battery \n\n" + speed},
        {"remarks without warnings", [](ShipDesign& d) { d.flags.remarks_present = true; },
         batteries + armour + speed + "Special remarks included in full report \n\n"},
        {"warnings without remarks", [](ShipDesign& d) { d.flags.capsizes = true; },
         batteries + armour + speed},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so that no change leaks into the next one.
        ShipDesign d = summary_design();
        c.change(d);
        EXPECT_EQ(summary_tail(d), c.expected) << c.name;
    }
}

TEST(DesignSummary, EachWarningIsNotedWithTheRemarks) {
    // Pointers to members let one loop set each flag that has_warnings tests, one at a time. A
    // flag added there needs an entry here to be covered.
    bool DesignFlags::*const warnings[] = {
        &DesignFlags::cannot_carry_guns, &DesignFlags::end_on_fire_only,
        &DesignFlags::hull_fails_loads,  &DesignFlags::hull_strained,
        &DesignFlags::sinks_from_armor,  &DesignFlags::capsizes,
        &DesignFlags::low_stability,     &DesignFlags::unseaworthy,
    };
    for (auto warning : warnings) {
        ShipDesign d = summary_design();
        d.flags.remarks_present = true;
        d.flags.*warning = true;
        std::string tail = summary_tail(d);
        // If the remark were missing, find would return npos and substr would throw, which also
        // fails the test.
        EXPECT_EQ(tail.substr(tail.find("Special")),
                  "Special remarks included in full report \n\n"
                  "Note -- Design limit or safety warnings are set! \n\n");
    }
}

// Gives each test its own directory under /tmp and removes it with its contents afterwards.
class SaveOffer : public ::testing::Test {
  protected:
    void SetUp() override {
        // A writable array rather than a string literal, because mkdtemp replaces the X characters
        // in place.
        char pattern[] = "/tmp/halvern_summary_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// The keys answer the two questions, echo is what should follow the save offer on screen, and
// include_cost is the flag expected at the end.
struct SaveCase {
    const char* keys;
    const char* echo;
    bool include_cost;
};

// Upper and lower case give the same lower-case echo, since the code echoes a fixed letter. An
// empty line or "n" at the cost question echoes nothing and keeps the costs.
TEST_F(SaveOffer, CostQuestionDecidesTheCostLines) {
    const SaveCase cases[] = {
        {"y\nx\n", "y\n\n     To leave out estimated cost, type 'x': x", false},
        {"Y\nX\n", "y\n\n     To leave out estimated cost, type 'x': x", false},
        {"y\n\n", "y\n\n     To leave out estimated cost, type 'x': ", true},
        {"y\nn\n", "y\n\n     To leave out estimated cost, type 'x': ", true},
    };
    int n = 0;
    for (const auto& c : cases) {
        std::string path = (dir_ / ("ship" + std::to_string(n++) + ".txt")).string();
        ShipDesign d = summary_design();
        // Starts as the opposite of the expected value, so the check passes only if the dialogue
        // really sets the flag.
        d.flags.include_cost = !c.include_cost;
        // The path is the third line of input and answers the file name question that comes after
        // the two key questions.
        common::ScriptedConsole sc(std::string(c.keys) + path + "\n");
        print_design_summary(sc.con, d);
        EXPECT_EQ(sc.output(), std::string(summary_head) + save_offer + c.echo +
                                   "\n\nEnter file name for ship or type: \n\n")
            << c.keys;
        EXPECT_EQ(d.flags.include_cost, c.include_cost) << c.keys;
        EXPECT_EQ(d.report_path, path);
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Compares two booleans, so the cost lines must be present when wanted and absent when
        // not.
        EXPECT_EQ(text.str().find("Estimated cost") != std::string::npos, c.include_cost);
        EXPECT_NE(text.str().find("[Machine-readable parameters"), std::string::npos);
    }
}

// The exit key counts as a plain refusal at the first question, just like "n" or an empty line.
TEST_F(SaveOffer, DecliningWritesNoFile) {
    for (const char* key : {"n\n", "\n", "x\n"}) {
        ShipDesign d = summary_design();
        // The path stays queued as input, so that a save started by mistake would have a name to
        // write to and the directory would no longer be empty.
        common::ScriptedConsole sc(std::string(key) + (dir_ / "never.txt").string() + "\n");
        print_design_summary(sc.con, d);
        EXPECT_EQ(sc.output(), std::string(summary_head) + save_offer + "\n\n");
        EXPECT_TRUE(fs::is_empty(dir_));
    }
}

}  // namespace
}  // namespace warship
