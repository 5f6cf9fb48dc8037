/*
 * Drives the armament entry and listing through scripted console answers, then checks the stored
 * design fields and the exact text printed. The small lookups (inches, turret question, third
 * battery name, shell weight) are tested first and directly, because the entry builds on the same
 * rules. The later tests run the whole dialogue, so a script must hold an answer for each question
 * in the order asked. The listing tests mostly fill a design by hand, which keeps the printed
 * layout separate from the entry that normally supplies the numbers.
 */
#include "warship/armament.h"

#include <gtest/gtest.h>

#include <string>

#include "common/scripted_console.h"

namespace warship {
namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Compares exactly, not within a tolerance: a quotient a hair under 3.0 for 7.62 cm would land on
// the wrong side of a threshold test that expects a 3-inch gun to pass.
TEST(Armament, CentimetresOnAThresholdGiveWholeInches) {
    struct Case {
        float cm;
        float inches;
    } cases[] = {{7.62f, 3.0f}, {5.08f, 2.0f}, {25.4f, 10.0f}, {30.48f, 12.0f}, {2.54f, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(inches_from_cm(c.cm), c.inches) << c.cm;
    }
}

// Each pair brackets a limit. In 1900, 14.9 cm (5.87 in) is refused and 15.0 cm (5.91 in) is
// asked; in 1910, 9.8 cm (3.86 in) is refused and 10.0 cm (3.94 in) is asked. The same 10.0 cm is
// refused in 1909, so the lower limit starts with 1910.
TEST(Armament, TurretQuestionDependsOnCalibreAndYear) {
    struct Case {
        float cm;
        std::int16_t year;
        bool asked;
    } cases[] = {
        {14.9f, 1900, false}, {15.0f, 1900, true}, {10.0f, 1909, false},
        {10.0f, 1910, true},  {9.8f, 1910, false}, {25.4f, 1895, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(asks_for_turrets(inches_from_cm(c.cm), c.year), c.asked)
            << c.cm << " cm in " << c.year;
    }
}

// Takes the last year of one era and the first year of the next, so a comparison that is off by
// one year fails here.
TEST(Armament, ThirdBatteryIsNamedByEra) {
    EXPECT_STREQ(third_battery_name(1879), "Third");
    EXPECT_STREQ(third_battery_name(1880), "QF");
    EXPECT_STREQ(third_battery_name(1913), "QF");
    EXPECT_STREQ(third_battery_name(1914), "AA");
}

// 12 cubed is 1728, half of it 864. The negative calibre shows that the sign passes through the
// cube: -8 halves to -4, with no clamp to zero.
TEST(Armament, StandardShellIsHalfTheCubeOfTheCalibre) {
    EXPECT_EQ(standard_shell_weight(12.0f), 864.0f);
    EXPECT_EQ(standard_shell_weight(3.0f), 13.5f);
    EXPECT_EQ(standard_shell_weight(-2.0f), -4.0f);
}

// Fragments that identify a question in the captured output, used to tell whether it was asked.
// They have to match the prompt wording exactly, spaces and line ends included.
const char* const tiger_question = "as per HMS Tiger / IJN Kongo, type 'y': ";
const char* const grouping_question = "as per HMS Inflexible / Italia, \n";
const char* const superfiring_question = "Number of superfiring turrets \n";

// Main battery mountings; every script answers the secondary, third, light and torpedo counts
// with 0, so a question asked or skipped by mistake runs the script short or leaves answers over.
struct MountingCase {
    const char* name;
    std::int16_t year;
    // Answers in the order asked: guns, calibre in centimetres, turrets where that question comes
    // up, then the mounting questions that apply to the case, then the four zeros.
    const char* script;
    std::int16_t turrets;
    std::int16_t superfiring;
    float mount_factor;
    float guns_per_mount;
    bool grouped, separated, open_barbettes, raised_casemate;
    bool superfiring_asked, tiger_asked, grouping_asked;
};

// The mount factor is 1.15 where a superfiring turret is counted, 0.7 for open barbettes and for
// the broadside battery, and 1.0 in the other rows. Guns per mount is guns over turrets, such as 9
// / 3 = 3, while a battery without turrets counts as one mount, so ten guns give 10. In the last
// row the two turrets typed for zero guns are dropped to none.
const MountingCase mounting_cases[] = {
    {"four turrets, three superfiring cut to two", 1912, "8\n30.48\n4\n3\nn\n0\n0\n0\n0\n", 4, 2,
     1.15f, 2.0f, false, false, false, false, true, true, false},
    {"Tiger arrangement", 1912, "8\n30.48\n4\n2\ny\n0\n0\n0\n0\n", 4, 2, 1.15f, 2.0f, false, true,
     false, false, true, true, false},
    {"two turrets, one superfiring forward", 1912, "4\n30.48\n2\n1\nn\n0\n0\n0\n0\n", 2, 1, 1.15f,
     2.0f, true, false, false, false, true, false, false},
    {"three turrets, none superfiring", 1912, "9\n30.48\n3\n0\ny\n0\n0\n0\n0\n", 3, 0, 1.0f, 3.0f,
     true, false, false, false, true, false, true},
    {"open barbettes before 1895", 1885, "4\n30.48\n2\ny\nn\n0\n0\n0\n0\n", 2, 0, 0.7f, 2.0f, false,
     false, true, false, false, false, true},
    {"single turret", 1912, "2\n30.48\n1\n0\n0\n0\n0\n", 1, 0, 1.0f, 2.0f, true, false, false,
     false, false, false, false},
    {"raised casemate before 1880", 1870, "10\n22.86\n0\ny\n0\n0\n0\n0\n", 0, 0, 1.0f, 10.0f, true,
     false, false, true, false, false, false},
    {"broadside battery before 1880", 1870, "10\n22.86\n0\nn\n0\n0\n0\n0\n", 0, 0, 0.7f, 10.0f,
     true, false, false, false, false, false, false},
    {"below the turret calibre", 1890, "6\n14.9\n0\n0\n0\n0\n", 0, 0, 1.0f, 6.0f, true, false,
     false, false, false, false, false},
    {"turrets but no guns", 1912, "0\n30.48\n2\n0\n0\n0\n0\n", 0, 0, 1.0f, 0.0f, false, false,
     false, false, false, false, false},
};

TEST(Armament, MainBatteryMountings) {
    for (const MountingCase& c : mounting_cases) {
        SCOPED_TRACE(c.name);
        // The extra "end" line is a marker behind the real answers.
        common::ScriptedConsole sc(std::string(c.script) + "end\n");
        ShipDesign d{};
        d.hull.length_ft = 600.0f;
        d.hull.beam_ft = 90.0f;
        d.year_laid_down = c.year;
        // Left over from an earlier armament: the entry clears them.
        d.mounting.aft_turrets_separated = true;
        d.mounting.superfiring_aft_only = true;
        enter_armament(sc.con, d);
        // Reading the marker next proves that the dialogue used up its answers exactly. A skipped
        // question would leave a zero here, and an extra one would already have swallowed the
        // marker.
        EXPECT_EQ(sc.con.read_new_line(), "end");
        EXPECT_EQ(d.main_turrets, c.turrets);
        EXPECT_EQ(d.superfiring_turrets, c.superfiring);
        EXPECT_FLOAT_EQ(d.mount_factor, c.mount_factor);
        // The entry leaves the base and the working factor identical, so this is an exact
        // comparison.
        EXPECT_EQ(d.mount_factor_base, d.mount_factor);
        EXPECT_FLOAT_EQ(d.main_guns_per_mount, c.guns_per_mount);
        EXPECT_EQ(d.mounting.main_guns_grouped, c.grouped);
        EXPECT_EQ(d.mounting.aft_turrets_separated, c.separated);
        EXPECT_EQ(d.mounting.main_open_barbettes, c.open_barbettes);
        EXPECT_EQ(d.mounting.raised_casemate, c.raised_casemate);
        EXPECT_FALSE(d.mounting.superfiring_aft_only);
        std::string out = sc.output();
        EXPECT_EQ(contains(out, superfiring_question), c.superfiring_asked);
        EXPECT_EQ(contains(out, tiger_question), c.tiger_asked);
        EXPECT_EQ(contains(out, grouping_question), c.grouping_asked);
    }
}

// The wording changes at 10 inches: 25.4 cm gets the short prompt, while 25.3 cm (9.96 in) is also
// told to enter '0' for guns not in turrets. The year matters as well, since 25.4 cm in 1894 gets
// the longer text.
TEST(Armament, TurretPromptByYearAndCalibre) {
    struct Case {
        std::int16_t year;
        const char* script;
        const char* prompt_end;
    } cases[] = {
        {1895, "2\n25.4\n1\n0\n0\n0\n0\n", "     Number of main battery turrets: "},
        {1895, "2\n25.3\n1\n0\n0\n0\n0\n", "not in turrets, enter '0'): "},
        // Before 1895 the open-barbette question follows.
        {1894, "2\n25.4\n1\nn\n0\n0\n0\n0\n", "or a broadside battery, etc., enter '0'): "},
    };
    for (const Case& c : cases) {
        common::ScriptedConsole sc(c.script);
        ShipDesign d{};
        d.year_laid_down = c.year;
        enter_armament(sc.con, d);
        // The newline ties the fragment to the end of the prompt, so extra wording after it would
        // fail the match.
        EXPECT_TRUE(contains(sc.output(), std::string(c.prompt_end) + "\n"))
            << c.year << " " << c.script;
    }
}

TEST(Armament, BroadsidesOfEachBatteryAndTheTotal) {
    // Only the 15.24-cm battery is followed by a turret answer, the 0 after it. The 7.62-cm guns
    // are below the 1912 turret limit, so the zeros after them belong to the light guns and the
    // tubes.
    common::ScriptedConsole sc("8\n30.48\n4\n0\n12\n15.24\n0\n10\n7.62\n0\n0\n");
    ShipDesign d{};
    d.year_laid_down = 1912;
    enter_armament(sc.con, d);
    // 8 x 864 lb, 12 x 108 lb, 10 x 13.5 lb; kilograms at 2.2 lb.
    EXPECT_FLOAT_EQ(d.main_broadside_lb, 6912.0f);
    EXPECT_FLOAT_EQ(d.secondary_broadside_lb, 1296.0f);
    EXPECT_FLOAT_EQ(d.third_broadside_lb, 135.0f);
    EXPECT_FLOAT_EQ(d.broadside_lb, 8343.0f);
    // With no turrets, all twelve guns are taken as a single mount.
    EXPECT_EQ(d.secondary_guns_per_mount, 12.0f);
    std::string out = sc.output();
    EXPECT_TRUE(contains(out, "\nMain Battery:  8 x  30.5-cm = 3142 kg \n\n"));
    EXPECT_TRUE(contains(out, "\nSecondary Battery: 12 x  15.2-cm = 589 kg \n\n"));
    EXPECT_TRUE(contains(out, "     Number of QF guns: "));
    EXPECT_TRUE(contains(out, "\nQF Battery: 10 x  7.6-cm = 61 kg \n\n"));
    EXPECT_TRUE(contains(out,
                         "Total preliminary broadside, before date adjustment: 3792 kg \n\n\n"
                         "     Number of torpedo tubes: \n\n"
                         "          ++++++++++++++++++++++++++++++ \n\n"));
}

// At 5 inches in 1900 no turret question comes up, so the four zeros go straight to the remaining
// counts. The kept calibre still feeds the broadside: 5 cubed over 2 is 62.5 lb, times 4 guns is
// 250 lb.
TEST(Armament, AnswerWithoutANumberKeepsTheCalibre) {
    common::ScriptedConsole sc("4\nabc\n0\n0\n0\n0\n");
    ShipDesign d{};
    d.year_laid_down = 1900;
    d.main_caliber_in = 5.0f;
    enter_armament(sc.con, d);
    EXPECT_EQ(d.main_caliber_in, 5.0f);
    EXPECT_FLOAT_EQ(d.main_broadside_lb, 250.0f);
}

TEST(Armament, SecondaryTurretsBeforeOpenBarbetteMainGuns) {
    // Any key but 'y' at the enclosed-turrets question means open barbettes. Broadside:
    // 4 x 864 + 8 x 108 = 4320 lb, 1964 kg.
    common::ScriptedConsole sc("4\n30.48\n2\ny\nn\n8\n15.24\n3\nn\n0\n0\n0\n");
    ShipDesign d{};
    d.year_laid_down = 1890;
    enter_armament(sc.con, d);
    EXPECT_EQ(d.secondary_turrets, 3);
    EXPECT_TRUE(d.mounting.secondary_open_barbettes);
    EXPECT_TRUE(contains(sc.output(), "If secondary guns are in enclosed turrets, type 'y': "));

    // Lists the design just entered, so the entry and the listing are checked against each other.
    // Four guns in two mounts divide evenly and print as "2 x 2"; eight in three do not, so only
    // the number of barbettes is given.
    common::ScriptedConsole listing("");
    print_current_armament(listing.con, d);
    EXPECT_EQ(listing.output(),
              "     Current armament: \n\n"
              "               Barbette ship \n"
              "     Main battery:       4 x 30.5-cm (2 x 2) \n"
              "     Secondary battery:  8 x 15.2-cm (3 barbettes) \n"
              "          Secondary guns in open barbettes \n"
              "\n          Weight of broadside: 1964 kg \n\n");
}

TEST(Armament, TorpedoFactors) {
    // Deck area index 600 x 90 / 400 = 135; 53.34 cm is 21 in.
    struct Case {
        // Total tubes, then how many are submerged, then the diameter in centimetres. With no
        // tubes, or a negative count, the dialogue stops after the first answer.
        const char* script;
        std::int16_t tubes, submerged;
        float above, below;
    } cases[] = {
        {"4\n2\n53.34\n", 4, 2, 2 * (21.0f / 16) * (21.0f / 16) / 135,
         2 * (21.0f / 20) * (21.0f / 20) / 135},
        {"2\n5\n53.34\n", 2, 2, 0.0f, 2 * (21.0f / 20) * (21.0f / 20) / 135},
        {"0\n", 0, 0, 0.0f, 0.0f},
        {"-3\n", -3, 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        common::ScriptedConsole sc(c.script);
        ShipDesign d{};
        d.hull.length_ft = 600.0f;
        d.hull.beam_ft = 90.0f;
        // Leftover values that the entry must overwrite even when no tubes are fitted; otherwise
        // an earlier armament would still weigh on the design.
        d.torpedo_diameter_in = 18.0f;
        d.above_water_tube_factor = 9.0f;
        enter_torpedo_armament(sc.con, d);
        // Five submerged out of two tubes is cut to two, which leaves none above water and a zero
        // factor there. A count of -3 is stored as typed, but it yields zero factors and a zero
        // diameter.
        EXPECT_EQ(d.torpedo_tubes, c.tubes) << c.script;
        EXPECT_EQ(d.submerged_tubes, c.submerged);
        EXPECT_FLOAT_EQ(d.above_water_tube_factor, c.above);
        EXPECT_FLOAT_EQ(d.submerged_tube_factor, c.below);
        EXPECT_EQ(d.torpedo_diameter_in, c.tubes > 0 ? 21.0f : 0.0f);
    }
}

// The rows cover the choices in the mount and tube text: an even split prints "3 x 3", an uneven
// one "3 turrets". Tubes print "(2 submerged)" for some, "(submerged)" for all and nothing for
// none, and the whole line is left out when there are no tubes.
TEST(Armament, ListingOfMountsAndTubes) {
    struct Case {
        std::int16_t guns, turrets, superfiring, tubes, submerged;
        const char* main_line;
        const char* tube_line;
    } cases[] = {
        {10, 3, 0, 4, 2, "     Main battery:      10 x 30.5-cm (3 turrets) \n",
         "     4 TT, 53.3 cm (2 submerged) \n\n"},
        {9, 3, 1, 2, 2, "     Main battery:       9 x 30.5-cm (3 x 3; 1 superfiring) \n",
         "     2 TT, 53.3 cm (submerged) \n\n"},
        {2, 1, 0, 3, 0, "     Main battery:       2 x 30.5-cm (1 x 2) \n",
         "     3 TT, 53.3 cm \n\n"},
        {3, 2, 0, 0, 0, "     Main battery:       3 x 30.5-cm (2 turrets) \n", ""},
    };
    for (const Case& c : cases) {
        ShipDesign d{};
        d.year_laid_down = 1912;
        d.main_guns = c.guns;
        d.main_caliber_in = 12.0f;
        d.main_turrets = c.turrets;
        // The cast keeps the fraction, 10 / 3 = 3.33. Integer division would give 3 and hide that
        // the guns do not divide evenly.
        d.main_guns_per_mount = static_cast<float>(c.guns) / c.turrets;
        d.superfiring_turrets = c.superfiring;
        d.torpedo_tubes = c.tubes;
        d.submerged_tubes = c.submerged;
        d.torpedo_diameter_in = 21.0f;
        d.broadside_lb = 2200.0f;
        common::ScriptedConsole sc("");
        print_current_armament(sc.con, d);
        EXPECT_EQ(sc.output(), std::string("     Current armament: \n\n") + c.main_line +
                                   "\n          Weight of broadside: 1000 kg \n\n" + c.tube_line);
    }
}

// Grouped guns without turrets in 1870 make the ship a central battery ironclad. The secondary
// battery has no guns and gets no line. The broadside prints as 0 kg although guns are present,
// because the listing shows the stored figure and does not add it up again.
TEST(Armament, ListingOfAnIronclad) {
    ShipDesign d{};
    d.year_laid_down = 1870;
    d.main_guns = 8;
    d.main_caliber_in = 9.0f;
    d.third_guns = 4;
    d.third_caliber_in = 3.0f;
    d.light_guns = 6;
    d.light_caliber_in = 1.0f;
    d.mounting.main_guns_grouped = true;
    common::ScriptedConsole sc("");
    print_current_armament(sc.con, d);
    EXPECT_EQ(sc.output(),
              "     Current armament: \n\n"
              "               Central battery ironclad \n"
              "     Main battery:       8 x 22.9-cm \n"
              "     Third battery:      4 x  7.6-cm \n"
              "     Light battery:      6 x  2.5-cm \n"
              "\n          Weight of broadside: 0 kg \n\n");
}

}  // namespace
}  // namespace warship
