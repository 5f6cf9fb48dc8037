/*
 * Checks the report by its exact text. The fixture's written puts the output of one writer into a
 * real file in a temporary directory, reads the bytes back and folds CR LF to plain line ends, so
 * the expected strings stay readable while the line ends are still tested. Table-driven tests
 * change a few fields of a design and compare the passage concerned, often cut out with between.
 * The base designs serve several cases, so a changed value there alters many expected strings. The
 * last two tests drive write_design_report through a scripted console.
 */
#include "warship/design_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "common/scripted_console.h"
#include "warship/design_report_remarks.h"
#include "warship/design_report_tables.h"

namespace warship {
namespace {

namespace fs = std::filesystem;

// Binary mode hands over the bytes as stored, which from_crlf needs to see the CRs. A file that
// cannot be opened comes back as an empty string, so it shows up as a text mismatch.
std::string read_raw(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The text with every CR LF as "\n"; a line end without its CR fails the test.
std::string from_crlf(const std::string& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Looks back one byte, with i > 0 guarding the first. The check does not stop the loop, so
        // the rest of the text is still compared.
        if (bytes[i] == '\n') {
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare line end at " << i;
        }
        // The CR is dropped and the LF after it is added on the next turn. A lone CR stays in the
        // text, where it spoils the comparison.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        }
        text += bytes[i];
    }
    return text;
}

// GoogleTest builds a new fixture object for each test, so the directory and the collected errors
// do not carry over from one test to the next.
class ReportFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp fills in the six X characters in place, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/halvern_report_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // What one section writer puts in a file, with "\n" line ends.
    std::string written(const std::function<void(common::TextReportFile&)>& write) {
        // The name is the same for each call. Tests that write several cases rely on opening it to
        // start the file afresh.
        fs::path path = dir_ / "section.txt";
        common::TextReportFile file;
        // EXPECT rather than ASSERT, because the fatal form returns without a value and does not
        // compile in a function that returns a string.
        EXPECT_TRUE(file.open(path.string(), err_));
        write(file);
        // The file has to be closed before it is read back, or buffered text could still be
        // missing from it.
        EXPECT_TRUE(file.close());
        return from_crlf(read_raw(path));
    }
    std::string particulars(const ShipDesign& d) {
        return written([&](common::TextReportFile& f) { write_design_particulars(d, f, err_); });
    }

