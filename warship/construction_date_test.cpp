/*
 * Runs the date dialogue and the date adjustment on scripted consoles and compares design fields
 * and printed text. The first tests cover the era limits and entering a date twice; the next check
 * the factor and the scaled weights; the last two go through the revision menu, where weights
 * saved before the adjustment are handed in beside the design.
 */
#include "warship/construction_date.h"

#include <gtest/gtest.h>

#include "common/scripted_console.h"
#include "warship/design_cycle.h"

namespace warship {
namespace {

const std::string turbine_question =
    "\n\n     If ship has turbine machinery, type 'y' \n"
    "     (any other for triple-expansion machinery): ";
const std::string oil_question =
    "\n\n     If ship uses oil fuel only, type 'y' \n"
    "     (any other for coal firing): ";

// One run of the dialogue: the typed lines, the expected fields, and everything printed after the
// year prompt.
struct DateCase {
    const char* script;
    std::int16_t year;
    bool turbine;
    bool oil_fired;
    float cruise_kn;
    std::string after_prompt;
};

TEST(ConstructionDate, EraSettlesMachineryAndCruisingSpeed) {
    // The years sit on both sides of each era limit: 1850, 1903, 1910, 1920 and 1935. A second
    // script line answers the machinery question where there is one; the empty line for 1919
    // counts as "no", and the capital Y for 1910 is echoed as a small one.
    const DateCase cases[] = {
        {"1849\n", 1900, false, false, 10.0f, "\nDate invalid; set to 1900 \n\n"},
        {"1850\n", 1850, false, false, 10.0f, "\n"},
        {"1902\n", 1902, false, false, 10.0f, "\n"},
        {"1903\ny\n", 1903, true, false, 10.0f,
         "\n" + turbine_question + "y\n\n          Turbine machinery installed \n\n\n\n"},
        {"1909\nn\n", 1909, false, false, 10.0f,
         "\n" + turbine_question + "\n\n          Triple-expansion machinery installed \n\n\n\n"},
        {"1910\nY\n", 1910, true, true, 10.0f,
         "\n" + oil_question + "y\n\n          Oil firing \n\n\n\n"},
        {"1919\n\n", 1919, true, false, 10.0f,
         "\n" + oil_question + "\n\n          Coal firing \n\n\n\n"},
        {"1920\n", 1920, true, true, 12.0f, "\n"},
        {"1934 laid down\n", 1934, true, true, 12.0f, "\n"},
        {"1935\n", 1935, true, true, 15.0f, "\n"},
        {"unknown\n", 1900, false, false, 10.0f, "\nDate invalid; set to 1900 \n\n"},
    };
    for (const auto& c : cases) {
        common::ScriptedConsole sc(c.script);
        ShipDesign d{};
        // The starting values must be overwritten: both flags are on, so the 1902 row proves that
        // they are cleared, and no era gives 99 knots.
        d.turbine = true;
        d.oil_fired = true;
        d.cruise_speed_kn = 99.0f;
        EXPECT_EQ(enter_construction_date(sc.con, d), c.year) << c.script;
        EXPECT_EQ(d.year_laid_down, c.year);
        EXPECT_EQ(d.turbine, c.turbine) << c.script;
        EXPECT_EQ(d.oil_fired, c.oil_fired) << c.script;
        EXPECT_EQ(d.cruise_speed_kn, c.cruise_kn) << c.script;
        EXPECT_EQ(sc.output(), "Enter year laid down: " + c.after_prompt) << c.script;
    }
}

TEST(ConstructionDate, RedatedOilFiredShipBecomesCoalFired) {
    // One script feeds both entries. 1925 asks no machinery question and uses one line; 1905 uses
    // the other two.
    common::ScriptedConsole sc("1925\n1905\nn\n");
    ShipDesign d{};
    enter_construction_date(sc.con, d);
    EXPECT_TRUE(d.oil_fired);
    EXPECT_EQ(d.cruise_speed_kn, 12.0f);
    // The design still holds oil firing from 1925, which the turbine question has to clear even
    // when the answer is "no".
    enter_construction_date(sc.con, d);
    EXPECT_FALSE(d.turbine);
    EXPECT_FALSE(d.oil_fired);
    EXPECT_EQ(d.cruise_speed_kn, 10.0f);
}

TEST(DateFactor, LighterGunsBefore1890) {
    // 1889 loses one step, 1 - 1 / 66.7 = 0.985007; 1850, the earliest year the dialogue accepts,
    // gives 1 - 40 / 66.7 = 0.4003.
    const std::pair<std::int16_t, float> cases[] = {
        {1935, 1.0f},      {1890, 1.0f},      {1889, 0.985007f},
        {1880, 0.850075f}, {1860, 0.550225f}, {1850, 0.400300f},
    };
    for (const auto& [year, factor] : cases) {
        EXPECT_NEAR(compute_date_factor(year), factor, 1e-6) << year;
    }
}

// The total equals hull plus battery armour, 2000 + 1000, so a rebuilt total differs only by what
// the battery lost.
ShipDesign armed_design(std::int16_t year) {
    ShipDesign d{};
    d.year_laid_down = year;
    d.broadside_lb = 10000.0f;
    d.battery_armor_weight = 1000.0f;
    d.hull_armor_weight = 2000.0f;
    d.armor_weight = 3000.0f;
    return d;
}

TEST(DateAdjustment, NothingChangesFrom1890) {
    ShipDesign d = armed_design(1890);
    common::ScriptedConsole sc("");
    apply_date_adjustment(sc.con, d);
    EXPECT_EQ(sc.output(), "");
    EXPECT_EQ(d.date_factor, 1.0f);
    EXPECT_EQ(d.broadside_lb, 10000.0f);
    EXPECT_EQ(d.armor_weight, 3000.0f);
}

TEST(DateAdjustment, ShipOf1860HasLighterBroadsideAndBatteryArmour) {
    ShipDesign d = armed_design(1860);
    common::ScriptedConsole sc("");
    apply_date_adjustment(sc.con, d);
    // The broadside is held in pounds but shown in kilograms: 5502.249 / 2.2 = 2501. The armour
    // total is 2000 + 741.77 = 2741.77, shown as 2742.
    EXPECT_EQ(sc.output(),
              "For ships before 1890, guns are smaller and lighter; \n"
              "     broadside and battery armor is reduced \n\n"
              "     Date-adjusted weight of broadside, 2501 kg \n\n"
              "     Date-adjusted weight of armor, 2742 tonnes; \n\n");
    EXPECT_NEAR(d.broadside_lb, 5502.249f, 0.001);
    // x sqrt(0.5502) = 0.742
    EXPECT_NEAR(d.battery_armor_weight, 741.7715f, 0.001);
    EXPECT_NEAR(d.armor_weight, 2741.7715f, 0.001);
}

TEST(DateAdjustment, VeryEarlyYearFromAFileGivesNoBatteryArmour) {
    // Set directly, 1800 escapes the dialogue's limit of 1850. The factor is 1 - 90 / 66.7 =
    // -0.35, which has no real square root.
    ShipDesign d = armed_design(1800);
    common::ScriptedConsole sc("");
    apply_date_adjustment(sc.con, d);
    EXPECT_EQ(d.battery_armor_weight, 0.0f);
    EXPECT_EQ(sc.errors(), "sqrt: DOMAIN error\n");
}

TEST(DateAdjustment, RevisingOnlyTheDateDoesNotAdjustTwice) {
    ShipDesign d = armed_design(1860);
    // The copies must be taken before the first adjustment, as the design holds only reduced
    // weights afterwards.
    UnadjustedWeights unadjusted{d.broadside_lb, d.battery_armor_weight};
    common::ScriptedConsole sc("n\nn\nn\nn\nn\n");
    apply_date_adjustment(sc.con, d);
    float first = d.broadside_lb;
    // All five answers are "no", so nothing is revised, yet the menu must leave the design ready
    // for another adjustment. Without the saved weights the second one would give 10000 x 0.5502 x
    // 0.5502 = 3027 lb.
    run_revision_menu(sc.con, d, unadjusted);
    apply_date_adjustment(sc.con, d);
    EXPECT_EQ(d.broadside_lb, first);
    EXPECT_NEAR(d.battery_armor_weight, 741.7715f, 0.001);
}

TEST(RevisionMenu, NewDateShowsThePreviousOne) {
    ShipDesign d = armed_design(1925);
    d.turbine = true;
    d.oil_fired = true;
    UnadjustedWeights unadjusted{d.broadside_lb, d.battery_armor_weight};
    // The first answer declines an earlier question, the second opens the date change, "1905" and
    // "y" answer the date dialogue, and the rest decline.
    common::ScriptedConsole sc("n\ny\n1905\ny\nn\nn\nn\n");
    run_revision_menu(sc.con, d, unadjusted);
    // Only a stretch of the output is compared, from the date question to the start of the
    // armament question, which also proves their order.
    std::string expected =
        "          To change construction date, type 'y': y\n\n"
        "          Previous date was 1925 \n\n"
        "          Note: Date change may result in anachronistic ships! \n\n"
        "     Enter year laid down: \n" +
        turbine_question +
        "y\n\n          Turbine machinery installed \n\n\n\n"
        "\n\n          To modify armament";
    EXPECT_NE(sc.output().find(expected), std::string::npos);
    EXPECT_EQ(d.year_laid_down, 1905);
    EXPECT_TRUE(d.turbine);
    // Oil firing from 1925 must go, since a ship of 1905 is only asked about turbines.
    EXPECT_FALSE(d.oil_fired);
}

}  // namespace
}  // namespace warship
