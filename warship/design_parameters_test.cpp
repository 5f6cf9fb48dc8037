/*
 * Checks the parameter block in three ways: text written from a design, a design read from text,
 * and designs written to a file and read back. One example block and the design that matches it
 * are the base; the variant tables change single records or fields and state only what should
 * differ. Reading mostly starts from a record that already holds other values, so anything the
 * reader forgets to clear shows up. Cut and randomly damaged blocks then check that reading ends,
 * warns when text runs out and yields finite numbers.
 */
#include "warship/design_parameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/saturate.h"
#include "common/scripted_console.h"
#include "warship/armament.h"
#include "warship/ship_data_file.h"

namespace warship {
namespace {

namespace fs = std::filesystem;

// One entry per line, without the line end. The trailing spaces matter, as the writer puts a space
// before each line break and the text is compared exactly. The empty entries stand for the extra
// line breaks after the marker, the battery armour and the note.
const std::vector<std::string> example_lines = {
    "[Machine-readable parameters: Halvern v. 1.2.1] ",
    "",
    "600.00 x 90.00 x 28.00; 24.00 -- Dimensions ",
    "0.60 -- Block coefficient ",
    "1912 -- Year laid down ",
    "21.00 / 5000 / 10.00; Turbine, coal fired -- Speed / radius / cruise ",
    "50 tons -- Miscellaneous weights ",
    "++++++++++ ",
    "10 x 14.00; 5; 1 -- Main battery; turrets; superfiring ",
    "   : ",
    "16 x 6.00; 0 -- Secondary battery; turrets ",
    "  Main deck battery ",
    "   : ",
    "0 -- No tertiary (QF/AA) battery ",
    "0 -- No fourth (light) battery ",
    "2 / 2 / 21.00 -- TT / submerged / size ",
    "++++++++++ ",
    "12.00 / 4.00 / 8.00 / 0.00; 100 -- Belt armor; relative extent ",
    "2.50 / 11.00 -- Deck / CT ",
    "11.00 / 6.00 / 0.00 / 0.00 -- Battery armor ",
    "",
    "",
    "     (Note: For portability, values are stored in Anglo-American units) ",
    "",
    "",
};

// Indexes of the records in example_lines.
enum Line {
    // Counted from 0, so the marker and the empty line take 0 and 1. Positions 7, 9 and 16 are
    // separator and ':' lines and have no name. Inserting a line into example_lines shifts every
    // value after it.
    dimensions = 2,
    block = 3,
    year = 4,
    speed = 5,
    misc = 6,
    main_battery = 8,
    secondary = 10,
    secondary_flag = 11,
    secondary_end = 12,
    third = 13,
    fourth = 14,
    torpedoes = 15,
    belt = 17,
    deck = 18,
    battery_armor = 19,
};

// The last line gets a line end too. Written files are compared with "\r\n", while most reading
// tests use the plain "\n".
std::string join(const std::vector<std::string>& lines, const char* line_end = "\n") {
    std::string text;
    for (const auto& line : lines) {
        text += line + line_end;
    }
    return text;
}

// The design of the example block, as the entry steps would leave it.
ShipDesign example_design() {
    // Fields not set below keep their defaults; the zero turrets of the secondary battery, for
    // instance, appear in the example as "16 x 6.00; 0".
    ShipDesign d{};
    d.ship_name = "Example";
    d.hull.length_ft = 600.0f;
    d.hull.beam_ft = 90.0f;
    d.hull.draught_ft = 28.0f;
    d.freeboard_ft = 24.0f;
    d.hull.block_coefficient = 0.6f;
    d.year_laid_down = 1912;
    d.max_speed_kn = 21.0f;
    d.cruising_radius_nm = 5000;
    d.cruise_speed_kn = 10.0f;
    d.turbine = true;
    d.misc_weight = 50.0f;
    d.main_guns = 10;
    d.main_caliber_in = 14.0f;
    d.main_turrets = 5;
    d.superfiring_turrets = 1;
    d.secondary_guns = 16;
    d.secondary_caliber_in = 6.0f;
    d.mounting.secondary_main_deck = true;
    d.torpedo_tubes = 2;
    d.submerged_tubes = 2;
    d.torpedo_diameter_in = 21.0f;
    d.main_belt_in = 12.0f;
    d.end_belt_in = 4.0f;
    d.upper_belt_in = 8.0f;
    d.belt_extent = 1.0f;
    d.deck_in = 2.5f;
    d.conning_tower_in = 11.0f;
    d.main_armor_in = 11.0f;
    d.secondary_armor_in = 6.0f;
    return d;
}

// Opened in binary so that the "\r\n" pairs reach the comparison untouched.
std::string read_raw(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Gives each test its own temporary directory and removes it with its contents afterwards, so
// files of one test can't be seen by another.
class ParameterBlock : public ::testing::Test {
  protected:
    void SetUp() override {
        // An array and not a pointer to a literal, because mkdtemp writes the generated name over
        // the X characters.
        char pattern[] = "/tmp/halvern_block_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string write_block(const ShipDesign& d) {
        fs::path path = dir_ / "block.txt";
        common::TextReportFile file;
        std::ostringstream err;
        EXPECT_TRUE(file.open(path.string(), err));
        write_design_parameters(d, file);
        // Closed before the file is read back, so that buffered text has reached it.
        EXPECT_TRUE(file.close());
        return read_raw(path);
    }
    fs::path dir_;
};

// Compares the whole file, which fixes spacing, empty lines and line ends as well as the figures.
TEST_F(ParameterBlock, ExampleDesignIsWrittenAsTheExampleBlock) {
    EXPECT_EQ(write_block(example_design()), join(example_lines, "\r\n"));
}

// One change to the example design and the lines it should produce, starting at the given record.
// The change is a plain function pointer, so its lambda can't capture anything.
struct WriterCase {
    const char* name;
    void (*change)(ShipDesign&);
    Line line;
    std::vector<std::string> expected;  // the record's lines
};

TEST_F(ParameterBlock, RecordVariants) {
    const WriterCase cases[] = {
        {"reciprocating",
         [](ShipDesign& d) { d.turbine = false; },
         speed,
         {"21.00 / 5000 / 10.00; Reciprocating -- Speed / radius / cruise "}},
        {"oil-fired turbine",
         [](ShipDesign& d) {
             d.oil_fired = true;
             d.cruising_radius_nm = 12300;
             d.cruise_speed_kn = 12.0f;
         },
         speed,
         {"21.00 / 12300 / 12.00; Oil-fired turbine or equivalent -- Speed / radius / cruise "}},
        {"one turret",
         [](ShipDesign& d) {
             d.main_turrets = 1;
             d.main_guns = 2;
         },
         main_battery,
         {"2 x 14.00; 1 -- Main battery; turrets ", "   : "}},
        {"every main flag",
         [](ShipDesign& d) {
             MountingFlags& m = d.mounting;
             m.armored_gunboat = m.main_guns_grouped = m.main_shields_only = true;
             m.main_open_barbettes = m.raised_casemate = m.superfiring_aft_only = true;
             m.aft_turrets_separated = true;
             // Without turrets the superfiring figure is left out, although the design still holds
             // a count of 1.
             d.main_turrets = 0;
         },
         main_battery,
         {"10 x 14.00; 0 -- Main battery; turrets ", "  Armored gunboat ",
          "  Central positioning of guns ", "  Gun-shields ", "  Open barbettes ",
          "  Raised casemate battery ", "  Superfiring turret aft only ",
          "  Tiger/Kongo aft turrets arrangement ", "   : "}},
        {"secondary flags in order",
         [](ShipDesign& d) {
             MountingFlags& m = d.mounting;
             // The main deck flag is already set in the example design, so all three secondary
             // flags are expected, in the writer's order.
             m.secondary_shields_only = m.secondary_open_barbettes = true;
             d.secondary_turrets = 8;
         },
         secondary,
         {"16 x 6.00; 8 -- Secondary battery; turrets ", "  Gun-shields ", "  Main deck battery ",
          "  Open barbettes ", "   : "}},
        {"no secondary",
         [](ShipDesign& d) {
             // The expected text runs on into the tertiary record, which shows that no ':' line
             // stands between them.
             d.secondary_guns = 0;
             d.mounting.secondary_main_deck = false;
         },
         secondary,
         {"0 -- No secondary battery ", "0 -- No tertiary (QF/AA) battery "}},
        {"third battery with flags",
         [](ShipDesign& d) {
             d.third_guns = 12;
             d.third_caliber_in = 3.0f;
             // Two flags and the ':' line push the fourth battery down; its record is included to
             // show where the list ends.
             d.mounting.third_shields_only = d.mounting.qf_main_deck = true;
         },
         third,
         {"12 x 3.00 -- Tertiary (QF/AA) battery ", "  Gun-shields ", "  Main deck battery ",
          "   : ", "0 -- No fourth (light) battery "}},
        {"light battery",
         [](ShipDesign& d) {
             d.light_guns = 8;
             d.light_caliber_in = 1.57f;
         },
         fourth,
         {"8 x 1.57 -- Fourth (light) battery "}},
        {"no torpedoes",
         [](ShipDesign& d) { d.torpedo_tubes = 0; },
         torpedoes,
         {"0 -- No torpedo armament "}},
        {"no belt",
         [](ShipDesign& d) {
             // Below the 0.1 threshold the thickness is still printed, but the extent of 96 per
             // cent must not appear.
             d.main_belt_in = 0.05f;
             d.belt_extent = 0.96f;
         },
         belt,
         {"0.05 -- No belt armor "}},
        {"belt extent",
         [](ShipDesign& d) { d.belt_extent = 0.96f; },
         belt,
         {"12.00 / 4.00 / 8.00 / 0.00; 96 -- Belt armor; relative extent "}},
        {"no battery armour",
         [](ShipDesign& d) { d.main_armor_in = 0.09f; },
         battery_armor,
         {"0.09 -- No battery armor "}},
    };
    for (const auto& c : cases) {
        ShipDesign d = example_design();
        c.change(d);
        std::string text = write_block(d);
        std::string expected;
        for (const auto& line : c.expected) {
            expected += line + "\r\n";
        }
        // The lines ahead of the changed record must be exactly those of the example.
        std::string before = join({example_lines.begin(), example_lines.begin() + c.line}, "\r\n");
        // Only the text up to the end of the expected lines is compared; what follows may have
        // moved.
        EXPECT_EQ(text.substr(0, before.size() + expected.size()), before + expected) << c.name;
    }
}

// Reads a block with an empty input script, since the reader asks no questions.
// find_parameter_block has to come first, because the reader starts just after the marker. Returns
// the console text for the caller to search.
std::string read_text(const std::string& text, ShipDesign& d) {
    common::ScriptedConsole sc("");
    common::TextSource src(text);
    EXPECT_TRUE(find_parameter_block(src));
    read_design_parameters(sc.con, d, src);
    EXPECT_EQ(sc.errors(), "");
    return sc.output();
}

TEST(ReadDesignParameters, ExampleBlock) {
    // A record left by an earlier design with everything the reader resets.
    ShipDesign d{};
    // None of these appears in the example block, or the block gives another value, so each must
    // be cleared or replaced. The record is not renewed between the two rounds of the loop, and
    // the second one reads over a complete design.
    d.previous_cruise_kn = 7.0f;
    d.light_guns = 6;
    d.light_caliber_in = 3.0f;
    d.light_armor_in = 2.0f;
    d.mounting.superfiring_aft_only = true;
    d.mounting.raised_casemate = true;
    d.oil_fired = true;
    d.above_water_tube_factor = 5.0f;
    d.main_belt_weight = 100.0f;
    // The same figures must come out of plain and of "\r\n" line ends.
    for (const char* line_end : {"\n", "\r\n"}) {
        std::string out = read_text(join(example_lines, line_end), d);
        EXPECT_FLOAT_EQ(d.hull.length_ft, 600.0f);
        EXPECT_FLOAT_EQ(d.hull.beam_ft, 90.0f);
        EXPECT_FLOAT_EQ(d.hull.draught_ft, 28.0f);
        EXPECT_FLOAT_EQ(d.freeboard_ft, 24.0f);
        EXPECT_FLOAT_EQ(d.chosen_freeboard_ft, 24.0f);
        EXPECT_FLOAT_EQ(d.hull.block_coefficient, 0.6f);
        // 600 x 90 x 28 / 35 x 0.6
        EXPECT_FLOAT_EQ(d.hull.normal_displacement, 25920.0f);
        EXPECT_EQ(d.year_laid_down, 1912);
        // Comes from the year 1912; the 10.00 in the file is checked through previous_cruise_kn
        // below.
        EXPECT_FLOAT_EQ(d.cruise_speed_kn, 10.0f);
        EXPECT_FLOAT_EQ(d.previous_speed_kn, 21.0f);
        EXPECT_EQ(d.previous_radius_nm, 5000);
        EXPECT_FLOAT_EQ(d.previous_cruise_kn, 10.0f);
        EXPECT_TRUE(d.turbine);
        EXPECT_FALSE(d.oil_fired);
        EXPECT_FLOAT_EQ(d.misc_weight, 50.0f);
        EXPECT_EQ(d.main_guns, 10);
        EXPECT_FLOAT_EQ(d.main_caliber_in, 14.0f);
        EXPECT_EQ(d.main_turrets, 5);
        EXPECT_EQ(d.superfiring_turrets, 1);
        // 10 guns in 5 turrets.
        EXPECT_FLOAT_EQ(d.main_guns_per_mount, 2.0f);
        EXPECT_FLOAT_EQ(d.main_broadside_lb, 13720.0f);  // 10 x 14^3 / 2
        EXPECT_FLOAT_EQ(d.mount_factor_base, 1.06f);     // 1 + 0.3 x 1 / 5
        EXPECT_EQ(d.secondary_guns, 16);
        EXPECT_FLOAT_EQ(d.secondary_caliber_in, 6.0f);
        EXPECT_EQ(d.secondary_turrets, 0);
        // 16 x 6^3 / 2.
        EXPECT_FLOAT_EQ(d.secondary_broadside_lb, 1728.0f);
        EXPECT_TRUE(d.mounting.secondary_main_deck);
        EXPECT_FALSE(d.mounting.superfiring_aft_only);
        EXPECT_FALSE(d.mounting.raised_casemate);
        EXPECT_EQ(d.third_guns, 0);
        EXPECT_EQ(d.light_guns, 0);
        EXPECT_FLOAT_EQ(d.light_caliber_in, 0.0f);
        EXPECT_EQ(d.torpedo_tubes, 2);
        EXPECT_EQ(d.submerged_tubes, 2);
        EXPECT_FLOAT_EQ(d.torpedo_diameter_in, 21.0f);
        // Both tubes are submerged, so none is left above water.
        EXPECT_FLOAT_EQ(d.above_water_tube_factor, 0.0f);
        // 2 x (21 / 20)^2 / (600 x 90 / 400)
        EXPECT_FLOAT_EQ(d.submerged_tube_factor, 0.016333334f);
        // 13720 + 1728.
        EXPECT_FLOAT_EQ(d.broadside_lb, 15448.0f);
        EXPECT_FALSE(d.no_belt);
        EXPECT_FLOAT_EQ(d.main_belt_in, 12.0f);
        EXPECT_FLOAT_EQ(d.end_belt_in, 4.0f);
        EXPECT_FLOAT_EQ(d.upper_belt_in, 8.0f);
        EXPECT_FLOAT_EQ(d.bulkhead_in, 0.0f);
        EXPECT_FLOAT_EQ(d.belt_extent, 1.0f);
        EXPECT_FLOAT_EQ(d.deck_in, 2.5f);
        EXPECT_FLOAT_EQ(d.conning_tower_in, 11.0f);
        EXPECT_FLOAT_EQ(d.main_armor_in, 11.0f);
        EXPECT_FLOAT_EQ(d.secondary_armor_in, 6.0f);
        EXPECT_FLOAT_EQ(d.third_armor_in, 0.0f);
        EXPECT_FLOAT_EQ(d.light_armor_in, 0.0f);
        // 15448 lb / 2.2
        EXPECT_NE(out.find("Preliminary broadside weight = 7022 kg \n\n\n"), std::string::npos);
        EXPECT_EQ(out.find("CAUTION"), std::string::npos);
    }
}

// Replaces records of the example block by position and checks the design read from the result. An
// empty list removes the record altogether, and several lines may stand in for one.
struct ReaderCase {
    const char* name;
    std::vector<std::pair<Line, std::vector<std::string>>> replaced;  // lines put in place
    // A plain function pointer, so the checks see only the design that was read.
    void (*check)(const ShipDesign&);
};

TEST(ReadDesignParameters, RecordVariants) {
    const ReaderCase cases[] = {
        {"oil-fired turbine",
         {{speed, {"21.00 / 5000 / 10.00; Oil-fired turbine or equivalent -- Speed "}}},
         [](const ShipDesign& d) {
             EXPECT_TRUE(d.turbine);
             EXPECT_TRUE(d.oil_fired);
         }},
        {"reciprocating",
         {{speed, {"21.00 / 5000 / 10.00; Reciprocating -- Speed / radius / cruise "}}},
         [](const ShipDesign& d) {
             EXPECT_FALSE(d.turbine);
             EXPECT_FALSE(d.oil_fired);
         }},
        {"no cruising speed",
         {{year, {"1925 -- Year laid down "}},
          {speed, {"18.50 / 4100; Turbine, coal fired -- Speed / radius / cruise "}}},
         [](const ShipDesign& d) {
             EXPECT_FLOAT_EQ(d.previous_speed_kn, 18.5f);
             EXPECT_EQ(d.previous_radius_nm, 4100);
             // A record without a cruising speed leaves the -1 set by the reset.
             EXPECT_FLOAT_EQ(d.previous_cruise_kn, -1.0f);
             // Worked out from the year 1925, since the record gives no cruising speed.
             EXPECT_FLOAT_EQ(d.cruise_speed_kn, 12.0f);
             EXPECT_TRUE(d.turbine);
             EXPECT_FLOAT_EQ(d.misc_weight, 50.0f);
         }},
        {"no miscellaneous weights record",
         {{misc, {}}},
         [](const ShipDesign& d) {
             // The separator's first '+' is seen where the number would start, and the 50 tons of
             // the starting design have been reset to 0.
             EXPECT_FLOAT_EQ(d.misc_weight, 0.0f);
             // Shows that the reader is still in step with the records after the absent one.
             EXPECT_EQ(d.main_guns, 10);
             EXPECT_EQ(d.torpedo_tubes, 2);
         }},
        {"turretless casemate before 1880",
         {{year, {"1870 -- Year laid down "}},
          {main_battery, {"4 x 9.00; 0 -- Main battery; turrets ", "  Raised casemate battery "}}},
         [](const ShipDesign& d) {
             // The raised casemate lifts the factor from 0.7 to 1.0 for a turretless ship of this
             // age.
             EXPECT_FLOAT_EQ(d.mount_factor_base, 1.0f);
             // Zero turrets give the full count of guns, not a division by zero.
             EXPECT_FLOAT_EQ(d.main_guns_per_mount, 4.0f);
             EXPECT_EQ(d.superfiring_turrets, 0);
             EXPECT_TRUE(d.mounting.raised_casemate);
             EXPECT_FLOAT_EQ(d.cruise_speed_kn, 10.0f);
         }},
        {"turretless broadside before 1880",
         {{year, {"1879 -- Year laid down "}},
          {main_battery, {"4 x 9.00; 0 -- Main battery; turrets "}}},
         [](const ShipDesign& d) { EXPECT_FLOAT_EQ(d.mount_factor_base, 0.7f); }},
        {"open barbettes",
         {{year, {"1885 -- Year laid down "}},
          {main_battery,
           {"4 x 12.00; 2; 0 -- Main battery; turrets; superfiring ",
            "  Central positioning of guns ", "  Open barbettes "}}},
         [](const ShipDesign& d) {
             // Two turrets bring a superfiring figure, but it is 0, so the 0.7 of the open
             // barbettes stands.
             EXPECT_FLOAT_EQ(d.mount_factor_base, 0.7f);
             EXPECT_TRUE(d.mounting.main_guns_grouped);
             EXPECT_TRUE(d.mounting.main_open_barbettes);
             EXPECT_FALSE(d.mounting.armored_gunboat);
         }},
        {"two superfiring of four",
         {{main_battery,
           {"8 x 12.00; 4; 2 -- Main battery; turrets; superfiring ",
            "  Superfiring turret aft only ", "  Tiger/Kongo aft turrets arrangement "}}},
         [](const ShipDesign& d) {
             // 1 + 0.3 x 2 / 4.
             EXPECT_FLOAT_EQ(d.mount_factor_base, 1.15f);
             EXPECT_FLOAT_EQ(d.main_guns_per_mount, 2.0f);
             EXPECT_EQ(d.superfiring_turrets, 2);
             EXPECT_TRUE(d.mounting.superfiring_aft_only);
             EXPECT_TRUE(d.mounting.aft_turrets_separated);
         }},
        {"secondary in turrets with flags",
         {{secondary, {"12 x 5.00; 6 -- Secondary battery; turrets "}},
          {secondary_flag, {"  Gun-shields ", "  Open barbettes "}}},
         [](const ShipDesign& d) {
             EXPECT_EQ(d.secondary_turrets, 6);
             EXPECT_FLOAT_EQ(d.secondary_guns_per_mount, 2.0f);
             // 12 x 5^3 / 2.
             EXPECT_FLOAT_EQ(d.secondary_broadside_lb, 750.0f);
             EXPECT_TRUE(d.mounting.secondary_shields_only);
             EXPECT_TRUE(d.mounting.secondary_open_barbettes);
             // The starting design has this flag set, so it must have been cleared before the list
             // was read.
             EXPECT_FALSE(d.mounting.secondary_main_deck);
         }},
        {"no secondary after a design that had one",
         {{secondary, {"0 -- No secondary battery "}}, {secondary_flag, {}}, {secondary_end, {}}},
         [](const ShipDesign& d) {
             EXPECT_EQ(d.secondary_guns, 0);
             // The starting design holds a 6 in battery, 3 turrets and 5 guns per mount; each has
             // to be zeroed because the record gives only the count.
             EXPECT_FLOAT_EQ(d.secondary_caliber_in, 0.0f);
             EXPECT_EQ(d.secondary_turrets, 0);
             EXPECT_FLOAT_EQ(d.secondary_guns_per_mount, 0.0f);
             EXPECT_FLOAT_EQ(d.secondary_broadside_lb, 0.0f);
             // Only the main battery is left.
             EXPECT_FLOAT_EQ(d.broadside_lb, 13720.0f);
             EXPECT_EQ(d.torpedo_tubes, 2);
         }},
        {"a negative count reads as no battery and the rest still reads",
         {{secondary, {"-2 -- No secondary battery "}}, {secondary_flag, {}}, {secondary_end, {}}},
         [](const ShipDesign& d) {
             // A count below 0 takes the same path as 0: the other figures are cleared and no flag
             // list is looked for, which keeps the later records in step.
             EXPECT_FLOAT_EQ(d.secondary_caliber_in, 0.0f);
             EXPECT_FLOAT_EQ(d.secondary_broadside_lb, 0.0f);
             EXPECT_EQ(d.torpedo_tubes, 2);
             EXPECT_FLOAT_EQ(d.main_belt_in, 12.0f);
         }},
        {"third and light batteries with battery armour",
         {{third,
           {"12 x 3.00 -- Tertiary (QF/AA) battery ", "  Gun-shields ", "  Main deck battery ",
            "   : "}},
          {fourth, {"8 x 2.00 -- Fourth (light) battery "}},
          {battery_armor, {"11.00 / 6.00 / 1.00 / 0.50 -- Battery armor "}}},
         [](const ShipDesign& d) {
             EXPECT_EQ(d.third_guns, 12);
             // 12 x 3^3 / 2; the light battery below gives 8 x 2^3 / 2 = 32.
             EXPECT_FLOAT_EQ(d.third_broadside_lb, 162.0f);
             EXPECT_TRUE(d.mounting.third_shields_only);
             EXPECT_TRUE(d.mounting.qf_main_deck);
             EXPECT_EQ(d.light_guns, 8);
             EXPECT_FLOAT_EQ(d.light_broadside_lb, 32.0f);
             // 13720 + 1728 + 162 + 32
             EXPECT_FLOAT_EQ(d.broadside_lb, 15642.0f);
             EXPECT_FLOAT_EQ(d.third_armor_in, 1.0f);
             EXPECT_FLOAT_EQ(d.light_armor_in, 0.5f);
         }},
        {"light armour is not read without light guns",
         {{battery_armor, {"11.00 / 6.00 / 1.00 / 0.50 -- Battery armor "}}},
         [](const ShipDesign& d) {
             EXPECT_FLOAT_EQ(d.third_armor_in, 1.0f);
             // The record holds 0.50 and the starting design 4, but with no light guns the value
             // stays at the reset 0.
             EXPECT_FLOAT_EQ(d.light_armor_in, 0.0f);
         }},
        {"no battery armour",
         {{battery_armor, {"0.00 -- No battery armor "}}},
         [](const ShipDesign& d) {
             EXPECT_FLOAT_EQ(d.main_armor_in, 0.0f);
             EXPECT_FLOAT_EQ(d.secondary_armor_in, 0.0f);
             EXPECT_FLOAT_EQ(d.third_armor_in, 0.0f);
         }},
        {"no fourth battery and no torpedoes recorded",
         {{fourth, {}}, {torpedoes, {}}},
         [](const ShipDesign& d) {
             // Here the separator follows the tertiary record directly. The battery step uses its
             // first '+', the torpedo step the second, and the belt below must still read
             // correctly.
             EXPECT_EQ(d.light_guns, 0);
             EXPECT_EQ(d.torpedo_tubes, 0);
             EXPECT_FLOAT_EQ(d.torpedo_diameter_in, 0.0f);
             EXPECT_FLOAT_EQ(d.main_belt_in, 12.0f);
             EXPECT_FLOAT_EQ(d.deck_in, 2.5f);
         }},
        {"no torpedoes recorded",
         {{fourth, {"4 x 2.00 -- Fourth (light) battery "}}, {torpedoes, {}}},
         [](const ShipDesign& d) {
             EXPECT_EQ(d.light_guns, 4);
             // The light battery has been read this time, so it is the torpedo step that meets the
             // first '+'.
             EXPECT_EQ(d.torpedo_tubes, 0);
             EXPECT_FLOAT_EQ(d.submerged_tube_factor, 0.0f);
             EXPECT_FLOAT_EQ(d.main_belt_in, 12.0f);
         }},
        {"above-water tubes",
         {{torpedoes, {"6 / 2 / 18.00 -- TT / submerged / size "}}},
         [](const ShipDesign& d) {
             // 4 x (18 / 16)^2 / 135 and 2 x (18 / 20)^2 / 135
             EXPECT_FLOAT_EQ(d.above_water_tube_factor, 0.0375f);
             // Of the 6 tubes 2 are submerged, which leaves 4 for the factor above.
             EXPECT_FLOAT_EQ(d.submerged_tube_factor, 0.012f);
         }},
        {"belt extent below typical",
         {{belt, {"12.00 / 12.00 / 0.00 / 2.00; 96 -- Belt armor; relative extent "}}},
         [](const ShipDesign& d) {
             EXPECT_FLOAT_EQ(d.belt_extent, 0.96f);
             EXPECT_FLOAT_EQ(d.end_belt_in, 12.0f);
             EXPECT_FLOAT_EQ(d.bulkhead_in, 2.0f);
         }},
        {"thin belt reads as none",
         {{belt, {"0.09 -- No belt armor "}}},
         [](const ShipDesign& d) {
             EXPECT_TRUE(d.no_belt);
             // The thin value is kept as read; only the figures that go with a belt are cleared.
             EXPECT_FLOAT_EQ(d.main_belt_in, 0.09f);
             EXPECT_FLOAT_EQ(d.end_belt_in, 0.0f);
             EXPECT_FLOAT_EQ(d.upper_belt_in, 0.0f);
             EXPECT_FLOAT_EQ(d.belt_extent, 1.0f);
             EXPECT_FLOAT_EQ(d.deck_in, 2.5f);
         }},
        {"a damaged number keeps the field",
         {{block, {"O.60 -- Block coefficient "}}},
         [](const ShipDesign& d) {
             // The record starts with a letter O, so no number is found and the 0.5 set before
             // reading remains. The year below shows that the rest of the damaged line is skipped.
             EXPECT_FLOAT_EQ(d.hull.block_coefficient, 0.5f);
             EXPECT_EQ(d.year_laid_down, 1912);
         }},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < example_lines.size(); ++i) {
            // Looks for an entry whose record position equals this line's index; lines without one
            // are copied unchanged.
            auto r = std::find_if(c.replaced.begin(), c.replaced.end(), [i](const auto& entry) {
                return static_cast<std::size_t>(entry.first) == i;
            });
            if (r == c.replaced.end()) {
                lines.push_back(example_lines[i]);
            } else {
                lines.insert(lines.end(), r->second.begin(), r->second.end());
            }
        }
        ShipDesign d = example_design();
        // This and the values below differ from what the example block gives, so a field that was
        // neither read nor cleared can be told from a correct one.
        d.hull.block_coefficient = 0.5f;
        d.secondary_turrets = 3;
        d.secondary_guns_per_mount = 5.0f;
        d.mounting.superfiring_aft_only = true;
        d.end_belt_in = 3.0f;
        d.light_armor_in = 4.0f;
        std::string out = read_text(join(lines), d);
        SCOPED_TRACE(c.name);
        c.check(d);
        // A changed or absent record is not a cut file, so none of the cases may bring the
        // caution.
        EXPECT_EQ(out.find("CAUTION: Ship data file"), std::string::npos);
    }
}

// Cuts the block before the first separator, before the first ':' line, in the middle of a flag
// name, inside an unfinished flag list and within the marker line. Each reading must return, which
// for the flag lists means that the end of the text stops them, and each must print the caution.
TEST(ReadDesignParameters, FileEndingInsideTheBlockStops) {
    const std::string whole = join(example_lines);
    const std::string cut_texts[] = {
        whole.substr(0, whole.find("++++++++++")),
        whole.substr(0, whole.find("   : ")),
        whole.substr(0, whole.find("  Main deck battery") + 10),
        // A flag list that never reaches its ':' line.
        join({example_lines.begin(), example_lines.begin() + main_battery + 1}) +
            "  Gun-shields \n",
        "[Machine-readable parameters",
    };
    for (const auto& text : cut_texts) {
        ShipDesign d = example_design();
        std::string out = read_text(text, d);
        EXPECT_NE(out.find("     CAUTION: Ship data file ends inside its parameters; "
                           "values not found keep their earlier settings \n\n"),
                  std::string::npos)
            << text;
    }
}

TEST(ReadDesignParameters, FileEndingRightAfterTheLastNumberIsWhole) {
    // Everything up to and including the deck record; the battery armour record is added without a
    // line end.
    const std::string head = join({example_lines.begin(), example_lines.begin() + battery_armor});
    struct Case {
        const char* last_record;
        float main_armor_in;
        float third_armor_in;
    } cases[] = {
        // Armoured batteries: the third thickness is the last number read (no light guns).
        {"11.00 / 6.00 / 1.50", 11.0f, 1.5f},
        // No battery armour: the main thickness is the only number of the record.
        {"0.00", 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        ShipDesign d = example_design();
        // Differs from both expected values, so the thickness must have been read or cleared.
        d.third_armor_in = 3.0f;
        std::string out = read_text(head + c.last_record, d);
        SCOPED_TRACE(c.last_record);
        EXPECT_FLOAT_EQ(d.main_armor_in, c.main_armor_in);
        EXPECT_FLOAT_EQ(d.third_armor_in, c.third_armor_in);
        EXPECT_EQ(out.find("CAUTION: Ship data file"), std::string::npos);
    }
    // One number short of the record is still a cut block.
    ShipDesign d = example_design();
    // The third thickness is needed as soon as there is battery armour, so stopping before it
    // counts as cut.
    std::string out = read_text(head + "11.00 / 6.00 / ", d);
    EXPECT_NE(out.find("CAUTION: Ship data file ends inside its parameters"), std::string::npos);
}

// Covers figures read from the text and figures derived from them, where a huge or zero input
// would show. std::isfinite is false for infinities and for NaN alike.
bool all_finite(const ShipDesign& d) {
    const float values[] = {
        d.hull.length_ft,
        d.hull.beam_ft,
        d.hull.draught_ft,
        d.hull.normal_displacement,
        d.freeboard_ft,
        d.previous_speed_kn,
        d.previous_cruise_kn,
        d.misc_weight,
        d.main_caliber_in,
        d.main_guns_per_mount,
        d.main_broadside_lb,
        d.mount_factor,
        d.secondary_caliber_in,
        d.secondary_guns_per_mount,
        d.secondary_broadside_lb,
        d.third_broadside_lb,
        d.light_broadside_lb,
        d.broadside_lb,
        d.torpedo_diameter_in,
        d.above_water_tube_factor,
        d.submerged_tube_factor,
        d.main_belt_in,
        d.belt_extent,
        d.deck_in,
        d.main_armor_in,
        d.light_armor_in,
    };
    for (float v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

// Damages the example block at random 300 times. The values need not make sense, but reading has
// to end and leave no infinity or NaN in the checked fields or the printed text.
TEST(ReadDesignParameters, DamagedBlocksEndWithFiniteValues) {
    const std::string whole = join(example_lines);
    // Digits, signs, exponent letters, separators, a line break and some record letters:
    // characters that can change a number or shift the reader out of step.
    const char noise[] = "0123456789.+-eExX:;/ \n[M";
    // A fixed start value makes each run of the test produce the same texts, so a failure can be
    // repeated.
    unsigned state = 12345;
    auto next = [&state](unsigned bound) {
        state = state * 1103515245u + 12345u;
        // The lowest 8 bits are dropped because in such a generator they repeat after short
        // periods. The result lies between 0 and bound - 1.
        return (state >> 8) % bound;
    };
    for (int run = 0; run < 300; ++run) {
        std::string text = whole;
        // Between 1 and 12 changes.
        for (unsigned changes = next(12) + 1; changes > 0; --changes) {
            // The marker line and the empty line under it take exactly 50 characters, so damage
            // begins at the dimensions and the marker can still be found.
            std::size_t at = 50 + next(static_cast<unsigned>(text.size() - 50));
            switch (next(3)) {
                case 0:
                    // sizeof counts the closing null character, hence the - 1.
                    text[at] = noise[next(sizeof noise - 1)];
                    break;
                case 1:
                    // Removes at most 19 characters and stops at the end of the text. Twelve such
                    // steps take no more than 228, so the text stays longer than 50.
                    text.erase(at, next(20));
                    break;
                default:
                    text.insert(at, 1, noise[next(sizeof noise - 1)]);
            }
        }
        // About one text in four is also cut short, but not into its first 50 characters.
        if (next(4) == 0) {
            text.resize(50 + next(static_cast<unsigned>(text.size() - 50)));
        }
        ShipDesign d = example_design();
        common::ScriptedConsole sc("");
        common::TextSource src(text);
        ASSERT_TRUE(find_parameter_block(src));
        read_design_parameters(sc.con, d, src);
        EXPECT_TRUE(all_finite(d)) << text;
        EXPECT_EQ(sc.output().find("inf"), std::string::npos) << text;
        EXPECT_EQ(sc.output().find("nan"), std::string::npos) << text;
    }
}

// Designs that exercise every record; their derived values are those the entry steps compute.
std::vector<ShipDesign> round_trip_designs() {
    std::vector<ShipDesign> designs;
    ShipDesign a = example_design();
    // Gives the secondary battery turrets, so that guns per mount is 16 / 8 and not the plain
    // count.
    a.secondary_turrets = 8;
    designs.push_back(a);

    // A turretless ship of 1870 with a raised casemate, no secondary battery and no torpedoes. It
    // takes the reader's short records and the rule for ships before 1880.
    ShipDesign b{};
    b.hull.length_ft = 280.0f;
    b.hull.beam_ft = 54.5f;
    b.hull.draught_ft = 24.25f;
    b.freeboard_ft = 9.75f;
    b.hull.block_coefficient = 0.65f;
    b.year_laid_down = 1870;
    b.max_speed_kn = 12.5f;
    b.cruising_radius_nm = 1200;
    // Must equal the speed the reader derives from the year, since both that speed and the
    // recorded one are compared with this field. The same holds for the 15 knots of 1940 below.
    b.cruise_speed_kn = 10.0f;
    b.main_guns = 4;
    b.main_caliber_in = 9.0f;
    b.mounting.raised_casemate = true;
    b.mounting.main_guns_grouped = true;
    b.third_guns = 6;
    b.third_caliber_in = 3.0f;
    b.mounting.third_shields_only = true;
    b.mounting.qf_main_deck = true;
    b.main_belt_in = 6.0f;
    b.end_belt_in = 6.0f;
    b.belt_extent = 0.96f;
    b.deck_in = 1.5f;
    b.main_armor_in = 4.5f;
    designs.push_back(b);

    // The fullest design: four batteries, both kinds of tubes and all the mounting flags. Read
    // before another design, it leaves the most to be cleared.
    ShipDesign c{};
    c.hull.length_ft = 750.0f;
    c.hull.beam_ft = 108.0f;
    c.hull.draught_ft = 32.5f;
    c.freeboard_ft = 27.5f;
    c.hull.block_coefficient = 0.58f;
    c.year_laid_down = 1940;
    c.max_speed_kn = 30.5f;
    c.cruising_radius_nm = 8000;
    c.cruise_speed_kn = 15.0f;
    c.turbine = true;
    c.oil_fired = true;
    c.misc_weight = 120.0f;
    c.main_guns = 8;
    c.main_caliber_in = 15.0f;
    c.main_turrets = 4;
    c.superfiring_turrets = 2;
    MountingFlags& m = c.mounting;
    m.armored_gunboat = m.main_guns_grouped = m.main_shields_only = m.main_open_barbettes = true;
    m.raised_casemate = m.superfiring_aft_only = m.aft_turrets_separated = true;
    m.secondary_shields_only = m.secondary_main_deck = m.secondary_open_barbettes = true;
    m.third_shields_only = m.qf_main_deck = true;
    c.secondary_guns = 12;
    // Has two decimals, as many as the file keeps; a third would be lost on writing and the
    // comparison would fail.
    c.secondary_caliber_in = 5.25f;
    c.secondary_turrets = 6;
    c.third_guns = 20;
    c.third_caliber_in = 1.57f;
    c.light_guns = 30;
    c.light_caliber_in = 0.79f;
    c.torpedo_tubes = 8;
    c.submerged_tubes = 2;
    c.torpedo_diameter_in = 24.0f;
    c.main_belt_in = 13.0f;
    c.bulkhead_in = 2.0f;
    // An extent above the full length is also kept, as 110 in the file.
    c.belt_extent = 1.1f;
    c.deck_in = 5.0f;
    c.conning_tower_in = 14.0f;
    c.main_armor_in = 15.0f;
    c.secondary_armor_in = 2.5f;
    c.third_armor_in = 0.5f;
    c.light_armor_in = 0.25f;
    designs.push_back(c);

    for (ShipDesign& d : designs) {
        d.hull.normal_displacement = common::to_float(common::compute_normal_displacement(d.hull));
        // Takes the shell weight from the armament code, so the reader's own half-cube rule is
        // checked against it.
        auto battery = [](std::int16_t guns, float caliber) {
            return common::to_float(guns * static_cast<double>(standard_shell_weight(caliber)));
        };
        d.main_broadside_lb = battery(d.main_guns, d.main_caliber_in);
        d.secondary_broadside_lb = battery(d.secondary_guns, d.secondary_caliber_in);
        d.third_broadside_lb = battery(d.third_guns, d.third_caliber_in);
        d.light_broadside_lb = battery(d.light_guns, d.light_caliber_in);
        d.broadside_lb =
            common::to_float(static_cast<double>(d.main_broadside_lb) + d.secondary_broadside_lb +
                             d.third_broadside_lb + d.light_broadside_lb);
        // Follows the reader's rule that without turrets the whole count stands for one mount.
        d.main_guns_per_mount = d.main_turrets != 0
                                    ? static_cast<float>(d.main_guns) / d.main_turrets
                                    : static_cast<float>(d.main_guns);
        d.secondary_guns_per_mount =
            d.secondary_turrets != 0 ? static_cast<float>(d.secondary_guns) / d.secondary_turrets
                                     : static_cast<float>(d.secondary_guns);
        d.above_water_tube_factor = above_water_tube_factor(d);
        d.submerged_tube_factor = submerged_tube_factor(d);
    }
    // Set by hand from the reader's rules: 1 + 0.3 x 1 / 5, then the raised casemate before 1880,
    // then 1 + 0.3 x 2 / 4, which replaces the 0.7 that the open barbettes of the third design
    // would give.
    designs[0].mount_factor_base = 1.06f;
    designs[1].mount_factor_base = 1.0f;
    designs[2].mount_factor_base = 1.15f;
    return designs;
}

// Compares the fields that the file records or that follow directly from them. Armour weights are
// not compared, because the prepared designs do not fill them in.
void expect_same_inputs(const ShipDesign& read, const ShipDesign& d) {
    EXPECT_FLOAT_EQ(read.hull.length_ft, d.hull.length_ft);
    EXPECT_FLOAT_EQ(read.hull.beam_ft, d.hull.beam_ft);
    EXPECT_FLOAT_EQ(read.hull.draught_ft, d.hull.draught_ft);
    EXPECT_FLOAT_EQ(read.freeboard_ft, d.freeboard_ft);
    // The reader treats the recorded freeboard as a chosen one, so both fields must match the same
    // written value.
    EXPECT_FLOAT_EQ(read.chosen_freeboard_ft, d.freeboard_ft);
    EXPECT_FLOAT_EQ(read.hull.block_coefficient, d.hull.block_coefficient);
    EXPECT_FLOAT_EQ(read.hull.normal_displacement, d.hull.normal_displacement);
    EXPECT_EQ(read.year_laid_down, d.year_laid_down);
    EXPECT_FLOAT_EQ(read.cruise_speed_kn, d.cruise_speed_kn);
    // The written maximum speed and radius come back as previous values, not in the fields they
    // were written from.
    EXPECT_FLOAT_EQ(read.previous_speed_kn, d.max_speed_kn);
    EXPECT_EQ(read.previous_radius_nm, d.cruising_radius_nm);
    EXPECT_FLOAT_EQ(read.previous_cruise_kn, d.cruise_speed_kn);
    EXPECT_EQ(read.turbine, d.turbine);
    EXPECT_EQ(read.oil_fired, d.oil_fired);
    EXPECT_FLOAT_EQ(read.misc_weight, d.misc_weight);
    EXPECT_EQ(read.main_guns, d.main_guns);
    EXPECT_FLOAT_EQ(read.main_caliber_in, d.main_caliber_in);
    EXPECT_EQ(read.main_turrets, d.main_turrets);
    EXPECT_EQ(read.superfiring_turrets, d.superfiring_turrets);
    EXPECT_FLOAT_EQ(read.main_guns_per_mount, d.main_guns_per_mount);
    EXPECT_FLOAT_EQ(read.main_broadside_lb, d.main_broadside_lb);
    EXPECT_FLOAT_EQ(read.mount_factor_base, d.mount_factor_base);
    EXPECT_EQ(read.secondary_guns, d.secondary_guns);
    EXPECT_FLOAT_EQ(read.secondary_caliber_in, d.secondary_caliber_in);
    EXPECT_EQ(read.secondary_turrets, d.secondary_turrets);
    EXPECT_FLOAT_EQ(read.secondary_guns_per_mount, d.secondary_guns_per_mount);
    EXPECT_FLOAT_EQ(read.secondary_broadside_lb, d.secondary_broadside_lb);
    EXPECT_EQ(read.third_guns, d.third_guns);
    EXPECT_FLOAT_EQ(read.third_caliber_in, d.third_caliber_in);
    EXPECT_FLOAT_EQ(read.third_broadside_lb, d.third_broadside_lb);
    EXPECT_EQ(read.light_guns, d.light_guns);
    EXPECT_FLOAT_EQ(read.light_caliber_in, d.light_caliber_in);
    EXPECT_FLOAT_EQ(read.light_broadside_lb, d.light_broadside_lb);
    EXPECT_FLOAT_EQ(read.broadside_lb, d.broadside_lb);
    const MountingFlags& r = read.mounting;
    const MountingFlags& m = d.mounting;
    EXPECT_EQ(r.main_open_barbettes, m.main_open_barbettes);
    EXPECT_EQ(r.superfiring_aft_only, m.superfiring_aft_only);
    EXPECT_EQ(r.aft_turrets_separated, m.aft_turrets_separated);
    EXPECT_EQ(r.main_guns_grouped, m.main_guns_grouped);
    EXPECT_EQ(r.raised_casemate, m.raised_casemate);
    EXPECT_EQ(r.secondary_open_barbettes, m.secondary_open_barbettes);
    EXPECT_EQ(r.armored_gunboat, m.armored_gunboat);
    EXPECT_EQ(r.main_shields_only, m.main_shields_only);
    EXPECT_EQ(r.secondary_shields_only, m.secondary_shields_only);
    EXPECT_EQ(r.secondary_main_deck, m.secondary_main_deck);
    EXPECT_EQ(r.third_shields_only, m.third_shields_only);
    EXPECT_EQ(r.qf_main_deck, m.qf_main_deck);
    EXPECT_EQ(read.torpedo_tubes, d.torpedo_tubes);
    EXPECT_EQ(read.submerged_tubes, d.submerged_tubes);
    EXPECT_FLOAT_EQ(read.torpedo_diameter_in, d.torpedo_diameter_in);
    EXPECT_FLOAT_EQ(read.above_water_tube_factor, d.above_water_tube_factor);
    EXPECT_FLOAT_EQ(read.submerged_tube_factor, d.submerged_tube_factor);
    EXPECT_EQ(read.no_belt, d.no_belt);
    EXPECT_FLOAT_EQ(read.main_belt_in, d.main_belt_in);
    EXPECT_FLOAT_EQ(read.end_belt_in, d.end_belt_in);
    EXPECT_FLOAT_EQ(read.upper_belt_in, d.upper_belt_in);
    EXPECT_FLOAT_EQ(read.bulkhead_in, d.bulkhead_in);
    EXPECT_FLOAT_EQ(read.belt_extent, d.belt_extent);
    EXPECT_FLOAT_EQ(read.deck_in, d.deck_in);
    EXPECT_FLOAT_EQ(read.conning_tower_in, d.conning_tower_in);
    EXPECT_FLOAT_EQ(read.main_armor_in, d.main_armor_in);
    EXPECT_FLOAT_EQ(read.secondary_armor_in, d.secondary_armor_in);
    EXPECT_FLOAT_EQ(read.third_armor_in, d.third_armor_in);
    EXPECT_FLOAT_EQ(read.light_armor_in, d.light_armor_in);
}

// Reads each of the three files over each of the three designs, nine readings in all, so the
// result may not depend on what the record held before.
TEST_F(ParameterBlock, WrittenDesignReadsBackWhateverCameBefore) {
    auto designs = round_trip_designs();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        std::string path = (dir_ / ("ship" + std::to_string(i) + ".txt")).string();
        {
            common::TextReportFile file;
            std::ostringstream err;
            ASSERT_TRUE(file.open(path, err));
            // Text ahead of the block, as in a full report, which the search for the marker has to
            // pass.
            file.write("\nSome ship, laid down 1900 \n\n");
            write_design_parameters(designs[i], file);
            ASSERT_TRUE(file.close());
        }
        for (const ShipDesign& before : designs) {
            // Reading overwrites the record, so it works on a copy and the designs stay intact for
            // the next round.
            ShipDesign read = before;
            // The path is the scripted answer to the question for the file name.
            common::ScriptedConsole sc(path + "\n");
            ASSERT_TRUE(read_ship_data_file(sc.con, read));
            SCOPED_TRACE("design " + std::to_string(i) + " after design of " +
                         std::to_string(before.year_laid_down));
            expect_same_inputs(read, designs[i]);
            // Searches for the bare word, so a caution of another wording would fail the test too.
            EXPECT_EQ(sc.output().find("CAUTION"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace warship