    fs::path dir_;
    std::ostringstream err_;
};

// The common starting point for the particulars tests: a belted ship of 1912 with five turrets.
// Fields not set here keep their defaults from the braces, and the expected texts rely on there
// being no third or light battery, no bulkhead, no shields and no secondary turrets.
ShipDesign report_design() {
    ShipDesign d{};
    d.ship_name = "Example";
    d.year_laid_down = 1912;
    d.hull.length_ft = 600.0f;
    d.hull.beam_ft = 90.0f;
    d.hull.draught_ft = 28.0f;
    d.hull.block_coefficient = 0.6f;
    // Matches the hull above: 600 x 90 x 28 ft x 0.6 is 907200 cubic feet, and 35 cubic feet of
    // sea water weigh a ton.
    d.hull.normal_displacement = 25920.0f;
    d.standard_displacement = 23456.0f;
    d.main_guns = 10;
    d.main_caliber_in = 14.0f;
    d.main_turrets = 5;
    d.main_guns_per_mount = 2.0f;
    d.superfiring_turrets = 1;
    d.secondary_guns = 16;
    d.secondary_caliber_in = 6.0f;
    d.secondary_guns_per_mount = 5.0f;
    // Gives 7021.8 and so prints as 7022 kg, a text that the hull armor test uses as its starting
    // marker.
    d.broadside_lb = 15448.0f;
    d.torpedo_tubes = 2;
    d.submerged_tubes = 2;
    d.torpedo_diameter_in = 21.0f;
    d.main_belt_in = 12.0f;
    d.end_belt_in = 4.0f;
    d.upper_belt_in = 8.0f;
    d.belt_extent = 1.0f;
    d.deck_in = 3.0f;
    d.conning_tower_in = 11.0f;
    d.main_armor_in = 11.0f;
    d.secondary_armor_in = 6.0f;
    d.turbine = true;
    d.power_hp = 40000.0f;
    d.max_speed_kn = 21.0f;
    d.cruise_speed_kn = 10.0f;
    d.cruising_radius_nm = 5000;
    return d;
}

// Compares the whole text at once, so spacing, blank lines and section order are fixed along with
// the figures: 600 / 3.28 is 182.9 m, 40000 / 1.34 is 29851 kW. The line of mere blanks under the
// battery armor is the place of the third and light armor, which this design lacks.
TEST_F(ReportFile, ParticularsOfTheExampleDesign) {
    EXPECT_EQ(particulars(report_design()),
              "\n"
              "Example, laid down 1912 \n\n"
              "     Length, 182.9 m x Beam, 27.4 m x Depth, 8.5 m \n"
              "          25920 tonnes normal displacement (23456 tonnes standard) \n\n"
              "     Main battery:      10 x 35.6-cm (5 x 2; 1 superfiring) \n"
              "     Secondary battery: 16 x 15.2-cm \n"
              "\n"
              "          Weight of broadside: 7022 kg \n\n"
              "     2 TT, 53.3 cm (submerged)\n\n"
              "     Main belt, 30.5 cm; bow and stern, 10.2 cm \n"
              "     Upper belt, 20.3 cm \n"
              "     Armor deck, average 7.6 cm \n"
              "     Conning tower, 27.9 cm \n"
              "\n"
              "     Battery armor: \n"
              "          Main, 27.9 cm / secondary, 15.2 cm \n"
              "           \n\n"
              "     Maximum speed for 29851 shaft kw = 21.00 knots \n"
              "          Approximate cruising radius, 5000 nm / 10 knots \n\n"
              "     Typical complement: 1021-1328 \n\n\n");
}

struct SectionCase {
    const char* name;
    // A plain function pointer: lambdas without captures convert to it, so a case works on the
    // design it is given and not on variables of the test.
    void (*change)(ShipDesign&);
    const char* expected;
};

// The text that follows one piece, up to (not including) another.
std::string between(const std::string& text, const std::string& from, const std::string& to) {
    // A missing start marker yields a message in place of the text, so the comparison fails
    // legibly instead of working from a bad position.
    std::size_t start = text.find(from);
    if (start == std::string::npos) {
        return "(missing " + from + ")";
    }
    start += from.size();
    // The end is searched for after the start marker. If it is missing, npos minus start is a huge
    // count and substr returns the rest of the text.
    return text.substr(start, text.find(to, start) - start);
}

// The passage runs from the end of the heading to the main battery line, so an empty expectation
// means that no type line was written.
TEST_F(ReportFile, ShipTypeLines) {
    const SectionCase cases[] = {
        {"modern ship", [](ShipDesign&) {}, ""},
        {"barbette ship and armored gunboat",
         [](ShipDesign& d) {
             d.mounting.main_open_barbettes = true;
             d.mounting.armored_gunboat = true;
         },
         "               Barbette ship \n               Armored gunboat \n"},
        {"central citadel",
         [](ShipDesign& d) {
             // The last year in which grouped turrets make a citadel ship; the base design
             // supplies the turrets.
             d.year_laid_down = 1894;
             d.mounting.main_guns_grouped = true;
         },
         "               Central citadel ship \n"},
        {"grouped guns from 1895", [](ShipDesign& d) { d.mounting.main_guns_grouped = true; }, ""},
        {"casemate ironclad",
         [](ShipDesign& d) {
             // With 26 guns in all this would be a broadside ironclad, but the raised casemate
             // takes precedence. The grouped guns have no effect here, because the citadel line
             // needs turrets.
             d.year_laid_down = 1862;
             d.main_turrets = 0;
             d.mounting.raised_casemate = true;
             d.mounting.main_guns_grouped = true;
         },
         "               Casemate ironclad \n"},
        {"central battery ironclad",
         [](ShipDesign& d) {
             d.year_laid_down = 1879;
             d.main_turrets = 0;
             // Both limits are met exactly: 6 + 6 is 12 guns, and 7.0 in is the smallest calibre
             // allowed. The next case has one gun more.
             d.main_guns = 6;
             d.secondary_guns = 6;
             d.main_caliber_in = 7.0f;
         },
         "               Central battery ironclad \n"},
        {"broadside ironclad by gun count",
         [](ShipDesign& d) {
             d.year_laid_down = 1879;
             d.main_turrets = 0;
             d.main_guns = 7;
             d.secondary_guns = 6;
         },
         "               Broadside ironclad \n"},
        {"broadside ironclad by calibre",
         [](ShipDesign& d) {
             d.year_laid_down = 1879;
             d.main_turrets = 0;
             d.main_guns = 4;
             d.main_caliber_in = 6.9f;
         },
         "               Broadside ironclad \n"},
        {"unbelted ship of 1870 is no ironclad",
         [](ShipDesign& d) {
             d.year_laid_down = 1870;
             d.main_turrets = 0;
             d.no_belt = true;
         },
         ""},
    };
    for (const auto& c : cases) {
        ShipDesign d = report_design();
        c.change(d);
        std::string text = particulars(d);
        EXPECT_EQ(between(text, "standard) \n\n", "     Main battery:"), c.expected) << c.name;
    }
}

// Covers the bracket after the guns: even split, uneven split, superfiring and no turrets. The
// passage ends before the blank line ahead of the broadside, so the last battery line keeps its
// own line end.
TEST_F(ReportFile, BatteryLines) {
    const SectionCase cases[] = {
        {"eight guns in four turrets",
         [](ShipDesign& d) {
             d.main_guns = 8;
             d.main_turrets = 4;
             d.superfiring_turrets = 0;
             d.secondary_guns = 0;
         },
         "     Main battery:       8 x 35.6-cm (4 x 2) \n"},
        {"two superfiring",
         [](ShipDesign& d) {
             d.main_guns = 8;
             d.main_turrets = 4;
             d.superfiring_turrets = 2;
             d.secondary_guns = 0;
         },
         "     Main battery:       8 x 35.6-cm (4 x 2; 2 superfiring) \n"},
        {"three guns in two turrets",
         [](ShipDesign& d) {
             // 3 guns do not divide by 2, so the turrets are named and the stored 1.5 is not
             // shown.
             d.main_guns = 3;
             d.main_turrets = 2;
             d.main_guns_per_mount = 1.5f;
             d.superfiring_turrets = 0;
             d.secondary_guns = 0;
         },
         "     Main battery:       3 x 35.6-cm (2 turrets) \n"},
        {"three guns in two barbettes",
         [](ShipDesign& d) {
             d.main_guns = 3;
             d.main_turrets = 2;
             d.superfiring_turrets = 0;
             // The flag changes the word for the mounts and also adds the barbette ship line,
             // which falls inside the passage compared.
             d.mounting.main_open_barbettes = true;
             d.secondary_guns = 0;
         },
         "               Barbette ship \n"
         "     Main battery:       3 x 35.6-cm (2 barbettes) \n"},
        {"ten guns in two turrets, capped per mount",
         [](ShipDesign& d) {
             // 10 divides by 2, so the stored figure of 4 is printed although the quotient is 5.
             d.main_turrets = 2;
             d.main_guns_per_mount = 4.0f;
             d.superfiring_turrets = 0;
             d.secondary_guns = 0;
         },
         "     Main battery:      10 x 35.6-cm (2 x 4) \n"},
        {"turretless main, secondary in turrets",
         [](ShipDesign& d) {
             // No main turrets means no bracket. In 1912 the missing turrets do not make the ship
             // an ironclad either, as those names end with 1879.
             d.main_turrets = 0;
             d.superfiring_turrets = 0;
             d.secondary_guns = 12;
             d.secondary_turrets = 6;
             d.secondary_guns_per_mount = 2.0f;
         },
         "     Main battery:      10 x 35.6-cm \n"
         "     Secondary battery: 12 x 15.2-cm (6 x 2) \n"},
        {"secondary in open barbettes, uneven",
         [](ShipDesign& d) {
             // 5 % 2 is 1, so the word barbettes stands in for a figure; the flag also brings the
             // extra line below the battery.
             d.secondary_guns = 5;
             d.secondary_turrets = 2;
             d.mounting.secondary_open_barbettes = true;
         },
         "     Main battery:      10 x 35.6-cm (5 x 2; 1 superfiring) \n"
         "     Secondary battery:  5 x 15.2-cm (2 barbettes) \n"
         "          Secondary guns in open barbettes \n"},
        {"secondary in turrets, uneven",
         [](ShipDesign& d) {
             d.secondary_guns = 5;
             d.secondary_turrets = 2;
         },
         "     Main battery:      10 x 35.6-cm (5 x 2; 1 superfiring) \n"
         "     Secondary battery:  5 x 15.2-cm (2 turrets) \n"},
        {"third battery before 1880 and a light battery",
         [](ShipDesign& d) {
             // The last year of the name third battery. The five turrets stay, which keeps an
             // ironclad type line out of the passage.
             d.year_laid_down = 1879;
             d.secondary_guns = 0;
             d.third_guns = 12;
             d.third_caliber_in = 3.0f;
             d.light_guns = 4;
             d.light_caliber_in = 1.0f;
         },
         "     Main battery:      10 x 35.6-cm (5 x 2; 1 superfiring) \n"
         "     Third battery:     12 x  7.6-cm \n"
         "     Light battery:      4 x  2.5-cm \n"},
        {"QF battery of 1913",
         [](ShipDesign& d) {
             // 1913 here and 1914 in the next case lie on either side of the change from QF to AA.
             d.year_laid_down = 1913;
             d.secondary_guns = 0;
             d.third_guns = 12;
             d.third_caliber_in = 3.0f;
         },
         "     Main battery:      10 x 35.6-cm (5 x 2; 1 superfiring) \n"
         "     QF battery:        12 x  7.6-cm \n"},
        {"AA battery of 1914",
         [](ShipDesign& d) {
             d.year_laid_down = 1914;
             d.secondary_guns = 0;
             d.third_guns = 12;
             d.third_caliber_in = 3.0f;
         },
         "     Main battery:      10 x 35.6-cm (5 x 2; 1 superfiring) \n"
         "     AA battery:        12 x  7.6-cm \n"},
    };
    for (const auto& c : cases) {
        ShipDesign d = report_design();
        c.change(d);
        EXPECT_EQ(between(particulars(d), "standard) \n\n", "\n          Weight"), c.expected)
            << c.name;
    }
}

// The loop starts its passage at the broadside line because the torpedo line itself varies. The
// checks after it keep the base tubes and can start from the word submerged.
TEST_F(ReportFile, TorpedoAndHullArmourLines) {
    const SectionCase cases[] = {
        {"some tubes submerged",
         [](ShipDesign& d) {
             d.torpedo_tubes = 6;
             d.torpedo_diameter_in = 18.0f;
         },
         "     6 TT, 45.7 cm (2 submerged)\n\n"
         "     Main belt, 30.5 cm; bow and stern, 10.2 cm \n"
         "     Upper belt, 20.3 cm \n"},
        {"no tube submerged, belt full length with bulkhead",
         [](ShipDesign& d) {
             d.submerged_tubes = 0;
             // Equal to the main belt, hence full length. The upper belt of 0.09 in lies below the
             // 0.1 in limit and disappears, while the 1.5 in bulkhead appears.
             d.end_belt_in = 12.0f;
             d.upper_belt_in = 0.09f;
             d.bulkhead_in = 1.5f;
         },
         "     2 TT, 53.3 cm \n\n"
         "     Main belt, 30.5 cm; full length \n"
         "     Torpedo bulkhead, 3.8 cm \n"},
        {"no tubes, ends unarmoured",
         [](ShipDesign& d) {
             d.torpedo_tubes = 0;
             d.end_belt_in = 0.05f;
             d.upper_belt_in = 0.0f;
         },
         "     Main belt, 30.5 cm; ends unarmored \n"},
    };
    for (const auto& c : cases) {
        ShipDesign d = report_design();
        c.change(d);
        std::string text = particulars(d);
        EXPECT_EQ(between(text, "7022 kg \n\n", "     Armor deck"), c.expected) << c.name;
    }
    ShipDesign d = report_design();
    // The 8 in upper belt is still set, but without a main belt it is not printed.
    d.no_belt = true;
    // Too thin to count, so neither deck nor belt remains and the hull is called unarmored. With 1
    // in of deck, tested next, the deck line replaces that verdict.
    d.deck_in = 0.05f;
    d.conning_tower_in = 0.0f;
    EXPECT_EQ(between(particulars(d), "(submerged)\n\n", "     Battery"),
              "     Hull unarmored \n\n");
    d.deck_in = 1.0f;
    EXPECT_EQ(between(particulars(d), "(submerged)\n\n", "     Battery"),
              "     Armor deck, average 2.5 cm \n\n");
}

// The passage starts at the conning tower line, the last line before this block. In the final case
// a main armor of 0.09 in silences the whole block, although the secondary guns still have 6 in.
TEST_F(ReportFile, BatteryArmourLines) {
    const SectionCase cases[] = {
        {"shields throughout, with third and light armour",
         [](ShipDesign& d) {
             // 3, 2, 1 and 0.75 in become 7.6, 5.1, 2.5 and 1.9 cm. The light guns say shields
             // without a flag of their own.
             d.main_armor_in = 3.0f;
             d.secondary_armor_in = 2.0f;
             d.third_armor_in = 1.0f;
             d.light_armor_in = 0.75f;
             d.mounting.main_shields_only = true;
             d.mounting.secondary_shields_only = true;
             d.mounting.third_shields_only = true;
         },
         "\n     Battery armor: \n"
         "          Main, 7.6 cm shields / secondary, 5.1 cm shields \n"
         "          QF, 2.5 cm shields / light guns, 1.9 cm shields  \n\n"},
        {"light armour without third",
         [](ShipDesign& d) {
             d.year_laid_down = 1914;
             d.secondary_armor_in = 0.0f;
             // With no third armor before it, the light armor starts the line without a slash.
             d.light_armor_in = 0.75f;
         },
         "\n     Battery armor: \n"
         "          Main, 27.9 cm \n"
         "          light guns, 1.9 cm shields  \n\n"},
        {"third armour of 1914",
         [](ShipDesign& d) {
             d.year_laid_down = 1914;
             d.third_armor_in = 1.0f;
         },
         "\n     Battery armor: \n"
         "          Main, 27.9 cm / secondary, 15.2 cm \n"
         "          AA, 2.5 cm  \n\n"},
        {"no battery armour", [](ShipDesign& d) { d.main_armor_in = 0.09f; }, "\n"},
    };
    for (const auto& c : cases) {
        ShipDesign d = report_design();
        c.change(d);
        EXPECT_EQ(between(particulars(d), "Conning tower, 27.9 cm \n", "     Maximum"), c.expected)
            << c.name;
    }
}

TEST_F(ReportFile, SpeedAndRadiusLines) {
    const SectionCase cases[] = {
        {"reciprocating engines of 1880",
         [](ShipDesign& d) {
             // 13400 / 1.34 is 10000, raised by 10 percent for the ten years before 1890.
             d.year_laid_down = 1880;
             d.turbine = false;
             d.power_hp = 13400.0f;
             d.max_speed_kn = 15.0f;
             d.cruising_radius_nm = 3000;
         },
         "     Maximum speed for 11000 indicated kw = 15.00 knots \n"
         "          Approximate cruising radius, 3000 nm / 10 knots \n\n"},
        {"slower than the cruising speed",
         [](ShipDesign& d) {
             // Below the cruising speed of 10, so the radius is quoted at 9.5 knots with its
             // decimal kept.
             d.max_speed_kn = 9.5f;
             d.power_hp = 1340.0f;
             d.cruising_radius_nm = 2000;
         },
         "     Maximum speed for 1000 shaft kw = 9.50 knots \n"
         "          Approximate cruising radius, 2000 nm / 9.5 knots \n\n"},
        {"no radius",
         [](ShipDesign& d) {
             d.cruising_radius_nm = 0;
             d.power_hp = 1340.0f;
         },
         "     Maximum speed for 1000 shaft kw = 21.00 knots \n"
         "          Very limited cruising radius \n\n"},
        {"immobile",
         [](ShipDesign& d) {
             // With speed and radius both zero, the immobile line is the whole passage; no radius
             // line follows.
             d.max_speed_kn = 0.0f;
             d.cruising_radius_nm = 0;
         },
         "     Immobile floating battery \n\n"},
    };
    for (const auto& c : cases) {
        ShipDesign d = report_design();
        c.change(d);
        EXPECT_EQ(between(particulars(d), "/ secondary, 15.2 cm \n           \n\n", "     Typical"),
                  c.expected)
            << c.name;
    }
}

// Needs no file, hence a plain test without the fixture. At first the cost terms other than
// displacement are zero, so 10000 x 0.00014 = 1.4 is multiplied by the price factor alone: 1.0 in
// 1912, 1.0909 in 1913 and 2.0 in 1918.
TEST(EstimatedCost, PriceFactorFrom1913) {
    ShipDesign d{};
    d.hull.normal_displacement = 10000.0f;
    const std::pair<std::int16_t, float> cases[] = {
        {1912, 1.4f}, {1913, 1.5272727f}, {1918, 2.8f}, {1860, 1.4f}};
    for (const auto& c : cases) {
        d.year_laid_down = c.first;
        EXPECT_FLOAT_EQ(compute_cost_millions(d), c.second) << c.first;
    }
    // (9000 - 1000) x 0.00014 + 2000 x 0.00056 + 6000 x 0.00042
    d.year_laid_down = 1900;
    // The three terms come to 1.12 + 1.12 + 2.52, and 1900 leaves the factor at 1.
    d.hull.normal_displacement = 9000.0f;
    d.fuel_ammo_stores = 1000.0f;
    d.machinery_weight = 2000.0f;
    d.broadside_lb = 6000.0f;
    EXPECT_FLOAT_EQ(compute_cost_millions(d), 4.76f);
}

TEST_F(ReportFile, CostInMillionsOrThousands) {
    // The literals are split after the pound sign because a hex escape swallows the hex digits
    // that follow it, and the digits of the amount would join it. The sizes cover dollars and
    // pounds both in thousands, just the pounds in thousands, and both in millions.
    const std::pair<float, const char*> cases[] = {
        {4000.0f,
         "                    Estimated cost, $560,000 (\xA3"
         "140,000) \n\n"},
        {10000.0f,
         "                    Estimated cost, $1.400 million (\xA3"
         "350,000) \n\n"},
        {60000.0f,
         "                    Estimated cost, $8.400 million (\xA3"
         "2.100 million) \n\n"},
    };
    for (const auto& c : cases) {
        ShipDesign d{};
        d.year_laid_down = 1900;
        d.hull.normal_displacement = c.first;
        EXPECT_EQ(written([&](common::TextReportFile& f) { write_estimated_cost(d, f); }),
                  c.second);
    }
}

// An assessment for which no remark applies.
ShipDesign quiet_design() {
    // The ratios sit in the silent middle of their scales: magazine room 1 / 1.0 between 0.9 and
    // 1.2, accommodation likewise, steadiness between 30 and 70, seaboat quality between 1.0 and
    // 1.2. A remark in a test therefore comes from what its case changed.
    ShipDesign d = report_design();
    d.magazine_volume_ratio = 1.0f;
    d.accommodation_ratio = 1.0f;
    d.machinery_basis = 4000.0f;
    d.machinery_weight = 2000.0f;
    // A belt of equal thickness is credited with 1.5 x 1.0 against the magazine ratio of 1.0, so
    // the belt remark stays away.
    d.end_belt_in = d.main_belt_in;
    d.steadiness_pct = 50.0f;
    d.seaboat_quality = 1.1f;
    d.flags.remarks_present = true;
    return d;
}

// A volume ratio of 2 gives a room of 0.5, where the caution includes its upper limit and the note
// its lower one, so both texts are expected. It also exceeds 1.5 x 1.0 and so brings the belt
// remark.
TEST_F(ReportFile, RemarksEachWhenItsConditionHolds) {
    const SectionCase cases[] = {
        {"none", [](ShipDesign&) {}, ""},
        {"failures, cautions suppressed by them",
         [](ShipDesign& d) {
             d.flags.cannot_carry_guns = d.flags.sinks_from_armor = true;
             d.flags.hull_fails_loads = d.flags.capsizes = true;
             // The milder flags are set too, and the expected text shows that their failures
             // suppress them.
             d.flags.end_on_fire_only = d.flags.low_stability = d.flags.hull_strained = true;
         },
         "DESIGN FAILURE: Ship cannot carry guns! \n\n"
         "DESIGN FAILURE: Ship will sink from weight of armor! \n\n"
         "DESIGN FAILURE: Hull cannot carry loads! \n\n"
         "DESIGN FAILURE: Ship will capsize! \n\n"},
        {"cautions",
         [](ShipDesign& d) {
             // The gunboat flag alone is enough for the end-on caution. With unseaworthy set, a
             // seaboat quality of 0.8 does not add the poor seaboat note.
             d.mounting.armored_gunboat = true;
             d.flags.low_stability = d.flags.hull_strained = d.flags.unseaworthy = true;
             d.seaboat_quality = 0.8f;
         },
         "     Caution: Heavy guns limited to end-on fire. \n\n"
         "     Caution: Poor range of stability; ship at excessive \n"
         "     risk of capsizing. \n\n"
         "     Caution: Hull structure is subject to strain in open-sea \n"
         "     conditions. \n\n"
         "     Caution: lacks seaworthiness -- very limited seakeeping ability. \n\n"},
        {"magazine ratio of 2", [](ShipDesign& d) { d.magazine_volume_ratio = 2.0f; },
         "     Caution: Magazines and engineering spaces are very cramped, \n"
         "     and lack adequate watertight subdivision. \n\n"
         "     Main belt does not fully protect magazines and \n"
         "     engineering spaces. \n\n"
         "     Magazines and engineering spaces are cramped, with poor \n"
         "     watertight subdivision. \n\n"},
        {"roomy magazines and ship",
         [](ShipDesign& d) {
             d.magazine_volume_ratio = 0.8f;
             d.accommodation_ratio = 1.2f;
         },
         "     Magazines and engineering spaces are roomy, with superior \n"
         "     watertight subdivision. \n\n"
         "     Ship is roomy, with superior accommodation and working space. \n\n"},
        {"roomy upper decks over cramped magazines",
         [](ShipDesign& d) {
             // Room is 0.8, below 0.9, so the praise is limited to the upper decks. The belt still
             // suffices, since 1.5 x 1.0 is more than 1.25.
             d.magazine_volume_ratio = 1.25f;
             d.accommodation_ratio = 1.3f;
         },
         "     Magazines and engineering spaces are cramped, with poor \n"
         "     watertight subdivision. \n\n"
         "     Roomy upper decks; superior accommodation and working space. \n\n"},
        {"zero magazine ratio",
         [](ShipDesign& d) {
             // No room can be worked out, so neither magazine note appears and the accommodation
             // praise keeps its general wording.
             d.magazine_volume_ratio = 0.0f;
             d.accommodation_ratio = 1.2f;
         },
         "     CAUTION: Zero magazine volume; subdivision not assessed \n\n"
         "     Ship is roomy, with superior accommodation and working space. \n\n"},
        {"light machinery, very cramped ship",
         [](ShipDesign& d) {
             // Just under 4000 / 5 = 800, as 0.49 is just under 0.5; the milder cramped ship note
             // starts at 0.5 and stays out.
             d.machinery_weight = 799.0f;
             d.accommodation_ratio = 0.49f;
         },
         "     Caution: Delicate, lightwight machinery. \n\n"
         "     Caution: Very cramped ship with excessively poor habitability; \n"
         "     lacks suitable working space. \n\n"},
        {"cramped ship", [](ShipDesign& d) { d.accommodation_ratio = 0.6f; },
         "     Cramped ship; poor crew accommodation, limited working space. \n\n"},
        {"turret arrangements of 1895 and oil before 1920",
         [](ShipDesign& d) {
             // The last year in which oil firing is worth a remark. It is also past 1895, so the
             // five grouped turrets are mentioned.
             d.year_laid_down = 1919;
             d.oil_fired = true;
             d.mounting.superfiring_aft_only = true;
             d.mounting.aft_turrets_separated = true;
             d.mounting.main_guns_grouped = true;
         },
         "     Superfiring turret is aft. \n\n"
         "     Aft turrets separated by engine room. \n\n"
         "     Main turrets are grouped together. \n\n"
         "     Oil firing. \n\n"},
        {"grouped guns before 1895",
         [](ShipDesign& d) {
             d.year_laid_down = 1894;
             d.mounting.main_guns_grouped = true;
         },
         ""},
        {"oil from 1920",
         [](ShipDesign& d) {
             d.year_laid_down = 1920;
             d.oil_fired = true;
         },
         ""},
        {"short belt with thinner ends",
         [](ShipDesign& d) {
             // 0.96 is below the magazine ratio of 1.0, and unequal ends get no credit. The next
             // case has equal ends, but 1.5 x 0.6 = 0.9 still falls short.
             d.belt_extent = 0.96f;
             d.end_belt_in = 4.0f;
         },
         "     Relative extent of belt armor, 96 percent of 'typical' coverage. \n\n"
         "     Main belt does not fully protect magazines and \n"
         "     engineering spaces. \n\n"},
        {"short belt full length", [](ShipDesign& d) { d.belt_extent = 0.6f; },
         "     Relative extent of belt armor, 60 percent of 'typical' coverage. \n\n"
         "     Main belt does not fully protect magazines and \n"
         "     engineering spaces. \n\n"},
        {"no belt",
         [](ShipDesign& d) {
             d.no_belt = true;
             d.belt_extent = 1.0f;
             // 1.6 exceeds 1.5 x 1.0 and would bring the belt remark if the ship had a belt; the
             // room of 0.625 is cramped.
             d.magazine_volume_ratio = 1.6f;
         },
         "     Magazines and engineering spaces are cramped, with poor \n"
         "     watertight subdivision. \n\n"},
        {"steady excellent seaboat",
         [](ShipDesign& d) {
             d.steadiness_pct = 70.0f;
             d.seaboat_quality = 1.5f;
         },
         "     Ship has slow, easy roll; a good, steady gun platform. \n\n"
         "     Excellent seaboat; comfortable and able to fight her guns \n"
         "     in the heaviest weather. \n\n"},
        {"lively good seaboat",
         [](ShipDesign& d) {
             d.steadiness_pct = 29.9f;
             d.seaboat_quality = 1.2f;
         },
         "     Ship has quick, 'lively' roll; not a steady gun platform. \n\n"
         "     Good seaboat; rides out heavy weather easily. \n\n"},
        {"poor seaboat with main deck guns",
         [](ShipDesign& d) {
             d.seaboat_quality = 0.99f;
             d.mounting.secondary_main_deck = true;
             d.mounting.qf_main_deck = true;
         },
         "     Poor seaboat, wet and uncomfortable; reduced performance \n"
         "     in heavy weather. \n\n"
         "     Main deck secondary guns subject to being washed down \n"
         "     in a seaway. \n\n"
         "     Main deck QF guns subject to being washed down in a seaway. \n\n"},
    };
    for (const auto& c : cases) {
        ShipDesign d = quiet_design();
        c.change(d);
        EXPECT_EQ(written([&](common::TextReportFile& f) { write_design_remarks(d, f); }),
                  std::string("          Remarks: \n\n") + c.expected + "\n")
            << c.name;
    }
}

// Weights of 10000 tonnes in whole percentages.
ShipDesign weighed_design() {
    // The five groups add up to the displacement, 1500 + 2500 + 2000 + 3000 + 1000, and the armor
    // parts that are shown add up to 2500, so the shares come out whole.
    ShipDesign d{};
    d.hull.normal_displacement = 10000.0f;
    d.armament_weight = 1500.0f;
    d.armor_weight = 2500.0f;
    d.main_belt_weight = 1200.0f;
    d.upper_belt_weight = 150.0f;
    d.end_belt_weight = 150.0f;
    // Under half a ton, so the torpedo bulkhead has no row unless a case raises it.
    d.bulkhead_weight = 0.4f;
    d.deck_armor_weight = 600.0f;
    d.conning_tower_weight = 100.0f;
    d.battery_armor_weight = 300.0f;
    d.machinery_basis = 4000.0f;
    d.machinery_weight = 2000.0f;
    d.hull_weight = 3000.0f;
    d.fuel_ammo_stores = 1000.0f;
    return d;
}

const std::string table_head =
    "          Distribution of weights: \n"
    "                                                       Percent \n"
    "                                                       normal \n"
    "                                                    displacement: \n\n";

TEST_F(ReportFile, WeightDistribution) {
    const SectionCase cases[] = {
        {"every row", [](ShipDesign&) {},
         "          Armament .........................   1500 tonnes =  15 pct \n"
         "          Armor, total .....................   2500 tonnes =  25 pct \n\n"
         "               Belt                            1500 tonnes =  15 pct \n"
         "               Deck                             600 tonnes =   6 pct \n"
         "               C.T.                             100 tonnes =   1 pct \n"
         "               Armament                         300 tonnes =   3 pct \n"
         "\n"
         "          Machinery ........................   2000 tonnes =  20 pct \n"
         "          Hull and fittings; equipment .....   3000 tonnes =  30 pct \n"
         "          Fuel, ammunition, stores .........   1000 tonnes =  10 pct \n"
         "          Miscellaneous weights ............      0 tonnes =   0 pct \n"},
        {"light weights left out",
         [](ShipDesign& d) {
             // 0.4 and 0.49 lie below the 0.5 limit. The upper and end belts keep their 150 tons
             // each, but the main belt decides and the belt row goes.
             d.armament_weight = 0.4f;
             d.armor_weight = 0.49f;
             d.main_belt_weight = 0.4f;
             d.deck_armor_weight = 0.0f;
             d.conning_tower_weight = 0.0f;
             d.battery_armor_weight = 0.0f;
             // As a float this is slightly less than 0.01, so the machinery row is dropped even
             // though the weight is still 2000.
             d.machinery_basis = 0.01f;
             d.hull_weight = 1234.0f;
             d.misc_weight = 87.0f;
         },
         "          Hull and fittings; equipment .....   1234 tonnes =  12 pct \n"
         "          Fuel, ammunition, stores .........   1000 tonnes =  10 pct \n"
         "          Miscellaneous weights ............     87 tonnes =   1 pct \n"},
        {"negative hull weight",
         [](ShipDesign& d) {
             d.armor_weight = 0.0f;
             d.main_belt_weight = 0.0f;
             d.deck_armor_weight = 0.0f;
             d.conning_tower_weight = 0.0f;
             d.battery_armor_weight = 0.0f;
             d.bulkhead_weight = 500.0f;
             // The share is -23.45 and prints as -23; rows from the hull down are shown whatever
             // their sign.
             d.hull_weight = -2345.0f;
         },
         "          Armament .........................   1500 tonnes =  15 pct \n"
         "               Torpedo bulkhead                 500 tonnes =   5 pct \n"
         "          Machinery ........................   2000 tonnes =  20 pct \n"
         "          Hull and fittings; equipment .....  -2345 tonnes =  -23 pct \n"
         "          Fuel, ammunition, stores .........   1000 tonnes =  10 pct \n"
         "          Miscellaneous weights ............      0 tonnes =   0 pct \n"},
    };
    for (const auto& c : cases) {
        ShipDesign d = weighed_design();
        c.change(d);
        // The 46 blanks are the table indent of 35 and the 11 blanks before the dashes. In the
        // total line they are 35, 10 and one of padding before the five digits.
        EXPECT_EQ(written([&](common::TextReportFile& f) { write_weight_distribution(d, f); }),
                  table_head + c.expected + std::string(46, ' ') + "----- \n" +
                      std::string(46, ' ') + "10000 tonnes = 100 pct \n\n")
            << c.name;
    }
}

TEST_F(ReportFile, WeightDistributionWithoutDisplacement) {
    ShipDesign d = weighed_design();
    d.hull.normal_displacement = 0.0f;
    d.armor_weight = 0.0f;
    d.main_belt_weight = 0.0f;
    d.deck_armor_weight = 0.0f;
    d.conning_tower_weight = 0.0f;
    d.battery_armor_weight = 0.0f;
    EXPECT_EQ(written([&](common::TextReportFile& f) { write_weight_distribution(d, f); }),
              table_head +
                  "     CAUTION: Zero displacement; percentages not computed \n\n"
                  "          Armament .........................   1500 tonnes \n"
                  "          Machinery ........................   2000 tonnes \n"
                  "          Hull and fittings; equipment .....   3000 tonnes \n"
                  "          Fuel, ammunition, stores .........   1000 tonnes \n"
                  "          Miscellaneous weights ............      0 tonnes \n" +
                  std::string(46, ' ') + "----- \n" + std::string(50, ' ') +
                  "0 tonnes = 100 pct \n\n");
}

// A ship of plain figures for the assessment blocks. Freeboard equals its estimate and the year is
// 1912, so the freeboard note starts in its shortest form, to which the later cases add.
ShipDesign assessed_design() {
    ShipDesign d{};
    d.year_laid_down = 1912;
    d.hull.length_ft = 500.0f;
    d.hull.normal_displacement = 10000.0f;
    d.hull.block_coefficient = 0.55f;
    d.hull.sharpness_coefficient = 0.456f;
    d.metacentric_height_ft = 4.0f;
    // Full load: 1000 - (6000 / 12 + 10000 / 40) is 250, and 0.8 of it brings 10000 to 10200.
    d.fuel_ammo_stores = 1000.0f;
    d.standard_displacement = 9300.0f;
    d.broadside_lb = 6000.0f;
    d.tons_per_foot = 40.0f;
    d.stability = 1.234f;
    // 44000 / 2.2 is 20000 kg. A 12 in shell of 864 lb at date factor 1 makes it 50.9 shells.
    d.shellfire_to_sink_lb = 44000.0f;
    d.main_caliber_in = 12.0f;
    d.date_factor = 1.0f;
    d.torpedo_hits_to_sink = 3.456f;
    d.steadiness_pct = 55.4f;
    d.recoil_rocking = 0.456f;
    d.seaboat_quality = 1.123f;
    d.max_speed_kn = 20.0f;
    d.wave_power = 3000.0f;
    d.friction_power = 7000.0f;
    d.magazine_volume_ratio = 0.853f;
    d.accommodation_ratio = 1.104f;
    d.displacement_factor = 0.97f;
    d.cross_strength = 1.05f;
    d.structure_weight_psf = 10.0f;
    d.longitudinal_strength = 0.98f;
    d.freeboard_ft = 20.0f;
    d.estimated_freeboard_ft = 20.0f;
    d.composite_strength = 1.01f;
    d.main_turrets = 4;
    return d;
}

TEST_F(ReportFile, DesignFigures) {
    ShipDesign d = assessed_design();
    std::ostringstream err;
    EXPECT_EQ(written([&](common::TextReportFile& f) { write_design_figures(d, f, err); }),
              "          Estimated metacentric height, 1.2 m \n\n"
              "     Displacement summary: \n\n"
              "          Light ship:              9000 tonnes \n"
              "          Standard displacement:   9300 tonnes \n"
              "          Normal service:         10000 tonnes \n"
              "          Full load:              10200 tonnes \n\n"
              "          Loading submergence 131 tonnes/metre \n\n"
              "     +++++++++++++++++++++++++ \n\n\n"
              "     Estimated overall survivability and seakeeping ability: \n\n"
              "          Relative margin of stability: 1.23 \n\n"
              "          Shellfire needed to sink: 20000 kg = 50.9 x 30.5-cm shells \n"
              "               (Approximates weight of penetrating \n"
              "               shell hits needed to sink ship, \n"
              "               not counting critical hits) \n\n"
              "          Torpedoes needed to sink: 3.5 \n"
              "               (Approximates number of 'typical' \n"
              "               torpedo hits needed to sink ship) \n\n"
              "          Relative steadiness as gun platform, 55 percent \n"
              "               (50 percent is 'average') \n\n"
              "          Relative rocking effect from firing to beam, 0.46 \n\n"
              "          Relative quality as a seaboat: 1.12 \n\n"
              "     +++++++++++++++++++++++++ \n\n\n"
              "     Hull form characteristics: \n\n"
              "          Block coefficient: 0.55 \n"
              "          Sharpness coefficient: 0.46 \n"
              "          Hull speed coefficient 'M' = 7.10 \n"
              "          'Natural speed' for length = 22.4 knots \n"
              "          Power going to wave formation \n"
              "               at top speed: 30 percent \n\n\n"
              "     Estimated hull characteristics and strength: \n\n"
              "          Relative underwater volume absorbed by \n"
              "               magazines and engineering spaces: 85 percent \n\n"
              "          Relative accommodation and working space: 110 percent \n\n\n"
              "          Displacement factor: 97 percent \n"
              "               (Displacement relative to loading factors) \n\n\n"
              "          Relative cross-sectional hull strength: 1.05 \n"
              "               (Structure weight per square \n"
              "               metre of hull surface: 49 kg) \n\n"
              "          Relative longitudinal hull strength: 0.98 \n"
              "               (for 6.10 m average freeboard) \n\n"
              "          Relative composite hull strength: 1.01 \n\n"
              "     +++++++++++++++++++++++++ \n\n\n");
    EXPECT_EQ(err.str(), "");
}

// After the loop over freeboard notes, one design is altered in steps to reach the guarded
// divisions: no shell and no power first, then no speed.
TEST_F(ReportFile, FreeboardNoteAndGuardedFigures) {
    // From 20 ft, 0.015 ft either way stays under 0.0152 and is ignored; 1.64 ft is 0.5 m and is
    // reported with its sign.
    const SectionCase cases[] = {
        // The threshold is 0.05 / 3.28 feet, about 5 mm.
        {"just within the threshold", [](ShipDesign& d) { d.freeboard_ft = 20.015f; },
         "(for 6.10 m average freeboard) \n\n"},
        {"just below the estimate", [](ShipDesign& d) { d.freeboard_ft = 19.985f; },
         "(for 6.09 m average freeboard) \n\n"},
        {"0.04 m above", [](ShipDesign& d) { d.freeboard_ft = 20.0f + 0.04f * 3.28f; },
         "(for 6.14 m average freeboard; \n"
         "               freeboard adjustment +0.04 m) \n\n"},
        {"0.5 m above", [](ShipDesign& d) { d.freeboard_ft = 21.64f; },
         "(for 6.60 m average freeboard; \n"
         "               freeboard adjustment +0.50 m) \n\n"},
        {"0.5 m below", [](ShipDesign& d) { d.freeboard_ft = 18.36f; },
         "(for 5.60 m average freeboard; \n"
         "               freeboard adjustment -0.50 m) \n\n"},
        {"turretless before 1880",
         [](ShipDesign& d) {
             d.year_laid_down = 1870;
             d.main_turrets = 0;
         },
         "(for 6.10 m average freeboard; \n"
         "               freeboard does not include \n"
         "               high bulwarks or spar deck) \n\n"},
        {"raised casemate before 1880, freeboard above",
         [](ShipDesign& d) {
             d.year_laid_down = 1870;
             d.main_turrets = 0;
             d.mounting.raised_casemate = true;
             d.freeboard_ft = 21.64f;
         },
         "(for 6.60 m average freeboard; \n"
         "               freeboard adjustment +0.50 m) \n\n"},
    };
    for (const auto& c : cases) {
        ShipDesign d = assessed_design();
        c.change(d);
        std::ostringstream err;
        std::string text =
            written([&](common::TextReportFile& f) { write_design_figures(d, f, err); });
        EXPECT_EQ(between(text, "strength: 0.98 \n               ", "          Relative composite"),
                  c.expected)
            << c.name;
    }

    ShipDesign d = assessed_design();
    d.main_caliber_in = 0.0f;
    // Speed stays at 20 knots, so the power sum is reached and found to be zero.
    d.wave_power = 0.0f;
    d.friction_power = 0.0f;
    std::ostringstream err;
    std::string text = written([&](common::TextReportFile& f) { write_design_figures(d, f, err); });
    EXPECT_EQ(between(text, "stability: 1.23 \n\n", "               (Approximates weight"),
              "          Shellfire needed to sink: 20000 kg \n"
              "     CAUTION: No main battery shell weight; shell count not computed \n");
    EXPECT_EQ(between(text, "'M' = 7.10 \n", "     Estimated hull"),
              "          'Natural speed' for length = 22.4 knots \n"
              "     CAUTION: No power at top speed; wave formation share not computed \n\n\n");
    // At zero speed the function leaves earlier, and the caution about power goes as well.
    d.max_speed_kn = 0.0f;
    text = written([&](common::TextReportFile& f) { write_design_figures(d, f, err); });
    EXPECT_EQ(between(text, "'M' = 7.10 \n", "     Estimated hull"),
              "          'Natural speed' for length = 22.4 knots \n\n\n");
}

// Follows the landmarks of the complete report, cost and remarks included, down to the parameter
// block and the closing line.
TEST_F(ReportFile, WholeReportInFileOrder) {
    std::string path = (dir_ / "example.txt").string();
    ShipDesign d = quiet_design();
    d.flags.include_cost = true;
    d.hull.normal_displacement = 10000.0f;
    d.magazine_volume_ratio = 2.0f;
    common::ScriptedConsole sc(path + "\n");
    write_design_report(sc.con, d);
    EXPECT_EQ(sc.output(), "\n\nEnter file name for ship or type: ");
    EXPECT_EQ(d.report_path, path);
    std::string text = from_crlf(read_raw(path));
    const char* const order[] = {
        "\nExample, laid down 1912 \n\n",
        "     Typical complement: ",
        "                    Estimated cost, ",
        "          Remarks: \n\n",
        "          Distribution of weights: \n",
        "          Estimated metacentric height, ",
        "     Hull form characteristics: \n\n",
        "     Estimated hull characteristics and strength: \n\n",
        "[Machine-readable parameters: Halvern v. 1.2.1] \n\n",
        "-- Battery armor \n\n\n",
        "     (Note: For portability, values are stored in Anglo-American units) \n\n\n"
        "     +++++++++++++++++++++++++++++++++++++++++++++++++++++++ \n\n",
    };
    std::size_t at = 0;
    for (const char* part : order) {
        // Each search starts where the last match ended, so the parts must come in this order and
        // not merely somewhere in the text.
        std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part;
        at = found + std::string(part).size();
    }
    // The last part has to end the file; nothing may follow the closing line.
    EXPECT_EQ(at, text.size());
    // rfind from position 0 can match at the very start alone, so this checks that the text begins
    // with a line end.
    EXPECT_EQ(text.rfind("\n", 0), 0u);

    // Without cost and remarks the complement leads straight to the weights.
    d.flags.include_cost = false;
    d.flags.remarks_present = false;
    // The same path is used again, so the second report has to replace the first; otherwise the
    // old cost and remarks would still be found.
    common::ScriptedConsole again(path + "\n");
    write_design_report(again.con, d);
    text = from_crlf(read_raw(path));
    EXPECT_NE(text.find(" \n\n\n          Distribution of weights: \n"), std::string::npos);
    EXPECT_EQ(text.find("Estimated cost"), std::string::npos);
    EXPECT_EQ(text.find("Remarks"), std::string::npos);
}

TEST_F(ReportFile, FileThatCannotBeCreated) {
    // The parent directory does not exist, and the file cannot be created without it.
    std::string path = (dir_ / "missing" / "ship.txt").string();
    ShipDesign d = report_design();
    common::ScriptedConsole sc(path + "\n");
    write_design_report(sc.con, d);
    // One prompt and no more: a failed open ends the report instead of asking again.
    EXPECT_EQ(sc.output(), "\n\nEnter file name for ship or type: ");
    EXPECT_NE(sc.errors().find("cannot create file " + path), std::string::npos);
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace warship
