/*
 * Pins the warship power model to figures worked by hand, from the plain formulas up to the whole
 * console dialogue. The formula tests fill in just the fields one function needs. The dialogue
 * tests feed scripted answers, one per line, to enter_speed_and_power, then compare the printed
 * text and the fields left in the design. A script has to match the questions its path asks: power
 * or speed, then the cruising choice unless the ship is immobile, then a key.
 */
#include "warship/speed_power.h"

#include <gtest/gtest.h>

#include <string>

#include "common/scripted_console.h"

namespace warship {
namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(SpeedPower, SpecificPowerByMachineryAndYear) {
    struct Case {
        bool turbine, oil;
        std::int16_t year;
        float hp_per_ton;
    } cases[] = {
        {false, false, 1900, 3.2f}, {false, false, 1906, 3.5f}, {false, false, 1909, 6.5f},
        {true, false, 1905, 6.0f},  {true, false, 1910, 11.0f}, {true, true, 1910, 12.1f},
        {true, false, 1949, 18.8f}, {true, false, 1950, 19.0f}, {true, true, 1950, 20.9f},
        {true, true, 1905, 6.0f},
    };
    for (const Case& c : cases) {
        ShipDesign d{};
        d.turbine = c.turbine;
        d.oil_fired = c.oil;
        d.year_laid_down = c.year;
        EXPECT_FLOAT_EQ(compute_specific_power(d), c.hp_per_ton) << c.year;
    }
}

TEST(SpeedPower, MachineryBasis) {
    EXPECT_FLOAT_EQ(compute_machinery_basis(30000.0f, 12.0f), 2500.0f);
    // An odd year and engine read from a file can leave no specific power at all.
    EXPECT_EQ(compute_machinery_basis(30000.0f, 0.0f), 0.0f);
    EXPECT_EQ(compute_machinery_basis(30000.0f, -1.5f), 0.0f);
}

// The sum is 2000 + 8000 + 3000 = 13000, the broadside's pounds counting one for one beside the
// tons, so the factor is 1. Another 13000 of miscellaneous weight doubles the sum and halves the
// factor.
TEST(SpeedPower, DisplacementFactorAddsTheBroadsideInPounds) {
    ShipDesign d{};
    d.hull.normal_displacement = 13000.0f;
    d.machinery_basis = 2000.0f;
    d.broadside_lb = 8000.0f;
    d.armor_weight = 3000.0f;
    d.misc_weight = 0.0f;
    EXPECT_FLOAT_EQ(compute_displacement_factor(d), 1.0f);
    d.misc_weight = 13000.0f;
    EXPECT_FLOAT_EQ(compute_displacement_factor(d), 0.5f);
    // All four weights are zero here, so the 1.0 has to come from the fallback and not from
    // dividing 500 by zero.
    ShipDesign empty{};
    empty.hull.normal_displacement = 500.0f;
    EXPECT_EQ(compute_displacement_factor(empty), 1.0f);
}

// A hull of 0.35 wave coefficient and 42000 square feet; the figures below step the 0.005-knot
// grid in single precision as the search does (worked by hand).
ShipDesign make_design(std::int16_t year, bool turbine, bool oil) {
    ShipDesign d{};
    d.hull.wave_coefficient = 0.35f;
    // Held in hundreds of square feet, so 420 stands for the 42000 above.
    d.hull.wetted_surface = 420.0f;
    d.hull.normal_displacement = 10000.0f;
    d.fuel_ammo_stores = 1250.0f;
    d.year_laid_down = year;
    d.turbine = turbine;
    d.oil_fired = oil;
    // With these starting values the dialogue prints no line about a previous speed, power or
    // cruise; the tests that match unbroken stretches of output depend on that.
    d.previous_power_kw = 0.0f;
    d.previous_speed_kn = -1.0f;
    d.previous_cruise_kn = -1.0f;
    d.previous_radius_nm = -1;
    return d;
}

// The dialogue's fixed text is split where answers and computed figures come in, so that a test
// can join the pieces around its own values.
const char* const opening =
    "\n\n\n          ++++++++++++++++++++++++++++++ \n\n"
    "     To specify engine power to determine top speed, type 'y': ";
const char* const era_offer =
    "     You may set a cruising speed, or use the \n"
    "     standard cruising speed for the era: \n\n"
    "          Before 1920:  10 kts \n"
    "          1920-1935:    12 kts \n"
    "          From 1935 on: 15 kts \n\n"
    "     To specify a cruising speed, type 'y': ";
const char* const closing =
    "          ++++++++++++++++++++++++++++++ \n\n"
    "Type any key to continue: \n\n";

TEST(SpeedPower, TypedSpeedWithTheEraCruisingSpeed) {
    // The answers are n to giving a power, 21 knots, n to choosing a cruising speed, and an empty
    // line for the closing key.
    common::ScriptedConsole sc("n\n21\nn\n\n");
    ShipDesign d = make_design(1912, true, false);
    enter_speed_and_power(sc.con, d);
    // 20348.54 hp at 21 knots is 15185 kW, 38 percent of it wave-making; at 10 knots 1731.88 hp,
    // and 1800 tons of usable fuel give 7275 nm, x 1.1 for a 1912 turbine: 8002, so 8000.
    EXPECT_EQ(sc.output(), std::string(opening) + "n \n\n     Enter maximum speed: \n\n" +
                               "15185 kw required for 21.00 knots; \n"
                               "power going to bow wave formation, 38 percent \n\n\n" +
                               era_offer + "n\n\n" + closing);
    EXPECT_EQ(d.max_speed_kn, 21.0f);
    EXPECT_FLOAT_EQ(d.power_hp, 20348.54296875f);
    EXPECT_EQ(d.cruise_speed_kn, 10.0f);
    EXPECT_EQ(d.previous_cruise_kn, 10.0f);
    EXPECT_EQ(d.cruising_radius_nm, 8000);
    // 11.4 hp per ton is the 1912 turbine without oil firing: 11.0 for 1910 plus two years at 0.2.
    EXPECT_FLOAT_EQ(d.machinery_basis, 20348.54296875f / 11.4f);
    // A typed speed leaves the remembered design power alone, although a power was worked out from
    // it.
    EXPECT_EQ(d.previous_power_kw, 0.0f);
}

// Kilowatts become horsepower at 1.34, so 20000 kW is 26800 hp, and 250000 kW is 335000 hp, above
// the four-shaft limit. The report gives the power at the step where the search stopped, not the
// number typed: going down it ends just under the target (19991 kW), going up just over it (223930
// x 1.34 = 300066 hp).
TEST(SpeedPower, DesignPowerSearchesForTheTopSpeed) {
    struct Case {
        const char* name;
        std::int16_t year;
        const char* kw;
        bool capped;
        float speed;
        const char* report;
    } cases[] = {
        // 26800 hp: 276 steps down from 24 knots.
        {"down", 1912, "20000", false, 22.62023162841797f,
         "19991 kw required for 22.62 knots; \npower going to bow wave formation, 42 percent"},
        // Capped at 300000 hp, 3377 steps up; the report shows the power at the speed found.
        {"capped", 1912, "250000", true, 40.885555267333984f,
         "223930 kw required for 40.89 knots; \npower going to bow wave formation, 72 percent"},
        // 1880: 13400 hp / 1.1 are searched for, and the report gives about 10000 kW again.
        {"1880", 1880, "10000", false, 18.195974349975586f,
         "9999 kw required for 18.20 knots; \npower going to bow wave formation, 31 percent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A capital Y has to count as yes, and the output shows it in lower case.
        common::ScriptedConsole sc(std::string("Y\n") + c.kw + "\nn\n\n");
        ShipDesign d = make_design(c.year, c.year >= 1903, false);
        enter_speed_and_power(sc.con, d);
        std::string out = sc.output();
        // Prompt, optional warning and report are matched as one run of text, so a warning in an
        // uncapped case fails the test just as a missing one does in the capped case.
        EXPECT_TRUE(
            contains(out, std::string("type 'y': y \n\n     Enter design power (kw): \n\n") +
                              (c.capped ? "Required power exceeds 4-shaft maximum \n\n" : "") +
                              c.report + " \n\n\n"));
        // Exact equality is meant: the speed is built up by repeated single-precision steps, and
        // 24 - 276 x 0.005 taken in one go would give 22.62 instead of this value.
        EXPECT_EQ(d.max_speed_kn, c.speed);
        // The typed figure is remembered as it was, 250000 kW even when the search was capped.
        EXPECT_EQ(d.previous_power_kw, std::stof(c.kw));
        EXPECT_EQ(sc.errors(), "");
    }
}

TEST(SpeedPower, TypedSpeedBeyondFourShafts) {
    // 60 knots need 1.7 million hp: the speed comes down to what 300000 hp reach.
    common::ScriptedConsole sc("n\n60\nn\n\n");
    ShipDesign d = make_design(1912, true, false);
    enter_speed_and_power(sc.con, d);
    EXPECT_TRUE(contains(sc.output(),
                         "     Enter maximum speed: \n\nRequired power exceeds 4-shaft maximum \n\n"
                         "223930 kw required for 40.89 knots; \n"));
    // Equal to the capped case above, since both end in a search for 300000 hp.
    EXPECT_EQ(d.max_speed_kn, 40.885555267333984f);
}

TEST(SpeedPower, NoPowerLeavesTheShipImmobile) {
    // Zero and negative input on both paths. Each script goes from the number straight to the
    // closing key, because an immobile ship is not asked for a cruising speed.
    const char* scripts[] = {"y\n0\n\n", "y\n-500\n\n", "n\n0\n\n", "n\n-3\n\n"};
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        common::ScriptedConsole sc(script);
        ShipDesign d = make_design(1912, true, false);
        // These stand for values left by an earlier pass; they must be cleared, or a ship that
        // cannot move would keep a cruising range.
        d.cruise_speed_kn = 10.0f;
        d.cruising_radius_nm = 4000;
        enter_speed_and_power(sc.con, d);
        std::string out = sc.output();
        EXPECT_TRUE(
            contains(out, ": \n\nImmobile; no power required \n\n\n" + std::string(closing)));
        EXPECT_FALSE(contains(out, "cruising speed"));
        EXPECT_EQ(d.max_speed_kn, 0.0f);
        EXPECT_EQ(d.power_hp, 0.0f);
        EXPECT_EQ(d.wave_power, 0.0f);
        EXPECT_EQ(d.friction_power, 0.0f);
        EXPECT_EQ(d.cruise_speed_kn, 0.0f);
        EXPECT_EQ(d.previous_cruise_kn, 0.0f);
        EXPECT_EQ(d.cruising_radius_nm, 0);
        EXPECT_EQ(d.machinery_basis, 0.0f);
        EXPECT_EQ(d.previous_power_kw, 0.0f);
    }
}

TEST(SpeedPower, PreviousValuesAreShown) {
    common::ScriptedConsole sc("y\nlots\nn\n\n");
    ShipDesign d = make_design(1912, true, false);
    d.previous_speed_kn = 22.5f;
    d.previous_power_kw = 20000.0f;
    d.previous_cruise_kn = 12.0f;
    enter_speed_and_power(sc.con, d);
    std::string out = sc.output();
    EXPECT_TRUE(contains(out, "\n\n          Previous test speed was 22.50 knots \n\n     To"));
    EXPECT_TRUE(contains(out, "y \n\nPrevious test power was 20000 kw \n\n     Enter design"));
    // The remembered 12 knots are offered because this ship reaches 22.62.
    EXPECT_TRUE(contains(out, "percent \n\n\nPrevious cruising speed, 12.00 knots \n\n     You"));
    // The answer without a number keeps the last pass's 20000 kW.
    EXPECT_EQ(d.previous_power_kw, 20000.0f);
    EXPECT_EQ(d.max_speed_kn, 22.62023162841797f);
}

// The cruise column is the speed stored, which can differ from the one the radius is worked at:
// the 1925 ship keeps 12 knots with a top speed of 11. A refused speed falls back to the era's
// without a second question, so that script holds no further number. Radii are rounded to the
// nearest hundred, 9093 to 9100.
TEST(SpeedPower, CruisingSpeedChoices) {
    struct Case {
        const char* name;
        std::int16_t year;
        const char* script;
        float top, cruise;
        bool era_lines;
        std::int32_t radius;
    } cases[] = {
        // Top speed 11 knots in 1925 (oil-fired turbine): the era's 12 knots are above it, so
        // the radius is worked at 11 knots: 5960 nm x 1.5833 = 9436, x 1.4 = 13210.
        {"era speed above top speed", 1925, "n\n11\nn\n\n", 11.0f, 12.0f, false, 13200},
        // 25 knots for a 21-knot ship of 1915 is refused: 7275 x 1.25 = 9093 at 10 knots.
        {"refused cruising speed", 1915, "n\n21\ny\n25\n\n", 21.0f, 10.0f, true, 9100},
        // 9 knots typed: 9024 nm x 1.25 = 11280.
        {"typed cruising speed", 1915, "n\n21\ny\n9\n\n", 21.0f, 9.0f, true, 11300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::ScriptedConsole sc(c.script);
        ShipDesign d = make_design(c.year, true, c.year >= 1920);
        // Lies between the top speeds of 11 and 21 knots, so the table covers both the offered and
        // the withheld case.
        d.previous_cruise_kn = 18.0f;
        enter_speed_and_power(sc.con, d);
        std::string out = sc.output();
        // Each case must print one introduction and not the other.
        EXPECT_EQ(contains(out, era_offer), c.era_lines);
        EXPECT_EQ(contains(out, "     You may set a cruising speed lower than top speed \n\n"),
                  !c.era_lines);
        // The previous 18 knots are offered only to a ship that can reach them.
        EXPECT_EQ(contains(out, "Previous cruising speed, 18.00 knots \n\n"), c.top >= 18.0f);
        EXPECT_EQ(d.max_speed_kn, c.top);
        EXPECT_EQ(d.cruise_speed_kn, c.cruise);
        EXPECT_EQ(d.previous_cruise_kn, c.cruise);
        EXPECT_EQ(d.cruising_radius_nm, c.radius);
    }
}

}  // namespace
}  // namespace warship
