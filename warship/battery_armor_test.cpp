/*
 * Drives the battery armour dialogue with scripted answers and checks the console text, the
 * weights, the cut thicknesses, the flags and the mounting factor. Thicknesses are typed in
 * centimetres, while the design is checked in inches. A script has to supply its answers in the
 * order the questions come up, so the year, gun counts and turrets of each design decide what it
 * must contain. Later tests run the silent recompute against the dialogue's results, then cover
 * the listing and the armour total.
 */
#include "warship/battery_armor.h"

#include <gtest/gtest.h>

#include <string>

#include "common/format.h"
#include "common/scripted_console.h"
#include "warship/armament.h"

namespace warship {
namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Eight 30.5-cm guns in four turrets on a mounting factor of 1.15, twelve 15.2-cm secondaries
// outside turrets; the figures below were worked by hand in single precision.
ShipDesign make_battleship(std::int16_t year) {
    // Third and light guns stay at zero, so their prompts do not appear unless a test adds such
    // guns.
    ShipDesign d{};
    d.year_laid_down = year;
    d.main_guns = 8;
    d.main_caliber_in = inches_from_cm(30.5f);
    d.main_turrets = 4;
    d.main_guns_per_mount = 2.0f;
    d.mount_factor_base = 1.15f;
    d.secondary_guns = 12;
    d.secondary_caliber_in = inches_from_cm(15.2f);
    // Twelve guns on one mount is deliberately more than the five the weighing allows, so a test
    // can see whether the cap was applied.
    d.secondary_guns_per_mount = 12.0f;
    return d;
}

// A main battery of turretless guns of 20.3 cm.
ShipDesign make_turretless(std::int16_t year, std::int16_t guns) {
    // Both turret counts stay zero, so before 1880 this counts as an early broadside ship, and in
    // 1885 or 1895 it brings up the gunboat question.
    ShipDesign d{};
    d.year_laid_down = year;
    d.main_guns = guns;
    d.main_caliber_in = inches_from_cm(20.3f);
    d.main_guns_per_mount = guns;
    d.mount_factor_base = 1.0f;
    return d;
}

// Shared by the tests that expect the question in full; the echoed "y" follows it directly in the
// output.
const char* const above_main_deck_question =
    "          If secondary guns are above main-deck level \n"
    "               (therefore greater armor weight, \n"
    "               unless behind shields only), type 'y': ";

// The full dialogue for armoured turrets and secondaries above the main deck. A thickness is not
// echoed in the output, while a "yes" is.
TEST(BatteryArmor, TurretsAndSecondariesAboveTheMainDeck) {
    ShipDesign d = make_battleship(1910);
    common::ScriptedConsole sc("30.5\n15.2\ny\n");
    enter_battery_armor(sc.con, d);
    EXPECT_EQ(sc.output(), std::string("     Main battery armor thickness: \n"
                                       "Main battery armor = 2181 tonnes \n\n"
                                       "     Secondary battery armor thickness: \n") +
                               above_main_deck_question +
                               "y\n\n"
                               "Secondary battery armor = 307 tonnes \n\n"
                               "\n"
                               "Preliminary battery armor weight \n"
                               "     (including barbettes if present) = 2488 tonnes \n\n\n");
    EXPECT_NEAR(d.main_armor_weight, 2180.787f, 0.005);
    EXPECT_NEAR(d.secondary_armor_weight, 307.307f, 0.005);
    EXPECT_NEAR(d.battery_armor_weight, 2488.095f, 0.01);
    // Guns outside turrets are counted as at most five to a mount, so twelve becomes five; the
    // turreted main guns keep their two.
    EXPECT_FLOAT_EQ(d.secondary_guns_per_mount, 5.0f);
    EXPECT_FLOAT_EQ(d.main_guns_per_mount, 2.0f);
    // 1 + 0.15 x 2181 / 2488.
    EXPECT_NEAR(d.mount_factor, 1.131473f, 1e-6);
    EXPECT_FALSE(d.mounting.secondary_main_deck);
    // The weighing functions are handed the error stream; ordinary input must leave it empty.
    EXPECT_EQ(sc.errors(), "");
}

// The same ship with "n" for the deck question. The secondaries weigh three quarters of the former
// figure, 307.307 x 0.75 = 230.481, and the "n" is not echoed.
TEST(BatteryArmor, SecondariesAtMainDeckLevel) {
    ShipDesign d = make_battleship(1910);
    common::ScriptedConsole sc("30.5\n15.2\nn\n");
    enter_battery_armor(sc.con, d);
    EXPECT_TRUE(contains(sc.output(),
                         "unless behind shields only), type 'y': \n\n"
                         "Secondary battery armor = 230 tonnes \n\n"));
    EXPECT_NEAR(d.secondary_armor_weight, 230.481f, 0.005);
    EXPECT_TRUE(d.mounting.secondary_main_deck);
    // The main-deck share comes off too: 1 + 0.15 x 2181 / 2411 - 0.3 x 230 / 2411.
    EXPECT_NEAR(d.mount_factor, 1.106987f, 1e-6);
}

// 5.0 cm is 1.97 in, within the 2-in shield cap, so a second question follows the first. Shields
// halve the weight: 307.307 x 5.0 / 15.2 = 101.09 tonnes for the thinner plate, and half of that
// is 50.544.
TEST(BatteryArmor, ThinSecondariesBehindOpenShields) {
    ShipDesign d = make_battleship(1905);
    common::ScriptedConsole sc("30.5\n5.0\ny\ny\n");
    enter_battery_armor(sc.con, d);
    EXPECT_TRUE(
        contains(sc.output(), std::string(above_main_deck_question) +
                                  "y\n\n          If secondary guns are behind open shields, "
                                  "type 'y': y\n\n\n\nSecondary battery armor = 51 tonnes \n\n"));
    EXPECT_NEAR(d.secondary_armor_weight, 50.544f, 0.005);
    // The flag must be set by the answer itself, since from 1880 to 1919 thin plates above the
    // main deck may also be something other than open shields.
    EXPECT_TRUE(d.mounting.secondary_shields_only);
    // Shields leave the mount alone.
    EXPECT_FLOAT_EQ(d.secondary_guns_per_mount, 12.0f);
}

// Turreted secondaries skip the deck questions, so two thicknesses are the whole script. The
// open-barbette flag is set beforehand and has to survive the resets at the start of the entry.
TEST(BatteryArmor, TurretedSecondariesInOpenBarbettes) {
    ShipDesign d = make_battleship(1890);
    d.secondary_guns = 6;
    d.secondary_turrets = 3;
    d.secondary_guns_per_mount = 2.0f;
    d.mounting.secondary_open_barbettes = true;
    common::ScriptedConsole sc("30.5\n15.2\n");
    enter_battery_armor(sc.con, d);
    EXPECT_FALSE(contains(sc.output(), "type 'y'"));
    EXPECT_NEAR(d.secondary_armor_weight, 184.384f, 0.005);
    // Open barbettes cost the secondaries' share 0.3, as a main-deck battery does: 1 + 0.15 x
    // 2180.8 / 2365.2 - 0.3 x 184.4 / 2365.2.
    EXPECT_NEAR(d.mount_factor, 1.114919f, 1e-6);
}

// Each row gives the year and guns, the answers, which texts must appear, and the resulting
// thickness, guns per mount and weight. The rows of 1885 and 1895 differ only in the mention of
// barbettes; the gunboat keeps its full 20 cm, or 7.874 in, and weighs about seven times as much
// as the shields.
TEST(BatteryArmor, TurretlessMainBatteryByEra) {
    struct Case {
        std::int16_t year, guns;
        const char* answers;
        bool asked, barbettes_line, gunboat;
        float armor_in, guns_per_mount, weight;
    } cases[] = {
        // Cut down to 3 in and quartered: 381.46 x 3 / 7.874 x 0.25.
        {1885, 4, "20\nn\n", true, true, false, 3.0f, 4.0f, 36.334f},
        {1895, 4, "20\nn\n", true, false, false, 3.0f, 4.0f, 36.334f},
        {1885, 4, "20\ny\n", true, true, true, 7.874016f, 4.0f, 254.308f},
        // Before 1880: no question; six guns per mount capped at five.
        {1875, 6, "20\n", false, false, false, 7.874016f, 5.0f, 286.096f},
    };
    for (const Case& c : cases) {
        ShipDesign d = make_turretless(c.year, c.guns);
        common::ScriptedConsole sc(c.answers);
        enter_battery_armor(sc.con, d);
        const std::string& out = sc.output();
        EXPECT_EQ(contains(out, "If this ship is an armored gunboat, type 'y': "), c.asked)
            << c.year;
        EXPECT_EQ(contains(out, "guns not in turrets or barbettes are limited \n"),
                  c.barbettes_line)
            << c.year;
        // Being asked and not being a gunboat is what brings the cut to shields; the ship of 1875
        // is never asked and keeps its armour.
        bool cut = c.asked && !c.gunboat;
        EXPECT_EQ(contains(out, "\n\n     Armor set to 7.6 cm \n\n\n\nMain battery armor = 36 "),
                  cut)
            << c.year;
        EXPECT_EQ(d.mounting.armored_gunboat, c.gunboat);
        EXPECT_EQ(d.mounting.main_shields_only, cut);
        EXPECT_FLOAT_EQ(d.main_armor_in, c.armor_in) << c.year;
        EXPECT_FLOAT_EQ(d.main_guns_per_mount, c.guns_per_mount) << c.year;
        EXPECT_NEAR(d.main_armor_weight, c.weight, 0.005) << c.year;
    }
}

// Pins the blank lines as well as the words. Two newlines close the "Armor set" line and two more
// come after it whether or not the armour was cut.
TEST(BatteryArmor, TurretlessGunShieldMessageInFull) {
    ShipDesign d = make_turretless(1895, 4);
    common::ScriptedConsole sc("20\nn\n");
    enter_battery_armor(sc.con, d);
    EXPECT_EQ(sc.output(),
              "     Main battery armor thickness: \n"
              "          Except for armored gunboats \n"
              "               (restricted to end-on fire only) \n"
              "               guns not in turrets are limited \n"
              "               to 7.6-cm gun shields \n\n"
              "          If this ship is an armored gunboat, type 'y': "
              "\n\n     Armor set to 7.6 cm \n\n\n\n"
              "Main battery armor = 36 tonnes \n\n"
              "\nPreliminary battery armor weight \n"
              "     (including barbettes if present) = 36 tonnes \n\n\n");
}

// 7.6 cm is 2.99 in and is cut to 2 in with a notice; 3.8 cm is 1.496 in and passes without one.
// Both count as shields, and their weights follow the thickness: 25.676 x 1.496 / 2 = 19.207.
TEST(BatteryArmor, NonTurretedSecondariesFrom1920AreShields) {
    struct Case {
        const char* answers;
        bool message;
        float armor_in, weight;
    } cases[] = {{"30.5\n7.6\n", true, 2.0f, 25.676f}, {"30.5\n3.8\n", false, 1.496063f, 19.207f}};
    for (const Case& c : cases) {
        ShipDesign d = make_battleship(1920);
        d.secondary_guns = 6;
        d.secondary_guns_per_mount = 6.0f;
        common::ScriptedConsole sc(c.answers);
        enter_battery_armor(sc.con, d);
        // The expected text runs from the notice into the weight line, so it also fixes that the
        // notice comes first.
        EXPECT_EQ(contains(sc.output(),
                           "\n     Non-turreted secondaries restricted to \n"
                           "          5.1-cm gun shields; armor set to 5.1 cm \n\n"
                           "Secondary battery armor = 26 tonnes \n\n"),
                  c.message);
        EXPECT_FALSE(contains(sc.output(), "type 'y'"));
        EXPECT_TRUE(d.mounting.secondary_shields_only);
        EXPECT_FLOAT_EQ(d.secondary_armor_in, c.armor_in);
        EXPECT_NEAR(d.secondary_armor_weight, c.weight, 0.005);
    }
}

// Rows in order: a 12.7-cm AA gun of 1914 cut to 1 in; a 4.7-cm gun whose thin plate is taken as a
// shield without a question; a 15.2-cm gun above and then on the main deck, where 51.555 x 0.75 =
// 38.666; and the same gun in 1870, which is not asked about and weighs as if above the deck.
TEST(BatteryArmor, ThirdBatteryByEraAndSize) {
    struct Case {
        std::int16_t year;
        float caliber_cm;
        const char* answers;
        const char* expected;
        float armor_in, weight;
        bool shields, qf_main_deck;
    } cases[] = {
        {1914, 12.7f, "30.5\n3.8\n",
         "     AA battery armor thickness: \n"
         "\n     AA guns restricted to 2.5-cm gun shields; \n"
         "          armor set to 2.5 cm \n\n"
         "AA battery armor = 14 tonnes \n\n",
         1.0f, 13.797f, true, false},
        {1900, 4.7f, "30.5\n2.5\n",
         "     QF battery armor thickness: \nQF battery armor =  5 tonnes \n\n", 0.984252f, 5.149f,
         true, false},
        {1900, 15.2f, "30.5\n5.1\ny\n",
         "     QF battery armor thickness: \n"
         "          If QF guns are above main-deck level \n"
         "               (therefore greater armor weight), type 'y': y\n\n"
         "QF battery armor = 52 tonnes \n\n",
         2.007874f, 51.555f, false, false},
        {1900, 15.2f, "30.5\n5.1\nn\n", "type 'y': \n\nQF battery armor = 39 tonnes \n\n",
         2.007874f, 38.666f, false, true},
        {1870, 15.2f, "30.5\n5.1\n",
         "     Third battery armor thickness: \nThird battery armor = 52 tonnes \n\n", 2.007874f,
         51.555f, false, false},
    };
    for (const Case& c : cases) {
        ShipDesign d = make_battleship(c.year);
        // Without secondaries the second answer in the script goes to the third battery.
        d.secondary_guns = 0;
        // The exact float comparison holds because the table uses the same literals; any other
        // calibre gets six guns.
        d.third_guns = c.caliber_cm == 12.7f ? 8 : c.caliber_cm == 4.7f ? 10 : 6;
        d.third_caliber_in = inches_from_cm(c.caliber_cm);
        common::ScriptedConsole sc(c.answers);
        enter_battery_armor(sc.con, d);
        EXPECT_TRUE(contains(sc.output(), c.expected)) << c.year << " " << c.answers;
        EXPECT_FLOAT_EQ(d.third_armor_in, c.armor_in) << c.year;
        EXPECT_NEAR(d.third_armor_weight, c.weight, 0.005) << c.year;
        EXPECT_EQ(d.mounting.third_shields_only, c.shields) << c.year;
        EXPECT_EQ(d.mounting.qf_main_deck, c.qf_main_deck) << c.year;
    }
}

// 2.5 cm stays at 0.984 in, while 7.6 cm is stored as 2 in with no notice, and the weight grows in
// proportion: 5.149 x 2 / 0.984 = 10.46.
TEST(BatteryArmor, LightGunsAreCappedSilently) {
    struct Case {
        const char* answers;
        float armor_in, weight;
    } cases[] = {{"30.5\n0\n2.5\n", 0.984252f, 5.149f}, {"30.5\n0\n7.6\n", 2.0f, 10.464f}};
    for (const Case& c : cases) {
        // The year matters to the script: in 1920 a "0" for the secondaries brings no deck
        // question, so the next answer reaches the light guns.
        ShipDesign d = make_battleship(1920);
        d.light_guns = 10;
        d.light_caliber_in = inches_from_cm(4.7f);
        common::ScriptedConsole sc(c.answers);
        enter_battery_armor(sc.con, d);
        EXPECT_TRUE(contains(sc.output(),
                             "     Fourth (light) battery armor thickness \n"
                             "          (limited to 5.1-cm shields only): \n"
                             "Fourth (light) battery armor = "));
        EXPECT_FLOAT_EQ(d.light_armor_in, c.armor_in);
        EXPECT_NEAR(d.light_armor_weight, c.weight, 0.005);
    }
}

// Starts from leftover weights, a shifted factor and a set flag, to show that a run ending at the
// first prompt still clears them. The factor goes back to the base of 1.15, not to the former 1.3.
TEST(BatteryArmor, NoMainArmourEndsTheEntry) {
    ShipDesign d = make_battleship(1910);
    d.mount_factor = 1.3f;
    d.main_armor_weight = 100.0f;
    d.secondary_armor_weight = 50.0f;
    d.third_armor_weight = 20.0f;
    d.battery_armor_weight = 170.0f;
    d.mounting.main_shields_only = true;
    common::ScriptedConsole sc("0\n");
    enter_battery_armor(sc.con, d);
    EXPECT_EQ(sc.output(), "     Main battery armor thickness: \n\n");
    EXPECT_EQ(d.battery_armor_weight, 0.0f);
    EXPECT_EQ(d.main_armor_weight, 0.0f);
    EXPECT_EQ(d.secondary_armor_weight, 0.0f);
    EXPECT_EQ(d.third_armor_weight, 0.0f);
    EXPECT_FLOAT_EQ(d.mount_factor, 1.15f);
    EXPECT_FALSE(d.mounting.main_shields_only);

    // The design just cleared goes on to the listing and the total, which must treat it as a ship
    // without battery armour.
    common::ScriptedConsole listing("");
    print_current_battery_armor(listing.con, d);
    EXPECT_EQ(listing.output(), "     No current battery armor \n\n");
    common::ScriptedConsole total("");
    compute_armor_total(total.con, d);
    EXPECT_EQ(total.output(), "");
    EXPECT_EQ(d.armor_weight, 0.0f);
}

// The years 1879 and 1920 lie just outside the span in which the question is asked, and three
// turrets rule it out within the span. Where it is not asked, the final "y" in the script stays
// unread and the flag stays false.
TEST(BatteryArmor, UnarmouredSecondariesMayBeInAMainDeckBattery) {
    struct Case {
        std::int16_t year, turrets;
        bool asked;
    } cases[] = {{1900, 0, true}, {1900, 3, false}, {1879, 0, false}, {1920, 0, false}};
    for (const Case& c : cases) {
        ShipDesign d = make_battleship(c.year);
        d.secondary_turrets = c.turrets;
        common::ScriptedConsole sc("30.5\n0\ny\n");
        enter_battery_armor(sc.con, d);
        EXPECT_EQ(contains(sc.output(),
                           "     Secondary battery armor thickness: \n"
                           "          If secondary guns are in main-deck battery, type 'y': y\n\n"),
                  c.asked)
            << c.year;
        EXPECT_EQ(d.mounting.secondary_main_deck, c.asked) << c.year;
        EXPECT_EQ(d.secondary_armor_weight, 0.0f);
    }
}

// Both ships have the same guns, armour and weights, so the year alone decides the factor. In 1875
// the base of 0.7 is kept; in 1880 it is weighted by the main battery's share, which brings it
// nearer to 1.
TEST(BatteryArmor, EarlyBroadsideKeepsItsMountingFactor) {
    struct Case {
        std::int16_t year;
        const char* answers;
        float mount_factor;
    } cases[] = {
        {1875, "20\n15.2\n", 0.7f},
        // An armoured gunboat from 1880: 1 - 0.3 x 286.1 / 422.7.
        {1880, "20\ny\n15.2\ny\n", 0.796940f},
    };
    for (const Case& c : cases) {
        ShipDesign d = make_turretless(c.year, 6);
        d.mount_factor_base = 0.7f;
        d.secondary_guns = 4;
        d.secondary_caliber_in = inches_from_cm(15.2f);
        d.secondary_guns_per_mount = 4.0f;
        common::ScriptedConsole sc(c.answers);
        enter_battery_armor(sc.con, d);
        EXPECT_NEAR(d.main_armor_weight, 286.096f, 0.005) << c.year;
        EXPECT_NEAR(d.secondary_armor_weight, 136.581f, 0.005) << c.year;
        EXPECT_NEAR(d.mount_factor, c.mount_factor, 1e-6) << c.year;
    }
}

// Zero guns give a basis of zero despite 30.5 cm of armour. The battery line is still printed,
// with its figure padded to two places, but the total line is not, and the factor stays at its
// base.
TEST(BatteryArmor, ArmourOnWeightlessGunsLeavesTheMountingFactor) {
    ShipDesign d = make_battleship(1910);
    d.main_guns = 0;
    d.secondary_guns = 0;
    common::ScriptedConsole sc("30.5\n");
    enter_battery_armor(sc.con, d);
    EXPECT_EQ(sc.output(),
              "     Main battery armor thickness: \nMain battery armor =  0 tonnes \n\n");
    EXPECT_EQ(d.battery_armor_weight, 0.0f);
    EXPECT_FLOAT_EQ(d.mount_factor, 1.15f);
}

// The second pass starts with weights, flags and a capped guns-per-mount figure from the first. It
// must end on the same numbers as a single pass, so nothing may be scaled from an earlier result.
TEST(BatteryArmor, RepeatedEntriesDoNotCompound) {
    ShipDesign d = make_battleship(1910);
    for (int i = 0; i < 2; ++i) {
        common::ScriptedConsole sc("30.5\n15.2\nn\n");
        enter_battery_armor(sc.con, d);
    }
    EXPECT_NEAR(d.main_armor_weight, 2180.787f, 0.005);
    EXPECT_NEAR(d.mount_factor, 1.106987f, 1e-6);
}

// The silent twins weigh a stored design as the dialogue weighed it; a capped shield is weighed
// from the capped thickness, which may move the last bit.
TEST(BatteryArmorRecompute, MatchesTheDialogue) {
    // The scripts follow the batteries in order: main, secondary, third, light, with a "y" or "n"
    // wherever the year and thickness bring up a question. The ship of 1905 has a bare third
    // battery, whose "0" is followed by the main-deck question; those of 1870 and 1920 are asked
    // nothing but thicknesses.
    struct Case {
        std::int16_t year;
        const char* answers;
    } cases[] = {
        {1910, "30.5\n15.2\ny\n5.1\ny\n2.5\n"}, {1910, "30.5\n15.2\nn\n5.1\nn\n2.5\n"},
        {1905, "30.5\n5.0\ny\ny\n0\ny\n2.5\n"}, {1920, "30.5\n7.6\n7.6\n12\n"},
        {1900, "30.5\n15.2\nn\n5.1\nn\n2\n"},   {1870, "30.5\n15.2\n5.1\n2.5\n"},
    };
    for (const Case& c : cases) {
        ShipDesign d = make_battleship(c.year);
        d.third_guns = 6;
        d.third_caliber_in = inches_from_cm(15.2f);
        d.light_guns = 10;
        d.light_caliber_in = inches_from_cm(4.7f);
        common::ScriptedConsole sc(c.answers);
        enter_battery_armor(sc.con, d);
        // The copy keeps the thicknesses and flags the dialogue left. With its weights zeroed, any
        // match below has to come from the recompute.
        ShipDesign stored = d;
        stored.main_armor_weight = 0.0f;
        stored.secondary_armor_weight = 0.0f;
        stored.third_armor_weight = 0.0f;
        stored.light_armor_weight = 0.0f;
        stored.battery_armor_weight = 0.0f;
        // The dialogue resets the factor itself but the recompute does not, so the test does it
        // here.
        stored.mount_factor = stored.mount_factor_base;
        common::ScriptedConsole quiet("");
        recompute_battery_armor(quiet.con, stored);
        EXPECT_FLOAT_EQ(stored.main_armor_weight, d.main_armor_weight) << c.answers;
        EXPECT_FLOAT_EQ(stored.secondary_armor_weight, d.secondary_armor_weight) << c.answers;
        EXPECT_FLOAT_EQ(stored.third_armor_weight, d.third_armor_weight) << c.answers;
        EXPECT_FLOAT_EQ(stored.light_armor_weight, d.light_armor_weight) << c.answers;
        EXPECT_FLOAT_EQ(stored.mount_factor, d.mount_factor) << c.answers;
        // The total is the only output expected, without the blank line that leads it in the
        // dialogue.
        EXPECT_EQ(quiet.output(),
                  common::format("Preliminary battery armor weight \n"
                                 "     (including barbettes if present) = %1.0f tonnes \n\n\n",
                                 static_cast<double>(d.battery_armor_weight)))
            << c.answers;
    }
}

TEST(BatteryArmorRecompute, StoredGunboatFlagDecides) {
    ShipDesign d = make_turretless(1885, 4);
    d.main_armor_in = inches_from_cm(20.0f);
    d.mounting.armored_gunboat = true;
    common::ScriptedConsole sc("");
    recompute_battery_armor(sc.con, d);
    EXPECT_NEAR(d.main_armor_weight, 254.308f, 0.005);
    // The gunboat case has to be run first: weighing as shields overwrites main_armor_in with 3
    // in, and the 20 cm would be gone.
    d.mounting.armored_gunboat = false;
    recompute_battery_armor(sc.con, d);
    EXPECT_NEAR(d.main_armor_weight, 36.334f, 0.005);
    EXPECT_FLOAT_EQ(d.main_armor_in, 3.0f);
    EXPECT_FALSE(contains(sc.output(), "Armor set"));
}

// The 6-in secondary plate must not count, because the recompute stops at the missing main armour,
// before the other batteries and the total line.
TEST(BatteryArmorRecompute, NoMainArmourPrintsNothing) {
    ShipDesign d = make_battleship(1910);
    d.main_armor_weight = 10.0f;
    d.battery_armor_weight = 10.0f;
    d.secondary_armor_in = 6.0f;
    common::ScriptedConsole sc("");
    recompute_battery_armor(sc.con, d);
    EXPECT_EQ(sc.output(), "");
    EXPECT_EQ(d.battery_armor_weight, 0.0f);
    EXPECT_EQ(d.main_armor_weight, 0.0f);
}

TEST(BatteryArmorListing, Lines) {
    struct Case {
        float main_in, secondary_in, third_in, light_in;
        bool main_shields, secondary_shields, third_shields;
        std::int16_t year;
        const char* expected;
    } cases[] = {
        {12.0f, 6.0f, 0.0f, 0.0f, false, false, false, 1910,
         "\n     Battery armor: \n          Main, 30.5 cm / secondary, 15.2 cm \n           \n\n"},
        {3.0f, 2.0f, 1.0f, 2.0f, true, true, true, 1914,
         "\n     Battery armor: \n          Main, 7.6 cm shields / secondary, 5.1 cm shields \n"
         "          AA, 2.5 cm shields / light guns, 5.1 cm shields  \n\n"},
        {12.0f, 0.0f, 0.0f, 1.0f, false, false, false, 1900,
         "\n     Battery armor: \n          Main, 30.5 cm \n"
         "          light guns, 2.5 cm shields  \n\n"},
        {12.0f, 0.0f, 2.0f, 0.0f, false, false, false, 1870,
         "\n     Battery armor: \n          Main, 30.5 cm \n          Third, 5.1 cm  \n\n"},
    };
    for (const Case& c : cases) {
        ShipDesign d{};
        d.year_laid_down = c.year;
        d.main_armor_in = c.main_in;
        d.secondary_armor_in = c.secondary_in;
        d.third_armor_in = c.third_in;
        d.light_armor_in = c.light_in;
        d.mounting.main_shields_only = c.main_shields;
        d.mounting.secondary_shields_only = c.secondary_shields;
        d.mounting.third_shields_only = c.third_shields;
        common::ScriptedConsole sc("");
        print_current_battery_armor(sc.con, d);
        EXPECT_EQ(sc.output(), c.expected);
    }
}

// 0.3 + 0.3 = 0.6 prints as 1 although neither part reaches half a ton, so the threshold applies
// to the sum. 0.2 + 0.2 prints nothing, but the total is still stored.
TEST(ArmorTotal, PrintedFromHalfATon) {
    struct Case {
        float hull, battery;
        const char* expected;
    } cases[] = {
        {6966.7f, 2488.1f,
         "Total preliminary weight of armor \nbefore date adjustments = 9455 tonnes \n\n\n"},
        {0.3f, 0.3f,
         "Total preliminary weight of armor \nbefore date adjustments = 1 tonnes \n\n\n"},
        {0.2f, 0.2f, ""},
    };
    for (const Case& c : cases) {
        ShipDesign d{};
        d.hull_armor_weight = c.hull;
        d.battery_armor_weight = c.battery;
        common::ScriptedConsole sc("");
        compute_armor_total(sc.con, d);
        EXPECT_EQ(sc.output(), c.expected);
        EXPECT_NEAR(d.armor_weight, static_cast<double>(c.hull) + c.battery, 1e-3);
    }
}

}  // namespace
}  // namespace warship
