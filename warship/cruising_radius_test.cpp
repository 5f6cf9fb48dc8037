/*
 * Checks the radius estimate by hand-worked cases and the review dialogue by its exact text and
 * the weights it moves. Two builders supply the designs: one holds what the estimate reads, the
 * other a finished radius with the weights that the review changes. The expected figures follow
 * from their round numbers, so a changed builder value means reworking the tables.
 */
#include "warship/cruising_radius.h"

#include <gtest/gtest.h>

#include <string>

#include "common/scripted_console.h"

namespace warship {
namespace {

TEST(CruisingRadius, RoundsToTheNearestHundred) {
    // 149 and 150 lie on either side of the halfway point. Below zero the division truncates
    // toward zero: -149 + 50 = -99 gives 0, and -150 + 50 = -100 gives -100. The last value
    // exceeds 32 bits and saturates.
    struct Case {
        std::int64_t miles;
        std::int32_t rounded;
    } cases[] = {{149, 100}, {150, 200},   {49, 0}, {5049, 5000},
                 {-149, 0},  {-150, -100}, {0, 0},  {3000000000, 2147483647}};
    for (const Case& c : cases) {
        EXPECT_EQ(round_radius_nm(c.miles), c.rounded) << c.miles;
    }
}

// 10000 tons with 1250 tons of fuel, ammunition and stores: (1250 - 10000 / 40) x 1.8 = 1800
// tons of usable fuel; 10000 hp at 10 knots give 1800 / 10000 x 7000 = 1260 nm before the
// machinery and era factor.
ShipDesign make_design(std::int16_t year, bool turbine, bool oil) {
    ShipDesign d{};
    d.hull.normal_displacement = 10000.0f;
    d.fuel_ammo_stores = 1250.0f;
    d.power_hp = 10000.0f;
    d.max_speed_kn = 10.0f;
    d.year_laid_down = year;
    d.turbine = turbine;
    d.oil_fired = oil;
    return d;
}

TEST(CruisingRadius, MachineryAndEraFactors) {
    // The remarks beside the rows give the radius before the final rounding. 1935, for example, is
    // 1260 x 1.75 = 2205, then x 1.4 for oil.
    struct Case {
        std::int16_t year;
        bool turbine, oil;
        std::int32_t radius;
    } cases[] = {
        {1910, false, false, 1300},  // 1260
        {1880, false, false, 700},   // 1260 x 0.571 = 720
        {1900, false, false, 1100},  // 1080
        {1905, true, false, 900},    // 945
        {1915, true, false, 1600},   // 1575
        {1915, true, true, 2200},    // 1575 x 1.4 = 2205
        {1935, true, true, 3100},    // 2205 x 1.4 = 3087
        {1950, true, false, 2500},   // 2520
    };
    for (const Case& c : cases) {
        ShipDesign d = make_design(c.year, c.turbine, c.oil);
        EXPECT_EQ(cruising_radius_for(d), c.radius) << c.year << " " << c.turbine << c.oil;
    }
}

TEST(CruisingRadius, LimitsGiveNoRadius) {
    ShipDesign d = make_design(1910, false, false);
    d.broadside_lb = 6000.0f;  // 500 more tons of ammunition leave 500 x 1.8 = 900 tons
    EXPECT_EQ(cruising_radius_for(d), 600);
    // 700 tons are less than the 500 of ammunition and 250 of stores, so the usable fuel would be
    // negative and is held at 0.
    d.fuel_ammo_stores = 700.0f;
    EXPECT_EQ(cruising_radius_for(d), 0);
    d = make_design(1910, false, false);
    d.max_speed_kn = 0.0f;
    d.power_hp = 0.0f;
    EXPECT_EQ(cruising_radius_for(d), 0);
    // Two negative values would cancel out and give a large positive radius, so each must be
    // refused by itself.
    d.max_speed_kn = -2.0f;
    d.power_hp = -0.1f;
    EXPECT_EQ(cruising_radius_for(d), 0);
    d = make_design(1910, false, false);
    // The quotient is far beyond 32 bits: it saturates at 2147483647, and the rounding then takes
    // it down to a multiple of 100.
    d.power_hp = 1.0e-30f;
    EXPECT_EQ(cruising_radius_for(d), 2147483600);
}

const char* const notice =
    "     Cruising radius affects displacement \n"
    "     factor, hence hull strength and \n"
    "     seakeeping ability, etc. -- \n\n"
    "     To modify cruising radius, type 'y': ";
const char* const closing = "\n\n\n          ++++++++++++++++++++++++++++++ \n\n";

// The top speed of 9 knots is below the cruising speed of 10, so the review shows 9 unless a test
// raises it. A previous radius of -1 means that there is none.
ShipDesign make_review(std::int32_t radius, std::int32_t previous) {
    ShipDesign d{};
    d.hull.normal_displacement = 10000.0f;
    d.cruising_radius_nm = radius;
    d.previous_radius_nm = previous;
    d.max_speed_kn = 9.0f;
    d.cruise_speed_kn = 10.0f;
    d.fuel_weight = 800.0f;
    d.fuel_ammo_stores = 1250.0f;
    d.hull_weight = 4000.0f;
    d.displacement_factor = 0.9f;
    return d;
}

TEST(CruisingRadius, ReviewWithoutChange) {
    struct Case {
        std::int32_t radius, previous;
        const char* head;
    } cases[] = {
        {5000, -1, "Cruising radius: 5000 nautical miles at 9 knots \n\n"},
        {5000, 5000, "Cruising radius: 5000 nautical miles at 9 knots \n\n"},
        {4300, 0,
         "Cruising radius: 4300 nautical miles at 9 knots \n"
         "          Previous radius was very limited \n\n"},
        {0, 4300,
         "     Very limited cruising radius \n"
         "          Previous radius was 4300 nm \n\n"},
    };
    // The whole output is compared, so an unchanged or absent previous radius must print no line
    // about it.
    for (const Case& c : cases) {
        common::ScriptedConsole sc("n\n");
        ShipDesign d = make_review(c.radius, c.previous);
        revise_cruising_radius(sc.con, d);
        EXPECT_EQ(sc.output(), std::string(c.head) + notice + closing);
        EXPECT_EQ(d.previous_radius_nm, c.radius);
        EXPECT_EQ(d.fuel_weight, 800.0f);
    }
}

TEST(CruisingRadius, ShowsTheCruisingSpeedBelowTheTopSpeed) {
    common::ScriptedConsole sc("n\n");
    ShipDesign d = make_review(5000, -1);
    d.max_speed_kn = 21.0f;
    revise_cruising_radius(sc.con, d);
    // A search limited to position 0 succeeds only if the output begins with this text.
    EXPECT_EQ(sc.output().rfind("Cruising radius: 5000 nautical miles at 10 knots \n", 0), 0u);
}

TEST(CruisingRadius, ChangingTheRadiusMovesWeightBetweenFuelAndHull) {
    // The fuel change is signed and checks four fields at once: fuel and stores gain it, the hull
    // loses it, and the displacement factor follows from it.
    struct Case {
        const char* name;
        std::int32_t radius;
        const char* typed;
        std::int32_t stored;
        float fuel_change;
        const char* factor_line;
    } cases[] = {
        // Doubling: 800 more tons of fuel, from the hull; 0.9 x 9200 / 10000 = 82.8 percent.
        {"doubled", 5000, "10000", 10000, 800.0f, "83 percent"},
        // 5049 is stored as 5000, but the fuel is scaled by 5049 / 5000.
        {"unrounded", 5000, "5049", 5000, 7.84f, "90 percent"},
        // A very limited radius counts as 35 nm: 70 nm doubles the fuel.
        {"very limited", 0, "70", 100, 800.0f, "83 percent"},
        // No fuel at all is the least a ship can carry.
        {"negative", 5000, "-2000", 0, -800.0f, "97 percent"},
        // An answer without a number changes nothing.
        {"no number", 5000, "many", 5000, 0.0f, "90 percent"},
        {"no number, very limited", 0, "many", 0, 0.0f, "90 percent"},
    };
    // Stored radius and fuel can differ in scale: 70 is stored as 100 but doubles the fuel, and
    // 5049 adds 800 x 49 / 5000 = 7.84 tons. Dropping all 800 tons raises the factor to 0.9 x
    // 10800 / 10000 = 97.2 percent.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::ScriptedConsole sc(std::string("Y\n") + c.typed + "\n");
        ShipDesign d = make_review(c.radius, -1);
        revise_cruising_radius(sc.con, d);
        EXPECT_EQ(d.cruising_radius_nm, c.stored);
        // The previous radius is already the new one, as the review stores it on leaving.
        EXPECT_EQ(d.previous_radius_nm, c.stored);
        EXPECT_FLOAT_EQ(d.fuel_weight, 800.0f + c.fuel_change);
        EXPECT_FLOAT_EQ(d.fuel_ammo_stores, 1250.0f + c.fuel_change);
        EXPECT_FLOAT_EQ(d.hull_weight, 4000.0f - c.fuel_change);
        EXPECT_FLOAT_EQ(d.displacement_factor, 0.9f * (10000.0f - c.fuel_change) / 10000.0f);
        std::string out = sc.output();
        // The notice, the echoed "y", the prompt, the factor and the closing must follow each
        // other without a gap; the typed number does not appear in the output.
        EXPECT_NE(out.find(std::string(notice) +
                           "y\n\n     Enter new cruising radius (round to multiple of 100 nm): "
                           "\n\n     New effective displacement factor: " +
                           c.factor_line + closing),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace warship
